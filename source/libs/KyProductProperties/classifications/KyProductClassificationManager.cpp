#include "KyProductClassificationManager.h"

#include <cmath>
#include <limits>

KyProductClassificationManager::KyProductClassificationManager(const QList<KyProductClassification> &classifications)
    : m_classifications(classifications)
{
}

KyProductClassificationManager::~KyProductClassificationManager() = default;

const KyProductClassification *KyProductClassificationManager::find(const KyProductType &productType) const
{
    for (const KyProductClassification &classification : m_classifications) {
        if (classification.productType() == productType)
            return &classification;
    }
    return nullptr;
}

KyProductClassificationGroup KyProductClassificationManager::classificationGroup(const KyProductType &productType) const
{
    const KyProductClassification *classification = find(productType);
    return classification ? classification->group() : KyProductClassificationGroup();
}

QList<KyProductClassificationGroup> KyProductClassificationManager::classificationGroups() const
{
    QList<KyProductClassificationGroup> groups;
    for (const KyProductClassification &classification : m_classifications) {
        if (!groups.contains(classification.group()))
            groups << classification.group();
    }
    return groups;
}

QString KyProductClassificationManager::classificationName(const KyProductType &productType,
                                                           const KyDistanceUnit &unit) const
{
    const KyProductClassification *classification = find(productType);
    return classification ? classification->sizeName(unit) : QString();
}

QStringList KyProductClassificationManager::classificationNames(const KyProductClassificationGroup &group,
                                                                const KyDistanceUnit &unit) const
{
    QStringList names;
    for (const KyProductClassification &classification : m_classifications) {
        if (classification.group() != group)
            continue;
        const QString name = classification.sizeName(unit);
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

KyProductType KyProductClassificationManager::type(const KyProductClassificationGroup &group, const QString &sizeName,
                                                   const KyDistanceUnit &unit) const
{
    for (const KyProductClassification &classification : m_classifications) {
        if (classification.group() == group && classification.sizeName(unit) == sizeName)
            return classification.productType();
    }
    return KyProductType();
}

KyProductType KyProductClassificationManager::closestProduct(const KyProductType &productType,
                                                             const QString &groupName) const
{
    const KyProductClassification *reference = find(productType);
    const double diagonal = reference ? reference->sizeDiagonal() : 0.0;
    const KyProductClassificationGroup group(groupName);
    KyProductType result;
    double best = std::numeric_limits<double>::max();
    for (const KyProductClassification &classification : m_classifications) {
        if (classification.group() != group)
            continue;
        const double difference = std::abs(classification.sizeDiagonal() - diagonal);
        if (difference < best) {
            result = classification.productType();
            best = difference;
        }
    }
    return result;
}
