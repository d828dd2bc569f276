#include "KyEnumToStringTable.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

namespace {

enum KyShadeEnum : qint32 {
    KyShadeNone = 0,
    KyShadeRed = 1,
    KyShadeGreen = 2,
    KyShadeBlue = 4,
    KyShadeGrey = 8,
    KyShadeTop = qint32(0x80000000u),
};

enum KyWideEnum : qint64 {
    KyWideLow = 1,
    KyWideBit31 = qint64(1) << 31,
    KyWideBit40 = qint64(1) << 40,
};

KyEnumToStringTable<KyShadeEnum> shadeTable()
{
    KyEnumToStringTable<KyShadeEnum> table;
    table.insert(QStringLiteral("red"), KyShadeRed);
    table.insert(QStringLiteral("green"), KyShadeGreen);
    table.insert(QStringLiteral("lightBlue"), KyShadeBlue);
    table.insert(QStringLiteral("light_blue"), KyShadeBlue);
    table.insert(QStringLiteral("cyan"), KyShadeEnum(KyShadeGreen | KyShadeBlue));
    return table;
}

} // namespace

TEST(KyEnumToStringTable, canonicalKeywordKeepsItsCaseAndAliasesDecode)
{
    const auto table = shadeTable();
    EXPECT_EQ(table.encode(KyShadeBlue), QStringLiteral("lightBlue"));
    for (const char *text : {"LIGHTBLUE", "  lightblue\t", "Light_Blue", "light_blue"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(table.decodeOneElement(QString::fromLatin1(text), false), KyShadeBlue);
    }
    EXPECT_EQ(table.allPossibleKeywordsOneElement(KyShadeBlue),
              (QStringList{QStringLiteral("light_blue"), QStringLiteral("lightblue")}));
}

TEST(KyEnumToStringTable, keywordRegisteredAgainDecodesToLaterValueButStaysCanonicalForEarlier)
{
    auto table = shadeTable();
    table.insert(QStringLiteral("RED"), KyShadeGrey);
    EXPECT_EQ(table.decodeOneElement(QStringLiteral("red"), false), KyShadeGrey);
    EXPECT_EQ(table.encode(KyShadeRed), QStringLiteral("red"));
    EXPECT_EQ(table.encode(KyShadeGrey), QStringLiteral("RED"));
}

TEST(KyEnumToStringTable, decodeOneElementWarnsOnlyForNonEmptyUnknownTextWhenAsked)
{
    auto table = shadeTable();
    table.setDefaultValue(KyShadeGreen);
    struct Case {
        const char *name;
        QString text;
        bool warn;
        KyShadeEnum expected;
        int warnings;
    };
    const Case cases[] = {
        {"known", QStringLiteral("Red"), true, KyShadeRed, 0},
        {"empty with warn", QString(), true, KyShadeGreen, 0},
        {"blank with warn", QStringLiteral("  "), true, KyShadeGreen, 1},
        {"unknown with warn", QStringLiteral("purple"), true, KyShadeGreen, 1},
        {"unknown without warn", QStringLiteral("purple"), false, KyShadeGreen, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KyTest::MessageCapture capture;
        EXPECT_EQ(table.decodeOneElement(c.text, c.warn), c.expected);
        EXPECT_EQ(capture.warnings().size(), c.warnings);
    }
}

TEST(KyEnumToStringTable, warningNamesKeywordAndEnumerationType)
{
    const auto table = shadeTable();
    KyTest::MessageCapture capture;
    table.decodeOneElement(QStringLiteral("Purple"), true);
    ASSERT_EQ(capture.warnings().size(), 1);
    const QString warning = capture.warnings().constFirst();
    EXPECT_TRUE(warning.startsWith(QStringLiteral("undecodable: \"Purple\" (using default in "))) << qPrintable(warning);
    EXPECT_TRUE(warning.contains(QStringLiteral("KyShadeEnum"))) << qPrintable(warning);
    EXPECT_TRUE(warning.endsWith(QStringLiteral(" )"))) << qPrintable(warning);

    // A long text is quoted by its prefix and length only.
    capture.clear();
    table.decodeOneElement(QStringLiteral("x").repeated(100000), true);
    ASSERT_EQ(capture.warnings().size(), 1);
    EXPECT_TRUE(capture.warnings().constFirst().startsWith(
        QStringLiteral("undecodable: \"%1... (100000 characters)\"").arg(QStringLiteral("x").repeated(40))))
        << qPrintable(capture.warnings().constFirst());
}

TEST(KyEnumToStringTable, listDecoding)
{
    auto table = shadeTable();
    EXPECT_EQ(table.decodeCSV(QStringLiteral("Red, LIGHTBLUE")), KyShadeRed | KyShadeBlue);
    EXPECT_EQ(table.decodeCSV(QString()), KyShadeNone);
    EXPECT_EQ(table.decodeCSV(QStringLiteral("red,unknown")), KyShadeRed);

    table.setDefaultValue(KyShadeGrey);
    // Empty and unknown elements each contribute the default.
    EXPECT_EQ(table.decodeCSV(QStringLiteral("red,,green")), KyShadeRed | KyShadeGreen | KyShadeGrey);
    EXPECT_EQ(table.decodeCSV(QString()), KyShadeGrey);

    EXPECT_EQ(table.decodeAsSet(QStringLiteral("nothing")), QSet<KyShadeEnum>{KyShadeGrey});
    EXPECT_EQ(table.decodeAsSet(QStringLiteral("red, cyan")),
              (QSet<KyShadeEnum>{KyShadeRed, KyShadeGreen, KyShadeBlue}));

    table.setDefaultValue(KyShadeEnum(KyShadeRed | KyShadeGrey));
    // The default itself goes in, not its bits.
    EXPECT_EQ(table.decodeAsSet(QStringLiteral("nothing")), QSet<KyShadeEnum>{KyShadeEnum(KyShadeRed | KyShadeGrey)});
}

TEST(KyEnumToStringTable, encoding)
{
    auto table = shadeTable();
    table.setDefaultString(QStringLiteral("?"));
    EXPECT_EQ(table.encode(KyShadeEnum(KyShadeRed | KyShadeGreen)), QStringLiteral("?"));
    EXPECT_EQ(table.encode(KyShadeEnum(KyShadeGreen | KyShadeBlue)), QStringLiteral("cyan"));
    EXPECT_EQ(table.encodeCSV(KyShadeEnum(KyShadeRed | KyShadeBlue)), QStringLiteral("red, lightBlue"));
    EXPECT_EQ(table.encodeCSV(KyShadeEnum(KyShadeRed | KyShadeGrey)), QStringLiteral("red, ?"));
    EXPECT_EQ(table.encodeCSV(KyShadeNone), QStringLiteral("?"));
    EXPECT_EQ(table.encodeCSV(KyShadeTop), QStringLiteral("?"));
    EXPECT_EQ(table.encodeAsList(KyShadeEnum(KyShadeBlue | KyShadeRed)),
              (QStringList{QStringLiteral("red"), QStringLiteral("lightBlue")}));
}

TEST(KyEnumToStringTable, allPossibleKeywordsPerBitLeaveGroupKeywordsOut)
{
    const auto table = shadeTable();
    EXPECT_EQ(table.allPossibleKeywords(KyShadeEnum(KyShadeBlue | KyShadeGreen)),
              (QStringList{QStringLiteral("green"), QStringLiteral("light_blue"), QStringLiteral("lightblue")}));
    EXPECT_EQ(table.allKnownKeywords().size(), 5);
    EXPECT_EQ(table.allKnownEnumValues().size(), 4);
}

TEST(KyEnumToStringTable, bitsOfZeroNegativeAndWideValues)
{
    using Shades = KyEnumToStringTable<KyShadeEnum>;
    using Wide = KyEnumToStringTable<KyWideEnum>;
    EXPECT_EQ(Shades::countBits(KyShadeNone), 0);
    EXPECT_TRUE(Shades::splitToBits(KyShadeNone).isEmpty());
    // The sign bit of a 32-bit set makes the whole value bit-less.
    EXPECT_EQ(Shades::countBits(KyShadeTop), 0);
    EXPECT_EQ(Shades::countBits(KyShadeEnum(KyShadeTop | KyShadeRed)), 0);
    EXPECT_EQ(Shades::splitToBitsSorted(KyShadeEnum(KyShadeGrey | KyShadeRed | KyShadeGreen)),
              (QList<KyShadeEnum>{KyShadeRed, KyShadeGreen, KyShadeGrey}));
    EXPECT_TRUE(Shades::hasExactlyOneBit(KyShadeGrey));
    EXPECT_FALSE(Shades::hasExactlyOneBit(KyShadeEnum(KyShadeGrey | KyShadeRed)));

    // In a 64-bit set, 2^31 is an ordinary bit.
    EXPECT_EQ(Wide::splitToBitsSorted(KyWideEnum(KyWideBit40 | KyWideBit31 | KyWideLow)),
              (QList<KyWideEnum>{KyWideLow, KyWideBit31, KyWideBit40}));
    EXPECT_EQ(Wide::countBits(KyWideEnum(std::numeric_limits<qint64>::max())), 63);
    EXPECT_EQ(Wide::countBits(KyWideEnum(std::numeric_limits<qint64>::min())), 0);
}
