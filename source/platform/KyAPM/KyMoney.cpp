#include "KyMoney.h"

#include <QDomElement>
#include <QLocale>
#include <QRegularExpression>

#include <limits>

namespace {

// Whole units beyond this would overflow when turned into cents.
constexpr qint64 maxWholeUnits = (std::numeric_limits<qint64>::max() - 99) / 100;

bool compatible(const KyMoney &a, const KyMoney &b)
{
    return a.currency().isEmpty() || b.currency().isEmpty() || a.currency() == b.currency();
}

bool ordered(const KyMoney &a, const KyMoney &b)
{
    return a.isValid() && b.isValid() && compatible(a, b);
}

quint64 magnitude(qint64 amount)
{
    // Unsigned negation also copes with the smallest qint64.
    return amount < 0 ? 0 - quint64(amount) : quint64(amount);
}

} // namespace

KyMoney::KyMoney(qint64 minorUnits, const QString &currency)
    : m_amount(minorUnits)
    , m_currency(currency)
{
}

KyMoney KyMoney::invalid()
{
    KyMoney money;
    money.m_valid = false;
    return money;
}

KyMoney KyMoney::fromXmlAttribute(const QString &text, qint64 defaultAmount)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(-?)([0-9]+)(?:\\.([0-9]{1,2}))?(?:\\s+([A-Z]{3}))?\\s*$"));

    if (text.trimmed().isEmpty())
        return KyMoney(defaultAmount);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return invalid();

    bool ok = false;
    const qint64 whole = match.captured(2).toLongLong(&ok);
    if (!ok || whole > maxWholeUnits)
        return invalid();
    // "5.5" means 5 units and 50 cents, not 5 cents.
    const qint64 cents = match.captured(3).leftJustified(2, QLatin1Char('0')).toLongLong();
    const qint64 amount = whole * 100 + cents;
    return KyMoney(match.capturedRef(1).isEmpty() ? amount : -amount, match.captured(4));
}

KyMoney KyMoney::fromXmlAttribute(const QDomElement &element, const QString &attributeName, qint64 defaultAmount)
{
    return fromXmlAttribute(element.attribute(attributeName), defaultAmount);
}

KyMoney KyMoney::fromXmlTag(const QDomElement &element)
{
    return fromXmlAttribute(element.text());
}

KyMoney KyMoney::fromXmlTag(const QDomElement &parent, const QString &tagName, qint64 defaultAmount)
{
    return fromXmlAttribute(parent.firstChildElement(tagName).text(), defaultAmount);
}

KyMoney KyMoney::incrediblyMuch()
{
    return KyMoney(IncrediblyMuchAmount);
}

QString KyMoney::toString() const
{
    if (!m_valid)
        return QString();
    const quint64 units = magnitude(m_amount);
    return QStringLiteral("%1%2.%3")
        .arg(m_amount < 0 ? QStringLiteral("-") : QString())
        .arg(units / 100)
        .arg(units % 100, 2, 10, QLatin1Char('0'));
}

QString KyMoney::fullText(bool withCurrency, bool withGroupSeparator, bool withPlusSign) const
{
    if (!m_valid)
        return QString();
    // Built from the integer parts rather than a double so that large
    // amounts keep their cents.
    QLocale locale;
    if (!withGroupSeparator)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const quint64 units = magnitude(m_amount);
    QString text = locale.toString(qulonglong(units / 100)) + locale.decimalPoint()
        + locale.toString(qulonglong(units % 100)).rightJustified(2, locale.zeroDigit());
    if (m_amount < 0)
        text.prepend(locale.negativeSign());
    else if (withPlusSign && m_amount > 0)
        text.prepend(locale.positiveSign());
    if (withCurrency && !m_currency.isEmpty())
        text += QLatin1Char(' ') + m_currency;
    return text;
}

KyMoney &KyMoney::operator+=(const KyMoney &other)
{
    if (!ordered(*this, other)) {
        *this = invalid();
        return *this;
    }
    if (__builtin_add_overflow(m_amount, other.m_amount, &m_amount)) {
        *this = invalid();
        return *this;
    }
    if (m_currency.isEmpty())
        m_currency = other.m_currency;
    return *this;
}

KyMoney operator+(KyMoney a, const KyMoney &b)
{
    a += b;
    return a;
}

bool operator==(const KyMoney &a, const KyMoney &b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return compatible(a, b) && a.amount() == b.amount();
}

bool operator!=(const KyMoney &a, const KyMoney &b)
{
    return !(a == b);
}

bool operator<(const KyMoney &a, const KyMoney &b)
{
    return ordered(a, b) && a.amount() < b.amount();
}

bool operator>(const KyMoney &a, const KyMoney &b)
{
    return b < a;
}

bool operator<=(const KyMoney &a, const KyMoney &b)
{
    return ordered(a, b) && a.amount() <= b.amount();
}

bool operator>=(const KyMoney &a, const KyMoney &b)
{
    return b <= a;
}
