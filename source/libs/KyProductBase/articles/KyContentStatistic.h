#pragma once

#include "KyPriceClass.h"
#include "KyPriceClassSet.h"
#include "kyproductbase_export.h"

#include <QMap>

// The chargeable content of a project beyond its base article: map and
// video areas placed on pages, and how often each bought add-on is used.
class KYPRODUCTBASE_EXPORT KyContentStatistic
{
public:
    KyContentStatistic() = default;
    KyContentStatistic(int geoMapAreas, int videoAreas, const QMap<KyPriceClass, int> &boughtAdditionalContent);
    KyContentStatistic(const KyContentStatistic &) = default;
    KyContentStatistic(KyContentStatistic &&) noexcept = default;
    KyContentStatistic &operator=(const KyContentStatistic &) = default;
    KyContentStatistic &operator=(KyContentStatistic &&) noexcept = default;
    virtual ~KyContentStatistic();

    int countGeoMapAreas() const { return m_geoMapAreas; }
    int countVideoAreas() const { return m_videoAreas; }
    QMap<KyPriceClass, int> boughtAdditionalContent() const { return m_boughtAdditionalContent; }

    // Sets the count; it does not add to an existing one.
    void addAddOn(const KyPriceClass &priceClass, int count);
    void removeAddOn(const KyPriceClass &priceClass);
    // Moves a positive count from the old price class to the new one; the
    // old entry goes in any case.
    void replaceAddOn(const KyPriceClass &oldPriceClass, const KyPriceClass &newPriceClass);
    int count(const KyPriceClass &priceClass) const;
    bool isPriceClassAddOnApplied(const KyPriceClassSet &priceClasses) const;

    // A card product switching between ten equal cards and a vario set of
    // ten different cards: every add-on is then needed ten times, or once.
    void adaptFromOrToVario(bool fromVario, bool toVario);

private:
    int m_geoMapAreas = 0;
    int m_videoAreas = 0;
    QMap<KyPriceClass, int> m_boughtAdditionalContent;
};
