#include "KyModelBaseSettings.h"

#include <QDomDocument>
#include <QSettings>
#include <QTemporaryDir>

#include "KyTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Points the settings at an empty store of their own and reloads them, so
// no test sees what an earlier one left in the process-wide object.
class KyModelBaseSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_configDir.isValid());
        settings()->loadSettings();
    }

    static KyModelBaseSettings *settings() { return KyModelBaseSettings::instance(); }

    // What another run of the program would find in the store.
    static QVariant stored(const QString &key)
    {
        QSettings store(settings()->fileName(), QSettings::IniFormat);
        return store.value(key);
    }

    static void store(const QString &key, const QVariant &value)
    {
        QSettings store(settings()->fileName(), QSettings::IniFormat);
        store.setValue(key, value);
        store.sync();
    }

    QTemporaryDir m_configDir;
    KyTest::ScopedEnvironment m_configVariable{"KY_CONFIG_DIR", m_configDir.path().toLocal8Bit()};
};

KyShadowConfig shadowOf(bool enabled, double distance, int degrees, int intensity, double blur,
                        double overhangInMillimetres)
{
    return KyShadowConfig(enabled, KyDistance(distance), KyAngle(degrees), intensity, KyDistance(blur),
                          KyDistance(overhangInMillimetres, KyDistanceUnitMillimetre));
}

// A decoration in which every aspect the settings keep differs from the
// factory default.
KyAreaDecoration customDecoration()
{
    KyCornersConfiguration corners;
    corners.setEnabled(true);
    corners.setShape(KyCornerTopLeft, KyCornerShapeConcave);
    return KyAreaDecoration(KyBorderConfig(QColor(QStringLiteral("#80102030")), KyDistance(12.0),
                                           KyBorderPositionInside, true),
                            shadowOf(true, 25.0, 200, 90, 7.0, 4.0), 0.5, true, corners);
}

TEST_F(KyModelBaseSettingsTest, AnEmptyStoreGivesTheDefaults)
{
    EXPECT_EQ(settings()->defaultAreaDecoration(), KyModelBaseSettings::factoryDecoration());
    EXPECT_FALSE(settings()->showQualityLight());
    EXPECT_EQ(settings()->currentAutoDecorationConfig(), KyAutoDecorationConfig(KyAutoDecorationConfigStyle));
    EXPECT_TRUE(settings()->fileName().startsWith(m_configDir.path()));
}

TEST_F(KyModelBaseSettingsTest, LoadReadsTheStoredChoices)
{
    struct Case
    {
        const char *storedKeyword;
        KyAutoDecorationConfigEnum expected;
    };
    const Case cases[] = {
        {"user", KyAutoDecorationConfigUser},
        {"OFF", KyAutoDecorationConfigOff},
        {"style", KyAutoDecorationConfigStyle},
        // An unknown keyword falls back to the design's decoration.
        {"auto", KyAutoDecorationConfigStyle},
    };
    store(QStringLiteral("ShowQualityLight"), true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.storedKeyword);
        store(QStringLiteral("AutoDecorationConfiguration"), QString::fromLatin1(c.storedKeyword));
        settings()->loadSettings();
        EXPECT_EQ(settings()->currentAutoDecorationConfig().value(), c.expected);
        EXPECT_TRUE(settings()->showQualityLight());
    }
}

TEST_F(KyModelBaseSettingsTest, SaveWritesKeywordAndQualityLight)
{
    settings()->setCurrentAutoDecorationConfig(KyAutoDecorationConfig(KyAutoDecorationConfigUser));
    // Choosing alone does not write: the caller saves when the choice is final.
    EXPECT_FALSE(stored(QStringLiteral("AutoDecorationConfiguration")).isValid());

    settings()->saveSettings();
    EXPECT_EQ(stored(QStringLiteral("AutoDecorationConfiguration")).toString(), QStringLiteral("user"));
    EXPECT_EQ(stored(QStringLiteral("ShowQualityLight")).toBool(), false);
    EXPECT_TRUE(stored(QStringLiteral("ShowQualityLight")).isValid());

    settings()->setCurrentAutoDecorationConfig(KyAutoDecorationConfig(KyAutoDecorationConfigOff));
    settings()->loadSettings();
    EXPECT_EQ(settings()->currentAutoDecorationConfig().value(), KyAutoDecorationConfigUser);
}

TEST_F(KyModelBaseSettingsTest, QualityLightSavesAndSignalsOnlyOnAChange)
{
    int emitted = 0;
    const QMetaObject::Connection connection = QObject::connect(
        settings(), &KyModelBaseSettings::showQualityLightChanged, [&emitted] { ++emitted; });

    settings()->setShowQualityLight(false);
    EXPECT_EQ(emitted, 0);
    EXPECT_FALSE(stored(QStringLiteral("ShowQualityLight")).isValid());

    settings()->setShowQualityLight(true);
    EXPECT_EQ(emitted, 1);
    EXPECT_TRUE(settings()->showQualityLight());
    EXPECT_EQ(stored(QStringLiteral("ShowQualityLight")).toBool(), true);

    settings()->setShowQualityLight(true);
    EXPECT_EQ(emitted, 1);
    QObject::disconnect(connection);
}

TEST_F(KyModelBaseSettingsTest, QualityLightIsReachableAsASlot)
{
    // The action registry connects to it by name.
    EXPECT_TRUE(QMetaObject::invokeMethod(settings(), "setShowQualityLight", Q_ARG(bool, true)));
    EXPECT_TRUE(settings()->showQualityLight());
}

TEST_F(KyModelBaseSettingsTest, ReleasingArtworkRestrictionsIsNeverStored)
{
    const bool before = settings()->releaseArtworkRestrictions();
    settings()->setReleaseArtworkRestrictions(true);
    settings()->saveSettings();
    settings()->loadSettings();
    EXPECT_TRUE(settings()->releaseArtworkRestrictions());
    QSettings store(settings()->fileName(), QSettings::IniFormat);
    QStringList keys = store.allKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("AutoDecorationConfiguration"), QStringLiteral("ShowQualityLight"),
                                 QStringLiteral("defaultDecoration")}));
    settings()->setReleaseArtworkRestrictions(before);
}

TEST_F(KyModelBaseSettingsTest, FactoryDefaults)
{
    const KyBorderConfig border = KyModelBaseSettings::factoryBorderConfig();
    EXPECT_EQ(border.color(), QColor(QStringLiteral("#bbbbbb")));
    EXPECT_EQ(border.nominalWidth(), KyDistance(5.0));
    EXPECT_EQ(border.borderPosition(), KyBorderPosition(KyBorderPositionOutside));
    EXPECT_FALSE(border.isEnabled());
    EXPECT_EQ(KyModelBaseSettings::factoryShadowConfig(), shadowOf(false, 40.0, 135, 51, 5.0, 3.0));
    EXPECT_EQ(outDefaultShadowAngle, 135);

    const KyAreaDecoration decoration = KyModelBaseSettings::factoryDecoration();
    EXPECT_EQ(decoration.borderConfig(), border);
    EXPECT_EQ(decoration.shadowConfig(), KyModelBaseSettings::factoryShadowConfig());
    EXPECT_EQ(decoration.alpha(), 1.0);
    EXPECT_FALSE(decoration.applySpotColor());
    EXPECT_EQ(decoration.cornersConfiguration(), KyCornersConfiguration());
}

TEST_F(KyModelBaseSettingsTest, DefaultDecorationRoundTripsThroughTheStore)
{
    const KyAreaDecoration custom = customDecoration();
    settings()->setDefaultAreaDecoration(custom);
    // Setting alone does not write.
    EXPECT_FALSE(stored(QStringLiteral("defaultDecoration")).isValid());

    settings()->saveSettings();
    QDomDocument document;
    ASSERT_TRUE(document.setContent(stored(QStringLiteral("defaultDecoration")).toString()));
    EXPECT_EQ(document.documentElement().tagName(), QStringLiteral("root"));

    settings()->setDefaultAreaDecoration(KyModelBaseSettings::factoryDecoration());
    settings()->loadSettings();
    EXPECT_EQ(settings()->defaultAreaDecoration(), custom);
    EXPECT_EQ(settings()->defaultBorderConfig(), custom.borderConfig());
    EXPECT_EQ(settings()->defaultShadowConfig(), custom.shadowConfig());
}

TEST_F(KyModelBaseSettingsTest, OlderKeysBuildTheDecorationUntilTheFirstSave)
{
    store(QStringLiteral("defaultBorderWidth"), 20);
    store(QStringLiteral("defaultBorderOffset"), -10);
    store(QStringLiteral("defaultBorderIsEnabled"), true);
    store(QStringLiteral("defaultBorderColor"), QStringLiteral("#ff0000"));
    store(QStringLiteral("shadowWidthInMM"), 2);
    store(QStringLiteral("shadowBlur"), 8);
    store(QStringLiteral("shadowIntensity"), 77);
    store(QStringLiteral("shadowAngle"), 45);
    store(QStringLiteral("shadowDistance"), 30);
    store(QStringLiteral("shadowEnabled"), true);
    store(QStringLiteral("cornerConfig"),
          QStringLiteral("<root><corners enabled=\"1\"><corner where=\"top-left\" shape=\"concave\" length=\"50\"/></corners></root>"));
    store(QStringLiteral("alpha"), 0.25);
    settings()->loadSettings();

    const KyAreaDecoration decoration = settings()->defaultAreaDecoration();
    // An offset of half the width puts the line across the edge.
    EXPECT_EQ(decoration.borderConfig(),
              KyBorderConfig(QColor(Qt::red), KyDistance(20.0), KyBorderPositionCentered, true));
    EXPECT_EQ(decoration.shadowConfig(), shadowOf(true, 30.0, 45, 77, 8.0, 2.0));
    EXPECT_EQ(decoration.alpha(), 0.25);
    EXPECT_FALSE(decoration.applySpotColor());
    EXPECT_TRUE(decoration.cornersConfiguration().isEnabled());
    EXPECT_EQ(decoration.cornersConfiguration().shape(KyCorner(KyCornerTopLeft)),
              KyCornerShape(KyCornerShapeConcave));

    // A named position wins over the offset.
    store(QStringLiteral("defaultBorderPosition"), QStringLiteral("inside"));
    settings()->loadSettings();
    EXPECT_EQ(settings()->defaultBorderConfig().borderPosition(), KyBorderPosition(KyBorderPositionInside));

    settings()->saveSettings();
    EXPECT_TRUE(stored(QStringLiteral("defaultDecoration")).isValid());
    const KyAreaDecoration migrated = settings()->defaultAreaDecoration();

    store(QStringLiteral("alpha"), 0.75);
    store(QStringLiteral("shadowIntensity"), 12);
    store(QStringLiteral("defaultBorderIsEnabled"), false);
    settings()->loadSettings();
    EXPECT_EQ(settings()->defaultAreaDecoration(), migrated);
}

TEST_F(KyModelBaseSettingsTest, OlderShadowKeysAreBroughtIntoRange)
{
    struct Case
    {
        const char *name;
        int storedAngle;
        double storedDistance;
        int expectedAngle;
        double expectedDistance;
        bool expectedEnabled;
    };
    const Case cases[] = {
        {"quarter turn back", -90, 30, 270, 30, true},
        {"full turn back", -360, 30, 0, 30, true},
        {"beyond a full turn", 450, 30, 90, 30, true},
        {"within range", 359, 30, 359, 30, true},
        // A shadow falling the wrong way is no shadow.
        {"negative distance", 135, -3, 135, -1, false},
    };
    store(QStringLiteral("shadowEnabled"), true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store(QStringLiteral("shadowAngle"), c.storedAngle);
        store(QStringLiteral("shadowDistance"), c.storedDistance);
        settings()->loadSettings();
        const KyShadowConfig shadow = settings()->defaultShadowConfig();
        EXPECT_EQ(shadow.angle().degrees(), c.expectedAngle);
        EXPECT_EQ(shadow.distance(), KyDistance(c.expectedDistance));
        EXPECT_EQ(shadow.enabled(), c.expectedEnabled);
    }
}

TEST_F(KyModelBaseSettingsTest, UnreadableStoredXmlFallsBackToTheReaders)
{
    store(QStringLiteral("cornerConfig"), QStringLiteral("<root><corners"));
    settings()->loadSettings();
    EXPECT_EQ(settings()->defaultAreaDecoration().cornersConfiguration(), KyCornersConfiguration());

    store(QStringLiteral("defaultDecoration"), QStringLiteral("<root alpha="));
    settings()->loadSettings();
    EXPECT_EQ(settings()->defaultAreaDecoration(), KyAreaDecoration::createFromXml(QDomElement()));

    // Nested deeper than the parser's stack can follow.
    store(QStringLiteral("defaultDecoration"), QString(QStringLiteral("<root>") + QStringLiteral("<a>").repeated(100000)));
    settings()->loadSettings();
    EXPECT_EQ(settings()->defaultAreaDecoration(), KyAreaDecoration::createFromXml(QDomElement()));
}

TEST_F(KyModelBaseSettingsTest, ReplacingTakesOverTheNamedPartsAndSaves)
{
    const KyAreaDecoration custom = customDecoration();
    settings()->replaceDefaultAreaDecoration(custom, KyAreaDecorationPart(KyAreaDecorationPartBorder));
    EXPECT_EQ(settings()->defaultBorderConfig(), custom.borderConfig());
    EXPECT_EQ(settings()->defaultShadowConfig(), KyModelBaseSettings::factoryShadowConfig());
    EXPECT_EQ(settings()->defaultAreaDecoration().alpha(), 1.0);

    const KyAreaDecoration replaced = settings()->defaultAreaDecoration();
    settings()->setDefaultAreaDecoration(KyModelBaseSettings::factoryDecoration());
    settings()->loadSettings();
    EXPECT_EQ(settings()->defaultAreaDecoration(), replaced);
}

TEST_F(KyModelBaseSettingsTest, ResettingRestoresOnlyTheNamedFactoryParts)
{
    struct Case
    {
        const char *name;
        KyAreaDecorationPartEnum parts;
        bool border, shadow, alpha, corners;
    };
    const Case cases[] = {
        {"border", KyAreaDecorationPartBorder, true, false, false, false},
        {"shadow", KyAreaDecorationPartShadow, false, true, false, false},
        {"alpha", KyAreaDecorationPartAlpha, false, false, true, false},
        {"corners", KyAreaDecorationPartCorner, false, false, false, true},
        {"spot colour only", KyAreaDecorationPartSpotColor, false, false, false, false},
        {"everything", KyAreaDecorationPartAll, true, true, true, true},
    };
    const KyAreaDecoration custom = customDecoration();
    const KyAreaDecoration factory = KyModelBaseSettings::factoryDecoration();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings()->setDefaultAreaDecoration(custom);
        settings()->resetFactoryDefaults(KyAreaDecorationPart(c.parts));
        const KyAreaDecoration result = settings()->defaultAreaDecoration();
        EXPECT_EQ(result.borderConfig(), (c.border ? factory : custom).borderConfig());
        EXPECT_EQ(result.shadowConfig(), (c.shadow ? factory : custom).shadowConfig());
        EXPECT_EQ(result.alpha(), (c.alpha ? factory : custom).alpha());
        EXPECT_EQ(result.cornersConfiguration(), (c.corners ? factory : custom).cornersConfiguration());
        EXPECT_TRUE(result.applySpotColor());
    }
    EXPECT_FALSE(stored(QStringLiteral("defaultDecoration")).isValid());
}

struct ShadowRuleCase
{
    const char *name;
    KyShadowConfig stored;
    KyShadowConfig expected;
};

class KyModelBaseSettingsShadowRuleTest : public KyModelBaseSettingsTest,
                                          public testing::WithParamInterface<ShadowRuleCase>
{
};

TEST_P(KyModelBaseSettingsShadowRuleTest, ReplacesEarlierDefaultShadowsOnce)
{
    const ShadowRuleCase &c = GetParam();
    settings()->setDefaultShadowConfig(c.stored);
    EXPECT_TRUE(settings()->applyStartupRule(KyModelBaseSettings::ShadowDefaultsStartupRule));
    EXPECT_EQ(settings()->defaultShadowConfig(), c.expected);

    // The rule saved what it did.
    settings()->setDefaultShadowConfig(KyShadowConfig());
    settings()->loadSettings();
    EXPECT_EQ(settings()->defaultShadowConfig(), c.expected);

    settings()->setDefaultShadowConfig(c.stored);
    EXPECT_FALSE(settings()->applyStartupRule(KyModelBaseSettings::ShadowDefaultsStartupRule));
    EXPECT_EQ(settings()->defaultShadowConfig(), c.stored);
}

const ShadowRuleCase kShadowRuleCases[] = {
    {"EarlierDefaultA", shadowOf(true, 20, 135, 128, 2, 2), shadowOf(true, 40, 135, 51, 5, 3)},
    {"EarlierDefaultBDisabled", shadowOf(false, 20, 135, 128, 4, 6), shadowOf(false, 40, 135, 51, 5, 3)},
    {"OtherIntensity", shadowOf(true, 20, 135, 127, 4, 6), shadowOf(true, 20, 135, 127, 4, 6)},
    {"OtherAngle", shadowOf(false, 20, 136, 128, 2, 2), shadowOf(false, 20, 136, 128, 2, 2)},
    {"OtherOverhang", shadowOf(true, 20, 135, 128, 4, 5), shadowOf(true, 20, 135, 128, 4, 5)},
};

INSTANTIATE_TEST_SUITE_P(StoredShadows, KyModelBaseSettingsShadowRuleTest, testing::ValuesIn(kShadowRuleCases),
                         [](const testing::TestParamInfo<ShadowRuleCase> &info) { return info.param.name; });

TEST_F(KyModelBaseSettingsTest, OtherStartupRulesChangeNothing)
{
    settings()->setDefaultShadowConfig(shadowOf(true, 20, 135, 128, 2, 2));
    EXPECT_TRUE(settings()->applyStartupRule(12130));
    EXPECT_EQ(settings()->defaultShadowConfig(), shadowOf(true, 20, 135, 128, 2, 2));
    EXPECT_FALSE(stored(QStringLiteral("defaultDecoration")).isValid());
}

} // namespace
