#include "KyDecodedArticleName.h"

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    const char *name;
    const char *text;
    const char *genus;
    const char *kind;
    const char *composition;
    int pieceCount;
};

const DecodeCase decodeCases[] = {
    {"letters and digits", "FB20", "FB", "20", "", 0},
    {"all four parts", "FB20HC2", "FB", "20", "HC", 2},
    {"composition without count", "KAL30WO", "KAL", "30", "WO", 0},
    {"found after a prefix", "_FB20hc", "FB", "20", "", 0},
    {"format and letters", "30x20PO", "PO", "30x20", "", 0},
    {"the first form wins", "PO30x20PO", "PO", "30", "", 0},
    {"lower case matches neither", "fb20hc2", "", "", "", 0},
    {"empty", "", "", "", "", 0},
};

TEST(KyDecodedArticleNameTest, Decoding)
{
    for (const DecodeCase &c : decodeCases) {
        SCOPED_TRACE(c.name);
        const KyDecodedArticleName decoded(QString::fromLatin1(c.text));
        EXPECT_EQ(decoded.genus(), QString::fromLatin1(c.genus));
        EXPECT_EQ(decoded.kind(), QString::fromLatin1(c.kind));
        EXPECT_EQ(decoded.composition(), QString::fromLatin1(c.composition));
        EXPECT_EQ(decoded.pieceCount(), c.pieceCount);
    }
}

TEST(KyDecodedArticleNameTest, SameFamilyIgnoresThePieceCount)
{
    const KyDecodedArticleName two(QStringLiteral("FB20HC2"));
    EXPECT_TRUE(two.sameGenusKindAndComposition(KyDecodedArticleName(QStringLiteral("FB20HC4"))));
    EXPECT_TRUE(two.sameGenusKindAndComposition(KyDecodedArticleName(QStringLiteral("FB20HC"))));
    EXPECT_FALSE(two.sameGenusKindAndComposition(KyDecodedArticleName(QStringLiteral("FB20SC2"))));
    EXPECT_FALSE(two.sameGenusKindAndComposition(KyDecodedArticleName(QStringLiteral("FB21HC2"))));
    EXPECT_FALSE(two.sameGenusKindAndComposition(KyDecodedArticleName(QStringLiteral("FC20HC2"))));
}

} // namespace
