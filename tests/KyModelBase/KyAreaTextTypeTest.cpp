#include "KyAreaTextType.h"

#include <gtest/gtest.h>

namespace {

TEST(KyAreaTextTypeTest, RolesRoundTripThroughTheirList)
{
    const KyAreaTextType roles(QStringLiteral("Headline, spine,normal1,normal10"));
    EXPECT_EQ(int(roles.value()), 0x2 | 0x10 | 0x200 | 0x40000);
    EXPECT_EQ(roles.encodeCSV(), QStringLiteral("headline, spine, normal1, normal10"));
    EXPECT_EQ(KyAreaTextType(roles.encodeCSV()), roles);
    EXPECT_EQ(int(KyAreaTextType(QStringLiteral("normal5")).value()), 0x2000);
    EXPECT_EQ(int(KyAreaTextType(QStringLiteral("normal11")).value()), 0);
}

} // namespace
