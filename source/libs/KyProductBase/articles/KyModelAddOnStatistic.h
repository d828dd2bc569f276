#pragma once

#include "KyArticleVariants.h"
#include "KyContentStatistic.h"
#include "KyPriceClass.h"
#include "KyPriceClassSet.h"
#include "kyproductbase_export.h"

#include <QMap>

// What the price calculators need to know of a project beyond its article:
// the content statistic and the add-ons chosen for the whole project.
class KYPRODUCTBASE_EXPORT KyModelAddOnStatistic
{
public:
    // An empty content statistic with the standard video add-on.
    KyModelAddOnStatistic();
    // The standard video add-on and no spot colour.
    explicit KyModelAddOnStatistic(const KyContentStatistic &contentStatistic);
    KyModelAddOnStatistic(const KyContentStatistic &contentStatistic, const KyPriceClass &videoAddOn,
                          const KyPriceClass &spotColorAddOn);
    KyModelAddOnStatistic(const KyModelAddOnStatistic &) = default;
    KyModelAddOnStatistic(KyModelAddOnStatistic &&) noexcept = default;
    KyModelAddOnStatistic &operator=(const KyModelAddOnStatistic &) = default;
    KyModelAddOnStatistic &operator=(KyModelAddOnStatistic &&) noexcept = default;
    virtual ~KyModelAddOnStatistic();

    KyContentStatistic contentStatistic() const { return m_contentStatistic; }
    KyPriceClass videoAddOn() const { return m_videoAddOn; }
    KyPriceClass spotColorAddOn() const { return m_spotColorAddOn; }
    KyPriceClass flyLeafAddOn() const { return m_flyLeafAddOn; }
    KyArticleVariants flyLeafVariants() const { return m_flyLeafVariants; }
    KyPriceClassSet designStyleAddOns() const { return m_designStyleAddOns; }

    void setVideoAddOn(const KyPriceClass &videoAddOn);
    void setSpotColorAddOn(const KyPriceClass &spotColorAddOn);
    void setFlyLeafAddOn(const KyPriceClass &flyLeafAddOn, const KyArticleVariants &flyLeafVariants);
    void setDesignStyleAddOns(const KyPriceClassSet &designStyleAddOns);

    void addAddOn(const KyPriceClass &priceClass, int count);
    void removeAddOn(const KyPriceClass &priceClass);
    int count(const KyPriceClass &priceClass) const;
    int countGeoMapAreas() const;
    int countVideoAreas() const;
    QMap<KyPriceClass, int> additionalContent() const;

private:
    KyContentStatistic m_contentStatistic;
    KyPriceClass m_videoAddOn;
    KyPriceClass m_spotColorAddOn;
    KyPriceClass m_flyLeafAddOn;
    KyArticleVariants m_flyLeafVariants;
    KyPriceClassSet m_designStyleAddOns;
};
