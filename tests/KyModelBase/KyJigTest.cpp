#include "KyBackgroundColorSuggestionsAccess.h"
#include "KyDorvaAccess.h"
#include "KyGeneralSettings.h"
#include "KyJigStatusRepository.h"
#include "KyJigTestSupport.h"
#include "KyTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The elements ask the process-wide store; each test uses ids of its own.
class KyJigTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folders.isValid()); }

    void setStatus(const KyJig &jig, int bits)
    {
        KyJigStatusRepository::instance()->setStatus(jig.createKey(), KyJigStatus(KyJigStatusEnum(bits)));
    }

    KyJigFolders folders;
};

TEST_F(KyJigTest, StatusQueriesFollowTheStore)
{
    const struct
    {
        const char *name;
        int status;
        bool active;
        bool favourite;
        bool unusable;
        bool searchable;
    } cases[] = {
        {"none", 1, true, false, false, true},
        {"favourite", 2, true, true, false, true},
        {"recycleBin", 4, false, false, true, true},
        {"deleted", 8, false, false, true, false},
        {"toBeDeleted", 16, false, false, true, false},
        {"hidden", 32, false, false, true, false},
        {"favouriteAndHidden", 34, true, false, true, true},
    };
    int id = 4100;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const KyFakeJig jig(KyJigType(KyJigTypeClipart), ++id, QStringLiteral("jig"));
        setStatus(jig, c.status);
        EXPECT_EQ(int(jig.jigStatus().value()), c.status);
        EXPECT_EQ(jig.isActive(), c.active);
        EXPECT_EQ(jig.isFavorite(), c.favourite);
        EXPECT_EQ(jig.isUnusableInEditor(), c.unusable);
        EXPECT_EQ(jig.matchSearchKeyword(QStringLiteral("10")), c.searchable);
    }
}

TEST_F(KyJigTest, SearchMatchesPartOfTheIdIgnoringCase)
{
    const KyFakeJig jig(KyJigType(KyJigTypeBackground), 987654, QStringLiteral("sea"));
    for (const char *keyword : {"987654", "8765", "4", ""})
        EXPECT_TRUE(jig.matchSearchKeyword(QString::fromLatin1(keyword))) << keyword;
    for (const char *keyword : {"9876540", "sea", "123"})
        EXPECT_FALSE(jig.matchSearchKeyword(QString::fromLatin1(keyword))) << keyword;
}

TEST_F(KyJigTest, EqualKeysShareOneStatus)
{
    const KyFakeJig first(KyJigType(KyJigTypeClipart), 4200, QStringLiteral("twin"), QStringLiteral("/a.xml"));
    const KyFakeJig second(KyJigType(KyJigTypeClipart), 4200, QStringLiteral("twin"), QStringLiteral("/b.xml"));
    setStatus(first, KyJigStatusFavourite);
    EXPECT_TRUE(second.isFavorite());
    setStatus(second, KyJigStatusNone);
    EXPECT_FALSE(first.isFavorite());
}

TEST_F(KyJigTest, KindIdAndCopy)
{
    KyFakeJig jig(KyJigType(KyJigTypeClipart), 0, QStringLiteral("new"));
    EXPECT_FALSE(jig.hasValidDesignElementID());
    jig.setDesignElementID(4300);
    EXPECT_TRUE(jig.hasValidDesignElementID());
    EXPECT_TRUE(jig.isJigType(KyJigType(KyJigTypeEnum(KyJigTypeClipart | KyJigTypeBackground))));
    EXPECT_FALSE(jig.isJigType(KyJigType(KyJigTypeBackground)));
    EXPECT_FALSE(jig.isUserLayout());
    EXPECT_EQ(jig.parent(), nullptr);

    QObject owner;
    jig.setParent(&owner);
    const KyFakeJig copy(jig);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.designElementID(), KyDesignElementID(4300));
    EXPECT_EQ(copy.jigType(), KyJigType(KyJigTypeClipart));
    jig.setParent(nullptr);
}

TEST_F(KyJigTest, EffectiveCategorizationFollowsTheStatus)
{
    const KyThematicCategory sea(QStringLiteral("sea"), QStringLiteral("Sea"));
    const KyThematicCategory summer(QStringLiteral("summer"), QStringLiteral("Summer"));
    auto makeJig = [&](int id) {
        auto jig = std::make_unique<KyFakeJig>(KyJigType(KyJigTypeClipart), id, QStringLiteral("cat"));
        jig->setThematicCategories(KyThematicCategorySet({sea}), CATEGORY_TYPE_SUBCATEGORY);
        jig->setThematicCategories(KyThematicCategorySet({summer}), CATEGORY_TYPE_GROUP);
        return jig;
    };

    const auto plain = makeJig(4501);
    EXPECT_EQ(plain->thematicCategories(CATEGORY_TYPE_SUBCATEGORY), KyThematicCategorySet({sea}));
    EXPECT_EQ(plain->thematicCategories(CATEGORY_TYPE_GROUP), KyThematicCategorySet({summer}));

    const auto binned = makeJig(4502);
    setStatus(*binned, KyJigStatusRecycleBin);
    EXPECT_EQ(binned->thematicCategories(CATEGORY_TYPE_SUBCATEGORY), KyThematicCategorySet::createRecycleBinCategory());
    EXPECT_EQ(binned->thematicCategories(CATEGORY_TYPE_GROUP), KyThematicCategorySet({summer}));
    EXPECT_TRUE(binned->effectiveCategorization().isRecycleBin());
    EXPECT_FALSE(binned->isActive());

    const auto hidden = makeJig(4503);
    setStatus(*hidden, KyJigStatusHidden);
    EXPECT_TRUE(hidden->thematicCategories(CATEGORY_TYPE_SUBCATEGORY).isEmpty());
    EXPECT_TRUE(hidden->thematicCategories(CATEGORY_TYPE_GROUP).isEmpty());
    EXPECT_EQ(hidden->effectiveCategorization().size(), 1);

    const auto liked = makeJig(4504);
    setStatus(*liked, KyJigStatusFavourite);
    KyJigStatusRepository::instance()->markNewInstalled(liked->createKey());
    const KyThematicCategorySet likedSubcategories = liked->thematicCategories(CATEGORY_TYPE_SUBCATEGORY);
    EXPECT_TRUE(likedSubcategories.contains(sea));
    EXPECT_TRUE(likedSubcategories.contains(KyThematicCategory::favourites()));
    EXPECT_TRUE(likedSubcategories.contains(KyThematicCategory::newInstalledCategory()));
    EXPECT_FALSE(plain->thematicCategories(CATEGORY_TYPE_SUBCATEGORY).contains(KyThematicCategory::favourites()));
    // The stored categorization is left alone.
    EXPECT_EQ(liked->categorization().value(CATEGORY_TYPE_SUBCATEGORY), KyThematicCategorySet({sea}));
}

TEST_F(KyJigTest, ToolTipIsTheHintOutsideMasterMode)
{
    KyTest::ScopedEnvironment masterMode("KY_MASTER_MODE", QByteArray());
    const KyFakeJig jig(KyJigType(KyJigTypeClipart), 4400);
    EXPECT_EQ(jig.toolTip(), QStringLiteral("Drag me"));
}


TEST_F(KyJigTest, ToolTipAddsTheObjectNumberAndTheMasterLine)
{
    const struct
    {
        const char *name;
        bool extended;
        bool master;
        const char *expected;
    } cases[] = {
        {"neither", false, false, "Drag me"},
        {"extended", true, false, "Drag me\n(Objektnummer: 4401)"},
        {"master", false, true, "Drag me\nmaster"},
        {"both", true, true, "Drag me\n(Objektnummer: 4401)\nmaster"},
    };
    const KyFakeJig jig(KyJigType(KyJigTypeClipart), 4401);
    KyGeneralSettings *settings = KyGeneralSettings::instance();
    const bool savedExtended = settings->useExtendedTooltips();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settings->setUseExtendedTooltips(c.extended);
        KyTest::ScopedEnvironment masterMode("KY_MASTER_MODE", c.master ? QByteArray("1") : QByteArray());
        EXPECT_EQ(jig.toolTip(), QString::fromUtf8(c.expected));
    }
    settings->setUseExtendedTooltips(savedExtended);
}

TEST_F(KyJigTest, SuggestedBackgroundsGetTheAICategory)
{
    // A pastel red background that a red photo makes the analysis pick.
    const int id = 4701;
    KyDorvaAccess::instance()->backgroundColorSuggestions().registerDesignColor(id, QColor(230, 115, 115));
    KyBackgroundColorSuggestionsAccess *suggestions = KyBackgroundColorSuggestionsAccess::instance();
    suggestions->setAllowedIds({KyDesignElementID(id)});
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(QColor(200, 20, 20));
    suggestions->updateSuggestions({photo});
    ASSERT_TRUE(KyTest::waitUntil([&] { return suggestions->isSuggestedBackgroundColor(id); }, 10000));

    const auto aiIn = [](const KyJig &jig) {
        return jig.thematicCategories(CATEGORY_TYPE_SUBCATEGORY).contains(KyThematicCategory::suggestedByAI());
    };
    const KyFakeJig background(KyJigType(KyJigTypeBackground), id, QStringLiteral("red"));
    const KyFakeJig clipart(KyJigType(KyJigTypeClipart), id, QStringLiteral("red"));
    const KyFakeJig otherBackground(KyJigType(KyJigTypeBackground), id + 1, QStringLiteral("blue"));
    EXPECT_TRUE(aiIn(background));
    EXPECT_FALSE(aiIn(clipart)) << "only backgrounds are suggested";
    EXPECT_FALSE(aiIn(otherBackground));

    const KyFakeJig hidden(KyJigType(KyJigTypeBackground), id, QStringLiteral("hidden red"));
    setStatus(hidden, KyJigStatusHidden);
    EXPECT_FALSE(aiIn(hidden));
}

} // namespace
