#include "KyJigStatus.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

struct StatusCase
{
    const char *name;
    const char *attribute; // nullptr: no "status" attribute at all
    int bits;
    bool favourite;
    bool recycleBin;
    bool active;
};

const StatusCase statusCases[] = {
    {"missing", nullptr, 1, false, false, true},
    {"empty", "", 1, false, false, true},
    {"unknown", "trash", 1, false, false, true},
    {"favourite", "favourite", 2, true, false, true},
    {"recycleBin", "recycle_bin", 4, false, true, false},
    {"mixedCase", " ToBeDeleted ", 16, false, false, false},
    {"favouriteAndHidden", "favourite,hidden", 34, false, false, true},
    {"emptyPartCountsAsNone", "deleted,", 9, false, false, true},
};

class KyJigStatusReadTest : public testing::TestWithParam<StatusCase>
{
};

TEST_P(KyJigStatusReadTest, DecodesTheStatusAttribute)
{
    const StatusCase &c = GetParam();
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("value"));
    if (c.attribute)
        element.setAttribute(QStringLiteral("status"), QString::fromLatin1(c.attribute));
    const KyJigStatus status(element);
    EXPECT_EQ(int(status.value()), c.bits);
    EXPECT_EQ(status.isFavorite(), c.favourite);
    EXPECT_EQ(status.isRecycleBin(), c.recycleBin);
    EXPECT_EQ(status.isActive(), c.active);
}

INSTANTIATE_TEST_SUITE_P(Attributes, KyJigStatusReadTest, testing::ValuesIn(statusCases),
                         [](const testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

TEST(KyJigStatusTest, WritesKeywordsThatReadBack)
{
    QDomDocument document;
    const struct
    {
        int bits;
        const char *text;
    } cases[] = {
        {1, "none"},
        {16, "toBeDeleted"},
        {2 | 32, "favourite, hidden"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QDomElement element = document.createElement(QStringLiteral("value"));
        KyJigStatus(KyJigStatusEnum(c.bits)).writeToXML(element);
        EXPECT_EQ(element.attribute(QStringLiteral("status")), QString::fromLatin1(c.text));
        EXPECT_EQ(int(KyJigStatus(element).value()), c.bits);
    }
}

TEST(KyJigStatusTest, HasStatusWhenEqualOrSharingABit)
{
    const KyJigStatus recycleOrToBeDeleted(KyJigStatusEnum(KyJigStatusRecycleBin | KyJigStatusToBeDeleted));
    EXPECT_TRUE(KyJigStatus(KyJigStatusRecycleBin).hasStatus(recycleOrToBeDeleted));
    EXPECT_TRUE(KyJigStatus(KyJigStatusToBeDeleted).hasStatus(recycleOrToBeDeleted));
    EXPECT_FALSE(KyJigStatus(KyJigStatusDeleted).hasStatus(recycleOrToBeDeleted));
    EXPECT_FALSE(KyJigStatus().hasStatus(KyJigStatus(KyJigStatusFavourite)));
    EXPECT_EQ(int(KyJigStatus().value()), 1);
}

} // namespace
