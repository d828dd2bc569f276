#include "KyContentStatistic.h"

#include <algorithm>

KyContentStatistic::KyContentStatistic(int geoMapAreas, int videoAreas,
                                       const QMap<KyPriceClass, int> &boughtAdditionalContent)
    : m_geoMapAreas(geoMapAreas)
    , m_videoAreas(videoAreas)
    , m_boughtAdditionalContent(boughtAdditionalContent)
{
}

KyContentStatistic::~KyContentStatistic() = default;

void KyContentStatistic::addAddOn(const KyPriceClass &priceClass, int count)
{
    m_boughtAdditionalContent.insert(priceClass, count);
}

void KyContentStatistic::removeAddOn(const KyPriceClass &priceClass)
{
    m_boughtAdditionalContent.remove(priceClass);
}

void KyContentStatistic::replaceAddOn(const KyPriceClass &oldPriceClass, const KyPriceClass &newPriceClass)
{
    const int oldCount = count(oldPriceClass);
    if (oldCount > 0)
        m_boughtAdditionalContent.insert(newPriceClass, oldCount);
    // Replacing a price class by itself keeps the count just written.
    if (oldPriceClass != newPriceClass || oldCount <= 0)
        m_boughtAdditionalContent.remove(oldPriceClass);
}

int KyContentStatistic::count(const KyPriceClass &priceClass) const
{
    return m_boughtAdditionalContent.value(priceClass, 0);
}

bool KyContentStatistic::isPriceClassAddOnApplied(const KyPriceClassSet &priceClasses) const
{
    const auto keys = m_boughtAdditionalContent.keys();
    return std::any_of(keys.cbegin(), keys.cend(),
                       [&priceClasses](const KyPriceClass &priceClass) { return priceClasses.contains(priceClass); });
}

void KyContentStatistic::adaptFromOrToVario(bool fromVario, bool toVario)
{
    if (fromVario == toVario)
        return;
    const int count = toVario ? 10 : 1;
    for (auto it = m_boughtAdditionalContent.begin(); it != m_boughtAdditionalContent.end(); ++it)
        it.value() = count;
}
