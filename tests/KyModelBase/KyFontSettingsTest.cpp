#include "KyFontCreator.h"
#include "KyFontSettings.h"
#include "KyFontTestEnvironment.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>

namespace {
// A settings object of its own per test, reading the test's settings file.
class KyTestableFontSettings : public KyFontSettings
{
public:
    using KyFontSettings::factoryDefaultTextFormat;
    using KyFontSettings::stringToTextFormat;
    using KyFontSettings::textFormatToString;
};

KyTextFormat customFormat()
{
    KyTextFormat format = KyTestableFontSettings::factoryDefaultTextFormat();
    format.setFontPointSize(31);
    format.setFontBold(true);
    format.setFGColor(QColor(10, 20, 30));
    format.setAlignment(Qt::AlignRight);
    return format;
}

struct FavoriteCase
{
    const char *name;
    std::vector<const char *> added;
    QStringList expected;
    int emissions;
};

const FavoriteCase favoriteCases[] = {
    {"sameTwice", {"A", "A"}, {"A"}, 1},
    {"sixthDropsTheOldest", {"A", "B", "C", "D", "E", "F"}, {"B", "C", "D", "E", "F"}, 6},
    {"usedAgainMovesToTheEnd", {"A", "B", "C", "A"}, {"B", "C", "A"}, 4},
    {"newestAgainChangesNothing", {"A", "B", "A", "A"}, {"B", "A"}, 3},
    {"emptyIgnored", {"", "A", ""}, {"A"}, 1},
    {"caseMatters", {"A", "a"}, {"A", "a"}, 2},
};

std::string favoriteName(const ::testing::TestParamInfo<FavoriteCase> &info)
{
    return info.param.name;
}

class KyFontSettingsFavoritesTest : public ::testing::TestWithParam<FavoriteCase>
{
};
} // namespace

TEST_P(KyFontSettingsFavoritesTest, keepsTheLastFiveFamiliesUsedAndStoresThem)
{
    const FavoriteCase &row = GetParam();
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    KyTestableFontSettings settings;
    ASSERT_TRUE(settings.favoriteFonts().isEmpty());
    QSignalSpy changed(&settings, &KyFontSettings::favoriteFontsChanged);
    for (const char *family : row.added)
        settings.addFavoriteFont(QString::fromUtf8(family));

    EXPECT_EQ(settings.favoriteFonts(), row.expected);
    ASSERT_EQ(changed.count(), row.emissions);
    if (row.emissions > 0) {
        EXPECT_EQ(changed.last().at(0).toStringList(), row.expected);
    }
    KyTestableFontSettings nextRun;
    EXPECT_EQ(nextRun.favoriteFonts(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Favorites, KyFontSettingsFavoritesTest, ::testing::ValuesIn(favoriteCases), favoriteName);

TEST(KyFontSettingsTest, factoryDefaultIsTheDefaultFamilyAtTwelvePoints)
{
    const KyTextFormat format = KyTestableFontSettings::factoryDefaultTextFormat();
    EXPECT_EQ(format.font().family(), QFont(KyFontCreator::instance()->defaultFontFamily()).family());
    EXPECT_EQ(format.font().pointSize(), 12);
    EXPECT_FALSE(format.font().bold());
    EXPECT_FALSE(format.font().italic());
    EXPECT_FALSE(format.font().underline());
    EXPECT_EQ(format.fgColor(), QColor(Qt::black));
    EXPECT_EQ(format.bgColor().alpha(), 0);
    EXPECT_EQ(format.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_FALSE(format.outlineConfig().hasOutline());
    EXPECT_EQ(format.indentMargin(), KyDistance(5));
}

TEST(KyFontSettingsTest, stringFormRoundTripsWithoutDeclaration)
{
    for (const KyTextFormat &format : {KyTestableFontSettings::factoryDefaultTextFormat(), customFormat()}) {
        const QString text = KyTestableFontSettings::textFormatToString(format);
        EXPECT_TRUE(text.startsWith(QStringLiteral("<textformat"))) << text.toStdString();
        EXPECT_EQ(KyTestableFontSettings::stringToTextFormat(text), format) << text.toStdString();
    }
    // A stored text nested deeper than the parser's stack can follow reads
    // like no text.
    EXPECT_EQ(KyTestableFontSettings::stringToTextFormat(QStringLiteral("<textformat>")
                                                        + QStringLiteral("<b>").repeated(100000)),
              KyTestableFontSettings::stringToTextFormat(QString()));
    EXPECT_NE(KyTestableFontSettings::textFormatToString(customFormat()),
              KyTestableFontSettings::textFormatToString(KyTestableFontSettings::factoryDefaultTextFormat()));
}

TEST(KyFontSettingsTest, userFormatPersistsAndOnlyLoadingSpreadsIt)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    const KyTextFormat factory = KyTestableFontSettings::factoryDefaultTextFormat();
    const KyTextFormat custom = customFormat();
    {
        KyTestableFontSettings settings;
        EXPECT_EQ(settings.getUserTextFormat(), factory);
        EXPECT_TRUE(settings.isDefaultTextFormat(settings.format()));
        settings.setUserTextFormat(custom);
        EXPECT_EQ(settings.getUserTextFormat(), custom);
        EXPECT_EQ(settings.format(), factory);
        EXPECT_EQ(settings.defaultTitleFormat(), factory);
        EXPECT_EQ(settings.defaultSpineFormat(), factory);
        EXPECT_FALSE(settings.isDefaultTextFormat(custom));
    }
    KyTestableFontSettings nextRun;
    EXPECT_EQ(nextRun.getUserTextFormat(), custom);
    EXPECT_EQ(nextRun.format(), custom);
    EXPECT_EQ(nextRun.defaultTitleFormat(), custom);
    EXPECT_EQ(nextRun.defaultSpineFormat(), custom);

    // The current format is not persisted.
    nextRun.setFormat(factory);
    EXPECT_EQ(nextRun.format(), factory);
    EXPECT_EQ(KyTestableFontSettings().format(), custom);
}

TEST(KyFontSettingsTest, resetStoresTheFactoryDefaultButReturnsTheCurrentFormat)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    const KyTextFormat factory = KyTestableFontSettings::factoryDefaultTextFormat();
    KyTestableFontSettings().setUserTextFormat(customFormat());

    KyTestableFontSettings settings;
    ASSERT_EQ(settings.format(), customFormat());
    EXPECT_EQ(settings.resetUserFormatToFactoryDefault(), customFormat());
    EXPECT_EQ(settings.getUserTextFormat(), factory);
    const QSettings stored(settings.fileName(), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("UserTextFormat")).toString(),
              KyTestableFontSettings::textFormatToString(factory));
    EXPECT_EQ(KyTestableFontSettings().getUserTextFormat(), factory);
}
