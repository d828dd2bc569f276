#pragma once

#include "KyAbstractPriceCalculator.h"
#include "KyModelAddOnStatistic.h"
#include "kymodelbase_export.h"

// Prices an article as the product dialogs configure it: the article, a
// page count and the add-ons chosen, without a project.
class KYMODELBASE_EXPORT KyArticlePriceCalculator : public KyAbstractPriceCalculator
{
public:
    // No content, the standard video add-on, no spot colour, fly leaf or
    // design style.
    explicit KyArticlePriceCalculator(const KyArticle &article = KyArticle::null(), int pageCount = 0);
    KyArticlePriceCalculator(const KyArticle &article, int pageCount, const KyModelAddOnStatistic &addOnStatistic);
    KyArticlePriceCalculator(const KyArticlePriceCalculator &other);
    KyArticlePriceCalculator(KyArticlePriceCalculator &&other) noexcept;
    KyArticlePriceCalculator &operator=(const KyArticlePriceCalculator &other);
    KyArticlePriceCalculator &operator=(KyArticlePriceCalculator &&other) noexcept;
    ~KyArticlePriceCalculator() override;

    QMap<KyPriceClass, int> boughtAdditionalContent() const override;
    int countGeoMapAreas() const override;
    int countVideoAreas() const override;
    int countPages() const override;
    KyPriceClass videoAddOn() const override;
    KyPriceClass spotColorAddOn() const override;
    KyArticle article() const override;
    KyPriceClass flyLeafAddOn() const override;
    KyArticleVariants flyLeafVariant() const override;
    KyPriceClassSet designStyleAddOns() const override;

    void setMainArticle(const KyArticle &article);
    void setDesignStyleAddOns(const KyPriceClassSet &designStyleAddOns);
    void setSpotColorAddOn(const KyPriceClass &spotColorAddOn);
    void setVideoAddOn(const KyPriceClass &videoAddOn);

private:
    KyArticle m_article;
    int m_pageCount = 0;
    KyModelAddOnStatistic m_addOnStatistic;
};
