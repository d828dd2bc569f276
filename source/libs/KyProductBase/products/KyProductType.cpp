#include "KyProductType.h"

#include "KyCatalogueCodes.h"
#include "KyPriceClass.h"

#include <QHash>

namespace {

QString bookPattern()
{
    const QStringList letters = KyCatalogueCodes::photoBookCodeLetters();
    QStringList alternatives;
    for (const QString &code : letters)
        alternatives << QRegularExpression::escape(code);
    // The shorter code comes first; backtracking still finds the longer one.
    return QStringLiteral("((?:%1)[0-9]+).*").arg(alternatives.join(QLatin1Char('|')));
}

QString unknownName()
{
    return QStringLiteral("UNKNOWN");
}

} // namespace

const KyRegularExpression KyProductType::myBookRegExp{bookPattern()};

KyProductType::KyProductType()
    : KyProductType(QString())
{
}

KyProductType::KyProductType(const QString &code)
    : m_code(code)
{
    if (m_code.isEmpty())
        return;
    // Only codes that could be books pay for the pattern search.
    static const QString bookLetter = KyCatalogueCodes::photoBookCodeLetters().value(0).left(1);
    if (!bookLetter.isEmpty() && m_code.startsWith(bookLetter)) {
        const QRegularExpressionMatch match = myBookRegExp.match(m_code);
        if (match.hasMatch())
            m_code = match.captured(1);
    }
    m_hashValue = qHash(m_code, 0);
}

QString KyProductType::orderTxtName() const
{
    return m_code.isEmpty() ? unknownName() : m_code;
}

bool KyProductType::isCalendar() const
{
    return orderTxtName().startsWith(KyCatalogueCodes::calendarCodePrefix());
}

bool KyProductType::isAgenda() const
{
    return KyCatalogueCodes::agendaCodes().contains(orderTxtName());
}

KyProductType KyProductType::fromPbd(const QDomElement &element)
{
    const QString name = QStringLiteral("productname");
    if (!element.hasAttribute(name))
        return KyProductType(KyCatalogueCodes::defaultProductCode());
    return KyProductType(element.attribute(name));
}

KyProductType KyProductType::fromPriceClass(const KyPriceClass &priceClass)
{
    return KyProductType(priceClass.toString());
}

bool KyProductType::operator==(const KyProductType &other) const
{
    return m_hashValue == other.m_hashValue && m_code.isEmpty() == other.m_code.isEmpty()
           && m_code.compare(other.m_code, Qt::CaseInsensitive) == 0;
}

bool KyProductType::operator<(const KyProductType &other) const
{
    if (m_hashValue != other.m_hashValue)
        return m_hashValue < other.m_hashValue;
    return m_code < other.m_code;
}
