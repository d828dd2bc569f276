#pragma once

#include "KyDistanceUnit.h"
#include "KyProductClassification.h"
#include "KyProductClassificationGroup.h"
#include "KyProductType.h"
#include "kyproductproperties_export.h"

#include <QList>
#include <QString>
#include <QStringList>

// Answers the product dialogs' questions over the classifications of
// several product types: which groups and sizes there are, which product a
// group and size name, and which product of another group comes closest.
// Where several classifications match, the first in list order wins.
class KYPRODUCTPROPERTIES_EXPORT KyProductClassificationManager
{
public:
    explicit KyProductClassificationManager(const QList<KyProductClassification> &classifications);
    KyProductClassificationManager(const KyProductClassificationManager &) = default;
    KyProductClassificationManager(KyProductClassificationManager &&) noexcept = default;
    KyProductClassificationManager &operator=(const KyProductClassificationManager &) = default;
    KyProductClassificationManager &operator=(KyProductClassificationManager &&) noexcept = default;
    virtual ~KyProductClassificationManager();

    // The default group for an unclassified product type.
    KyProductClassificationGroup classificationGroup(const KyProductType &productType) const;
    // Each group once, in order of first appearance.
    QList<KyProductClassificationGroup> classificationGroups() const;
    QString classificationName(const KyProductType &productType, const KyDistanceUnit &unit) const;
    // The non-empty size names of the group, each once, in list order.
    QStringList classificationNames(const KyProductClassificationGroup &group, const KyDistanceUnit &unit) const;
    // The product of the group with exactly that size name; the empty product type when none.
    KyProductType type(const KyProductClassificationGroup &group, const QString &sizeName,
                       const KyDistanceUnit &unit) const;
    // The product of the named group whose diagonal is closest to the given
    // product's. An unclassified product measures 0, so the smallest of the
    // group is given.
    KyProductType closestProduct(const KyProductType &productType, const QString &groupName) const;

private:
    const KyProductClassification *find(const KyProductType &productType) const;

    QList<KyProductClassification> m_classifications;
};
