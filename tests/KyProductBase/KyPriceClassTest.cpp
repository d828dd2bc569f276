#include "KyCatalogueCodes.h"
#include "KyPriceClass.h"
#include "KyPriceClassSet.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>

#include <functional>

namespace {

QSet<QString> codesOf(const KyPriceClassSet &set)
{
    QSet<QString> codes;
    for (const KyPriceClass &priceClass : set)
        codes.insert(priceClass.toString());
    return codes;
}

struct NamedGroup {
    const char *name;
    std::function<KyPriceClassSet()> group;
    int size;
};

// The groups with codes of their own; the unions are built from these.
const QList<NamedGroup> &ownGroups()
{
    static const QList<NamedGroup> groups = {
        {"bookGiftBoxes", &KyPriceClassSet::bookGiftBoxes, 4},
        {"calendarGiftBoxes", &KyPriceClassSet::calendarGiftBoxes, 2},
        {"calendarStrips", &KyPriceClassSet::calendarStrips, 3},
        {"calendarStandPriceClasses", &KyPriceClassSet::calendarStandPriceClasses, 1},
        {"designPriceClasses", &KyPriceClassSet::designPriceClasses, 7},
        {"envelops", &KyPriceClassSet::envelops, 2},
        {"flyleafPriceClasses", &KyPriceClassSet::flyleafPriceClasses, 7},
        {"frameGlass", [] { return KyPriceClassSet(KyPriceClassSet::frameGlass()); }, 1},
        {"frameLamination", [] { return KyPriceClassSet(KyPriceClassSet::frameLamination()); }, 1},
        {"framePassepartout", [] { return KyPriceClassSet(KyPriceClassSet::framePassepartout()); }, 1},
        {"linenCoverPriceClasses", &KyPriceClassSet::linenCoverPriceClasses, 6},
        {"mattCoverPriceClasses", &KyPriceClassSet::mattCoverPriceClasses, 8},
        {"maps", &KyPriceClassSet::maps, 2},
        {"posterWoddenStrips", &KyPriceClassSet::posterWoddenStrips, 5},
        {"spotColorGloss", &KyPriceClassSet::spotColorGloss, 13},
        {"spotColorGoldSilver", &KyPriceClassSet::spotColorGoldSilver, 24},
        {"spotColorSilverInk", &KyPriceClassSet::spotColorSilverInk, 0},
        {"videoNames", &KyPriceClassSet::videoNames, 14},
        {"wallholderPriceClasses", &KyPriceClassSet::wallholderPriceClasses, 16},
    };
    return groups;
}

} // namespace

TEST(KyPriceClassTest, EmptyAndFreeCodes)
{
    struct Case {
        QString code;
        bool valid;
        bool free;
    };
    const Case cases[] = {
        {QString(), false, true}, {"", false, true}, {"0", true, true}, {"0A12", true, true},
        {"A012", true, false},    {" 0", true, false}, {"10", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const KyPriceClass priceClass = KyPriceClass::create(c.code);
        EXPECT_EQ(priceClass.isValid(), c.valid);
        EXPECT_EQ(priceClass.isEmpty(), !c.valid);
        EXPECT_EQ(priceClass.isFree(), c.free);
        EXPECT_EQ(priceClass.toString(), c.code);
    }
    EXPECT_EQ(KyPriceClass(), KyPriceClass::create(""));
}

TEST(KyPriceClassTest, ComparesCodesCaseSensitively)
{
    EXPECT_NE(KyPriceClass::create("ab1"), KyPriceClass::create("AB1"));
    EXPECT_TRUE(KyPriceClass::create("AB1") < KyPriceClass::create("ab1"));
    EXPECT_TRUE(KyPriceClass::create("A10") < KyPriceClass::create("A9"));
    EXPECT_FALSE(KyPriceClass::create("A9") < KyPriceClass::create("A9"));
    QMap<KyPriceClass, int> ordered{{KyPriceClass::create("B"), 1}, {KyPriceClass::create("A"), 2}};
    EXPECT_EQ(ordered.firstKey().toString(), "A");
}

TEST(KyPriceClassSetTest, Construction)
{
    const KyPriceClassSet fromEmpty{KyPriceClass()};
    EXPECT_EQ(fromEmpty.size(), 1);
    EXPECT_TRUE(fromEmpty.contains(KyPriceClass()));

    const KyPriceClassSet fromTexts(QStringList{"A1", "B2", "A1", ""});
    EXPECT_EQ(codesOf(fromTexts), (QSet<QString>{"A1", "B2", ""}));

    const QStringList joined = KyPriceClassSet(QStringList{"A1", "B2", "C3"}).toString().split(',');
    EXPECT_EQ(QSet<QString>(joined.cbegin(), joined.cend()), (QSet<QString>{"A1", "B2", "C3"}));
    EXPECT_EQ(KyPriceClassSet().toString(), "");
}

TEST(KyPriceClassSetTest, GroupsHaveTheirSizesAndFormsAndAreDisjoint)
{
    QMap<QString, QString> owner;
    for (const NamedGroup &group : ownGroups()) {
        SCOPED_TRACE(group.name);
        const KyPriceClassSet set = group.group();
        EXPECT_EQ(set.size(), group.size);
        for (const KyPriceClass &priceClass : set) {
            const QString code = priceClass.toString();
            EXPECT_FALSE(priceClass.isFree()) << qPrintable(code);
            EXPECT_FALSE(owner.contains(code)) << qPrintable(code) << " is also in " << qPrintable(owner.value(code));
            owner.insert(code, group.name);
            if (QLatin1String(group.name) != QLatin1String("designPriceClasses")) {
                EXPECT_TRUE(QRegularExpression("^[A-Z]+[0-9]+$").match(code).hasMatch()) << qPrintable(code);
            }
        }
    }
    int numbers = 0, words = 0;
    for (const KyPriceClass &priceClass : KyPriceClassSet::designPriceClasses()) {
        const QString code = priceClass.toString();
        numbers += QRegularExpression("^[0-9]{2}$").match(code).hasMatch();
        words += QRegularExpression("^[a-z]+$").match(code).hasMatch();
    }
    EXPECT_EQ(numbers, 6);
    EXPECT_EQ(words, 1);
    EXPECT_TRUE(KyPriceClassSet::videoNames().contains(KyPriceClass::create(KyCatalogueCodes::defaultVideoAddOnCode())));
}

TEST(KyPriceClassSetTest, Unions)
{
    KyPriceClassSet calendarFrames = KyPriceClassSet::calendarStrips();
    calendarFrames.unite(KyPriceClassSet::calendarStandPriceClasses());
    EXPECT_EQ(KyPriceClassSet::calendarFrameClasses(), calendarFrames);
    EXPECT_EQ(KyPriceClassSet::calendarFrameClasses().size(), 4);

    KyPriceClassSet spotColors = KyPriceClassSet::spotColorGloss();
    spotColors.unite(KyPriceClassSet::spotColorGoldSilver());
    EXPECT_EQ(KyPriceClassSet::spotColorAll(), spotColors);

    EXPECT_EQ(KyPriceClassSet::frameGlasses(),
              KyPriceClassSet(QStringList{KyPriceClassSet::frameGlass().toString(),
                                          KyPriceClassSet::frameLamination().toString()}));
    EXPECT_FALSE(KyPriceClassSet::frameGlasses().contains(KyPriceClassSet::framePassepartout()));
}

TEST(KyPriceClassSetTest, SpotColorGroupsByExactValue)
{
    struct Case {
        qint32 spotColor;
        KyPriceClassSet expected;
    };
    const Case cases[] = {
        {KySpotColorEffectVarnish, KyPriceClassSet::spotColorGloss()},
        {KySpotColorGold, KyPriceClassSet::spotColorGoldSilver()},
        {KySpotColorSilver, KyPriceClassSet::spotColorGoldSilver()},
        {KySpotColorRoseGold, KyPriceClassSet::spotColorGoldSilver()},
        {KySpotColorSilverInk, KyPriceClassSet::spotColorSilverInk()},
        {KySpotColorNone, KyPriceClassSet()},
        {KySpotColorEffectVarnish | KySpotColorGold, KyPriceClassSet()},
        {KySpotColorGold | KySpotColorSilver, KyPriceClassSet()},
        {32, KyPriceClassSet()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.spotColor);
        EXPECT_EQ(KyPriceClassSet::spotColorPriceClasses(KySpotColor(static_cast<KySpotColorEnum>(c.spotColor))),
                  c.expected);
    }
}
