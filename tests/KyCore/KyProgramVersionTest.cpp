#include "KyProgramVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(KyProgramVersionTest, DecodeAndCompare)
{
    const struct {
        const char *first;
        const char *second;
        bool equal;
    } cases[] = {
        {"6.2.0", "6.2.0", true},
        {"6.2", "6.2.0", true},
        {" 6.2.0 ", "6.2.0", true},
        {"6.2.0", "6.2.1", false},
        {"6.2.0", "6.20", false},
        {"7", "7.0.0.0", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        const KyProgramVersion first = KyProgramVersion::decode(QString::fromLatin1(c.first));
        const KyProgramVersion second = KyProgramVersion::decode(QString::fromLatin1(c.second));
        EXPECT_TRUE(first.isValid());
        EXPECT_EQ(first == second, c.equal);
        EXPECT_EQ(first != second, !c.equal);
    }
}

TEST(KyProgramVersionTest, TextThatIsNoVersionIsInvalid)
{
    for (const char *text : {"", "  ", "beta", "6.2.0beta", "6..2", "v6.2"}) {
        SCOPED_TRACE(text);
        const KyProgramVersion version = KyProgramVersion::decode(QString::fromLatin1(text));
        EXPECT_FALSE(version.isValid());
        EXPECT_EQ(version, KyProgramVersion());
        EXPECT_NE(version, KyProgramVersion::decode(QStringLiteral("6.2.0")));
    }
}

} // namespace
