#include "KyFontCreator.h"
#include "KyPageNumberConfig.h"
#include "KyTestSupport.h"

#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using KyTest::parseXml;

QDomDocument loadFixture(const QString &name)
{
    return KyTest::loadXml(QStringLiteral("modelbase/areavalues/") + name);
}

// Opens the number makers to the table below.
class NumberProbe : public KyPageNumberConfig
{
public:
    explicit NumberProbe(int format) { setPageNumberFormat(KyMerrowinPageNumberFormat(format)); }
    using KyPageNumberConfig::createNumber;
};

struct NumberCase
{
    const char *name;
    int format;
    int n;
    const char *expected;
};

class KyPageNumberConfigNumberTest : public testing::TestWithParam<NumberCase>
{
};

TEST_P(KyPageNumberConfigNumberTest, WritesTheNumberInItsSystem)
{
    const NumberCase &c = GetParam();
    EXPECT_EQ(NumberProbe(c.format).createNumber(c.n), QString::fromLatin1(c.expected));
}

// The Roman numerals use the house pieces IL, IC, ID, IM, XD, XM on purpose.
const NumberCase kNumberCases[] = {
    {"decimal_0", 0, 0, "0"},
    {"decimal_123", 0, 123, "123"},
    {"roman_4", 2, 4, "IV"},
    {"roman_14", 2, 14, "XIV"},
    {"roman_45", 2, 45, "XLV"},
    {"roman_49", 2, 49, "IL"},
    {"roman_99", 2, 99, "IC"},
    {"roman_490", 2, 490, "XD"},
    {"roman_495", 2, 495, "XDV"},
    {"roman_990", 2, 990, "XM"},
    {"roman_999", 2, 999, "IM"},
    {"roman_1999", 2, 1999, "MIM"},
    {"roman_0", 2, 0, ""},
    {"roman_negative", 2, -3, ""},
    {"roman_lower_14", 1, 14, "xiv"},
    {"roman_lower_0", 1, 0, ""},
    {"letters_1", 4, 1, "A"},
    {"letters_26", 4, 26, "Z"},
    {"letters_27", 4, 27, "AA"},
    {"letters_52", 4, 52, "AZ"},
    {"letters_53", 4, 53, "BA"},
    {"letters_702", 4, 702, "ZZ"},
    {"letters_703", 4, 703, "AAA"},
    {"letters_0", 4, 0, ""},
    {"letters_lower_28", 3, 28, "ab"},
    {"letters_lower_0", 3, 0, ""},
    {"binary_0", 5, 0, "0"},
    {"binary_5", 5, 5, "101"},
    {"hex_0", 6, 0, "00"},
    {"hex_1", 6, 1, "01"},
    {"hex_10", 6, 10, "0A"},
    {"hex_160", 6, 160, "A0"},
    {"hex_256", 6, 256, "100"},
    {"unknown_format_is_decimal", 7, 12, "12"},
};

INSTANTIATE_TEST_SUITE_P(Systems, KyPageNumberConfigNumberTest, testing::ValuesIn(kNumberCases),
                         [](const testing::TestParamInfo<NumberCase> &info) { return std::string(info.param.name); });

TEST(KyPageNumberConfigTest, DefaultValue)
{
    const KyPageNumberConfig config;
    EXPECT_FALSE(config.isVisible());
    EXPECT_EQ(config.pageNumberFormat(), PageNumberFormatDecimal);
    EXPECT_EQ(config.pageNumberTemplate(), QStringLiteral("%"));
    const KyTextFormat format = config.textFormat();
    EXPECT_EQ(format.font().family(), KyFontCreator::instance()->defaultFontFamily());
    EXPECT_EQ(format.font().pointSize(), 24);
    EXPECT_EQ(format.fgColor(), QColor(Qt::black));
    EXPECT_EQ(format.bgColor().alpha(), 0);
    EXPECT_EQ(format.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_DOUBLE_EQ(format.indentMargin().value(), 50);
    EXPECT_DOUBLE_EQ(format.verticalIndentMargin().value(), 50);
    EXPECT_FALSE(format.outlineConfig().hasOutline());
    EXPECT_EQ(KyPageNumberConfig(), config);
}

TEST(KyPageNumberConfigTest, AnElementWithoutAttributesReadsItsDefaults)
{
    const QDomDocument document = parseXml(QStringLiteral("<pagenumbering/>"));
    const KyPageNumberConfig config(document.documentElement(), false);
    EXPECT_EQ(config.pageNumberPosition(), 0);
    EXPECT_FALSE(config.isVisible());
    EXPECT_EQ(config.pageNumberFormat(), PageNumberFormatDecimal);
    EXPECT_EQ(config.pageNumberTemplate(), QStringLiteral("%"));
    const KyTextFormat format = config.textFormat();
    EXPECT_DOUBLE_EQ(format.indentMargin().value(), 100);
    EXPECT_DOUBLE_EQ(format.verticalIndentMargin().value(), 100);
    EXPECT_EQ(format.font().family(), KyFontCreator::instance()->defaultFontFamily());
    EXPECT_EQ(format.font().pointSize(), 24);
    EXPECT_EQ(format.font().weight(), QFont::Normal);
    EXPECT_EQ(format.font().style(), QFont::StyleNormal);
    EXPECT_EQ(format.fgColor().rgba(), QColor(Qt::black).rgba());
    EXPECT_EQ(format.bgColor().alpha(), 0);
}

TEST(KyPageNumberConfigTest, OlderFontSizesAreConvertedToPoints)
{
    const struct
    {
        const char *size;
        bool convert;
        int points;
    } cases[] = {
        {"254", true, 96},
        {"254", false, 254},
        // 50 * 96 / 254 is 18.9: the fraction is dropped, not rounded.
        {"50", true, 18},
        {"50", false, 50},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.size) + (c.convert ? " converted" : " as stored"));
        const QDomDocument document
            = parseXml(QStringLiteral("<pagenumbering fontsize='%1'/>").arg(QString::fromLatin1(c.size)));
        EXPECT_EQ(KyPageNumberConfig(document.documentElement(), c.convert).textFormat().font().pointSize(),
                  c.points);
    }
}

TEST(KyPageNumberConfigTest, FixtureReadsAndRoundTrips)
{
    const QDomDocument document = loadFixture(QStringLiteral("pagenumbering.xml"));
    const KyPageNumberConfig config(document.documentElement(), false);
    EXPECT_EQ(config.pageNumberPosition(), 4);
    EXPECT_EQ(config.pageNumberFormat(), PageNumberFormatRomanUpper);
    EXPECT_EQ(config.pageNumberTemplate(), QStringLiteral("Seite %"));
    EXPECT_EQ(config.createVisiblePageNumber(14), QStringLiteral("Seite XIV"));
    const KyTextFormat format = config.textFormat();
    EXPECT_DOUBLE_EQ(format.indentMargin().value(), 80);
    EXPECT_DOUBLE_EQ(format.verticalIndentMargin().value(), 120);
    EXPECT_EQ(format.font().family(), QStringLiteral("Page Serif"));
    EXPECT_EQ(format.font().pointSize(), 18);
    EXPECT_GT(format.font().weight(), 57);
    EXPECT_EQ(format.font().style(), QFont::StyleItalic);
    EXPECT_EQ(format.fgColor().rgba(), 0xff102030u);
    EXPECT_EQ(format.bgColor().rgba(), 0x80ffffffu);
    EXPECT_EQ(format.outlineConfig(), KyOutlineConfig(QColor(Qt::blue), KyDistance(5)));

    QDomDocument written;
    QDomElement project = written.createElement(QStringLiteral("project"));
    written.appendChild(project);
    config.buildXML(project);
    const QDomElement element = project.firstChildElement(QStringLiteral("pagenumbering"));
    ASSERT_FALSE(element.isNull());
    EXPECT_EQ(element.attribute(QStringLiteral("textcolor")), QStringLiteral("#ff102030"));
    EXPECT_EQ(element.attribute(QStringLiteral("bgcolor")), QStringLiteral("#80ffffff"));
    EXPECT_EQ(element.attribute(QStringLiteral("fontbold")), QStringLiteral("1"));
    EXPECT_EQ(element.attribute(QStringLiteral("fontitalics")), QStringLiteral("1"));
    EXPECT_FALSE(element.firstChildElement(QStringLiteral("outline")).isNull());
    EXPECT_EQ(KyPageNumberConfig(element, false), config);

    // Nothing shown is still written, so the settings survive.
    KyPageNumberConfig hidden = config;
    hidden.setPageNumberPosition(0);
    QDomElement other = written.createElement(QStringLiteral("project"));
    hidden.buildXML(other);
    const QDomElement hiddenElement = other.firstChildElement(QStringLiteral("pagenumbering"));
    ASSERT_FALSE(hiddenElement.isNull());
    EXPECT_EQ(hiddenElement.attribute(QStringLiteral("position")), QStringLiteral("0"));
    EXPECT_EQ(KyPageNumberConfig(hiddenElement, false), hidden);
}

TEST(KyPageNumberConfigTest, MalformedAttributesFallBackQuietly)
{
    const QDomDocument document = loadFixture(QStringLiteral("pagenumbering-malformed.xml"));
    const KyPageNumberConfig config(document.documentElement(), false);
    // Unreadable integers are 0, not the default; unreadable numbers too.
    EXPECT_EQ(config.pageNumberPosition(), 0);
    EXPECT_EQ(config.pageNumberFormat(), PageNumberFormatDecimal);
    const KyTextFormat format = config.textFormat();
    EXPECT_DOUBLE_EQ(format.indentMargin().value(), 0);
    EXPECT_DOUBLE_EQ(format.verticalIndentMargin().value(), 100);
    EXPECT_GT(format.font().pointSize(), 0) << "a size of 0 leaves the font's own size";
    EXPECT_LE(format.font().weight(), 57);
    EXPECT_EQ(format.fgColor().rgba(), qRgba(0, 0, 0, 0)) << "no colour name, no number: transparent black";
    EXPECT_FALSE(format.outlineConfig().hasOutline());
    EXPECT_EQ(config.createVisiblePageNumber(3), QStringLiteral("3"));
}

TEST(KyPageNumberConfigTest, TemplateReplacesEveryPlaceholder)
{
    const struct
    {
        const char *text;
        int format;
        int page;
        const char *expected;
    } cases[] = {
        {"Seite %", 2, 14, "Seite XIV"},
        {"% / %", 0, 3, "3 / 3"},
        {"no number", 0, 3, "no number"},
        {"%", 6, 0, "00"},
        {"%", 5, 0, "0"},
        {"[%]", 3, 0, "[]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        KyPageNumberConfig config;
        config.setPageNumberTemplate(QString::fromLatin1(c.text));
        config.setPageNumberFormat(KyMerrowinPageNumberFormat(c.format));
        EXPECT_EQ(config.createVisiblePageNumber(c.page), QString::fromLatin1(c.expected));
    }
}

TEST(KyPageNumberConfigTest, PositionDecidesSideAndAlignment)
{
    const struct
    {
        int position;
        bool visible;
        bool top;
        Qt::Alignment leftPage;
        Qt::Alignment rightPage;
    } cases[] = {
        {0, false, false, Qt::AlignCenter, Qt::AlignCenter},
        {1, true, true, Qt::AlignLeft, Qt::AlignRight},
        {2, true, true, Qt::AlignCenter, Qt::AlignCenter},
        {3, true, false, Qt::AlignCenter, Qt::AlignCenter},
        {4, true, false, Qt::AlignLeft, Qt::AlignRight},
        {9, true, false, Qt::AlignCenter, Qt::AlignCenter},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        KyPageNumberConfig config;
        config.setPageNumberPosition(c.position);
        EXPECT_EQ(config.isVisible(), c.visible);
        EXPECT_EQ(config.isTopAligned(), c.top);
        EXPECT_EQ(config.textAlignment(false), c.leftPage);
        EXPECT_EQ(config.textAlignment(true), c.rightPage);
    }
}

TEST(KyPageNumberConfigTest, BoldIsWrittenAboveWeight57)
{
    for (const auto &c : {std::make_pair(63, "1"), std::make_pair(57, "0"), std::make_pair(75, "1")}) {
        SCOPED_TRACE(c.first);
        KyPageNumberConfig config;
        KyTextFormat format = config.textFormat();
        QFont font = format.font();
        font.setWeight(c.first);
        format.setFont(font);
        config.setTextFormat(format);
        QDomDocument document;
        QDomElement project = document.createElement(QStringLiteral("project"));
        config.buildXML(project);
        EXPECT_EQ(project.firstChildElement().attribute(QStringLiteral("fontbold")), QString::fromLatin1(c.second));
    }
}

TEST(KyPageNumberConfigTest, ExampleTextsAndTheUnknownFormat)
{
    KyTest::MessageCapture capture;
    EXPECT_EQ(KyPageNumberConfig::exampleText(PageNumberFormatRomanUpper), QStringLiteral("I, II, III, IV ..."));
    EXPECT_EQ(KyPageNumberConfig::exampleText(PageNumberFormatHexadecimal),
              QStringLiteral("(Hexadezimal) 01, 0A, A0, ..."));
    EXPECT_TRUE(capture.warnings().isEmpty());
    EXPECT_EQ(KyPageNumberConfig::exampleText(KyMerrowinPageNumberFormat(7)), QStringLiteral("Unbekannt"));
    ASSERT_EQ(capture.warnings().size(), 1);
    EXPECT_TRUE(capture.warnings().first().contains(QStringLiteral("Unbekanntes Format")));
}

} // namespace
