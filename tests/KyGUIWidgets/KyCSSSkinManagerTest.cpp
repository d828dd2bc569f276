#include "KyCSSSkinManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct StyleSheetCase
{
    const char *name;
    const char *styleSheet;
    // Empty for "no colour".
    const char *background;
};

const StyleSheetCase styleSheetCases[] = {
    {"OneRule", "KyGraphicsPagesView { background-color: #1a2b3c; }", "#1a2b3c"},
    {"NoBlanks", "KyGraphicsPagesView{background-color:#0f0f0f;}", "#0f0f0f"},
    {"LinesAndOtherProperties",
     "KyGraphicsPagesView\n{\n  border: none;\n  background-color :\t#abcdef;\n  color: #000000;\n}", "#abcdef"},
    {"LastRuleWins",
     "KyGraphicsPagesView { background-color: #111111; }\nQLabel { color: red; }\n"
     "KyGraphicsPagesView { background-color: #222222; }",
     "#222222"},
    {"LastInOneRuleWins", "KyGraphicsPagesView { background-color: #111111; background-color: #333333; }",
     "#333333"},
    {"OtherSelectorOnly", "QWidget { background-color: #ffffff; }", ""},
    {"RuleEndsBeforeColour", "KyGraphicsPagesView { color: #000000; } QFrame { background-color: #123456; }", ""},
    {"UpperCaseDigits", "KyGraphicsPagesView { background-color: #ABCDEF; }", ""},
    {"ThreeDigits", "KyGraphicsPagesView { background-color: #abc; }", ""},
    {"NamedColour", "KyGraphicsPagesView { background-color: white; }", ""},
    {"NoSemicolon", "KyGraphicsPagesView { background-color: #123456 }", ""},
    {"UnreadableRuleKeepsEarlierOne",
     "KyGraphicsPagesView { background-color: #445566; }\nKyGraphicsPagesView { background-color: #FFFFFF; }",
     "#445566"},
    {"Empty", "", ""},
};

class KyCSSSkinManagerStyleSheetTest : public ::testing::TestWithParam<StyleSheetCase>
{
};

} // namespace

TEST_P(KyCSSSkinManagerStyleSheetTest, TakesThePagesViewBackground)
{
    KyCSSSkinManager *manager = KyCSSSkinManager::instance();
    // A colour from before must not survive a skin that has none.
    manager->setGeneralStyleSheet(QStringLiteral("KyGraphicsPagesView { background-color: #010203; }"));
    ASSERT_EQ(manager->backgroundColor(), QColor(0x01, 0x02, 0x03));

    const QString styleSheet = QString::fromUtf8(GetParam().styleSheet);
    manager->setGeneralStyleSheet(styleSheet);
    EXPECT_EQ(manager->generalStyleSheet(), styleSheet);
    const QColor background = manager->backgroundColor();
    if (*GetParam().background) {
        EXPECT_EQ(background, QColor(QString::fromLatin1(GetParam().background)));
    } else {
        EXPECT_FALSE(background.isValid()) << background.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(StyleSheets, KyCSSSkinManagerStyleSheetTest, ::testing::ValuesIn(styleSheetCases),
                         [](const ::testing::TestParamInfo<StyleSheetCase> &info) { return info.param.name; });

TEST(KyCSSSkinManagerTest, IsOneInstance)
{
    KyCSSSkinManager *manager = KyCSSSkinManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(KySingleton<KyCSSSkinManager>::instance(), manager);
}

TEST(KyCSSSkinManagerTest, LoadsASkinFileAndKeepsTheSkinWhenAFileIsMissing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("general.css"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Non-ASCII text before the rule: the file is read as UTF-8 as a whole.
    file.write("/* Hintergr\xc3\xbcn */\nKyGraphicsPagesView { background-color: #2e3440; }\n");
    file.close();

    KyCSSSkinManager *manager = KyCSSSkinManager::instance();
    ASSERT_TRUE(manager->loadGeneralStyleSheet(path));
    EXPECT_EQ(manager->backgroundColor(), QColor(0x2e, 0x34, 0x40));
    EXPECT_TRUE(manager->generalStyleSheet().startsWith(QStringLiteral("/* Hintergrün */")));

    EXPECT_FALSE(manager->loadGeneralStyleSheet(folder.filePath(QStringLiteral("missing.css"))));
    EXPECT_EQ(manager->backgroundColor(), QColor(0x2e, 0x34, 0x40));
    EXPECT_TRUE(manager->generalStyleSheet().startsWith(QStringLiteral("/* Hintergrün */")));
}
