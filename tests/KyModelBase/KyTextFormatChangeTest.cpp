#include "KyTextFormatChange.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

int maskOf(const KyTextFormatChange &change)
{
    return int(change.relevantFields().value());
}

TEST(KyTextFormatChangeTest, FactoriesSetOneFieldAndNameIt)
{
    const KyTextFormat fresh;
    const struct
    {
        const char *name;
        KyTextFormatChange change;
        int mask;
    } cases[] = {
        {"family", KyTextFormatChange::createFontFamilyChange(QStringLiteral("Changed Family")), 0x1},
        {"size", KyTextFormatChange::createFontSizeChange(fresh.font().pointSize() + 7), 0x2},
        {"text colour", KyTextFormatChange::createFontColorChange(QColor(Qt::red)), 0x4},
        {"background", KyTextFormatChange::createBackgroundColorChange(QColor(Qt::red)), 0x8},
        {"horizontal alignment", KyTextFormatChange::createHAlignmentChange(KyAlignment(KyAlignmentRight)), 0x10},
        {"bold", KyTextFormatChange::createBoldnessChange(true), 0x20},
        {"italic", KyTextFormatChange::createItalicnessChange(true), 0x40},
        {"horizontal padding", KyTextFormatChange::createHPaddingChange(KyDistance(77)), 0x100},
        {"outline", KyTextFormatChange::createOutlineChange(KyOutlineConfig(QColor(Qt::red), KyDistance(3))), 0x600},
        {"vertical alignment", KyTextFormatChange::createVAlignmentChange(KyAlignment(KyAlignmentBottom)), 0x800},
        {"vertical padding", KyTextFormatChange::createVPaddingChange(KyDistance(77)), 0x10000},
        {"hyphenation", KyTextFormatChange::createHyphenationEnabledChange(true), 0x80000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(maskOf(c.change), c.mask);
        // The target differs from a new format in exactly the named field.
        EXPECT_EQ(int(c.change.targetFormat().changingFields(fresh).value()), c.mask);
        EXPECT_TRUE(c.change.wouldChangeFormat(fresh));
        EXPECT_FALSE(c.change.wouldChangeFormat(fresh.merged(c.change)));
    }
}

TEST(KyTextFormatChangeTest, AlignmentChangesKeepOnlyTheirHalf)
{
    const KyAlignment centreBottom(Qt::AlignHCenter | Qt::AlignBottom);
    const KyTextFormatChange horizontal = KyTextFormatChange::createHAlignmentChange(centreBottom);
    EXPECT_EQ(horizontal.targetFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(maskOf(horizontal), 0x10);
    const KyTextFormatChange vertical = KyTextFormatChange::createVAlignmentChange(centreBottom);
    EXPECT_EQ(vertical.targetFormat().alignment(), Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_EQ(maskOf(vertical), 0x800);
}

TEST(KyTextFormatChangeTest, MergingUnitesMasksAndTheLaterChangeWins)
{
    const KyTextFormatChange size = KyTextFormatChange::createFontSizeChange(23);
    const KyTextFormatChange merged = size.merged(KyTextFormatChange::createBoldnessChange(true));
    EXPECT_EQ(maskOf(merged), 0x22);
    EXPECT_EQ(merged.targetFormat().font().pointSize(), 23);
    EXPECT_TRUE(merged.targetFormat().font().bold());
    EXPECT_EQ(maskOf(size), 0x2) << "merged() leaves the original alone";

    KyTextFormatChange red = KyTextFormatChange::createFontColorChange(QColor(Qt::red));
    red.merge(KyTextFormatChange::createFontColorChange(QColor(Qt::blue)));
    EXPECT_EQ(red.targetFormat().fgColor(), QColor(Qt::blue));
    EXPECT_EQ(maskOf(red), 0x4);
}

TEST(KyTextFormatChangeTest, AskingWhatAChangeWouldDo)
{
    const KyTextFormatChange colour = KyTextFormatChange::createFontColorChange(QColor(Qt::red));
    EXPECT_FALSE(colour.wouldChangeFields(KyTextFormatMask()));
    EXPECT_TRUE(colour.wouldChangeFields(KyTextFormatMask(TEXT_FORMAT_CHANGE_COLORS)));
    EXPECT_FALSE(colour.wouldChangeFields(KyTextFormatMask(TEXT_FORMAT_CHANGE_BOLD)));

    KyTextFormat alreadyRed;
    alreadyRed.setFGColor(QColor(Qt::red));
    alreadyRed.setFontPointSize(40);
    EXPECT_FALSE(colour.wouldChangeFormat(alreadyRed)) << "only the named field counts";
    EXPECT_TRUE(colour.wouldChangeFormat(KyTextFormat()));
}

TEST(KyTextFormatChangeTest, CentredIgnoresTheMask)
{
    KyTextFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    EXPECT_TRUE(KyTextFormatChange(centred, KyTextFormatMask()).isCentered());
    centred.setVAlignment(Qt::AlignTop);
    EXPECT_FALSE(KyTextFormatChange(centred, KyTextFormatMask(TEXT_FORMAT_CHANGE_ALL)).isCentered());
    EXPECT_FALSE(KyTextFormatChange().isCentered());
}

TEST(KyTextFormatChangeTest, GrayAndScaleKeepTheMask)
{
    KyTextFormatChange change = KyTextFormatChange::createFontColorChange(QColor(0, 255, 0));
    change.merge(KyTextFormatChange::createFontSizeChange(10));
    const KyTextFormatChange gray = change.toGray();
    EXPECT_EQ(gray.targetFormat().fgColor(), QColor(127, 127, 127));
    EXPECT_EQ(gray.relevantFields(), change.relevantFields());
    change.scale(1.5);
    EXPECT_EQ(change.targetFormat().font().pointSize(), 15);
    EXPECT_EQ(maskOf(change), 0x6);
}

TEST(KyTextFormatChangeTest, RichTextFormatsFollowTheMask)
{
    KyTextFormatChange change = KyTextFormatChange::createBoldnessChange(true);
    change.merge(KyTextFormatChange::createHAlignmentChange(KyAlignment(KyAlignmentRight)));
    const QTextCharFormat charFormat = change.textCharFormat();
    EXPECT_EQ(charFormat.intProperty(QTextFormat::FontWeight), 75);
    EXPECT_FALSE(charFormat.hasProperty(QTextFormat::FontPointSize));
    EXPECT_EQ(change.blockFormat().alignment(), Qt::AlignRight);
    EXPECT_FALSE(KyTextFormatChange::createBoldnessChange(true).blockFormat().hasProperty(QTextFormat::BlockAlignment));
}

TEST(KyTextFormatChangeTest, LayoutFormRoundTripsTargetAndMask)
{
    KyTextFormatChange change = KyTextFormatChange::createFontColorChange(QColor(Qt::red));
    change.merge(KyTextFormatChange::createBoldnessChange(true));
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("textArea"));
    document.appendChild(element);
    change.toLayoutsXML(element);
    EXPECT_EQ(element.attribute(QStringLiteral("textFormatChanges")),
              QStringLiteral("TEXT_FORMAT_CHANGE_FOREGROUND_COLOR, TEXT_FORMAT_CHANGE_BOLD"));
    EXPECT_TRUE(element.hasAttribute(QStringLiteral("foregroundColor")));

    const KyTextFormatChange back = KyTextFormatChange::fromLayoutsXML(element);
    EXPECT_EQ(back.relevantFields(), change.relevantFields());
    EXPECT_EQ(back.targetFormat().fgColor(), QColor(Qt::red));
    EXPECT_TRUE(back.targetFormat().font().bold());

    QDomElement empty = document.createElement(QStringLiteral("textArea"));
    KyTextFormatChange().toLayoutsXML(empty);
    EXPECT_EQ(empty.attribute(QStringLiteral("textFormatChanges"), QStringLiteral("missing")), QString());
}

TEST(KyTextFormatChangeTest, LayoutWithoutMaskChangesNothingButCarriesItsFormat)
{
    QDomDocument document;
    document.setContent(QStringLiteral("<textArea textFormatChanges=' text_format_change_font_point_size , junk'"
                                       " foregroundColor='#ff00ff00'/>"));
    EXPECT_EQ(maskOf(KyTextFormatChange::fromLayoutsXML(document.documentElement())), 0x2);

    document.documentElement().removeAttribute(QStringLiteral("textFormatChanges"));
    const KyTextFormatChange change = KyTextFormatChange::fromLayoutsXML(document.documentElement());
    EXPECT_EQ(maskOf(change), 0);
    EXPECT_EQ(change.targetFormat().fgColor(), QColor(Qt::green));
    KyTextFormat format;
    format.invalidate();
    format.merge(change);
    EXPECT_EQ(format.fgColor(), QColor(Qt::black));
    EXPECT_TRUE(format.isValid());
}

TEST(KyTextFormatChangeTest, EqualityComparesTargetAndMask)
{
    EXPECT_EQ(KyTextFormatChange(), KyTextFormatChange());
    const KyTextFormatChange bold = KyTextFormatChange::createBoldnessChange(true);
    EXPECT_EQ(bold, KyTextFormatChange::createBoldnessChange(true));
    EXPECT_NE(bold, KyTextFormatChange(bold.targetFormat(), KyTextFormatMask(TEXT_FORMAT_CHANGE_ITALIC)));
    EXPECT_NE(bold, KyTextFormatChange::createBoldnessChange(false));
}

} // namespace
