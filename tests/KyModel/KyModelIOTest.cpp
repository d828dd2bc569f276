#include "KyModelTestDocument.h"

#include "KyArticleClass.h"
#include "KyFotoSafeContainer.h"
#include "KyModelIO.h"

#include <memory>

using namespace KyModelFixtures;

namespace {

TEST(KyModelIOTest, AnswersForTheBoundDocument)
{
    ASSERT_NO_FATAL_FAILURE(useTestCatalogue());
    std::unique_ptr<TestModel> book(newModel(BookArticle));
    std::unique_ptr<TestModel> calendar(newModel(SimplexCalendarArticle));

    const KyModelIO bookIO(book.get());
    const KyModelIO calendarIO(calendar.get());
    const KyArticleClass bookClass(KyArticleClassBook);
    EXPECT_TRUE(bookIO.hasArticleClass(bookClass));
    EXPECT_FALSE(calendarIO.hasArticleClass(bookClass));
    EXPECT_TRUE(calendarIO.hasArticleClass(KyArticleClass(KyArticleClassCalendar)));

    // A copy asks the same document.
    const KyModelIO copy(bookIO);
    EXPECT_EQ(copy.model(), book.get());
    EXPECT_TRUE(copy.hasArticleClass(bookClass));

    ASSERT_NE(book->safeContainer(), nullptr);
    ASSERT_NE(calendar->safeContainer(), nullptr);
    EXPECT_EQ(bookIO.persistentDir(), book->safeContainer()->persistentDir());
    EXPECT_EQ(bookIO.temporaryDir(), book->safeContainer()->temporaryDir());
    // Each document has a safe container of its own.
    EXPECT_NE(bookIO.temporaryDir(), calendarIO.temporaryDir());
}

TEST(KyModelIOTest, WithoutDocumentNothingMatchesAndNothingCrashes)
{
    const KyModelIO io(nullptr);
    EXPECT_FALSE(io.hasArticleClass(KyArticleClass(KyArticleClassBook)));
    EXPECT_EQ(io.persistentDir(), QDir());
    EXPECT_EQ(io.temporaryDir(), QDir());
}

struct LookupNameCase {
    const char *name;
    QString stored;
    QString lookedUp;
};

class KyModelIOTemplateNames : public ::testing::TestWithParam<LookupNameCase>
{
};

TEST_P(KyModelIOTemplateNames, UmlautsAreSpelledOutInLowerCase)
{
    EXPECT_EQ(KyModelIO::templateLookupName(GetParam().stored), GetParam().lookedUp);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, KyModelIOTemplateNames,
    ::testing::Values(LookupNameCase{"Plain", QStringLiteral("Classic Frame"), QStringLiteral("Classic Frame")},
                      LookupNameCase{"SmallU", QString::fromUtf8("Gr\xC3\xBC\x6E"), QStringLiteral("Gruen")},
                      LookupNameCase{"CapitalA", QString::fromUtf8("\xC3\x84pfel"), QStringLiteral("aepfel")},
                      LookupNameCase{"AllLetters",
                                     QString::fromUtf8("\xC3\x96l \xC3\xA4 \xC3\x9C\xC3\xBC Stra\xC3\x9F" "e"),
                                     QStringLiteral("oel ae ueue Strasse")},
                      LookupNameCase{"Empty", QString(), QString()}),
    [](const ::testing::TestParamInfo<LookupNameCase> &info) { return std::string(info.param.name); });

} // namespace
