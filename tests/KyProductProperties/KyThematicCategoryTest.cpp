#include "KyThematicCategory.h"

#include <KyApplicationLocale.h>
#include <KyTestSupport.h>

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Categories read "colors.xml" and the category translation files once per
// process, and the translation files are chosen by the language of the
// application locale at that moment. So, for the whole test program and
// before any test runs: the installed resources are the category fixtures,
// the writable copies lie in an empty folder, and the language is German.
class CategoryResources : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("KY_RESOURCE_DIR", QFile::encodeName(KyTest::dataFile(QStringLiteral("categories"))));
        qputenv("KY_CONFIG_DIR", QFile::encodeName(m_config->path()));
        KyApplicationLocale::instance()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    }

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

::testing::Environment *const categoryResources = ::testing::AddGlobalTestEnvironment(new CategoryResources);

// Restores the application locale when it goes.
class LocaleSwitch
{
public:
    explicit LocaleSwitch(const QLocale &locale)
        : m_previous(KyApplicationLocale::instance()->locale())
    {
        KyApplicationLocale::instance()->setLocale(locale);
    }
    ~LocaleSwitch() { KyApplicationLocale::instance()->setLocale(m_previous); }

private:
    QLocale m_previous;
};

KyThematicCategory category(const char *internalName, const char *visibleName = "")
{
    return KyThematicCategory(QString::fromUtf8(internalName), QString::fromUtf8(visibleName));
}

struct PredefinedCase
{
    const char *label;
    std::function<KyThematicCategory()> build;
    const char *internalName;
    const char *visibleName;
};

// Failure messages name the row instead of dumping its bytes.
void PrintTo(const PredefinedCase &row, std::ostream *os)
{
    *os << row.label;
}

class KyThematicCategoryPredefined : public ::testing::TestWithParam<PredefinedCase>
{
};

// Visible names come from the German translation file of the fixtures where
// it has an entry, else from the internal name or the given text.
const PredefinedCase predefinedCases[] = {
    {"category0", &KyThematicCategory::category0, "0", "0"},
    {"category1", &KyThematicCategory::category1, "1", "1"},
    {"category2", &KyThematicCategory::category2, "2", "2"},
    {"categoryAll", &KyThematicCategory::categoryAll, "Alle anzeigen", "Alle anzeigen"},
    {"colorsCategory", &KyThematicCategory::colorsCategory, "Farben", "Farben"},
    {"emboss", &KyThematicCategory::emboss, "Effektlack", "Effektlack"},
    {"favourites", &KyThematicCategory::favourites, "Favoriten", "Favoriten"},
    {"fitsToSpotColor", &KyThematicCategory::fitsToSpotColor, "Stile mit gewählter Veredelung", "Stile mit gewählter Veredelung"},
    {"fitsToStyleV2Category", &KyThematicCategory::fitsToStyleV2Category, "category-fits-to-styleV2", "Passend zum Stil"},
    {"flatColor", &KyThematicCategory::flatColor, "category-colours", "category-colours"},
    {"frames", &KyThematicCategory::frames, "InterneRahmen", "Rahmen"},
    {"gold", &KyThematicCategory::gold, "Gold", "Gold"},
    {"linnenCapable", &KyThematicCategory::linnenCapable, "feature-linnen-capable", "Leinenstruktur"},
    {"multiColor", &KyThematicCategory::multiColor, "Multicolor", "Multicolor"},
    {"newInstalledCategory", &KyThematicCategory::newInstalledCategory, "category-last-downloaded", "Neu installiert"},
    {"passpartouts", &KyThematicCategory::passpartouts, "InterneMasken", "Masken"},
    {"pseudoCategoryInverted", &KyThematicCategory::pseudoCategoryInverted, "pseudo-category-inverted", "pseudo-category-inverted"},
    {"recycleBin", &KyThematicCategory::recycleBin, "Papierkorb", "Papierkorb"},
    {"roseGold", &KyThematicCategory::roseGold, "Roségold", "Roségold"},
    {"silver", &KyThematicCategory::silver, "Silber", "Silber"},
    {"silverInk", &KyThematicCategory::silverInk, "Metallic Effekt", "Metallic Effekt"},
    {"suggestedByAI", &KyThematicCategory::suggestedByAI, "Passend zu Ihren Fotos", "Passend zu Ihren Fotos"},
    {"userBookStyles", &KyThematicCategory::userBookStyles, "Meine Buchvorlagen", "Meine Buchvorlagen"},
    {"userCliparts", &KyThematicCategory::userCliparts, "Meine Cliparts", "Meine Cliparts"},
    {"userLayouts", &KyThematicCategory::userLayouts, "Meine Layouts", "Meine Layouts"},
    {"userMask", &KyThematicCategory::userMask, "Meine Masken", "Meine Masken"},
    {"userMaskFrames", &KyThematicCategory::userMaskFrames, "Meine Rahmen", "Meine Rahmen"},
};

TEST_P(KyThematicCategoryPredefined, hasItsNames)
{
    const KyThematicCategory c = GetParam().build();
    EXPECT_EQ(c.internalName(), QString::fromUtf8(GetParam().internalName));
    EXPECT_EQ(c.visibleName(), QString::fromUtf8(GetParam().visibleName));
    EXPECT_FALSE(c.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Categories, KyThematicCategoryPredefined, ::testing::ValuesIn(predefinedCases),
                         [](const ::testing::TestParamInfo<PredefinedCase> &info) { return std::string(info.param.label); });

TEST(KyThematicCategory, defaultCategoriesAreEqualAndEmpty)
{
    const KyThematicCategory a;
    const KyThematicCategory b;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a.isEmpty());
    EXPECT_TRUE(a.visibleName().isEmpty());
    EXPECT_EQ(a.toSpotColor(), KySpotColor(KySpotColorNone));
    EXPECT_EQ(KyThematicCategory(QString(), QString()), a);
}

TEST(KyThematicCategory, equalityIgnoresCaseOfVisibleNamesButNameTestsDoNot)
{
    EXPECT_EQ(category("Gold"), KyThematicCategory::gold());
    EXPECT_EQ(category("irgendwas", "GOLD"), KyThematicCategory::gold());
    EXPECT_NE(category("Gold", "Gelb"), KyThematicCategory::gold());

    const KyThematicCategory framesByVisibleName = category("interneRahmen", "rahmen");
    EXPECT_EQ(framesByVisibleName, KyThematicCategory::frames());
    EXPECT_FALSE(framesByVisibleName.isPrimaryCategory());
    EXPECT_TRUE(category("InterneRahmen", "anders").isPrimaryCategory());
    EXPECT_TRUE(category("InterneMasken", "anders").isPrimaryCategory());
    EXPECT_FALSE(category("alle anzeigen").isCategoryAll());
    EXPECT_TRUE(category("Alle anzeigen", "anders").isCategoryAll());
}

TEST(KyThematicCategory, predicatesOfThePredefinedGroups)
{
    for (const auto &build : {&KyThematicCategory::gold, &KyThematicCategory::silver, &KyThematicCategory::emboss,
                              &KyThematicCategory::roseGold, &KyThematicCategory::silverInk}) {
        const KyThematicCategory c = build();
        SCOPED_TRACE(c.internalName().toStdString());
        EXPECT_TRUE(c.isSpotColorCategory());
        EXPECT_FALSE(c.isUserCategory());
    }
    for (const auto &build : {&KyThematicCategory::userCliparts, &KyThematicCategory::userMaskFrames,
                              &KyThematicCategory::userMask, &KyThematicCategory::userBookStyles,
                              &KyThematicCategory::userLayouts}) {
        const KyThematicCategory c = build();
        SCOPED_TRACE(c.internalName().toStdString());
        EXPECT_TRUE(c.isUserCategory());
        EXPECT_FALSE(c.isSpotColorCategory());
    }
    EXPECT_TRUE(category("x", "favoriten").isFavourite());
    EXPECT_TRUE(KyThematicCategory::recycleBin().isRecycleBin());
    EXPECT_TRUE(KyThematicCategory::suggestedByAI().isSuggestedByAI());
    EXPECT_FALSE(KyThematicCategory::favourites().isRecycleBin());
    EXPECT_FALSE(category("Reisen").isSpotColorCategory());
    EXPECT_FALSE(category("Reisen").isUserCategory());
}

TEST(KyThematicCategory, orderLowerCasesButAlphabeticalComparisonDoesNot)
{
    const KyThematicCategory apfel = category("apfel");
    const KyThematicCategory birne = category("Birne");
    EXPECT_TRUE(apfel < birne);
    EXPECT_FALSE(birne < apfel);
    EXPECT_FALSE(KyThematicCategory::compareAlphabetically(apfel, birne));
    EXPECT_TRUE(KyThematicCategory::compareAlphabetically(birne, apfel));
}

TEST(KyThematicCategory, alphabeticalComparisonPutsUserCategoriesFirst)
{
    const KyThematicCategory blumen = category("Blumen");
    const KyThematicCategory layouts = KyThematicCategory::userLayouts();
    EXPECT_TRUE(KyThematicCategory::compareAlphabetically(layouts, blumen));
    EXPECT_FALSE(KyThematicCategory::compareAlphabetically(blumen, layouts));

    // Between two user categories, or two others, the plain names decide.
    EXPECT_TRUE(KyThematicCategory::compareAlphabetically(KyThematicCategory::userCliparts(), layouts));
    EXPECT_FALSE(KyThematicCategory::compareAlphabetically(layouts, KyThematicCategory::userCliparts()));
    // A lower-case theme already sorts after "_", so the prefix changes nothing.
    EXPECT_TRUE(KyThematicCategory::compareAlphabetically(layouts, category("aquarell")));
}

TEST(KyThematicCategory, categoriesBuiltOnceKeepTheLanguageOfTheirFirstUse)
{
    // Built now, in German.
    const QString installedGerman = KyThematicCategory::newInstalledCategory().visibleName();
    ASSERT_EQ(KyThematicCategory::fitsToStyleV2Category().visibleName(), QStringLiteral("Passend zum Stil"));

    LocaleSwitch english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(KyThematicCategory::newInstalledCategory().visibleName(), installedGerman);
    EXPECT_EQ(KyThematicCategory::fitsToStyleV2Category().visibleName(), QStringLiteral("category-fits-to-styleV2"))
        << "built on each call, so translated for the current locale";
}

TEST(KyThematicCategory, setVisibleNameChangesOnlyThisHandle)
{
    KyThematicCategory copy = KyThematicCategory::favourites();
    copy.setVisibleName(QStringLiteral("Lieblinge"));
    EXPECT_EQ(copy.visibleName(), QStringLiteral("Lieblinge"));
    EXPECT_EQ(copy.internalName(), QStringLiteral("Favoriten"));
    EXPECT_EQ(KyThematicCategory::favourites().visibleName(), QStringLiteral("Favoriten"));
    EXPECT_NE(copy, KyThematicCategory::favourites());

    // An empty visible name means "the translation" again.
    KyThematicCategory installed = KyThematicCategory::newInstalledCategory();
    installed.setVisibleName(QString());
    EXPECT_EQ(installed.visibleName(), QStringLiteral("Neu installiert"));
}

TEST(KyThematicCategory, movedFromHandleIsTheEmptyCategoryAndStaysUsable)
{
    KyThematicCategory source = category("Reisen", "Urlaub");
    KyThematicCategory target(std::move(source));
    EXPECT_EQ(target.visibleName(), QStringLiteral("Urlaub"));

    // Every operation on the moved-from handle must work.
    EXPECT_TRUE(source.isEmpty());
    EXPECT_TRUE(source.internalName().isEmpty());
    EXPECT_EQ(source, KyThematicCategory());
    EXPECT_EQ(qHash(source), qHash(KyThematicCategory()));
    EXPECT_EQ(source.toSpotColor(), KySpotColor(KySpotColorNone));
    source.setVisibleName(QStringLiteral("wieder da"));
    EXPECT_EQ(source.visibleName(), QStringLiteral("wieder da"));
    EXPECT_TRUE(KyThematicCategory().visibleName().isEmpty()) << "the shared empty record was not changed";

    KyThematicCategory assigned;
    assigned = std::move(target);
    EXPECT_EQ(assigned.internalName(), QStringLiteral("Reisen"));
    EXPECT_TRUE(target.isEmpty());
    target = category("Meer");
    EXPECT_EQ(target.internalName(), QStringLiteral("Meer"));

    KyThematicCategory self = category("Berge");
    KyThematicCategory &alias = self;
    self = std::move(alias);
    EXPECT_EQ(self.internalName(), QStringLiteral("Berge"));
}

TEST(KyThematicCategory, equalCategoriesHashAlike)
{
    // The last pair differs in lower case (final sigma) but not in case folding.
    const std::pair<KyThematicCategory, KyThematicCategory> pairs[] = {
        {category("a", "GOLD"), KyThematicCategory::gold()},
        {category("b", "Äpfel"), category("c", "äPFEL")},
        {category("d", "ΣΑΣ"), category("e", "σας")},
    };
    QSet<KyThematicCategory> set;
    for (const auto &pair : pairs) {
        SCOPED_TRACE(pair.first.visibleName().toStdString());
        ASSERT_EQ(pair.first, pair.second);
        EXPECT_EQ(qHash(pair.first, 7), qHash(pair.second, 7));
        set << pair.first << pair.second;
    }
    EXPECT_EQ(set.size(), 3);
}

struct SpotColorCase
{
    int value;
    std::function<KyThematicCategory()> category;
    const char *internalName;
};

TEST(KyThematicCategory, spotColorMappingBothWays)
{
    const SpotColorCase cases[] = {
        {0, nullptr, ""},
        {1, &KyThematicCategory::emboss, "Effektlack"},
        {2, &KyThematicCategory::gold, "Gold"},
        {4, &KyThematicCategory::silver, "Silber"},
        {8, &KyThematicCategory::roseGold, "Roségold"},
        {16, &KyThematicCategory::silverInk, "Metallic Effekt"},
        {3, nullptr, ""},
        {32, nullptr, ""},
    };
    for (const SpotColorCase &row : cases) {
        SCOPED_TRACE(row.value);
        const KySpotColor spotColor(static_cast<KySpotColorEnum>(row.value));
        const KyThematicCategory mapped = KyThematicCategory::fromSpotColor(spotColor);
        EXPECT_EQ(mapped.internalName(), QString::fromUtf8(row.internalName));
        if (row.category) {
            EXPECT_EQ(mapped, row.category());
            EXPECT_EQ(row.category().toSpotColor(), spotColor);
        } else {
            EXPECT_TRUE(mapped.isEmpty());
        }
    }
    EXPECT_EQ(category("x", "SILBER").toSpotColor(), KySpotColor(KySpotColorSilver));
    EXPECT_EQ(category("Reisen").toSpotColor(), KySpotColor());
}

struct ColorCase
{
    const char *label;
    QString name;
    QColor expected;
};

void PrintTo(const ColorCase &row, std::ostream *os)
{
    *os << row.label;
}

class KyThematicCategoryColor : public ::testing::TestWithParam<ColorCase>
{
};

const ColorCase colorCases[] = {
    {"hexadecimal", QStringLiteral("Gold"), QColor(0xd4, 0xaf, 0x37)},
    {"colourName", QStringLiteral("Rot"), QColor(255, 0, 0)},
    {"laterEntryReplacesEarlier", QStringLiteral("Doppelt"), QColor(0, 0, 2)},
    {"laterInvalidEntryReplacesToo", QStringLiteral("Verloren"), QColor()},
    {"unparsableColour", QStringLiteral("Kaputt"), QColor()},
    {"elementWithoutName", QString(), QColor(0x12, 0x34, 0x56)},
    {"keysAreCaseSensitive", QStringLiteral("gold"), QColor()},
    {"otherElementNamesIgnored", QStringLiteral("Blau"), QColor(0, 0, 255)},
    {"unknownName", QStringLiteral("Reisen"), QColor()},
    {"suffixFallsBack", QStringLiteral("Silber_metallic"), QColor(0xc0, 0xc0, 0xc0)},
    {"invalidOwnColourFallsBack", QStringLiteral("Gold_metallic"), QColor(0xd4, 0xaf, 0x37)},
    {"anyNineCharactersAreDropped", QStringLiteral("Silber123456789"), QColor(0xc0, 0xc0, 0xc0)},
    {"fallbackMayBeInvalid", QStringLiteral("Kaputt_metallic"), QColor()},
    // Shortening would reach the colour stored under the empty name.
    {"nineCharactersAreNeverShortened", QStringLiteral("_metallic"), QColor()},
};

TEST_P(KyThematicCategoryColor, comesFromTheColourFile)
{
    const QColor found = KyThematicCategory::color(GetParam().name);
    EXPECT_EQ(found.isValid(), GetParam().expected.isValid());
    if (GetParam().expected.isValid()) {
        EXPECT_EQ(found.rgb(), GetParam().expected.rgb());
    }
}

INSTANTIATE_TEST_SUITE_P(Names, KyThematicCategoryColor, ::testing::ValuesIn(colorCases),
                         [](const ::testing::TestParamInfo<ColorCase> &info) { return std::string(info.param.label); });

TEST(KyThematicCategory, colorSortKeys)
{
    const struct
    {
        const char *internalName;
        QString key;
    } cases[] = {
        {"Rot", QStringLiteral("3 0ffff")},     // hue 0, full saturation and value
        {"Grau", QStringLiteral("2 0 080")},    // achromatic, then below 40 saturation
        {"Blau", QStringLiteral("3f0ffff")},    // hue 240
        {"Magenta", QStringLiteral("312cffff")}, // hue 300 needs three digits
        {"Reisen", QStringLiteral("2 0 0 0")},  // no colour
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.internalName);
        EXPECT_EQ(category(row.internalName).colorSortKey(), row.key);
    }
}

TEST(KyThematicCategory, textsAndDebugOutput)
{
    EXPECT_EQ(KyThematicCategory::allText(), QStringLiteral("Alle anzeigen"));
    EXPECT_EQ(KyThematicCategory::flatColorBackgroundCategoryName(), KyThematicCategory::flatColor().internalName());
    EXPECT_EQ(KyThematicCategory::multiColorBackgroundCategoryName(), KyThematicCategory::multiColor().internalName());

    QString text;
    QDebug(&text) << category("Reisen", "Urlaub");
    EXPECT_EQ(text.trimmed(), QStringLiteral("Category name: Reisen visible name: Urlaub"));
}

} // namespace
