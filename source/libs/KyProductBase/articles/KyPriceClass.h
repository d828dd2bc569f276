#pragma once

#include "kyproductbase_export.h"

#include <QDebug>
#include <QString>

// The code under which the article catalogue prices an article, add-on or
// piece of chargeable design content. The empty code means no price class;
// codes starting with "0" are free.
class KYPRODUCTBASE_EXPORT KyPriceClass
{
public:
    KyPriceClass() = default;

    static KyPriceClass create(const QString &code);

    QString toString() const { return m_code; }
    bool isValid() const { return !m_code.isEmpty(); }
    bool isEmpty() const { return m_code.isEmpty(); }
    bool isFree() const;

    bool operator==(const KyPriceClass &other) const { return m_code == other.m_code; }
    bool operator!=(const KyPriceClass &other) const { return m_code != other.m_code; }
    bool operator<(const KyPriceClass &other) const { return m_code < other.m_code; }

protected:
    explicit KyPriceClass(const QString &code);

private:
    QString m_code;
};

KYPRODUCTBASE_EXPORT uint qHash(const KyPriceClass &priceClass, uint seed = 0) noexcept;
KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyPriceClass &priceClass);

Q_DECLARE_TYPEINFO(KyPriceClass, Q_MOVABLE_TYPE);
