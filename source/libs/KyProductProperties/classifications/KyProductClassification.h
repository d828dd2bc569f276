#pragma once

#include "KyDistanceUnit.h"
#include "KyProductClassificationGroup.h"
#include "KyProductType.h"
#include "kyproductproperties_export.h"

#include <QDomElement>
#include <QSize>
#include <QString>

// The group and size of one wall-decor product type, read from the
// "classification" child of its product element.
class KYPRODUCTPROPERTIES_EXPORT KyProductClassification
{
public:
    explicit KyProductClassification(const QDomElement &productElement);
    KyProductClassification(const KyProductClassification &) = default;
    KyProductClassification(KyProductClassification &&) noexcept = default;
    KyProductClassification &operator=(const KyProductClassification &) = default;
    KyProductClassification &operator=(KyProductClassification &&) noexcept = default;
    virtual ~KyProductClassification();

    KyProductType productType() const { return m_productType; }
    KyProductClassificationGroup group() const { return m_group; }
    bool isValid() const { return m_productType.isValid(); }

    // The size name in inches for the inch unit, else in centimetres.
    QString sizeName(const KyDistanceUnit &unit) const;
    QString visibleName(const KyDistanceUnit &unit) const { return sizeName(unit); }
    QString sizeNameWithUnit(const KyDistanceUnit &unit) const;
    int areaSize() const;
    double sizeDiagonal() const;

protected:
    // Width and height from a centimetre name of the form "30x20"; left at
    // 0 by 0 when the name does not split into exactly two parts.
    void calculateSize();

private:
    KyProductClassificationGroup m_group;
    QString m_sizeNameCm;
    QString m_sizeNameInch;
    KyProductType m_productType;
    QSize m_size{0, 0};
};
