#pragma once

#include "kyapm_export.h"

#include <QMetaType>
#include <QString>

class QDomElement;

// An amount of money in minor units (cents) and its ISO 4217 currency code.
//
// Money text, as catalogue files and order-server replies carry it: an
// optional minus sign, decimal digits, optionally a point and one or two
// digits, optionally blanks and an upper-case three-letter currency code,
// e.g. "12.99", "12.99 EUR", "-0.5 CHF", "7". Surrounding blanks are allowed;
// a comma, a plus sign, a third decimal or any other character makes the text
// malformed.
//
// An amount without a currency code (read from a text without one, built from
// a bare integer, or default-constructed) goes with any currency: adding it to
// a CHF amount gives CHF, so sums that start from KyMoney() work for every
// price list. Two amounts in different currencies never mix: their sum is
// invalid, and neither is less than, greater than or equal to the other.
//
// An invalid money (malformed text, mixed currencies, a sum beyond qint64)
// holds the amount 0, so it is also null, and it has no text.
class KYAPM_EXPORT KyMoney
{
public:
    // Larger than every real price: the start value of minimum searches.
    static constexpr qint64 IncrediblyMuchAmount = 2147483647;

    KyMoney() = default;
    explicit KyMoney(qint64 minorUnits, const QString &currency = QString());

    // The name-less form: text is the attribute's value. An empty or blank
    // text gives defaultAmount (without currency), a malformed one an
    // invalid money.
    static KyMoney fromXmlAttribute(const QString &text, qint64 defaultAmount = 0);
    static KyMoney fromXmlAttribute(const QDomElement &element, const QString &attributeName,
                                    qint64 defaultAmount = 0);
    // The element's own text; a null element or an empty text gives zero.
    static KyMoney fromXmlTag(const QDomElement &element);
    // The text of the first child element named tagName.
    static KyMoney fromXmlTag(const QDomElement &parent, const QString &tagName, qint64 defaultAmount = 0);

    static KyMoney incrediblyMuch();
    // What a price list answers for a price it does not hold.
    static KyMoney invalid();

    qint64 amount() const { return m_amount; }
    // Empty for an amount that goes with any currency.
    QString currency() const { return m_currency; }

    bool isValid() const { return m_valid; }
    bool isNull() const { return m_amount == 0; }
    // Negative amounts carry no price: callers that compute with plain
    // integers mark "no price" as -1.
    bool hasPrice() const { return m_valid && m_amount >= 0; }
    // This amount when it is a price, else zero: what a sum counts for an
    // item its price list does not price.
    KyMoney orZero() const { return hasPrice() ? *this : KyMoney(); }

    // The amount in the money text format without currency, "12.99";
    // empty when invalid.
    QString toString() const;
    // The amount for display in the default QLocale, "12,99 EUR" in a German
    // one; empty when invalid. An amount without currency shows no code.
    // withGroupSeparator: thousands grouped as the locale does ("1.234,56").
    // withPlusSign: positive amounts get the locale's plus sign, for
    // surcharges shown next to a price.
    QString fullText(bool withCurrency = true, bool withGroupSeparator = true, bool withPlusSign = false) const;

    KyMoney &operator+=(const KyMoney &other);

private:
    qint64 m_amount = 0;
    QString m_currency;
    bool m_valid = true;
};

KYAPM_EXPORT KyMoney operator+(KyMoney a, const KyMoney &b);
// Two invalid amounts are equal to each other and to nothing else.
KYAPM_EXPORT bool operator==(const KyMoney &a, const KyMoney &b);
KYAPM_EXPORT bool operator!=(const KyMoney &a, const KyMoney &b);
// Ordered only when both are valid and of compatible currencies.
KYAPM_EXPORT bool operator<(const KyMoney &a, const KyMoney &b);
KYAPM_EXPORT bool operator>(const KyMoney &a, const KyMoney &b);
KYAPM_EXPORT bool operator<=(const KyMoney &a, const KyMoney &b);
KYAPM_EXPORT bool operator>=(const KyMoney &a, const KyMoney &b);

Q_DECLARE_TYPEINFO(KyMoney, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(KyMoney)
