#include "KyContentDropRedirectList.h"

#include "KyElementFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct PageCase {
    int page;
    int target;
};

void expectTargets(const KyContentDropRedirectList &list, std::initializer_list<PageCase> cases)
{
    for (const PageCase &c : cases)
        EXPECT_EQ(list.targetPage(c.page), c.target) << "page " << c.page;
}

TEST(KyContentDropRedirectListTest, ReadsRangesAndSkipsMalformedEntries)
{
    KyTest::MessageCapture capture;
    const KyContentDropRedirectList list(loadElementFixture(QStringLiteral("contentredirects.xml")));
    expectTargets(list, {
        {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 6},   // the range 3-5
        {7, 4},                                    // the later entry wins
        {30, 6}, {31, 6}, {32, 6},                 // first and last part of "30-31-32"
        {8, 8}, {9, 9}, {10, 10},                  // a reversed range stores nothing
        {12, 12}, {13, 13}, {0, 0}, {-2, -2},      // skipped entries
        {40, 40},                                  // other element names are not read
        {41, 0},                                   // "from" is trimmed
    });
    // Five malformed entries, one line.
    EXPECT_EQ(capture.warnings(), QStringList{QStringLiteral("parse error (5 times in this read)")});
}

TEST(KyContentDropRedirectListTest, EmptyList)
{
    for (const KyContentDropRedirectList &list : {KyContentDropRedirectList(), KyContentDropRedirectList(QDomElement())}) {
        expectTargets(list, {{0, 0}, {1, 1}, {-5, -5}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}});
    }
}

// A range of every int must neither fill the memory nor take long: the list
// stops at its limit, redirects pages it already holds, and says how many
// it skipped.
TEST(KyContentDropRedirectListTest, HugeRangesAreCappedWithAWarning)
{
    constexpr int limit = KyContentDropRedirectList::maxRedirectedPages;
    static_assert(limit == 10000, "the fixture's page numbers are chosen around this limit");

    KyTest::MessageCapture capture;
    const KyContentDropRedirectList list(loadElementFixture(QStringLiteral("contentredirects-huge-range.xml")));

    // 20000 came first; "0-2147483647" filled pages 0 to 9998 up to the limit
    // and still took 20000 along; "9999-20001" then only moved what was there.
    expectTargets(list, {
        {0, 1}, {9998, 1},
        {9999, 9999}, {10000, 10000}, {20001, 20001}, {2147483647, 2147483647},
        {20000, 3},
    });
    const QStringList warnings = capture.warnings();
    // Both ranges skipped pages: the first one's line, with the count.
    ASSERT_EQ(warnings.size(), 1) << qPrintable(warnings.join('\n'));
    EXPECT_EQ(warnings.at(0), "contentredirect 0-2147483647: 2147473648 pages skipped, a product redirects at most 10000 "
                              "pages (2 times in this read)");
}

TEST(KyContentDropRedirectListTest, RangeEndingAtTheLargestPageNumberEnds)
{
    KyTest::MessageCapture capture;
    const KyContentDropRedirectList list(loadElementFixture(QStringLiteral("contentredirects-int-max.xml")));
    expectTargets(list, {{2147483644, 2147483644}, {2147483645, 1}, {2147483646, 1}, {2147483647, 1}});
    EXPECT_TRUE(capture.warnings().isEmpty());
}

} // namespace
