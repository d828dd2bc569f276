#pragma once

#include "KyRegularExpression.h"
#include "kyproductbase_export.h"

#include <QDomElement>
#include <QString>

class KyPriceClass;

// One product of the catalogue, named by its code. Product types key maps
// and hashes throughout the suite, so the hash of the code is computed once
// and every comparison starts with it.
class KYPRODUCTBASE_EXPORT KyProductType
{
public:
    KyProductType();
    // Photo-book codes lose everything after their digits ("FB2_01" is
    // "FB2"), so every spelling of one book format names the same type.
    explicit KyProductType(const QString &code);
    KyProductType(const KyProductType &) = default;
    KyProductType(KyProductType &&) noexcept = default;
    KyProductType &operator=(const KyProductType &) = default;
    KyProductType &operator=(KyProductType &&) noexcept = default;

    bool isValid() const { return !m_code.isEmpty(); }
    bool isUnknown() const { return m_code.isEmpty(); }

    QString toString() const { return m_code; }
    // The name used in order texts, where an empty code would be lost.
    QString orderTxtName() const;
    uint calcHashValue() const { return m_hashValue; }

    bool isCalendar() const;
    bool isAgenda() const;

    // The product type named by the "productname" attribute of a project's
    // article element; files that predate the attribute get the default
    // product.
    static KyProductType fromPbd(const QDomElement &element);
    static KyProductType fromPriceClass(const KyPriceClass &priceClass);

    // Codes that differ only in letter case are unequal: their hash values
    // differ (barring a collision).
    bool operator==(const KyProductType &other) const;
    bool operator!=(const KyProductType &other) const { return !operator==(other); }
    // Hash order first, so sorting is cheap but not alphabetical.
    bool operator<(const KyProductType &other) const;

    // Built when the library is loaded; no product type may be built by a
    // static initialiser of this library.
    static const KyRegularExpression myBookRegExp;

private:
    QString m_code;
    uint m_hashValue = 0;
};

inline uint qHash(const KyProductType &productType, uint seed = 0) noexcept
{
    return productType.calcHashValue() ^ seed;
}
