#include "KyContextTranslator.h"
#include "KyPageAlignment.h"

#include <gtest/gtest.h>

TEST(KyPageAlignmentTest, DescribesExactlyOneAlignment)
{
    const struct {
        KyPageAlignmentEnum value;
        const char *description;
    } cases[] = {
        {KyPageAlignmentLeft, "links"},
        {KyPageAlignmentRight, "rechts"},
        {KyPageAlignmentMiddle, "auf dem Buchrücken"},
        {KyPageAlignmentFullPage, "auf dieser Seite"},
        {KyPageAlignmentTop, "oben"},
        {KyPageAlignmentBottom, "unten"},
        {KyPageAlignmentCenter, "mittig"},
        {KyPageAlignmentNone, ""},
        {KyPageAlignmentEnum(KyPageAlignmentLeft | KyPageAlignmentRight), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(KyPageAlignment(c.value).describe(), QString::fromUtf8(c.description));
    }
    EXPECT_EQ(KyPageAlignment(QStringLiteral("middle")).describe(), QStringLiteral("auf dem Buchrücken"));
}

TEST(KyPageAlignmentTest, DescriptionIsTranslatedInItsOwnContext)
{
    KyContextTranslator translator;
    EXPECT_EQ(KyPageAlignment(KyPageAlignmentTop).describe(), "KyPageAlignment|oben");
}

TEST(KyPageAlignmentTest, ProductionPathNamesTheHalfOfTheSpread)
{
    const struct {
        const char *name;
        KyPageAlignmentEnum value;
        bool split;
        QString path;
        QString expected;
    } cases[] = {
        {"left half", KyPageAlignmentLeft, true, "/out/p1.pdf", "/out/p1_left.pdf"},
        {"right half, capital extension", KyPageAlignmentRight, true, "/out/P1.PDF", "/out/P1_right.pdf"},
        {"middle is centred", KyPageAlignmentMiddle, true, "/out/p1.pdf", "/out/p1_center.pdf"},
        {"no alignment is centred", KyPageAlignmentNone, true, "/out/p1.pdf", "/out/p1_center.pdf"},
        {"without splitting always centred", KyPageAlignmentRight, false, "/out/P1.Pdf", "/out/P1_center.pdf"},
        {"every occurrence", KyPageAlignmentLeft, true, "/a.pdf/b.pdf", "/a_left.pdf/b_left.pdf"},
        {"no extension stays", KyPageAlignmentRight, true, "/out/p1.png", "/out/p1.png"},
        {"empty stays empty", KyPageAlignmentRight, true, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KyPageAlignment(c.value).modifyProductionPath(c.path, c.split), c.expected);
    }
}
