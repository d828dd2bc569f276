#include "KyArticlePriceCalculator.h"

#include "KyContentStatistic.h"

KyArticlePriceCalculator::KyArticlePriceCalculator(const KyArticle &article, int pageCount)
    : KyArticlePriceCalculator(article, pageCount, KyModelAddOnStatistic(KyContentStatistic()))
{
}

KyArticlePriceCalculator::KyArticlePriceCalculator(const KyArticle &article, int pageCount,
                                                   const KyModelAddOnStatistic &addOnStatistic)
    : m_article(article)
    , m_pageCount(pageCount)
    , m_addOnStatistic(addOnStatistic)
{
}

KyArticlePriceCalculator::KyArticlePriceCalculator(const KyArticlePriceCalculator &other) = default;
KyArticlePriceCalculator::KyArticlePriceCalculator(KyArticlePriceCalculator &&other) noexcept = default;
KyArticlePriceCalculator &KyArticlePriceCalculator::operator=(const KyArticlePriceCalculator &other) = default;
KyArticlePriceCalculator &KyArticlePriceCalculator::operator=(KyArticlePriceCalculator &&other) noexcept = default;
KyArticlePriceCalculator::~KyArticlePriceCalculator() = default;

QMap<KyPriceClass, int> KyArticlePriceCalculator::boughtAdditionalContent() const
{
    return m_addOnStatistic.additionalContent();
}

int KyArticlePriceCalculator::countGeoMapAreas() const
{
    return m_addOnStatistic.countGeoMapAreas();
}

int KyArticlePriceCalculator::countVideoAreas() const
{
    return m_addOnStatistic.countVideoAreas();
}

int KyArticlePriceCalculator::countPages() const
{
    return m_pageCount;
}

KyPriceClass KyArticlePriceCalculator::videoAddOn() const
{
    return m_addOnStatistic.videoAddOn();
}

KyPriceClass KyArticlePriceCalculator::spotColorAddOn() const
{
    return m_addOnStatistic.spotColorAddOn();
}

KyArticle KyArticlePriceCalculator::article() const
{
    return m_article;
}

KyPriceClass KyArticlePriceCalculator::flyLeafAddOn() const
{
    return m_addOnStatistic.flyLeafAddOn();
}

KyArticleVariants KyArticlePriceCalculator::flyLeafVariant() const
{
    return m_addOnStatistic.flyLeafVariants();
}

KyPriceClassSet KyArticlePriceCalculator::designStyleAddOns() const
{
    return m_addOnStatistic.designStyleAddOns();
}

void KyArticlePriceCalculator::setMainArticle(const KyArticle &article)
{
    m_article = article;
}

void KyArticlePriceCalculator::setDesignStyleAddOns(const KyPriceClassSet &designStyleAddOns)
{
    m_addOnStatistic.setDesignStyleAddOns(designStyleAddOns);
}

void KyArticlePriceCalculator::setSpotColorAddOn(const KyPriceClass &spotColorAddOn)
{
    m_addOnStatistic.setSpotColorAddOn(spotColorAddOn);
}

void KyArticlePriceCalculator::setVideoAddOn(const KyPriceClass &videoAddOn)
{
    m_addOnStatistic.setVideoAddOn(videoAddOn);
}
