#include "KyArticleTestCatalogue.h"
#include "KyTemplateCompatibilityManager.h"

#include <gtest/gtest.h>

namespace {

QFileInfo compatibilityFile()
{
    return QFileInfo(KyTest::dataFile(QStringLiteral("modelbase/articlelists/resources/merrowin/compatibility.xml")));
}

KyArticle named(const char *name)
{
    return KyArticle::createFromOrderTxtName(QString::fromLatin1(name));
}

KyArticleList list(std::initializer_list<const char *> names)
{
    KyArticleList articles;
    for (const char *name : names)
        articles.append(named(name));
    return articles;
}

// The file names FB40 twice on purpose; the warning is checked on its own.
KyTemplateCompatibilityManager readQuietly(const QFileInfo &file)
{
    const KyTest::MessageCapture capture;
    return KyTemplateCompatibilityManager(file);
}

class KyTemplateCompatibilityTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }
};

// The file's groups: FB20, FB40, FB42; PZ10 and the unknown XX99; FB40 again
// with FB41.
TEST_F(KyTemplateCompatibilityTest, ExpandsAndCompressesLists)
{
    const KyTemplateCompatibilityManager manager = readQuietly(compatibilityFile());
    const struct
    {
        const char *name;
        KyArticleList input;
        KyArticleList expanded;
        KyArticleList compressed;
    } cases[] = {
        {"group member", list({"FB40"}), list({"FB40", "FB20", "FB42"}), list({"FB40"})},
        {"later members are dropped", list({"FB42", "FB20", "KAL30", "FB40"}),
         list({"FB42", "FB20", "KAL30", "FB40"}), list({"FB42", "KAL30"})},
        {"no group, repeated", list({"KAL30", "KAL30"}), list({"KAL30", "KAL30"}), list({"KAL30", "KAL30"})},
        {"unknown article takes part", list({"XX99"}), list({"XX99", "PZ10"}), list({"XX99"})},
        {"twice named keeps its first group", list({"FB41"}), list({"FB41", "FB40"}), list({"FB41"})},
        // FB41's group holds FB40, but FB40's own group does not hold FB41.
        {"groups are not symmetric", list({"FB41", "FB40"}), list({"FB41", "FB40", "FB20", "FB42"}),
         list({"FB41", "FB40"})},
        {"empty", KyArticleList(), KyArticleList(), KyArticleList()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager.expandToCompatible(c.input), c.expanded);
        EXPECT_EQ(manager.compressCompatible(c.input), c.compressed);
    }
    EXPECT_FALSE(named("XX99").isValid());
}

TEST_F(KyTemplateCompatibilityTest, ExpandsSetsAndKeepsTheEmptySetMeaningAll)
{
    const KyTemplateCompatibilityManager manager = readQuietly(compatibilityFile());
    EXPECT_EQ(manager.expandToCompatible(KyEmptyMeansAllSet<KyArticle>{named("FB42")}),
              (KyEmptyMeansAllSet<KyArticle>{named("FB20"), named("FB40"), named("FB42")}));
    EXPECT_EQ(manager.expandToCompatible(KyEmptyMeansAllSet<KyArticle>{named("PZ10"), named("KAL30")}),
              (KyEmptyMeansAllSet<KyArticle>{named("PZ10"), named("XX99"), named("KAL30")}));
    EXPECT_TRUE(manager.expandToCompatible(KyEmptyMeansAllSet<KyArticle>()).isEmpty());
}

TEST_F(KyTemplateCompatibilityTest, WarnsAboutAnArticleNamedInTwoGroups)
{
    KyTest::MessageCapture capture;
    const KyTemplateCompatibilityManager manager(compatibilityFile());
    EXPECT_EQ(capture.warnings(), QStringList{QStringLiteral("skipping Duplicate FB40")});
}

TEST_F(KyTemplateCompatibilityTest, MissingFileLeavesEverythingAsItIs)
{
    KyTest::MessageCapture capture;
    const KyTemplateCompatibilityManager manager(
        QFileInfo(KyTest::dataFile(QStringLiteral("modelbase/articlelists/no-such-file.xml"))));
    const KyArticleList articles = list({"FB42", "FB20", "FB40"});
    EXPECT_EQ(manager.expandToCompatible(articles), articles);
    EXPECT_EQ(manager.compressCompatible(articles), articles);
    EXPECT_EQ(manager.expandToCompatible(KyEmptyMeansAllSet<KyArticle>{named("FB20")}),
              KyEmptyMeansAllSet<KyArticle>{named("FB20")});
}

} // namespace
