#include "KyKeyValuePairList.h"

#include "KyAngle.h"
#include "KyTestSupport.h"

#include <QColor>
#include <QDebug>
#include <QDomDocument>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using Pairs = QList<KyKeyValuePair>;

Pairs pairsOf(const KyKeyValuePairList &list)
{
    return Pairs(list);
}

QString printable(const Pairs &pairs)
{
    QStringList parts;
    for (const KyKeyValuePair &pair : pairs)
        parts << (pair.isValid() ? QStringLiteral("[%1|%2]").arg(pair.key(), pair.value()) : QStringLiteral("<invalid>"));
    return parts.join(QLatin1Char(' '));
}

// Every text over the characters that need escaping, up to the given length.
QStringList allTextsOver(const QString &alphabet, int maxLength)
{
    QStringList texts{QString()};
    QStringList shorter{QString()};
    for (int length = 1; length <= maxLength; ++length) {
        QStringList longer;
        for (const QString &prefix : shorter) {
            for (const QChar c : alphabet)
                longer << prefix + c;
        }
        texts << longer;
        shorter = longer;
    }
    return texts;
}

TEST(KyKeyValuePairListTest, EscapedFormRoundTripsEveryCombinationOfSpecialCharacters)
{
    KyTest::MessageCapture messages;
    const QStringList texts = allTextsOver(QStringLiteral("a\\,=/"), 5);
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        KyKeyValuePairList list;
        list.setValue(text.isEmpty() ? QStringLiteral("k") : text, QStringLiteral("v"));
        list.setValue(QStringLiteral("k"), text);
        list.setValue(text + QLatin1Char('x'), text);
        const KyKeyValuePairList back = KyKeyValuePairList::deserialize(list.serializeCSV());
        ASSERT_EQ(pairsOf(back), pairsOf(list)) << printable(back).toStdString();
    }
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join('\n').toStdString();
}

TEST(KyKeyValuePairListTest, WritesTheEscapedFormInListOrder)
{
    KyKeyValuePairList list;
    list.setValue(QStringLiteral("a/b"), QStringLiteral("c=d,e\\"));
    list.setValue(QStringLiteral("n"), QString());
    list.setValue(QStringLiteral("a/b"), QStringLiteral("2"));
    EXPECT_EQ(list.serializeCSV(), QStringLiteral("a\\/b=c\\=d\\,e\\\\,n=,a\\/b=2"));
    EXPECT_EQ(KyKeyValuePairList().serializeCSV(), QString());

    QString debugText;
    QDebug(&debugText) << list;
    EXPECT_EQ(debugText.trimmed(), list.serializeCSV());
}

struct ReadCase
{
    const char *name;
    QString text;
    Pairs expected;
    int warnings;
};

void PrintTo(const ReadCase &c, std::ostream *out)
{
    *out << c.name;
}

class KyKeyValuePairListReadTest : public testing::TestWithParam<ReadCase>
{
};

TEST_P(KyKeyValuePairListReadTest, ReadsPairsAndMarksBrokenSegments)
{
    const ReadCase &c = GetParam();
    KyTest::MessageCapture messages;
    const KyKeyValuePairList list = KyKeyValuePairList::deserialize(c.text);
    EXPECT_EQ(printable(pairsOf(list)), printable(c.expected));
    EXPECT_EQ(pairsOf(list), c.expected);
    const QStringList warnings = messages.warnings();
    ASSERT_EQ(warnings.size(), c.warnings) << warnings.join('\n').toStdString();
    for (const QString &warning : warnings)
        EXPECT_TRUE(warning.startsWith(QStringLiteral("Error decoding "))) << warning.toStdString();
}

const KyKeyValuePair invalidPair;
const ReadCase readCases[] = {
    {"EmptyTextIsEmptyList", QString(), {}, 0},
    {"TwoPairs", QStringLiteral("a=1,b=2"), {{"a", "1"}, {"b", "2"}}, 0},
    {"OnlyTheFirstEqualsSignSplits", QStringLiteral("a=b=c\\=d"), {{"a", "b=c=d"}}, 0},
    {"EscapedEqualsSignStaysInKey", QStringLiteral("a\\=b=c"), {{"a=b", "c"}}, 0},
    {"EscapedCommaStaysInValue", QStringLiteral("a=x\\,y,b=z"), {{"a", "x,y"}, {"b", "z"}}, 0},
    {"EscapedBackslashBeforeSeparator", QStringLiteral("a=x\\\\,b=\\/"), {{"a", "x\\"}, {"b", "/"}}, 0},
    {"EmptyValue", QStringLiteral("a="), {{"a", ""}}, 0},
    {"TrailingCommaAddsInvalidPair", QStringLiteral("a=1,b=2,"), {{"a", "1"}, {"b", "2"}, invalidPair}, 1},
    {"TextWithoutEqualsSign", QStringLiteral("abc"), {invalidPair}, 1},
    {"BrokenSegmentInTheMiddle", QStringLiteral("a=1,junk,b=2"), {{"a", "1"}, invalidPair, {"b", "2"}}, 1},
    {"OnlyEscapedEqualsSign", QStringLiteral("a\\=b"), {invalidPair}, 1},
};

INSTANTIATE_TEST_SUITE_P(Texts, KyKeyValuePairListReadTest, testing::ValuesIn(readCases),
                         [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

TEST(KyKeyValuePairListTest, BrokenPairIsInvalidAndNull)
{
    KyTest::MessageCapture messages;
    const KyKeyValuePair pair = KyKeyValuePair::deserializeCSV(QStringLiteral("no separator"));
    EXPECT_FALSE(pair.isValid());
    EXPECT_TRUE(pair.key().isNull());
    EXPECT_TRUE(pair.value().isNull());
    EXPECT_EQ(messages.warnings(), QStringList{QStringLiteral("Error decoding no separator")});
}

TEST(KyKeyValuePairListTest, TypedGettersReadZeroForAbsentOrMalformedValues)
{
    const KyKeyValuePairList list = KyKeyValuePairList::deserialize(
        QStringLiteral("int=-42,uint=4000000000,real=2.5,word=abc,hex=0x10,comma=2\\,5,negative=-1,big=99999999999"));
    struct Case
    {
        const char *key;
        int intValue;
        uint uintValue;
        double realValue;
    };
    const Case cases[] = {
        {"int", -42, 0, -42.0},
        {"uint", 0, 4000000000u, 4000000000.0},
        {"real", 0, 0, 2.5},
        {"word", 0, 0, 0.0},
        {"hex", 0, 0, 0.0},
        {"comma", 0, 0, 0.0},
        {"negative", -1, 0, -1.0},
        {"big", 0, 0, 99999999999.0},
        {"absent", 0, 0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(list.intValue(key), c.intValue);
        EXPECT_EQ(list.uintValue(key), c.uintValue);
        EXPECT_DOUBLE_EQ(list.realValue(key), c.realValue);
    }
    EXPECT_TRUE(list.value(QStringLiteral("absent")).isNull());
}

TEST(KyKeyValuePairListTest, TypedSettersWriteTheirTextForms)
{
    KyKeyValuePairList list;
    list.setValue(QStringLiteral("string"), QStringLiteral(" keeps spaces "));
    list.setValue(QStringLiteral("literal"), "text");
    list.setValue(QStringLiteral("int"), -7);
    list.setValue(QStringLiteral("uint"), 4000000000u);
    list.setValue(QStringLiteral("pi"), 3.14159265358979);
    list.setValue(QStringLiteral("small"), 0.0000001);
    list.setValue(QStringLiteral("large"), 123456789.0);
    list.setValue(QStringLiteral("angle"), KyAngle(-90));
    list.setValue(QStringLiteral("color"), QColor(0x12, 0x34, 0x56, 0x80));

    const QList<QPair<const char *, const char *>> expected = {
        {"string", " keeps spaces "}, {"literal", "text"}, {"int", "-7"},
        {"uint", "4000000000"},       {"pi", "3.14159"},   {"small", "1e-07"},
        {"large", "1.23457e+08"},     {"angle", "270"},    {"color", "2148676694"},
    };
    ASSERT_EQ(list.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected.at(i).first);
        EXPECT_EQ(list.at(i).key(), QString::fromLatin1(expected.at(i).first));
        EXPECT_EQ(list.at(i).value(), QString::fromLatin1(expected.at(i).second));
    }
}

TEST(KyKeyValuePairListTest, ColourComesBackOpaque)
{
    KyKeyValuePairList list;
    list.setValue(QStringLiteral("c"), QColor(10, 200, 30, 128));
    const QColor color = list.colorValue(QStringLiteral("c"));
    EXPECT_EQ(color, QColor(10, 200, 30, 255));
    EXPECT_EQ(list.colorValue(QStringLiteral("absent")), QColor(0, 0, 0, 255));
}

TEST(KyKeyValuePairListTest, AngleIsNormalised)
{
    const struct
    {
        const char *stored;
        int degrees;
    } cases[] = {{"-90", 270}, {"720", 0}, {"450", 90}, {"-360", 0}, {"359", 359}, {"x", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        KyKeyValuePairList list;
        list.setValue(QStringLiteral("a"), QString::fromLatin1(c.stored));
        EXPECT_EQ(list.angleValue(QStringLiteral("a")).degrees(), c.degrees);
    }
}

TEST(KyKeyValuePairListTest, SetValueAppendsSoTheFirstIsReadAndTheLastIsWritten)
{
    KyKeyValuePairList list;
    list.setValue(QStringLiteral("a"), 1);
    list.setValue(QStringLiteral("a"), 2);
    EXPECT_EQ(list.size(), 2);
    EXPECT_EQ(list.intValue(QStringLiteral("a")), 1);

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("effect"));
    list.toXml(element);
    EXPECT_EQ(element.attributes().count(), 1);
    EXPECT_EQ(element.attribute(QStringLiteral("a")), QStringLiteral("2"));
}

TEST(KyKeyValuePairListTest, ElementAttributesRoundTrip)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral("<effect radius=\"2.5\" name=\"a,b=c/d\" level=\"-3\"/>")));
    KyKeyValuePairList list = KyKeyValuePairList::fromXML(document.documentElement());
    EXPECT_EQ(list.size(), 3);
    EXPECT_DOUBLE_EQ(list.realValue(QStringLiteral("radius")), 2.5);
    EXPECT_EQ(list.value(QStringLiteral("name")), QStringLiteral("a,b=c/d"));
    EXPECT_EQ(list.intValue(QStringLiteral("level")), -3);

    // Through the escaped text and back onto a fresh element.
    const KyKeyValuePairList copied = KyKeyValuePairList::deserialize(list.serializeCSV());
    QDomElement target = document.createElement(QStringLiteral("copy"));
    copied.toXml(target);
    EXPECT_EQ(KyKeyValuePairList::fromXML(target).serializeCSV(), KyKeyValuePairList::fromXML(document.documentElement()).serializeCSV());
}

TEST(KyKeyValuePairListTest, SortOrdersByKeyThenValueInCodeUnitOrder)
{
    KyKeyValuePairList list = KyKeyValuePairList::deserialize(QStringLiteral("b=1,a=2,a=10,B=9,a=1"));
    list.sort();
    EXPECT_EQ(list.serializeCSV(), QStringLiteral("B=9,a=1,a=10,a=2,b=1"));
}

TEST(KyKeyValuePairListTest, PairsOfOneKeyCollideInHashButStayDistinct)
{
    const KyKeyValuePair first(QStringLiteral("k"), QStringLiteral("1"));
    const KyKeyValuePair second(QStringLiteral("k"), QStringLiteral("2"));
    EXPECT_EQ(qHash(first), qHash(second));
    EXPECT_NE(first, second);
    EXPECT_TRUE(first < second);
    EXPECT_FALSE(second < first);

    const QSet<KyKeyValuePair> set{first, second, first};
    EXPECT_EQ(set.size(), 2);
    EXPECT_TRUE(set.contains(KyKeyValuePair(QStringLiteral("k"), QStringLiteral("2"))));
    EXPECT_FALSE(set.contains(KyKeyValuePair(QStringLiteral("k"), QStringLiteral("3"))));
}

TEST(KyKeyValuePairListTest, ValidityNeedsANonEmptyKey)
{
    EXPECT_FALSE(KyKeyValuePair().isValid());
    EXPECT_FALSE(KyKeyValuePair(QString(), QStringLiteral("v")).isValid());
    EXPECT_TRUE(KyKeyValuePair(QStringLiteral("k"), QString()).isValid());
}

// Many bad segments: one line with the count, and never more of a segment
// than a short prefix.
TEST(KyKeyValuePairListTest, BrokenSegmentsGiveOneShortLine)
{
    const struct
    {
        const char *name;
        QString text;
        int invalid;
        QString warning;
    } cases[] = {
        {"manySegments", QStringLiteral("junk,").repeated(300000) + QStringLiteral("a=1"), 300000,
         QStringLiteral("Error decoding junk (300000 times in this read)")},
        {"oneLongSegment", QStringLiteral("x").repeated(100000), 1,
         QStringLiteral("Error decoding %1... (100000 characters)").arg(QStringLiteral("x").repeated(40))},
        {"differentSegmentsOneKind", QStringLiteral("first,second,a=1,third"), 3,
         QStringLiteral("Error decoding first (3 times in this read)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        KyTest::MessageCapture messages;
        const KyKeyValuePairList list = KyKeyValuePairList::deserialize(c.text);
        EXPECT_EQ(list.count(KyKeyValuePair()), c.invalid);
        EXPECT_EQ(messages.warnings(), QStringList{c.warning});
    }
}

// A pair without a name cannot be an attribute: written, the document
// would no longer parse.
TEST(KyKeyValuePairListTest, PairsWithoutANameStayOutOfTheXmlFormOnly)
{
    const struct
    {
        const char *name;
        QString text;
        QStringList attributes;
        QString warning;
    } cases[] = {
        {"emptyName", QStringLiteral("a=1,=lost,b=2"), {"a", "b"},
         QStringLiteral("KyKeyValuePairList: pair without a name left out of the XML form: =lost")},
        {"blankNames", QStringLiteral(" =x,a=1,\t =y"), {"a"},
         QStringLiteral("KyKeyValuePairList: pair without a name left out of the XML form:  =x (2 times in this read)")},
        {"invalidPairFromABrokenSegment", QStringLiteral("a=1,junk"), {"a"},
         QStringLiteral("KyKeyValuePairList: pair without a name left out of the XML form: =")},
        {"allNamed", QStringLiteral("a=1,b=2"), {"a", "b"}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        KyKeyValuePairList list;
        {
            KyTest::MessageCapture ignored;
            list = KyKeyValuePairList::deserialize(c.text);
        }
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("effect"));
        document.appendChild(element);
        KyTest::MessageCapture messages;
        list.toXml(element);
        EXPECT_EQ(messages.warnings(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});

        QDomDocument reread;
        ASSERT_TRUE(reread.setContent(document.toString())) << document.toString().toStdString();
        QStringList names;
        for (const KyKeyValuePair &pair : KyKeyValuePairList::fromXML(reread.documentElement()))
            names << pair.key();
        names.sort();
        EXPECT_EQ(names, c.attributes);
        // The text form keeps every pair.
        EXPECT_EQ(KyKeyValuePairList::deserialize(list.serializeCSV()), list);
    }
}

// Attributes come in the order Qt's table keeps them, as reading them one by
// one by index gives, whatever their names and values hold.
TEST(KyKeyValuePairListTest, AttributesAreReadInTheDomsOrderWithTheirValues)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QStringLiteral(
        "<r xmlns:p='urn:p'><e p:ns='in a namespace' quote='say &quot;x&quot; = y' lt='&lt;&gt;&amp;' "
        "nl='one&#10;two&#9;three' empty='' umlaut='\u00fc\u00df\u20ac' xmlns:q='urn:q' q:x='1' "
        "spaces='  a  b  ' eq='a=b' apos=\"it's\"/></r>"), true));
    QDomElement element = document.documentElement().firstChildElement();
    element.setAttributeNS(QStringLiteral("urn:added"), QStringLiteral("added:one"), QStringLiteral("v"));
    for (int i = 0; i < 200; ++i)
        element.setAttribute(QStringLiteral("k%1").arg(i), QStringLiteral("\"%1\"<&>").arg(i));

    const QDomNamedNodeMap attributes = element.attributes();
    Pairs byIndex;
    for (int i = 0; i < attributes.count(); ++i)
        byIndex << KyKeyValuePair(attributes.item(i).toAttr().name(), attributes.item(i).toAttr().value());
    const KyKeyValuePairList read = KyKeyValuePairList::fromXML(element);
    EXPECT_EQ(printable(pairsOf(read)), printable(byIndex));
    EXPECT_EQ(read.value(QStringLiteral("quote")), QStringLiteral("say \"x\" = y"));
    EXPECT_EQ(read.value(QStringLiteral("nl")), QStringLiteral("one\ntwo\tthree"));
}

// Reading by index took minutes for this many; read in one pass it takes
// well under a second.
TEST(KyKeyValuePairListTest, FiftyThousandAttributesAreReadInOnePass)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("e"));
    for (int i = 0; i < 50000; ++i)
        element.setAttribute(QStringLiteral("a%1").arg(i), i * 7);
    const KyKeyValuePairList list = KyKeyValuePairList::fromXML(element);
    ASSERT_EQ(list.size(), 50000);
    QSet<QString> names;
    for (const KyKeyValuePair &pair : list) {
        names.insert(pair.key());
        ASSERT_EQ(pair.value().toInt() , pair.key().mid(1).toInt() * 7) << pair.key().toStdString();
    }
    EXPECT_EQ(names.size(), 50000);
}

} // namespace
