#pragma once

#include "KyPriceClass.h"
#include "KySpotColor.h"
#include "kyproductbase_export.h"

#include <QDebug>
#include <QSet>
#include <QStringList>

// A set of price classes, and the fixed groups of price classes the
// editor's rules refer to. The groups' codes are catalogue data.
class KYPRODUCTBASE_EXPORT KyPriceClassSet : public QSet<KyPriceClass>
{
public:
    KyPriceClassSet() = default;
    KyPriceClassSet(const KyPriceClassSet &) = default;
    KyPriceClassSet(KyPriceClassSet &&) noexcept = default;
    // Holds the price class even when its code is empty.
    explicit KyPriceClassSet(const KyPriceClass &priceClass);
    explicit KyPriceClassSet(const QStringList &codes);
    KyPriceClassSet &operator=(const KyPriceClassSet &) = default;
    KyPriceClassSet &operator=(KyPriceClassSet &&) noexcept = default;
    virtual ~KyPriceClassSet();

    // The codes in iteration order, joined with ",".
    QString toString() const;

    static KyPriceClassSet bookGiftBoxes();
    static KyPriceClassSet calendarGiftBoxes();
    static KyPriceClassSet calendarStrips();
    static KyPriceClassSet calendarStandPriceClasses();
    static KyPriceClassSet calendarFrameClasses();
    static KyPriceClassSet designPriceClasses();
    static KyPriceClassSet envelops();
    static KyPriceClassSet flyleafPriceClasses();
    static KyPriceClass frameGlass();
    static KyPriceClass frameLamination();
    static KyPriceClass framePassepartout();
    static KyPriceClassSet frameGlasses();
    static KyPriceClassSet linenCoverPriceClasses();
    static KyPriceClassSet mattCoverPriceClasses();
    static KyPriceClassSet maps();
    static KyPriceClassSet posterWoddenStrips();
    static KyPriceClassSet spotColorGloss();
    static KyPriceClassSet spotColorGoldSilver();
    static KyPriceClassSet spotColorSilverInk();
    static KyPriceClassSet spotColorAll();
    // The finish group of exactly one spot colour; empty for none or a mix.
    static KyPriceClassSet spotColorPriceClasses(const KySpotColor &spotColor);
    static KyPriceClassSet videoNames();
    static KyPriceClassSet wallholderPriceClasses();
};

KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyPriceClassSet &set);
