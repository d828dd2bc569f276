#include "KyFontCreator.h"
#include "KyTestSupport.h"
#include "KyTextFormat.h"
#include "KyTextFormatMask.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextFormat>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A format that differs from the default in every field, with a font whose
// family need not be installed: QFont keeps whatever family it is given.
KyTextFormat richFormat()
{
    QFont font(QStringLiteral("Rich Family"), 14);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    font.setUnderline(true);
    KyTextFormat format(font, QColor(10, 20, 30), QColor(200, 100, 50, 128), Qt::AlignRight | Qt::AlignBottom,
                        QSizeF(12, 34), KyOutlineConfig(QColor(Qt::red), KyDistance(7)));
    format.setLineHeight(130);
    format.setHyphenationEnabled(true);
    format.setLetterSpacing(KyTextFormat::fromBrokenQtPoints(3));
    format.setAlternativFonts({QStringLiteral("Fallback One")});
    return format;
}

int screenFactor()
{
    return KyTextFormat::brokenQtPointsFactor(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

TEST(KyTextFormatTest, DefaultFormatIsNullUntilASetterRuns)
{
    KyTextFormat format;
    EXPECT_FALSE(format.isValid());
    EXPECT_TRUE(format.isNull());
    EXPECT_EQ(format.font(), KyFontCreator::instance()->createDefaultFont());
    EXPECT_EQ(format.fgColor(), QColor(Qt::black));
    EXPECT_EQ(format.bgColor(), QColor(Qt::transparent));
    EXPECT_EQ(format.alignment(), Qt::AlignLeft);
    EXPECT_EQ(format.indentMargin(), KyDistance(5));
    EXPECT_EQ(format.verticalIndentMargin(), KyDistance(50));
    EXPECT_EQ(format.lineHeight(), 100);
    EXPECT_FALSE(format.outlineConfig().hasOutline());

    // Setting the black it already has changes nothing but marks it as set.
    EXPECT_FALSE(format.setFGColor(QColor(Qt::black)));
    EXPECT_TRUE(format.isValid());
    EXPECT_FALSE(format.isNull());

    format.invalidate();
    EXPECT_FALSE(format.isValid());
    EXPECT_TRUE(format.isNull());
}

TEST(KyTextFormatTest, LetterSpacingAndDefinedFlagsLeaveTheValidFlagAlone)
{
    KyTextFormat format;
    EXPECT_TRUE(format.setLetterSpacing(KyTextFormat::fromBrokenQtPoints(2)));
    EXPECT_FALSE(format.setLetterSpacing(KyTextFormat::fromBrokenQtPoints(2)));
    EXPECT_DOUBLE_EQ(format.font().letterSpacing(), 2.0);
    EXPECT_EQ(format.font().letterSpacingType(), QFont::AbsoluteSpacing);
    format.setFontFamilyDefined(false);
    format.setFontSizeDefined(false);
    EXPECT_FALSE(format.isValid());
    EXPECT_FALSE(format.fontFamilyDefined());
    EXPECT_FALSE(format.fontSizeDefined());
}

TEST(KyTextFormatTest, InvalidColoursBecomeTransparent)
{
    KyTextFormat format;
    EXPECT_TRUE(format.setFGColor(QColor()));
    EXPECT_EQ(format.fgColor(), QColor(Qt::transparent));
    format.setBGColor(QColor(Qt::red));
    EXPECT_TRUE(format.setBGColor(QColor()));
    EXPECT_EQ(format.bgColor(), QColor(Qt::transparent));

    const KyTextFormat built(QFont(), QColor(Qt::blue), QColor(), Qt::AlignLeft, QSizeF(), KyOutlineConfig());
    EXPECT_EQ(built.bgColor(), QColor(Qt::transparent));
    EXPECT_TRUE(built.isValid());
}

TEST(KyTextFormatTest, FullConstructorFillsTheFontAndTakesTheLetterSpacingFromIt)
{
    QFont sparse;
    sparse.setPointSize(21);
    sparse.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    const KyTextFormat format(sparse, QColor(Qt::blue), QColor(Qt::white), Qt::AlignHCenter, QSizeF(8, 9),
                              KyOutlineConfig());
    EXPECT_EQ(format.font().family(), KyFontCreator::instance()->defaultFontFamily());
    EXPECT_EQ(format.font().pointSize(), 21);
    EXPECT_EQ(format.letterSpacing(), KyTextFormat::fromBrokenQtPoints(4));
    EXPECT_EQ(format.indentMargin(), KyDistance(8));
    EXPECT_EQ(format.verticalIndentMargin(), KyDistance(9));
}

TEST(KyTextFormatTest, FontSettersChangeOnePropertyAndReportIt)
{
    KyTextFormat format;
    const int size = format.font().pointSize();
    for (int ignored : {0, -3, size}) {
        SCOPED_TRACE(ignored);
        EXPECT_FALSE(format.setFontPointSize(ignored));
        EXPECT_EQ(format.font().pointSize(), size);
    }
    EXPECT_TRUE(format.setFontPointSize(size + 5));
    EXPECT_EQ(format.font().pointSize(), size + 5);

    EXPECT_TRUE(format.setFontFamily(QStringLiteral("Other Family")));
    EXPECT_FALSE(format.setFontFamily(QStringLiteral("Other Family")));
    EXPECT_EQ(format.font().family(), QStringLiteral("Other Family"));

    EXPECT_TRUE(format.setFontBold(true));
    EXPECT_EQ(format.font().weight(), int(QFont::Bold));
    EXPECT_FALSE(format.setFontBold(true));
    EXPECT_TRUE(format.setFontBold(false));
    EXPECT_EQ(format.font().weight(), int(QFont::Normal));

    // A weight of 57 is not bold yet, so asking for "not bold" keeps it.
    QFont medium = format.font();
    medium.setWeight(57);
    format.setFont(medium);
    EXPECT_FALSE(format.setFontBold(false));
    EXPECT_EQ(format.font().weight(), 57);

    QFont oblique = format.font();
    oblique.setStyle(QFont::StyleOblique);
    format.setFont(oblique);
    EXPECT_FALSE(format.setFontItalic(true));
    EXPECT_TRUE(format.setFontItalic(false));
    EXPECT_EQ(format.font().style(), QFont::StyleNormal);

    EXPECT_TRUE(format.setFontUnderline(true));
    EXPECT_FALSE(format.setFontUnderline(true));
    EXPECT_TRUE(format.font().underline());
}

TEST(KyTextFormatTest, HorizontalAndVerticalAlignmentSettersKeepTheOtherHalf)
{
    const Qt::Alignment rightBottom = Qt::AlignRight | Qt::AlignBottom;
    KyTextFormat horizontal;
    horizontal.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EXPECT_TRUE(horizontal.setHAlignment(rightBottom));
    EXPECT_EQ(horizontal.alignment(), Qt::AlignRight | Qt::AlignTop);
    EXPECT_FALSE(horizontal.setHAlignment(Qt::AlignRight));

    KyTextFormat vertical;
    vertical.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EXPECT_TRUE(vertical.setVAlignment(rightBottom));
    EXPECT_EQ(vertical.alignment(), Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_FALSE(vertical.setVAlignment(Qt::AlignBottom | Qt::AlignJustify));
}

TEST(KyTextFormatTest, CopiesShareUntilOneChanges)
{
    const KyTextFormat original = richFormat();
    KyTextFormat copy = original;
    EXPECT_EQ(copy, original);
    copy.setFGColor(QColor(Qt::green));
    EXPECT_EQ(original.fgColor(), QColor(10, 20, 30));
    EXPECT_NE(copy, original);
}

TEST(KyTextFormatTest, EqualityIgnoresTheDefinedFlagsButNotTheRest)
{
    const KyTextFormat base = richFormat();
    KyTextFormat flags = base;
    flags.setFontFamilyDefined(false);
    flags.setFontSizeDefined(false);
    EXPECT_EQ(flags, base);

    const std::pair<const char *, std::function<void(KyTextFormat &)>> differences[] = {
        {"alternative fonts", [](KyTextFormat &f) { f.setAlternativFonts({}); }},
        {"validity", [](KyTextFormat &f) { f.invalidate(); }},
        {"vertical padding", [](KyTextFormat &f) { f.setVerticalIndentMargin(KyDistance(1)); }},
        {"hyphenation", [](KyTextFormat &f) { f.setHyphenationEnabled(false); }},
        {"letter spacing through the font", [](KyTextFormat &f) { f.setLetterSpacing(KyDistance()); }},
        {"outline", [](KyTextFormat &f) { f.setOutlineConfig(KyOutlineConfig()); }},
        {"background", [](KyTextFormat &f) { f.setBGColor(QColor(Qt::cyan)); }},
    };
    for (const auto &difference : differences) {
        SCOPED_TRACE(difference.first);
        KyTextFormat changed = base;
        difference.second(changed);
        EXPECT_NE(changed, base);
    }
}

TEST(KyTextFormatTest, ChangingFieldsNamesEachDifferingField)
{
    const KyTextFormat base = richFormat();
    const std::tuple<const char *, std::function<void(KyTextFormat &)>, int> cases[] = {
        {"family", [](KyTextFormat &f) { f.setFontFamily(QStringLiteral("Another")); }, 0x1},
        {"size", [](KyTextFormat &f) { f.setFontPointSize(30); }, 0x2},
        {"text colour", [](KyTextFormat &f) { f.setFGColor(QColor(Qt::white)); }, 0x4},
        {"background", [](KyTextFormat &f) { f.setBGColor(QColor(Qt::white)); }, 0x8},
        {"horizontal alignment", [](KyTextFormat &f) { f.setHAlignment(Qt::AlignJustify); }, 0x10},
        {"bold", [](KyTextFormat &f) { f.setFontBold(false); }, 0x20},
        {"italic", [](KyTextFormat &f) { f.setFontItalic(false); }, 0x40},
        {"underline", [](KyTextFormat &f) { f.setFontUnderline(false); }, 0x80},
        {"horizontal padding", [](KyTextFormat &f) { f.setIndentMargin(KyDistance(1)); }, 0x100},
        {"outline colour", [](KyTextFormat &f) { f.setOutlineConfig(KyOutlineConfig(QColor(Qt::blue), KyDistance(7))); },
         0x200},
        {"outline width", [](KyTextFormat &f) { f.setOutlineConfig(KyOutlineConfig(QColor(Qt::red), KyDistance(2))); },
         0x400},
        {"vertical alignment", [](KyTextFormat &f) { f.setVAlignment(Qt::AlignTop); }, 0x800},
        {"vertical padding", [](KyTextFormat &f) { f.setVerticalIndentMargin(KyDistance(2)); }, 0x10000},
        {"line height", [](KyTextFormat &f) { f.setLineHeight(90); }, 0x20000},
        {"letter spacing", [](KyTextFormat &f) { f.setLetterSpacing(KyDistance()); }, 0x40000},
        {"hyphenation", [](KyTextFormat &f) { f.setHyphenationEnabled(false); }, 0x80000},
        {"alternative fonts only", [](KyTextFormat &f) { f.setAlternativFonts({QStringLiteral("X")}); }, 0},
        {"validity only", [](KyTextFormat &f) { f.invalidate(); }, 0},
    };
    for (const auto &[name, change, bits] : cases) {
        SCOPED_TRACE(name);
        KyTextFormat other = base;
        change(other);
        EXPECT_EQ(int(base.changingFields(other).value()), bits);
        EXPECT_EQ(int(other.changingFields(base).value()), bits);
    }
}

TEST(KyTextFormatTest, MergeCopiesExactlyTheMaskedFields)
{
    const KyTextFormat source = richFormat();
    KyTextFormat empty;
    empty.merge(source, KyTextFormatMask());
    EXPECT_TRUE(empty.isValid());
    EXPECT_EQ(int(empty.changingFields(KyTextFormat()).value()), 0);

    for (int bit = 1; bit <= 0x80000; bit <<= 1) {
        const KyTextFormatMask mask(static_cast<KyTextFormatMaskEnum>(bit));
        if (mask.encode().isEmpty())
            continue;
        SCOPED_TRACE(mask.encode().toStdString());
        const KyTextFormat target = KyTextFormat().merged(source, mask);
        EXPECT_EQ(int(target.changingFields(source).value() & bit), 0) << "field not copied";
        EXPECT_EQ(int(target.changingFields(KyTextFormat()).value()), bit) << "other fields touched";
    }

    // Everything copied: the two formats agree in every compared field, the
    // alternative fonts stay behind.
    const KyTextFormat all = KyTextFormat().merged(source, KyTextFormatMask(TEXT_FORMAT_CHANGE_ALL).expandTo(
                                                                 TEXT_FORMAT_CHANGE_HYPHENATION));
    EXPECT_EQ(int(all.changingFields(source).value()), 0);
    EXPECT_TRUE(all.alternativFonts().isEmpty());
}

TEST(KyTextFormatTest, MergingOneOutlineBitKeepsTheOtherHalf)
{
    KyTextFormat format;
    format.setOutlineConfig(KyOutlineConfig(QColor(Qt::blue), KyDistance(3)));
    KyTextFormat other;
    other.setOutlineConfig(KyOutlineConfig(QColor(Qt::red), KyDistance(9)));

    const KyTextFormat width = format.merged(other, KyTextFormatMask(TEXT_FORMAT_CHANGE_OUTLINE_WIDTH));
    EXPECT_EQ(width.outlineConfig(), KyOutlineConfig(QColor(Qt::blue), KyDistance(9)));
    const KyTextFormat color = format.merged(other, KyTextFormatMask(TEXT_FORMAT_CHANGE_OUTLINE_COLOR));
    EXPECT_EQ(color.outlineConfig(), KyOutlineConfig(QColor(Qt::red), KyDistance(3)));
    EXPECT_EQ(format.outlineWidth(), KyDistance(3)) << "merged() must leave the original alone";
}

TEST(KyTextFormatTest, ScaleRoundsThePointSizeUpAndScalesBothPaddings)
{
    const struct
    {
        int size;
        double factor;
        int expected;
    } cases[] = {{10, 1.5, 15}, {11, 1.5, 17}, {12, 0.5, 6}, {9, 1.01, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.size);
        KyTextFormat format;
        format.setFontPointSize(c.size);
        format.setLetterSpacing(KyTextFormat::fromBrokenQtPoints(2));
        format.setOutlineConfig(KyOutlineConfig(QColor(Qt::red), KyDistance(4)));
        format.invalidate();
        format.scale(c.factor);
        EXPECT_EQ(format.font().pointSize(), c.expected);
        EXPECT_DOUBLE_EQ(format.indentMargin().value(), 5 * c.factor);
        EXPECT_DOUBLE_EQ(format.verticalIndentMargin().value(), 50 * c.factor);
        EXPECT_EQ(format.letterSpacing(), KyTextFormat::fromBrokenQtPoints(2));
        EXPECT_EQ(format.outlineWidth(), KyDistance(4));
        EXPECT_EQ(format.lineHeight(), 100);
        EXPECT_TRUE(format.isValid());
    }

    // A font sized in pixels has no point size to scale and stays as it is.
    KyTextFormat pixels;
    QFont font = pixels.font();
    font.setPixelSize(20);
    pixels.setFont(font);
    KyTest::MessageCapture messages;
    pixels.scale(2);
    EXPECT_EQ(pixels.font().pixelSize(), 20);
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST(KyTextFormatTest, ToGrayWeighsTheChannelsAndKeepsAlpha)
{
    KyTextFormat format;
    format.setFGColor(QColor(255, 0, 0));
    format.setBGColor(QColor(0, 255, 0, 100));
    format.setOutlineConfig(KyOutlineConfig(QColor(0, 0, 255, 200), KyDistance(6)));
    const KyTextFormat gray = format.toGray();
    // (11 r + 16 g + 5 b) / 32, fraction dropped.
    EXPECT_EQ(gray.fgColor(), QColor(87, 87, 87));
    EXPECT_EQ(gray.bgColor(), QColor(127, 127, 127, 100));
    EXPECT_EQ(gray.outlineConfig(), KyOutlineConfig(QColor(39, 39, 39, 200), KyDistance(6)));
    EXPECT_EQ(format.fgColor(), QColor(255, 0, 0));
}

TEST(KyTextFormatTest, CharFormatCarriesOnlyTheMaskedProperties)
{
    const KyTextFormat format = richFormat();
    const QTextCharFormat nothing = format.textCharFormat(KyTextFormatMask());
    EXPECT_TRUE(nothing.properties().isEmpty());

    const QTextCharFormat all = format.textCharFormat(KyTextFormatMask(TEXT_FORMAT_CHANGE_ALL));
    EXPECT_EQ(all.stringProperty(QTextFormat::FontFamily), QStringLiteral("Rich Family"));
    EXPECT_EQ(all.property(QTextFormat::FontFamilies).toStringList(), QStringList {QStringLiteral("Rich Family")});
    EXPECT_DOUBLE_EQ(all.doubleProperty(QTextFormat::FontPointSize), 14.0);
    EXPECT_EQ(all.foreground(), QBrush(QColor(10, 20, 30)));
    EXPECT_EQ(all.intProperty(QTextFormat::FontWeight), 75);
    EXPECT_TRUE(all.boolProperty(QTextFormat::FontItalic));
    EXPECT_EQ(all.intProperty(QTextFormat::TextUnderlineStyle), 1);
    EXPECT_FALSE(all.hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_FALSE(all.hasProperty(QTextFormat::FontLetterSpacing));

    // The outline pen keeps the style of the absent property.
    const QPen pen = all.textOutline();
    EXPECT_EQ(pen.style(), Qt::NoPen);
    EXPECT_EQ(pen.color(), QColor(Qt::red));
    EXPECT_EQ(pen.width(), 7);
}

TEST(KyTextFormatTest, CharFormatWeightAndOutlineWidthAreTruncated)
{
    const struct
    {
        int weight;
        int expected;
    } weights[] = {{57, 50}, {58, 75}, {25, 50}, {99, 75}};
    for (const auto &w : weights) {
        SCOPED_TRACE(w.weight);
        KyTextFormat format;
        QFont font = format.font();
        font.setWeight(w.weight);
        format.setFont(font);
        EXPECT_EQ(format.textCharFormat(KyTextFormatMask(TEXT_FORMAT_CHANGE_BOLD)).intProperty(QTextFormat::FontWeight),
                  w.expected);
    }
    KyTextFormat outlined;
    outlined.setOutlineConfig(KyOutlineConfig(QColor(Qt::red), KyDistance(4.9)));
    const QPen pen = outlined.textCharFormat(KyTextFormatMask(TEXT_FORMAT_CHANGE_OUTLINE_WIDTH)).textOutline();
    EXPECT_EQ(pen.width(), 4);
    EXPECT_NE(pen.color(), QColor(Qt::red)) << "colour bit not asked for";
}

TEST(KyTextFormatTest, BlockFormatCarriesTheWholeAlignmentOnlyForTheHorizontalBit)
{
    const KyTextFormat format = richFormat();
    EXPECT_FALSE(format.blockFormat(KyTextFormatMask(TEXT_FORMAT_CHANGE_VERTICAL_ALIGNMENT))
                     .hasProperty(QTextFormat::BlockAlignment));
    EXPECT_EQ(format.blockFormat(KyTextFormatMask(TEXT_FORMAT_CHANGE_HORIZONTAL_ALIGNMENT)).alignment(),
              Qt::AlignRight | Qt::AlignBottom);
}

TEST(KyTextFormatTest, BrokenPointFactorStaysAtLeastOne)
{
    const struct
    {
        double dpi;
        int factor;
    } cases[] = {{64, 3}, {72, 3}, {84.4, 3}, {85, 2}, {96, 2}, {100, 2}, {120, 2}, {127, 2}, {128, 1},
                 {254, 1}, {254.6, 1}, {300, 1}, {600, 1}, {0, 1}, {-5, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(KyTextFormat::brokenQtPointsFactor(c.dpi), c.factor);
    }
}

TEST(KyTextFormatTest, BrokenPointsUseThePrimaryScreenAndInvertEachOther)
{
    const int factor = screenFactor();
    EXPECT_DOUBLE_EQ(KyTextFormat::fromBrokenQtPoints(3).value(), 3.0 * factor);
    EXPECT_DOUBLE_EQ(KyTextFormat::toBrokenQtPoints(KyDistance(6.0 * factor)), 6.0);
    for (double x : {0.0, 1.5, 3.0, 17.25}) {
        SCOPED_TRACE(x);
        EXPECT_DOUBLE_EQ(KyTextFormat::toBrokenQtPoints(KyTextFormat::fromBrokenQtPoints(x)), x);
    }
}

TEST(KyTextFormatTest, MaskKeywordsReadAndWrite)
{
    EXPECT_EQ(KyTextFormatMask(static_cast<KyTextFormatMaskEnum>(0x10100)).encodeCSV(),
              QStringLiteral("TEXT_FORMAT_CHANGE_H_INDENT, TEXT_FORMAT_CHANGE_V_INDENT"));
    EXPECT_EQ(KyTextFormatMask().encodeCSV(), QString());
    const struct
    {
        const char *text;
        int value;
    } cases[] = {
        {"  text_format_change_bold ,nonsense", 0x20},
        {"TEXT_FORMAT_CHANGE_NONE", 0},
        {"", 0},
        {"TEXT_FORMAT_CHANGE_INDENT", 0x10100},
        {"TEXT_FORMAT_CHANGE_OUTLINE", 0x600},
        {"TEXT_FORMAT_CHANGE_FONT", 0x3},
        {"TEXT_FORMAT_CHANGE_COLORS", 0xC},
        {"TEXT_FORMAT_CHANGE_HIGHLIGHT", 0xE0},
        {"TEXT_FORMAT_CHANGE_ALL_EXCEPT_FONT_SIZE", 0x70FFD},
        {"TEXT_FORMAT_CHANGE_ALL", 0x70FFF},
        {"TEXT_FORMAT_CHANGE_HEADLINE", 0x815},
        {"TEXT_FORMAT_CHANGE_LINE_HEIGHT,TEXT_FORMAT_CHANGE_LETTER_SPACING,TEXT_FORMAT_CHANGE_HYPHENATION", 0xE0000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(int(KyTextFormatMask(QString::fromLatin1(c.text)).value()), c.value);
    }
    // Every single bit has its own keyword, which reads back to the bit.
    const KyTextFormatMask all(static_cast<KyTextFormatMaskEnum>(0xF0FFF));
    EXPECT_EQ(all.countBits(), 16);
    EXPECT_EQ(KyTextFormatMask(all.encodeCSV()), all);
}

TEST(KyTextFormatTest, DebugOutputNamesTheFields)
{
    QString text;
    QDebug(&text) << richFormat();
    for (const char *label : {"Font : ", "\nFont Pointsize : 14", "\nFGColor : ", "\nBGColor : ", "\nAlignment : ",
                              "\nIndentMargin : ", "\nVerticalIndentMargin : ", "\nIsValid : true"}) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(text.contains(QString::fromLatin1(label)));
    }
}

} // namespace
