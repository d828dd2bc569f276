#include "KyModelLoadMode.h"

#include <gtest/gtest.h>

namespace {

TEST(KyModelLoadModeTest, DecodesAndEncodesBitSets)
{
    struct Case
    {
        const char *text;
        int bits;
    };
    const Case cases[] = {
        {"as_new,generatepreview", 4 | 16},
        {"AUTO_RESTORE", 2},
        {"as_template", 8},
        // Outside the table: the table's default, "normal".
        {"fast", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(int(KyModelLoadMode(QString::fromLatin1(c.text)).value()), c.bits);
    }
    EXPECT_EQ(KyModelLoadMode(KyModelLoadModeNormal).encode(), QStringLiteral("normal"));
    EXPECT_EQ(KyModelLoadMode(KyModelLoadModeEnum(4 | 16)).encodeCSV(), QStringLiteral("as_new, generatepreview"));
    EXPECT_EQ(int(KyModelLoadMode().value()), 0);
}

} // namespace
