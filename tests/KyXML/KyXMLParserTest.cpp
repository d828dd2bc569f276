#include "KyXMLParser.h"

#include "KyFontCreator.h"
#include "KyTestSupport.h"
#include "KyXMLKeywords.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Attributes = std::vector<std::pair<const char *, const char *>>;

// Elements are built through the DOM rather than parsed, so that white space
// inside attribute values reaches the reader exactly as written here.
class Dom
{
public:
    Dom() { m_document.appendChild(m_document.createElement(QStringLiteral("root"))); }

    QDomElement element(const Attributes &attributes)
    {
        QDomElement element = m_document.createElement(QStringLiteral("e"));
        for (const auto &attribute : attributes)
            element.setAttribute(QString::fromUtf8(attribute.first), QString::fromUtf8(attribute.second));
        m_document.documentElement().appendChild(element);
        return element;
    }

    // An element with one attribute "v", or none when raw is null.
    QDomElement withValue(const char *raw)
    {
        return raw ? element({{"v", raw}}) : element({});
    }

    // An element whose child "c" holds the text, or without "c" when raw is null.
    QDomElement withChildText(const char *raw)
    {
        QDomElement parent = element({});
        if (raw) {
            QDomElement child = m_document.createElement(QStringLiteral("c"));
            child.appendChild(m_document.createTextNode(QString::fromUtf8(raw)));
            parent.appendChild(child);
        }
        return parent;
    }

    // An element whose own text is raw (no text node when null).
    QDomElement withOwnText(const char *raw)
    {
        QDomElement element = this->element({});
        if (raw)
            element.appendChild(m_document.createTextNode(QString::fromUtf8(raw)));
        return element;
    }

private:
    QDomDocument m_document;
};

const QString v = QStringLiteral("v");
const QString c = QStringLiteral("c");

template <typename Case>
std::string nameOf(const testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

// ---------------------------------------------------------------- strings

struct StringCase
{
    const char *name;
    const char *raw;
    const char *defaultValue;
    bool trim;
    const char *expected;
};

const StringCase kStringCases[] = {
    {"absent_gives_untrimmed_default", nullptr, " d ", true, " d "},
    {"present_empty_gives_empty_not_default", "", "d", true, ""},
    {"blank_trimmed_gives_empty", "   ", "d", true, ""},
    {"trimmed_when_asked", " v ", "d", true, "v"},
    {"kept_as_stored_otherwise", " v ", "d", false, " v "},
};

class AttributeTest : public testing::TestWithParam<StringCase>
{
};

TEST_P(AttributeTest, elementAndMapAgree)
{
    const StringCase &row = GetParam();
    Dom dom;
    const QDomElement element = dom.withValue(row.raw);
    const QString expected = QString::fromUtf8(row.expected);
    const QString defaultValue = QString::fromUtf8(row.defaultValue);
    EXPECT_EQ(KyXMLParser::attribute(element, v, defaultValue, row.trim), expected);
    EXPECT_EQ(KyXMLParser::attribute(element.attributes(), v, defaultValue, row.trim), expected);
}

INSTANTIATE_TEST_SUITE_P(Strings, AttributeTest, testing::ValuesIn(kStringCases), nameOf<StringCase>);

TEST(AttributeListTest, firstNonEmptyNameWinsInListOrder)
{
    Dom dom;
    const QDomNamedNodeMap map = dom.element({{"b", "  "}, {"c", " third "}, {"d", "fourth"}}).attributes();
    const QStringList names{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                            QStringLiteral("d")};
    // "a" is absent and "b" blank once trimmed: both are passed over.
    EXPECT_EQ(KyXMLParser::attribute(map, names, QStringLiteral("dflt"), true), QStringLiteral("third"));
    // Untrimmed, the blanks of "b" are a value.
    EXPECT_EQ(KyXMLParser::attribute(map, names, QStringLiteral("dflt"), false), QStringLiteral("  "));
    EXPECT_EQ(KyXMLParser::attribute(map, QStringList{QStringLiteral("a"), QStringLiteral("b")},
                                     QStringLiteral(" dflt "), true),
              QStringLiteral(" dflt "));
}

TEST(AttributeListTest, lowerCaseReadersFoldValueAndDefault)
{
    Dom dom;
    const QDomElement element = dom.element({{"v", " MiXed "}, {"referenceid", " Ref-ID "}});
    EXPECT_EQ(KyXMLParser::lowerAttribute(element, v), QStringLiteral("mixed"));
    EXPECT_EQ(KyXMLParser::lowerAttribute(element.attributes(), v), QStringLiteral("mixed"));
    EXPECT_EQ(KyXMLParser::lowerAttribute(element, QStringLiteral("none"), QStringLiteral("DEF")),
              QStringLiteral("def"));
    EXPECT_EQ(KyXMLParser::referenceID(element), QStringLiteral("ref-id"));
    EXPECT_EQ(KyXMLParser::referenceID(dom.element({}), QStringLiteral("XY")), QStringLiteral("xy"));
}

// ---------------------------------------------------------------- navigation

QDomDocument parsed(const char *xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QString::fromUtf8(xml)));
    return document;
}

TEST(NavigationTest, childTextIsUntrimmedAndEmptyGivesDefault)
{
    const QDomDocument document = parsed(
        "<r><name>  padded  </name><empty/><name>second</name>"
        "<group><other>x</other></group><group><item>late</item></group></r>");
    const QDomElement root = document.documentElement();
    const QString dflt = QStringLiteral("dflt");

    EXPECT_EQ(KyXMLParser::text(root, QStringLiteral("name"), dflt), QStringLiteral("  padded  "));
    EXPECT_EQ(KyXMLParser::text(root, QStringLiteral("empty"), dflt), dflt);
    EXPECT_EQ(KyXMLParser::text(root, QStringLiteral("missing"), dflt), dflt);
    // Only the first "group" is consulted, even though the second has the item.
    EXPECT_EQ(KyXMLParser::text(root, QStringLiteral("group"), QStringLiteral("other"), dflt),
              QStringLiteral("x"));
    EXPECT_EQ(KyXMLParser::text(root, QStringLiteral("group"), QStringLiteral("item"), dflt), dflt);
    EXPECT_EQ(KyXMLParser::text(root, QStringLiteral("missing"), QStringLiteral("item"), dflt), dflt);
}

TEST(NavigationTest, findChildWithAttributeMatchesExactlyAndMissingCountsAsEmpty)
{
    const QDomDocument document =
        parsed("<r><a k='One'/><b/><c k=''/><d k='one'/><e><f k='deep'/></e></r>");
    const QDomElement root = document.documentElement();
    const QString k = QStringLiteral("k");

    EXPECT_EQ(KyXMLParser::findChildWithAttribute(root, k, QStringLiteral("one")).tagName(),
              QStringLiteral("d"));
    EXPECT_EQ(KyXMLParser::findChildWithAttribute(root, k, QString()).tagName(), QStringLiteral("b"));
    EXPECT_TRUE(KyXMLParser::findChildWithAttribute(root, k, QStringLiteral("deep")).isNull());
    EXPECT_TRUE(KyXMLParser::findChildWithAttribute(root, k, QStringLiteral("ONE")).isNull());
}

TEST(NavigationTest, nextElementWalksDocumentInPreOrderThenGivesNull)
{
    const QDomDocument document = parsed(
        "<a>text<b><c/><!-- comment --><d><e/></d></b>more<f/><g><h><i/></h></g></a>");
    QStringList visited;
    for (QDomElement element = document.documentElement(); !element.isNull();
         element = KyXMLParser::nextElement(element)) {
        visited << element.tagName();
        ASSERT_LT(visited.size(), 20) << "walk does not end";
    }
    EXPECT_EQ(visited.join(QLatin1Char(' ')), QStringLiteral("a b c d e f g h i"));
}

// ---------------------------------------------------------------- booleans

struct BoolWordCase
{
    const char *name;
    const char *word;
    bool defaultValue;
    bool expected;
};

const BoolWordCase kBoolWordCases[] = {
    {"yes_any_case", "yEs", false, true},
    {"enabled_upper", "ENABLED", false, true},
    {"one", "1", false, true},
    {"on", "On", false, true},
    {"true_mixed", "truE", false, true},
    {"no", "NO", true, false},
    {"zero", "0", true, false},
    {"off", "off", true, false},
    {"disabled", "Disabled", true, false},
    {"false", "FALSE", true, false},
    {"two_gives_default", "2", true, true},
    {"abbreviation_gives_default", "y", false, false},
    {"abbreviation_t_gives_default", "t", true, true},
    {"empty_gives_default", "", true, true},
    {"untrimmed_word_gives_default", " yes", false, false},
};

class BooleanValueTest : public testing::TestWithParam<BoolWordCase>
{
};

TEST_P(BooleanValueTest, wholeWordsInAnyCase)
{
    const BoolWordCase &row = GetParam();
    EXPECT_EQ(KyXMLParser::booleanValue(QString::fromUtf8(row.word), row.defaultValue), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Booleans, BooleanValueTest, testing::ValuesIn(kBoolWordCases),
                         nameOf<BoolWordCase>);

// attribute and child text of the same raw value; both defaults are true
// or both false, so a row shows which reader fell back.
struct BoolReaderCase
{
    const char *name;
    const char *raw;
    bool defaultValue;
    bool attribute;
    bool text;
};

const BoolReaderCase kBoolReaderCases[] = {
    {"absent", nullptr, true, true, true},
    {"empty", "", true, true, true},
    {"word", "yes", false, true, true},
    {"padded_word_trimmed_only_as_attribute", " Yes ", false, true, false},
    {"padded_false_word", " off ", true, false, true},
    {"unknown_word", "maybe", true, true, true},
    {"number_two", "2", false, false, false},
};

class BoolReaderTest : public testing::TestWithParam<BoolReaderCase>
{
};

TEST_P(BoolReaderTest, fallbacks)
{
    const BoolReaderCase &row = GetParam();
    Dom dom;
    const QDomElement element = dom.withValue(row.raw);
    EXPECT_EQ(KyXMLParser::boolAttribute(element, v, row.defaultValue), row.attribute);
    EXPECT_EQ(KyXMLParser::boolAttribute(element.attributes(), v, row.defaultValue), row.attribute);
    EXPECT_EQ(KyXMLParser::boolText(dom.withChildText(row.raw), c, row.defaultValue), row.text);
}

INSTANTIATE_TEST_SUITE_P(Booleans, BoolReaderTest, testing::ValuesIn(kBoolReaderCases),
                         nameOf<BoolReaderCase>);

// ---------------------------------------------------------------- integers

struct DecodeCase
{
    const char *name;
    const char *text;
    int value;
    bool wellFormed;
};

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

const DecodeCase kDecodeCases[] = {
    {"empty_not_well_formed", "", 0, false},
    {"blanks_only_well_formed_zero", " \t ", 0, true},
    {"lone_minus", "-", 0, true},
    {"minus_then_blanks", "- ", 0, true},
    {"plain", "42", 42, true},
    {"white_space_around", "\t 7 \n", 7, true},
    {"negative", "-15", -15, true},
    {"leading_zeros", "007", 7, true},
    {"arabic_indic_digits", "\u0661\u0662\u0663", 123, true},
    {"devanagari_negative", "-\u0969", -3, true},
    {"plus_sign", "+5", 0, false},
    {"minus_then_space_then_digit", "- 5", 0, false},
    {"double_minus", "--5", 0, false},
    {"decimal_point", "3.5", 0, false},
    {"hex_prefix", "0x1F", 0, false},
    {"unit_suffix", "12mm", 0, false},
    {"space_between_digits", "1 2", 0, false},
    {"superscript_is_no_decimal_digit", "\u00b2", 0, false},
    {"largest_int", "2147483647", kIntMax, true},
    {"smallest_int", "-2147483648", kIntMin, true},
    {"one_past_largest_int", "2147483648", 0, false},
    {"one_past_smallest_int", "-2147483649", 0, false},
    {"wraps_to_five_modulo_2_32", "4294967301", 0, false},
    {"very_long_number", "123456789012345678901234567890", 0, false},
    {"very_long_number_then_letter", "123456789012345678901234567890x", 0, false},
};

class FastDecodeIntTest : public testing::TestWithParam<DecodeCase>
{
};

TEST_P(FastDecodeIntTest, valueAndWellFormedness)
{
    const DecodeCase &row = GetParam();
    bool wellFormed = !row.wellFormed;
    EXPECT_EQ(KyXMLParser::fastDecodeInt(QString::fromUtf8(row.text), &wellFormed), row.value);
    EXPECT_EQ(wellFormed, row.wellFormed);
    EXPECT_EQ(KyXMLParser::fastDecodeInt(QString::fromUtf8(row.text)), row.value);
}

INSTANTIATE_TEST_SUITE_P(Integers, FastDecodeIntTest, testing::ValuesIn(kDecodeCases),
                         nameOf<DecodeCase>);

// One raw value through every integer reader, each with the default 42.
// found/pointer: the bool-returning list reader (the int starts at -7).
struct IntReaderCase
{
    const char *name;
    const char *raw;
    int attribute;
    int text;
    int value;
    bool found;
    int pointer;
};

constexpr int kDefault = 42;
constexpr int kUntouched = -7;

const IntReaderCase kIntReaderCases[] = {
    {"absent", nullptr, kDefault, kDefault, kDefault, false, kUntouched},
    {"empty", "", kDefault, kDefault, kDefault, false, kUntouched},
    {"blanks", "  ", kDefault, 0, 0, false, kUntouched},
    {"plain", "17", 17, 17, 17, true, 17},
    {"padded", " 7 ", 7, 7, 7, true, 7},
    {"negative", "-12", -12, -12, -12, true, -12},
    {"zero", "0", 0, 0, 0, true, 0},
    {"lone_minus_reads_zero", "-", 0, 0, 0, true, 0},
    {"decimal_point_malformed", "3.5", 0, 0, kDefault, true, 0},
    {"plus_sign_malformed", "+5", 0, 0, kDefault, true, 0},
    {"unit_suffix_malformed", "12px", 0, 0, kDefault, true, 0},
    {"inner_space_malformed", "1 2", 0, 0, kDefault, true, 0},
    {"other_script_digits", "\u0664\u0662", 42, 42, 42, true, 42},
    {"largest_int", "2147483647", kIntMax, kIntMax, kIntMax, true, kIntMax},
    {"smallest_int", "-2147483648", kIntMin, kIntMin, kIntMin, true, kIntMin},
    {"overflow_gives_default", "2147483648", kDefault, kDefault, kDefault, false, kUntouched},
    {"negative_overflow_gives_default", "-2147483649", kDefault, kDefault, kDefault, false,
     kUntouched},
    {"overflow_that_would_wrap_to_small", "4294967338", kDefault, kDefault, kDefault, false,
     kUntouched},
    {"malformed_beats_overflow", "99999999999x", 0, 0, kDefault, true, 0},
};

class IntReaderTest : public testing::TestWithParam<IntReaderCase>
{
};

TEST_P(IntReaderTest, fallbacks)
{
    const IntReaderCase &row = GetParam();
    Dom dom;
    const QDomElement element = dom.withValue(row.raw);
    const QStringList names{QStringLiteral("absent"), v};

    EXPECT_EQ(KyXMLParser::intAttribute(element, v, kDefault), row.attribute);
    EXPECT_EQ(KyXMLParser::intAttribute(element.attributes(), v, kDefault), row.attribute);
    EXPECT_EQ(KyXMLParser::intAttribute(element.attributes(), names, kDefault), row.attribute);
    EXPECT_EQ(KyXMLParser::intText(dom.withChildText(row.raw), c, kDefault), row.text);
    EXPECT_EQ(KyXMLParser::intValue(dom.withOwnText(row.raw), kDefault), row.value);

    int pointed = kUntouched;
    EXPECT_EQ(KyXMLParser::intAttribute(element.attributes(), names, &pointed), row.found);
    EXPECT_EQ(pointed, row.pointer);
}

INSTANTIATE_TEST_SUITE_P(Integers, IntReaderTest, testing::ValuesIn(kIntReaderCases),
                         nameOf<IntReaderCase>);

TEST(IntListTest, blankFirstAlternativeIsPassedOver)
{
    Dom dom;
    const QDomNamedNodeMap map = dom.element({{"left", " "}, {"x", "9"}}).attributes();
    EXPECT_EQ(KyXMLParser::intAttribute(map, KyXMLParser::myLeftNames, kDefault), 9);
    int value = 0;
    EXPECT_TRUE(KyXMLParser::intAttribute(map, KyXMLParser::myLeftNames, &value));
    EXPECT_EQ(value, 9);
}

TEST(IntRangeTest, firstNameWithFirstDefaultThenSecond)
{
    Dom dom;
    const KyIntRange range = KyXMLParser::intRange(dom.element({{"to", "30"}}), QStringLiteral("from"),
                                                   QStringLiteral("to"), 5, 50);
    EXPECT_EQ(range.minimum(), 5);
    EXPECT_EQ(range.maximum(), 30);
}

// ---------------------------------------------------------------- reals

struct RealCase
{
    const char *name;
    const char *raw;
    double attribute; // default 99.5
    double text;      // default 99.5
};

const RealCase kRealCases[] = {
    {"absent", nullptr, 99.5, 99.5},
    {"empty", "", 99.5, 99.5},
    {"blanks_untrimmed_as_text", "  ", 99.5, 0.0},
    {"plain", "12.5", 12.5, 12.5},
    {"padded", " 4.25 ", 4.25, 4.25},
    {"negative", "-0.75", -0.75, -0.75},
    {"exponent", "1e3", 1000.0, 1000.0},
    {"decimal_comma", "12,5", 12.5, 12.5},
    {"unit_suffix", "3.5mm", 3.5, 3.5},
    {"comma_and_unit", "1,5cm", 1.5, 1.5},
    {"exponent_lost_with_unit", "2e1cm", 21.0, 21.0},
    {"word_gives_zero", "abc", 0.0, 0.0},
    {"underscore_and_letters_only", "_px_", 0.0, 0.0},
    // Overflowing and non-finite numbers are malformed: the default.
    {"overflow", "1e309", 99.5, 99.5},
    {"negative_overflow", "-1e309", 99.5, 99.5},
    {"overflow_with_comma", "1,5e400", 99.5, 99.5},
    {"overflow_before_a_unit", "1e309mm", 99.5, 99.5},
    {"overflow_with_comma_before_a_unit", " 2,5E+999cm", 99.5, 99.5},
    {"not_a_number", "nan", 99.5, 99.5},
    {"infinity", "inf", 99.5, 99.5},
    {"negative_infinity", "-INF", 99.5, 99.5},
    {"huge_but_finite", "1e308", 1e308, 1e308},
    {"underflow_is_no_number", "1e-400", 0.0, 0.0},
};

class RealReaderTest : public testing::TestWithParam<RealCase>
{
};

TEST_P(RealReaderTest, tolerantReading)
{
    const RealCase &row = GetParam();
    Dom dom;
    const QDomElement element = dom.withValue(row.raw);
    const QStringList names{QStringLiteral("absent"), v};
    EXPECT_DOUBLE_EQ(KyXMLParser::doubleAttribute(element, v, 99.5), row.attribute);
    EXPECT_DOUBLE_EQ(KyXMLParser::doubleAttribute(element.attributes(), v, 99.5), row.attribute);
    EXPECT_DOUBLE_EQ(KyXMLParser::doubleAttribute(element.attributes(), names, 99.5), row.attribute);
    EXPECT_DOUBLE_EQ(KyXMLParser::doubleText(dom.withChildText(row.raw), c, 99.5), row.text);
    EXPECT_DOUBLE_EQ(KyXMLParser::readDistance(element, v, 99.5, KyDistanceUnitBase).value(),
                     row.attribute);
}

INSTANTIATE_TEST_SUITE_P(Reals, RealReaderTest, testing::ValuesIn(kRealCases), nameOf<RealCase>);

TEST(DistanceTest, keepsTheGivenUnitAndPassesOverEmptyAlternatives)
{
    Dom dom;
    const QDomElement element = dom.element({{"left", ""}, {"x", "2,5mm"}});
    const KyDistance distance = KyXMLParser::readDistance(element.attributes(), KyXMLParser::myLeftNames,
                                                          7.0, KyDistanceUnit(KyDistanceUnitMillimetre));
    EXPECT_EQ(distance.unit(), KyDistanceUnit(KyDistanceUnitMillimetre));
    EXPECT_DOUBLE_EQ(distance.value(KyDistanceUnit(KyDistanceUnitMillimetre)), 2.5);
    const KyDistance fallback = KyXMLParser::readDistance(element.attributes(), QStringLiteral("none"),
                                                          7.0, KyDistanceUnit(KyDistanceUnitInch));
    EXPECT_DOUBLE_EQ(fallback.value(KyDistanceUnit(KyDistanceUnitInch)), 7.0);
}

struct AngleCase
{
    const char *name;
    const char *raw;
    int degrees; // default 30
};

const AngleCase kAngleCases[] = {
    {"absent_gives_default", nullptr, 30},
    {"empty_gives_default", "", 30},
    {"word_reads_zero", "north", 0},
    {"quarter", "90", 90},
    {"minus_quarter", "-90", 270},
    {"beyond_full_turn", "450", 90},
    {"minus_full_turn", "-360", 0},
    {"half_rounds_up", "0.5", 1},
    {"almost_full_turn_rounds_to_zero", "359.5", 0},
    {"minus_half_rounds_up_to_zero", "-0.5", 0},
    {"minus_one_and_half_rounds_to_minus_one", "-1.5", 359},
    {"just_below_minus_half", "-0.6", 359},
    {"decimal_comma", "44,5", 45},
    {"far_beyond_int_range", "7200000000090", 90},
    {"far_below_int_range", "-7200000000090", 270},
    {"infinite_gives_default", "inf", 30},
};

class AngleReaderTest : public testing::TestWithParam<AngleCase>
{
};

TEST_P(AngleReaderTest, wholeDegreesInOneTurn)
{
    const AngleCase &row = GetParam();
    Dom dom;
    const QDomElement element = dom.withValue(row.raw);
    EXPECT_EQ(KyXMLParser::readAngle(element, v, 30).degrees(), row.degrees);
    EXPECT_EQ(KyXMLParser::readAngle(element.attributes(), v, 30).degrees(), row.degrees);
}

INSTANTIATE_TEST_SUITE_P(Reals, AngleReaderTest, testing::ValuesIn(kAngleCases), nameOf<AngleCase>);

// ---------------------------------------------------------------- colours

const QColor kOpaqueRed = QColor(255, 0, 0);
const QColor kTransparentBlack = QColor::fromRgba(0);
const QColor kDefaultBlue = QColor(0, 0, 255);

struct ColorCase
{
    const char *name;
    const char *text;
    QColor expected;
};

const ColorCase kReadColorCases[] = {
    {"null_is_invalid", nullptr, QColor()},
    {"name", "red", kOpaqueRed},
    {"hex", "#ff0000", kOpaqueRed},
    {"hex_with_alpha", "#80ff0000", QColor(255, 0, 0, 128)},
    {"decimal_argb", "4294901760", kOpaqueRed},
    {"decimal_argb_spaced", "  4294901760 ", kOpaqueRed},
    {"decimal_half_transparent_green", "2147548928", QColor(0, 255, 0, 128)},
    {"misspelt_name", "rde", kTransparentBlack},
    {"empty", "", kTransparentBlack},
    {"negative_number", "-1", kTransparentBlack},
    {"beyond_32_bits", "4294967296", kTransparentBlack},
};

class ReadColorTest : public testing::TestWithParam<ColorCase>
{
};

TEST_P(ReadColorTest, nameThenNumberThenTransparentBlack)
{
    const ColorCase &row = GetParam();
    const QString text = row.text ? QString::fromUtf8(row.text) : QString();
    const QColor color = KyXMLParser::readColor(text);
    EXPECT_EQ(color.isValid(), row.expected.isValid());
    if (row.expected.isValid()) {
        EXPECT_EQ(color.rgba(), row.expected.rgba()) << qPrintable(color.name(QColor::HexArgb));
    }
}

INSTANTIATE_TEST_SUITE_P(Colors, ReadColorTest, testing::ValuesIn(kReadColorCases), nameOf<ColorCase>);

// element (value as stored) and map (value trimmed) readers of one raw value.
struct ColorAttributeCase
{
    const char *name;
    const char *raw;
    QColor defaultValue;
    QColor element;
    QColor map;
};

const ColorAttributeCase kColorAttributeCases[] = {
    {"absent_valid_default", nullptr, kDefaultBlue, kDefaultBlue, kDefaultBlue},
    {"absent_invalid_default_transparent", nullptr, QColor(), QColor(Qt::transparent),
     QColor(Qt::transparent)},
    {"empty_transparent_black", "", kDefaultBlue, kTransparentBlack, kTransparentBlack},
    {"name", "red", kDefaultBlue, kOpaqueRed, kOpaqueRed},
    {"padded_hex_only_trimmed_by_map", " #ff0000 ", kDefaultBlue, kTransparentBlack, kOpaqueRed},
    {"misspelt_name", "bleu", kDefaultBlue, kTransparentBlack, kTransparentBlack},
    {"decimal_argb", "4294901760", kDefaultBlue, kOpaqueRed, kOpaqueRed},
};

class ColorAttributeTest : public testing::TestWithParam<ColorAttributeCase>
{
};

TEST_P(ColorAttributeTest, fallbacks)
{
    const ColorAttributeCase &row = GetParam();
    Dom dom;
    const QDomElement element = dom.withValue(row.raw);
    const QColor fromElement = KyXMLParser::colorAttribute(element, v, row.defaultValue);
    const QColor fromMap = KyXMLParser::colorAttribute(element.attributes(), v, row.defaultValue);
    const QColor fromList = KyXMLParser::colorAttribute(
        element.attributes(), QStringList{QStringLiteral("absent"), v}, row.defaultValue);
    ASSERT_TRUE(fromElement.isValid());
    ASSERT_TRUE(fromMap.isValid());
    EXPECT_EQ(fromElement.rgba(), row.element.rgba());
    EXPECT_EQ(fromMap.rgba(), row.map.rgba());
    EXPECT_EQ(fromList.rgba(), row.map.rgba());
}

INSTANTIATE_TEST_SUITE_P(Colors, ColorAttributeTest, testing::ValuesIn(kColorAttributeCases),
                         nameOf<ColorAttributeCase>);

TEST(ColorListTest, firstPresentNameDecidesEvenWhenEmpty)
{
    Dom dom;
    const QDomNamedNodeMap map = dom.element({{"b", ""}, {"c", "red"}}).attributes();
    const QString a = QStringLiteral("a");
    const QString b = QStringLiteral("b");
    const QString cName = QStringLiteral("c");
    EXPECT_EQ(KyXMLParser::colorAttribute(map, QStringList{a, b, cName}, kDefaultBlue).rgba(),
              kTransparentBlack.rgba());
    EXPECT_EQ(KyXMLParser::colorAttribute(map, QStringList{a, cName, b}, kDefaultBlue).rgba(),
              kOpaqueRed.rgba());
    EXPECT_EQ(KyXMLParser::colorAttribute(map, QStringList{a}, kDefaultBlue).rgba(), kDefaultBlue.rgba());
}

const ColorAttributeCase kExtendedColorCases[] = {
    {"absent_keeps_even_invalid_default", nullptr, QColor(), QColor(), QColor()},
    {"absent_valid_default", nullptr, kDefaultBlue, kDefaultBlue, kDefaultBlue},
    {"opaque", "#ff0000", kDefaultBlue, kOpaqueRed, kOpaqueRed},
    {"hex_alpha", "#ff0000,80", kDefaultBlue, QColor(255, 0, 0, 128), QColor(255, 0, 0, 128)},
    {"unreadable_alpha_ignored", "#ff0000,zz", kDefaultBlue, kOpaqueRed, kOpaqueRed},
    {"alpha_beyond_byte_ignored", "#ff0000,1ff", kDefaultBlue, kOpaqueRed, kOpaqueRed},
    {"empty_alpha_ignored", "#ff0000,", kDefaultBlue, kOpaqueRed, kOpaqueRed},
    {"name_without_hash_gives_default", "red", kDefaultBlue, kDefaultBlue, kDefaultBlue},
    {"decimal_gives_default", "4294901760", kDefaultBlue, kDefaultBlue, kDefaultBlue},
    {"empty_gives_default", "", kDefaultBlue, kDefaultBlue, kDefaultBlue},
    {"padded_only_trimmed_by_map", " #ff0000,80", kDefaultBlue, kDefaultBlue, QColor(255, 0, 0, 128)},
};

class ExtendedColorTest : public testing::TestWithParam<ColorAttributeCase>
{
};

TEST_P(ExtendedColorTest, fallbacks)
{
    const ColorAttributeCase &row = GetParam();
    Dom dom;
    const QDomElement element = dom.withValue(row.raw);
    const QColor fromElement = KyXMLParser::colorAttributeEx(element, v, row.defaultValue);
    const QColor fromMap = KyXMLParser::colorAttributeEx(element.attributes(), v, row.defaultValue);
    EXPECT_EQ(fromElement.isValid(), row.element.isValid());
    EXPECT_EQ(fromElement.rgba(), row.element.rgba());
    EXPECT_EQ(fromMap.isValid(), row.map.isValid());
    EXPECT_EQ(fromMap.rgba(), row.map.rgba());
}

INSTANTIATE_TEST_SUITE_P(Colors, ExtendedColorTest, testing::ValuesIn(kExtendedColorCases),
                         nameOf<ColorAttributeCase>);

// ---------------------------------------------------------------- date-times

struct CompactDateCase
{
    const char *name;
    const char *raw;
    const char *defaultText;
    const char *expectedIso; // null: invalid
};

const CompactDateCase kCompactDateCases[] = {
    {"compact", "202403151230", nullptr, "2024-03-15T12:30:00"},
    {"padded_is_trimmed", " 202403151230 ", nullptr, "2024-03-15T12:30:00"},
    {"absent_parses_default_text", nullptr, "199912312359", "1999-12-31T23:59:00"},
    {"absent_without_default_invalid", nullptr, nullptr, nullptr},
    {"present_value_wins_over_default", "200001010000", "199912312359", "2000-01-01T00:00:00"},
    {"empty_is_invalid_not_default", "", "199912312359", nullptr},
    {"iso_text_is_invalid", "2024-03-15T12:30", nullptr, nullptr},
    {"impossible_month", "202413011200", nullptr, nullptr},
};

class CompactDateTest : public testing::TestWithParam<CompactDateCase>
{
};

TEST_P(CompactDateTest, compactFormat)
{
    const CompactDateCase &row = GetParam();
    Dom dom;
    const QString defaultText = row.defaultText ? QString::fromUtf8(row.defaultText) : QString();
    const QDateTime read = KyXMLParser::dateTimeAttribute(dom.withValue(row.raw), v, defaultText);
    if (!row.expectedIso) {
        EXPECT_FALSE(read.isValid()) << qPrintable(read.toString(Qt::ISODate));
        return;
    }
    EXPECT_EQ(read, QDateTime::fromString(QString::fromUtf8(row.expectedIso), Qt::ISODate));
}

INSTANTIATE_TEST_SUITE_P(DateTimes, CompactDateTest, testing::ValuesIn(kCompactDateCases),
                         nameOf<CompactDateCase>);

// Sets TZ for the lifetime of the object; local date-times follow at once.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const QByteArray &zone)
        : m_hadZone(qEnvironmentVariableIsSet("TZ"))
        , m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_hadZone)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_hadZone;
    QByteArray m_previous;
};

// The compact reader must agree with Qt's parser of the same format on every
// text, including the ones its quick path leaves to Qt.
TEST(CompactDateTest, agreesWithQtParserAlsoAcrossDaylightSavingGaps)
{
    if (!QFile::exists(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin")))
        GTEST_SKIP() << "no zone data for Europe/Berlin";
    const ScopedTimeZone berlin("Europe/Berlin");
    const char *texts[] = {
        "202403151230", "202402291200", "202302291200", "202403151260", "202403152400",
        "000001010000", "099912312359", "202413011200", "202400151200", "20240315123a",
        "2024031512300", "20240315123", "2024-3-15 12", "\uff12\uff10\uff12\uff14\uff10\uff13\uff11\uff15\uff11\uff12\uff13\uff10",
        // 02:30 does not exist in Berlin on that day; 02:30 on the autumn day exists twice.
        "202403310230", "202410270230", "202403310159", "202403310300",
    };
    Dom dom;
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const QDateTime expected =
            QDateTime::fromString(QString::fromUtf8(text), QStringLiteral("yyyyMMddHHmm"));
        const QDateTime read = KyXMLParser::dateTimeAttribute(dom.withValue(text), v);
        EXPECT_EQ(read.isValid(), expected.isValid());
        if (expected.isValid()) {
            EXPECT_EQ(read.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
            EXPECT_EQ(read.timeSpec(), expected.timeSpec());
            EXPECT_EQ(read.time(), expected.time());
        }
    }
}

struct QtDateCase
{
    const char *name;
    const char *raw;
    Qt::DateFormat format;
    const char *expectedIso; // null: the default
};

const QtDateCase kQtDateCases[] = {
    {"iso", "2024-03-15T12:30:00", Qt::ISODate, "2024-03-15T12:30:00"},
    {"rfc2822", "Fri, 15 Mar 2024 12:30:00 +0000", Qt::RFC2822Date, "2024-03-15T12:30:00Z"},
    {"absent", nullptr, Qt::ISODate, nullptr},
    {"empty", "", Qt::ISODate, nullptr},
    {"garbage", "soon", Qt::ISODate, nullptr},
    {"wrong_format", "2024-03-15T12:30:00", Qt::RFC2822Date, nullptr},
};

class QtDateTest : public testing::TestWithParam<QtDateCase>
{
};

TEST_P(QtDateTest, attributeAndChildTextGiveDefaultForUnreadable)
{
    const QtDateCase &row = GetParam();
    Dom dom;
    const QDateTime fallback(QDate(1970, 1, 2), QTime(3, 4));
    const QDateTime expected = row.expectedIso
                                   ? QDateTime::fromString(QString::fromUtf8(row.expectedIso), Qt::ISODate)
                                   : fallback;
    ASSERT_TRUE(expected.isValid());
    EXPECT_EQ(KyXMLParser::dateTimeAttribute(dom.withValue(row.raw), v, row.format, fallback), expected);
    EXPECT_EQ(KyXMLParser::dateTimeText(dom.withChildText(row.raw), c, row.format, fallback), expected);
}

INSTANTIATE_TEST_SUITE_P(DateTimes, QtDateTest, testing::ValuesIn(kQtDateCases), nameOf<QtDateCase>);

TEST(QtDateTest, onlyTheAttributeIsTrimmed)
{
    Dom dom;
    const QDateTime fallback(QDate(1970, 1, 2), QTime(3, 4));
    const char *padded = "  2024-03-15T12:30:00  ";
    const QDateTime expected(QDate(2024, 3, 15), QTime(12, 30));
    EXPECT_EQ(KyXMLParser::dateTimeAttribute(dom.withValue(padded), v, Qt::ISODate, fallback), expected);
    EXPECT_EQ(KyXMLParser::dateTimeText(dom.withChildText(padded), c, Qt::ISODate, fallback), fallback);
}

// ---------------------------------------------------------------- geometry

struct RectCase
{
    const char *name;
    Attributes attributes;
    QRect rect;
    QRectF rectF;
};

// Rows without a vertical edge of their own get top 0 and height 5 added.
const Attributes kVertical = {{"top", "0"}, {"height", "5"}};

const RectCase kRectCases[] = {
    {"left_and_width", {{"left", "10"}, {"width", "20"}}, QRect(10, 0, 20, 5), QRectF(10, 0, 20, 5)},
    {"centre_and_odd_width", {{"centerX", "10"}, {"width", "5"}}, QRect(8, 0, 5, 5),
     QRectF(7.5, 0, 5, 5)},
    {"negative_centre_truncates_toward_zero", {{"centerx", "-10"}, {"width", "5"}},
     QRect(-12, 0, 5, 5), QRectF(-12.5, 0, 5, 5)},
    {"only_right_unresolvable", {{"right", "30"}}, QRect(0, 0, 0, 0), QRectF(0, 0, 0, 0)},
    {"right_before_left_is_normalised", {{"right", "5"}, {"left", "15"}}, QRect(5, 0, 10, 5),
     QRectF(5, 0, 10, 5)},
    {"edges_win_over_width", {{"left", "1"}, {"right", "5"}, {"width", "100"}}, QRect(1, 0, 4, 5),
     QRectF(1, 0, 4, 5)},
    {"right_and_width", {{"right", "30"}, {"vemo:width", "10"}}, QRect(20, 0, 10, 5),
     QRectF(20, 0, 10, 5)},
    {"centre_and_left", {{"centerX", "10"}, {"x", "4"}}, QRect(4, 0, 12, 5), QRectF(4, 0, 12, 5)},
    {"centre_and_right", {{"centerX", "10"}, {"right", "13"}}, QRect(7, 0, 6, 5), QRectF(7, 0, 6, 5)},
    {"empty_left_passed_over_for_x", {{"left", ""}, {"x", "3"}, {"width", "2"}}, QRect(3, 0, 2, 5),
     QRectF(3, 0, 2, 5)},
    {"lleft_is_the_last_alternative", {{"lleft", "6"}, {"width", "2"}}, QRect(6, 0, 2, 5),
     QRectF(6, 0, 2, 5)},
    {"malformed_left_is_present_as_zero", {{"left", "abc"}, {"width", "5"}}, QRect(0, 0, 5, 5),
     QRectF(0, 0, 5, 5)},
    {"decimals_only_read_as_reals", {{"left", "1.5"}, {"width", "2,5"}}, QRect(0, 0, 0, 5),
     QRectF(1.5, 0, 2.5, 5)},
    {"overflowing_left_counts_as_absent", {{"left", "99999999999"}, {"width", "5"}}, QRect(0, 0, 0, 0),
     QRectF(99999999999.0, 0, 5, 5)},
    {"edges_too_far_apart_for_an_int", {{"left", "-2000000000"}, {"right", "2000000000"}},
     QRect(0, 0, 0, 0), QRectF(-2000000000.0, 0, 4000000000.0, 5)},
};

class RectReaderTest : public testing::TestWithParam<RectCase>
{
};

TEST_P(RectReaderTest, horizontalAxisResolution)
{
    const RectCase &row = GetParam();
    Attributes attributes = row.attributes;
    attributes.insert(attributes.end(), kVertical.begin(), kVertical.end());
    Dom dom;
    const QDomNamedNodeMap map = dom.element(attributes).attributes();
    EXPECT_EQ(KyXMLParser::readRect(map), row.rect);
    EXPECT_EQ(KyXMLParser::readRectF(map), row.rectF);
}

INSTANTIATE_TEST_SUITE_P(Geometry, RectReaderTest, testing::ValuesIn(kRectCases), nameOf<RectCase>);

TEST(RectReaderTest, verticalAxisUsesItsOwnNamesAndMustResolveToo)
{
    Dom dom;
    const QDomNamedNodeMap resolved =
        dom.element({{"x", "1"}, {"width", "2"}, {"centerY", "10"}, {"bottom", "14"}}).attributes();
    EXPECT_EQ(KyXMLParser::readRect(resolved), QRect(1, 6, 2, 8));
    EXPECT_EQ(KyXMLParser::readRectF(resolved), QRectF(1, 6, 2, 8));

    const QDomNamedNodeMap flipped =
        dom.element({{"x", "1"}, {"width", "2"}, {"y", "20"}, {"vemo:height", "-5"}}).attributes();
    EXPECT_EQ(KyXMLParser::readRect(flipped), QRect(1, 15, 2, 5));

    const QDomNamedNodeMap noVertical = dom.element({{"x", "1"}, {"width", "2"}, {"bottom", "3"}}).attributes();
    EXPECT_EQ(KyXMLParser::readRect(noVertical), QRect(0, 0, 0, 0));
    EXPECT_EQ(KyXMLParser::readRectF(noVertical), QRectF(0, 0, 0, 0));
}

TEST(GeometryTest, sizesPointsAndNamedRectangles)
{
    Dom dom;
    const QDomElement element = dom.element({{"width", "12"}, {"height", "abc"}, {"px", "2,5"}});
    EXPECT_EQ(KyXMLParser::readSize(element), QSize(12, 0));
    EXPECT_EQ(KyXMLParser::readSize(element.attributes()), QSize(12, 0));
    EXPECT_EQ(KyXMLParser::readSizeF(element), QSizeF(12, 0));
    EXPECT_EQ(KyXMLParser::readSizeF(element.attributes()), QSizeF(12, 0));

    const QDomElement reals = dom.element({{"width", " 1,5cm "}, {"height", ""}});
    EXPECT_EQ(KyXMLParser::readSizeF(reals), QSizeF(1.5, 0));
    EXPECT_EQ(KyXMLParser::readSize(reals), QSize(0, 0));
    EXPECT_EQ(KyXMLParser::readSize(dom.element({{"width", "4294967297"}, {"height", "3"}})), QSize(0, 3));

    EXPECT_EQ(KyXMLParser::readPointF(element.attributes(), QStringLiteral("px"), QStringLiteral("py"),
                                      7.0, 8.0),
              QPointF(2.5, 8.0));
    EXPECT_EQ(KyXMLParser::readRectF(element.attributes(), QStringLiteral("px"), QStringLiteral("py"),
                                     QStringLiteral("width"), QStringLiteral("pw")),
              QRectF(2.5, 1.0, 12.0, 1.0));
}

// ---------------------------------------------------------------- font

struct FontCase
{
    const char *name;
    Attributes attributes;
    bool bold;
    bool italic;
    const char *family; // null: the default family
    int pointSize;      // 0: the default font's size
};

const FontCase kFontCases[] = {
    {"nothing_given", {}, false, false, nullptr, 12},
    {"face_trimmed", {{"face", "  Liberation Serif "}}, false, false, "Liberation Serif", 12},
    {"bold_and_italic_words", {{"bold", "Yes"}, {"italic", "ON"}}, true, true, nullptr, 12},
    {"unknown_words_not_bold", {{"bold", "2"}, {"italic", "y"}}, false, false, nullptr, 12},
    {"size_wins_over_fontsize", {{"size", "20"}, {"fontsize", "14"}}, false, false, nullptr, 20},
    {"fontsize_alone", {{"fontsize", "14"}}, false, false, nullptr, 14},
    {"zero_size_keeps_default_size", {{"size", "0"}, {"fontsize", "14"}}, false, false, nullptr, 0},
    {"negative_size_keeps_default_size", {{"size", "-3"}}, false, false, nullptr, 0},
    {"malformed_size_reads_zero", {{"size", "12pt"}}, false, false, nullptr, 0},
    {"blank_size_falls_to_fontsize", {{"size", " "}, {"fontsize", "9"}}, false, false, nullptr, 9},
    {"overflowing_size_falls_to_fontsize", {{"size", "99999999999"}, {"fontsize", "9"}}, false, false,
     nullptr, 9},
};

class FontReaderTest : public testing::TestWithParam<FontCase>
{
};

TEST_P(FontReaderTest, startsFromDefaultFont)
{
    const FontCase &row = GetParam();
    const KyFontCreator *creator = KyFontCreator::instance();
    Dom dom;
    const QFont font = KyXMLParser::readFont(dom.element(row.attributes));
    EXPECT_EQ(font.bold(), row.bold);
    EXPECT_EQ(font.italic(), row.italic);
    EXPECT_EQ(font.family(), row.family ? QString::fromUtf8(row.family) : creator->defaultFontFamily());
    EXPECT_EQ(font.pointSize(), row.pointSize ? row.pointSize : creator->createDefaultFont().pointSize());
}

INSTANTIATE_TEST_SUITE_P(Font, FontReaderTest, testing::ValuesIn(kFontCases), nameOf<FontCase>);

TEST(FontReaderTest, defaultSizeDiffersFromTheReadersOwnDefault)
{
    // Otherwise the rows that keep the default font's size could not tell
    // it apart from the fallback of 12.
    EXPECT_NE(KyFontCreator::instance()->createDefaultFont().pointSize(), 12);
}

// ---------------------------------------------------------------- image

struct ImageCase
{
    const char *name;
    QImage::Format format; // Format_Invalid: a null image
};

const ImageCase kImageCases[] = {
    {"argb32", QImage::Format_ARGB32},
    {"last_format", QImage::Format_BGR888},
    {"rgb32", QImage::Format_RGB32},
    {"grayscale8", QImage::Format_Grayscale8},
    {"padded_format", QImage::Format_ARGB32},
    {"no_format", QImage::Format_Invalid},
    {"invalid_format", QImage::Format_Invalid},
    {"negative_format", QImage::Format_Invalid},
    {"format_past_last", QImage::Format_Invalid},
    {"format_far_past_last", QImage::Format_Invalid},
    {"format_overflowing_int", QImage::Format_Invalid},
    {"format_not_a_number", QImage::Format_Invalid},
    {"empty_text", QImage::Format_Invalid},
    {"not_base64_png", QImage::Format_Invalid},
};

class ImageReaderTest : public testing::TestWithParam<ImageCase>
{
protected:
    static void SetUpTestSuite()
    {
        QFile file(KyTest::dataFile(QStringLiteral("xml/parser/images.xml")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        ASSERT_TRUE(s_document.setContent(&file));
    }

    static QDomElement imageCase(const char *name)
    {
        QString wanted = QString::fromUtf8(name);
        wanted.replace(QLatin1Char('_'), QLatin1Char('-'));
        return KyXMLParser::findChildWithAttribute(s_document.documentElement(), QStringLiteral("case"),
                                                   wanted);
    }

    static QDomDocument s_document;
};

QDomDocument ImageReaderTest::s_document;

TEST_P(ImageReaderTest, convertsOnlyToFormatsQImageHas)
{
    const ImageCase &row = GetParam();
    const QDomElement element = imageCase(row.name);
    ASSERT_FALSE(element.isNull()) << "no fixture element for " << row.name;
    const QImage image = KyXMLParser::readImage(element);
    if (row.format == QImage::Format_Invalid) {
        EXPECT_TRUE(image.isNull()) << "format " << image.format();
        return;
    }
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), row.format);
    EXPECT_EQ(image.size(), QSize(2, 3));
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (image.hasAlphaChannel()) {
        EXPECT_EQ(argb.pixel(1, 2), qRgba(0, 0, 255, 128));
    }
    if (image.isGrayscale()) {
        EXPECT_EQ(qGray(argb.pixel(0, 0)), qGray(qRgb(255, 0, 0)));
    } else {
        EXPECT_EQ(qRed(argb.pixel(0, 0)), 255);
    }
}

INSTANTIATE_TEST_SUITE_P(Image, ImageReaderTest, testing::ValuesIn(kImageCases), nameOf<ImageCase>);

// ---------------------------------------------------------------- silence

TEST(LenientReadingTest, unreadableValuesLeaveNoMessage)
{
    Dom dom;
    const QDomElement element = dom.element({{"v", "#ff0000,1ff"},
                                             {"n", "99999999999999"},
                                             {"w", "no name of a colour"},
                                             {"format", "-5"},
                                             {"when", "tomorrow"}});
    const QDomElement image = dom.withOwnText("iVBORw0KGgo=");
    KyTest::MessageCapture capture;
    KyXMLParser::colorAttributeEx(element, v);
    KyXMLParser::colorAttribute(element, QStringLiteral("w"));
    KyXMLParser::readColor(QStringLiteral("#12345"));
    KyXMLParser::intAttribute(element, QStringLiteral("n"));
    KyXMLParser::intValue(element);
    KyXMLParser::readAngle(element, QStringLiteral("n"));
    KyXMLParser::readRect(element.attributes());
    KyXMLParser::dateTimeAttribute(element, QStringLiteral("when"), Qt::ISODate, QDateTime());
    KyXMLParser::dateTimeAttribute(element, QStringLiteral("when"));
    KyXMLParser::readImage(element);
    KyXMLParser::readImage(image);
    KyXMLKeywords::instance()->alignment(QStringLiteral("sideways,,"));
    EXPECT_TRUE(capture.all().isEmpty()) << qPrintable(capture.all().join(QLatin1Char('\n')));
}

// ---------------------------------------------------------------- alignment keywords

struct AlignmentCase
{
    const char *name;
    const char *text;
    int flags;
};

const AlignmentCase kAlignmentCases[] = {
    {"empty_is_left", "", Qt::AlignLeft},
    {"top_alone_has_no_horizontal_flag", "aligntop", Qt::AlignTop},
    {"any_case", "AlignRight", Qt::AlignRight},
    {"synonyms", "alignleading,ALIGNTRAILING", Qt::AlignLeft | Qt::AlignRight},
    {"parts_trimmed", " alignhcenter , alignbottom ", Qt::AlignHCenter | Qt::AlignBottom},
    {"centre_combination", "aligncenter", Qt::AlignCenter},
    {"vertical_mask_excludes_baseline", "alignvertical_mask",
     Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter},
    {"horizontal_mask", "alignhorizontal_mask", int(Qt::AlignHorizontal_Mask)},
    {"unknown_adds_left", "aligntop,sideways", Qt::AlignTop | Qt::AlignLeft},
    {"empty_part_adds_left", "alignright,", Qt::AlignRight | Qt::AlignLeft},
    {"qt_spelling_with_blank_unknown", "align top", Qt::AlignLeft},
    {"justify_absolute", "alignjustify,alignabsolute", Qt::AlignJustify | Qt::AlignAbsolute},
};

class AlignmentTest : public testing::TestWithParam<AlignmentCase>
{
};

TEST_P(AlignmentTest, keywordsToFlags)
{
    const AlignmentCase &row = GetParam();
    EXPECT_EQ(int(KyXMLKeywords::instance()->alignment(QString::fromUtf8(row.text))), row.flags);
}

INSTANTIATE_TEST_SUITE_P(Keywords, AlignmentTest, testing::ValuesIn(kAlignmentCases),
                         nameOf<AlignmentCase>);

TEST(AlignmentStringTest, writesOneKeywordPerFlagAndReadsBack)
{
    const KyXMLKeywords *keywords = KyXMLKeywords::instance();
    const Qt::Alignment cases[] = {
        Qt::AlignLeft | Qt::AlignTop,
        Qt::AlignRight | Qt::AlignBottom,
        Qt::AlignCenter,
        Qt::AlignJustify | Qt::AlignAbsolute | Qt::AlignVCenter,
        Qt::AlignHorizontal_Mask | Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter,
    };
    for (const Qt::Alignment flags : cases) {
        SCOPED_TRACE(int(flags));
        const QString written = keywords->alignmentString(flags);
        EXPECT_EQ(written, written.toUpper());
        EXPECT_EQ(written.split(QLatin1Char(',')).size(), qPopulationCount(quint32(flags)));
        EXPECT_EQ(keywords->alignment(written), flags);
    }
}

TEST(AlignmentStringTest, flagsWithoutKeywordAreDropped)
{
    const KyXMLKeywords *keywords = KyXMLKeywords::instance();
    EXPECT_EQ(keywords->alignmentString(Qt::AlignBaseline), QString());
    EXPECT_EQ(keywords->alignmentString(Qt::Alignment()), QString());
    EXPECT_EQ(keywords->alignment(keywords->alignmentString(Qt::Alignment())), Qt::AlignLeft);
    EXPECT_EQ(keywords->alignment(keywords->alignmentString(Qt::AlignBaseline | Qt::AlignRight)),
              Qt::AlignRight);
}

} // namespace
