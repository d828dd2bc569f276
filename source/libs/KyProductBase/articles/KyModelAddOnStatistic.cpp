#include "KyModelAddOnStatistic.h"

#include "KyCatalogueCodes.h"

KyModelAddOnStatistic::KyModelAddOnStatistic()
    : KyModelAddOnStatistic(KyContentStatistic())
{
}

KyModelAddOnStatistic::KyModelAddOnStatistic(const KyContentStatistic &contentStatistic)
    : KyModelAddOnStatistic(contentStatistic, KyPriceClass::create(KyCatalogueCodes::defaultVideoAddOnCode()),
                            KyPriceClass())
{
}

KyModelAddOnStatistic::KyModelAddOnStatistic(const KyContentStatistic &contentStatistic,
                                             const KyPriceClass &videoAddOn, const KyPriceClass &spotColorAddOn)
    : m_contentStatistic(contentStatistic)
    , m_videoAddOn(videoAddOn)
    , m_spotColorAddOn(spotColorAddOn)
{
}

KyModelAddOnStatistic::~KyModelAddOnStatistic() = default;

void KyModelAddOnStatistic::setVideoAddOn(const KyPriceClass &videoAddOn)
{
    m_videoAddOn = videoAddOn;
}

void KyModelAddOnStatistic::setSpotColorAddOn(const KyPriceClass &spotColorAddOn)
{
    m_spotColorAddOn = spotColorAddOn;
}

void KyModelAddOnStatistic::setFlyLeafAddOn(const KyPriceClass &flyLeafAddOn,
                                            const KyArticleVariants &flyLeafVariants)
{
    m_flyLeafAddOn = flyLeafAddOn;
    m_flyLeafVariants = flyLeafVariants;
}

void KyModelAddOnStatistic::setDesignStyleAddOns(const KyPriceClassSet &designStyleAddOns)
{
    m_designStyleAddOns = designStyleAddOns;
}

void KyModelAddOnStatistic::addAddOn(const KyPriceClass &priceClass, int count)
{
    m_contentStatistic.addAddOn(priceClass, count);
}

void KyModelAddOnStatistic::removeAddOn(const KyPriceClass &priceClass)
{
    m_contentStatistic.removeAddOn(priceClass);
}

int KyModelAddOnStatistic::count(const KyPriceClass &priceClass) const
{
    return m_contentStatistic.count(priceClass);
}

int KyModelAddOnStatistic::countGeoMapAreas() const
{
    return m_contentStatistic.countGeoMapAreas();
}

int KyModelAddOnStatistic::countVideoAreas() const
{
    return m_contentStatistic.countVideoAreas();
}

QMap<KyPriceClass, int> KyModelAddOnStatistic::additionalContent() const
{
    return m_contentStatistic.boughtAdditionalContent();
}
