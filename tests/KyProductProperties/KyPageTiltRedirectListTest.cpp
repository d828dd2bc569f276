#include "KyPageTiltRedirectList.h"
#include "KyProductElementFixture.h"

#include <gtest/gtest.h>

namespace {

using Redirects = QList<KyPageTiltRedirect>;

Redirects plain(const KyPageTiltRedirectList &list)
{
    return Redirects(list);
}

} // namespace

TEST(KyPageTiltRedirectListTest, ReadsRedirectsWithUsablePageNumbersOnly)
{
    const KyProductElementFixture file(QStringLiteral("extra-pages.xml"));
    const KyPageTiltRedirectList list(
        file.product(QStringLiteral("KLAPPKARTE")).firstChildElement(QStringLiteral("rotationredirects")));
    // Dropped: "from" -2, "from" missing, "to" no number, "to" too large for
    // an int, and the "note" element.
    EXPECT_EQ(plain(list), (Redirects{KyPageTiltRedirect(1, 2, 1), KyPageTiltRedirect(-1, 4, -1),
                                      KyPageTiltRedirect(1, 3, -1), KyPageTiltRedirect(5, 2, 1)}));
    EXPECT_TRUE(KyPageTiltRedirectList(QDomElement()).isEmpty());
}

TEST(KyPageTiltRedirectListTest, FiltersBySourceAndByTargetInListOrder)
{
    KyPageTiltRedirectList redirects;
    redirects << KyPageTiltRedirect(1, 2, 1) << KyPageTiltRedirect(-1, 4, -1) << KyPageTiltRedirect(1, 3, -1)
              << KyPageTiltRedirect(5, 2, 1);
    const struct
    {
        const char *name;
        KyPageTiltRedirectList found;
        Redirects expected;
    } cases[] = {
        {"from 1", redirects.filterBySourcePage(1), {KyPageTiltRedirect(1, 2, 1), KyPageTiltRedirect(1, 3, -1)}},
        {"from -1", redirects.filterBySourcePage(-1), {KyPageTiltRedirect(-1, 4, -1)}},
        {"from 2", redirects.filterBySourcePage(2), {}},
        {"to 2", redirects.filterByTargetPage(2), {KyPageTiltRedirect(1, 2, 1), KyPageTiltRedirect(5, 2, 1)}},
        {"to 1", redirects.filterByTargetPage(1), {}},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(plain(entry.found), entry.expected);
    }
}

TEST(KyPageTiltRedirectListTest, RedirectsCompareAllThreeFields)
{
    const KyPageTiltRedirect redirect(1, 2, -1);
    EXPECT_EQ(redirect, KyPageTiltRedirect(1, 2, -1));
    EXPECT_NE(redirect, KyPageTiltRedirect(0, 2, -1));
    EXPECT_NE(redirect, KyPageTiltRedirect(1, 3, -1));
    EXPECT_NE(redirect, KyPageTiltRedirect(1, 2, 1));
    EXPECT_EQ(KyPageTiltRedirect(), KyPageTiltRedirect(0, 0, 0));
}
