#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include "KyTestSupport.h"

#include <QDomImplementation>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDomDocument valueFormsDocument()
{
    QDomDocument document;
    KyXMLBuilder::buildUTF8ProcessingInstructions(document);
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("values"));

    QDomElement flags = KyXMLBuilder::buildDomElement(root, QStringLiteral("flags"));
    KyXMLBuilder::addAttribute(flags, QStringLiteral("on"), true);
    KyXMLBuilder::addAttribute(flags, QStringLiteral("off"), false);
    KyXMLBuilder::addAttribute(flags, QStringLiteral("label"), "plain literal");

    QDomElement numbers = KyXMLBuilder::buildDomElement(root, QStringLiteral("numbers"));
    KyXMLBuilder::addAttribute(numbers, QStringLiteral("negative"), -42);
    KyXMLBuilder::addAttribute(numbers, QStringLiteral("largest"), 2147483647);
    KyXMLBuilder::addAttribute(numbers, QStringLiteral("replaced"), 1);
    KyXMLBuilder::addAttribute(numbers, QStringLiteral("replaced"), QStringLiteral("two"));

    QDomElement distances = KyXMLBuilder::buildDomElement(root, QStringLiteral("distances"));
    KyXMLBuilder::addAttribute(distances, QStringLiteral("a4width"), KyDistance(2100),
                               KyDistanceUnit(KyDistanceUnitMillimetre));
    KyXMLBuilder::addAttribute(distances, QStringLiteral("a4height"), KyDistance(2970),
                               KyDistanceUnit(KyDistanceUnitCentimetre));
    KyXMLBuilder::addAttribute(distances, QStringLiteral("huge"), KyDistance(1e7),
                               KyDistanceUnit(KyDistanceUnitMillimetre));
    KyXMLBuilder::addAttribute(distances, QStringLiteral("third"), KyDistance(100.0 / 3.0),
                               KyDistanceUnit(KyDistanceUnitMillimetre));
    KyXMLBuilder::addAttribute(distances, QStringLiteral("inch"),
                               KyDistance(1.0, KyDistanceUnit(KyDistanceUnitInch)),
                               KyDistanceUnit(KyDistanceUnitBase));

    const QColor teal(0x12, 0xab, 0xcd);
    QDomElement colors = KyXMLBuilder::buildDomElement(root, QStringLiteral("colors"));
    KyXMLBuilder::addAttribute(colors, QStringLiteral("opaque"), teal);
    KyXMLBuilder::addAttribute(colors, QStringLiteral("half"), QColor(0x12, 0xab, 0xcd, 128));
    KyXMLBuilder::addColorAttributeEx(colors, QStringLiteral("exOpaque"), teal);
    KyXMLBuilder::addColorAttributeEx(colors, QStringLiteral("exHalf"), QColor(0x12, 0xab, 0xcd, 128));
    KyXMLBuilder::addColorAttributeEx(colors, QStringLiteral("exFive"), QColor(0x12, 0xab, 0xcd, 5));
    KyXMLBuilder::addColorAttributeEx(colors, QStringLiteral("exClear"), QColor(0x12, 0xab, 0xcd, 0));

    QDomElement font = KyXMLBuilder::buildDomElement(root, QStringLiteral("font"));
    KyXMLBuilder::addAttribute(font, QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold, true));

    QDomElement rect = KyXMLBuilder::buildDomElement(root, QStringLiteral("rect"));
    KyXMLBuilder::addRect(rect, QRectF(10.5, 20.0, -5.0, -8.0));

    QDomElement rotation = KyXMLBuilder::buildDomElement(root, QStringLiteral("rotation"));
    KyXMLBuilder::addRotation(rotation, KyAngle(-90), QStringLiteral("angle"));
    return document;
}

QDomDocument elementsDocument()
{
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("elements"));
    KyXMLBuilder::buildDomElement(root, QStringLiteral("empty"));
    KyXMLBuilder::buildDomElement(root, QStringLiteral("emptyText"), QString());
    KyXMLBuilder::buildDomElement(root, QStringLiteral("text"), QStringLiteral("Fotobuch"));
    KyXMLBuilder::buildDomElement(root, QStringLiteral("number"), -7);
    KyXMLBuilder::buildDomElement(root, QStringLiteral("named"), QStringLiteral("id"), "cover");
    KyXMLBuilder::buildDomElement(root, QStringLiteral("flag"), QStringLiteral("visible"), true);
    KyXMLBuilder::buildDomElementCData(root, QStringLiteral("script"), QStringLiteral("if (a < b && c) {}"));
    KyXMLBuilder::buildDomElement(root, QStringLiteral("nullImage"), QImage());
    QDomElement parent = KyXMLBuilder::buildDomElement(root, QStringLiteral("parent"));
    QDomElement child = KyXMLBuilder::buildDomElement(parent, QStringLiteral("child"), QStringLiteral("id"), "1");
    KyXMLBuilder::buildDomElement(child, QStringLiteral("grandchild"), 3);
    root.appendChild(document.createComment(QStringLiteral(" between ")));
    KyXMLBuilder::buildDomElement(root, QStringLiteral("escaped"), QStringLiteral("<tag> & \"quoted\" ]]>"));
    KyXMLBuilder::buildDomElement(root, QStringLiteral("attributeEscaped"), QStringLiteral("value"),
                                  QStringLiteral("line1\nline2\t\"q\" <&>"));
    KyXMLBuilder::buildDomElement(root, QStringLiteral("unicode"), QStringLiteral("Grüße €"));
    return document;
}

QDomDocument attributeOrderDocument()
{
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("order"));
    // Inserted out of order: only sorting by UTF-16 code units gives A, B,
    // Z, _u, a, b, z2, é every time.
    for (const char *name : {"b", "A", "\u00e9", "a", "_u", "Z", "z2", "B"})
        KyXMLBuilder::addAttribute(root, QString::fromUtf8(name), QString::fromUtf8(name).toUpper());
    QDomElement child = KyXMLBuilder::buildDomElement(root, QStringLiteral("child"));
    for (const char *name : {"width", "left", "top", "height"})
        KyXMLBuilder::addAttribute(child, QString::fromLatin1(name), 1);
    return document;
}

// Only the document element and what follows it is written; nodes before it
// and processing instructions or entity references inside it are not.
QDomDocument documentFrameDocument()
{
    QDomDocument document(QDomImplementation().createDocumentType(QStringLiteral("frame"), QString(), QString()));
    KyXMLBuilder::buildUTF8ProcessingInstructions(document);
    document.appendChild(document.createComment(QStringLiteral(" before the root ")));
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("frame"));
    root.appendChild(document.createProcessingInstruction(QStringLiteral("render"), QStringLiteral("fast")));
    root.appendChild(document.createEntityReference(QStringLiteral("nbsp")));
    KyXMLBuilder::buildDomElement(root, QStringLiteral("kept"));
    document.appendChild(document.createComment(QStringLiteral(" after the root ")));
    return document;
}

QDomDocument nestedDocument()
{
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("book"));
    QDomElement page = KyXMLBuilder::buildDomElement(root, QStringLiteral("page"), QStringLiteral("number"), "1");
    QDomElement area = KyXMLBuilder::buildDomElement(page, QStringLiteral("area"));
    KyXMLBuilder::buildDomElement(area, QStringLiteral("text"), QStringLiteral("Sommer"));
    return document;
}

struct GoldenCase
{
    const char *name;
    const char *goldenFile;
    int indentation;
    std::function<QDomDocument()> build;
};

const GoldenCase kGoldenCases[] = {
    {"valueForms", "values.xml", 4, valueFormsDocument},
    {"elementBuilders", "elements.xml", 4, elementsDocument},
    {"attributesSortedByName", "attribute-order.xml", 4, attributeOrderDocument},
    {"onlyRootAndFollowingSiblings", "frame.xml", 4, documentFrameDocument},
    {"twoSpaceIndentation", "nested-indent2.xml", 2, nestedDocument},
    {"negativeIndentationMeansTabs", "nested-tabs.xml", -1, nestedDocument},
};

void PrintTo(const GoldenCase &row, std::ostream *out)
{
    *out << row.name;
}

class KyXMLBuilderGolden : public ::testing::TestWithParam<GoldenCase>
{
};

TEST_P(KyXMLBuilderGolden, WritesTheCanonicalBytes)
{
    const GoldenCase &row = GetParam();
    const QByteArray expected = readBytes(KyTest::dataFile(QStringLiteral("xml/builder/") + QLatin1String(row.goldenFile)));
    ASSERT_FALSE(expected.isEmpty()) << row.goldenFile;

    EXPECT_EQ(KyXMLBuilder::toString(row.build(), row.indentation).toUtf8().toStdString(),
              expected.toStdString());

    if (row.indentation == 4) {
        // Saved files use the same form; two saves of two builds of the same
        // document must give the same bytes, whatever the attribute hash order.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const QString &name : {QStringLiteral("first.xml"), QStringLiteral("second.xml")}) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(KyXMLBuilder::saveUTF8(row.build(), QFileInfo(dir.filePath(name)), nullptr));
            EXPECT_EQ(readBytes(dir.filePath(name)).toStdString(), expected.toStdString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, KyXMLBuilderGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase> &info) { return info.param.name; });

// What the builder writes, the parser reads back as the same value.
struct ReadBackCase
{
    const char *name;
    std::function<void(QDomElement &)> write;
    std::function<void(const QDomElement &)> expectReadBack;
};

const ReadBackCase kReadBackCases[] = {
    {"boolTrue", [](QDomElement &e) { KyXMLBuilder::addAttribute(e, QStringLiteral("v"), true); },
     [](const QDomElement &e) { EXPECT_TRUE(KyXMLParser::boolAttribute(e, QStringLiteral("v"), false)); }},
    {"boolFalse", [](QDomElement &e) { KyXMLBuilder::addAttribute(e, QStringLiteral("v"), false); },
     [](const QDomElement &e) { EXPECT_FALSE(KyXMLParser::boolAttribute(e, QStringLiteral("v"), true)); }},
    {"negativeInt", [](QDomElement &e) { KyXMLBuilder::addAttribute(e, QStringLiteral("v"), -2147483647 - 1); },
     [](const QDomElement &e) { EXPECT_EQ(KyXMLParser::intAttribute(e, QStringLiteral("v"), 5), -2147483647 - 1); }},
    {"translucentColor",
     [](QDomElement &e) { KyXMLBuilder::addAttribute(e, QStringLiteral("v"), QColor(1, 2, 3, 4)); },
     [](const QDomElement &e) { EXPECT_EQ(KyXMLParser::colorAttribute(e, QStringLiteral("v")), QColor(1, 2, 3, 4)); }},
    {"opaqueColor", [](QDomElement &e) { KyXMLBuilder::addAttribute(e, QStringLiteral("v"), QColor(250, 0, 17)); },
     [](const QDomElement &e) { EXPECT_EQ(KyXMLParser::colorAttribute(e, QStringLiteral("v")), QColor(250, 0, 17)); }},
    {"extendedColorAlpha5",
     [](QDomElement &e) { KyXMLBuilder::addColorAttributeEx(e, QStringLiteral("v"), QColor(9, 8, 7, 5)); },
     [](const QDomElement &e) { EXPECT_EQ(KyXMLParser::colorAttributeEx(e, QStringLiteral("v")), QColor(9, 8, 7, 5)); }},
    {"extendedColorOpaque",
     [](QDomElement &e) { KyXMLBuilder::addColorAttributeEx(e, QStringLiteral("v"), QColor(9, 8, 7)); },
     [](const QDomElement &e) { EXPECT_EQ(KyXMLParser::colorAttributeEx(e, QStringLiteral("v")), QColor(9, 8, 7)); }},
    {"distance",
     [](QDomElement &e) {
         KyXMLBuilder::addAttribute(e, QStringLiteral("v"), KyDistance(2970), KyDistanceUnit(KyDistanceUnitCentimetre));
     },
     [](const QDomElement &e) {
         const KyDistance read = KyXMLParser::readDistance(e, QStringLiteral("v"), 0.0,
                                                           KyDistanceUnit(KyDistanceUnitCentimetre));
         EXPECT_EQ(read.toBaseUnits(), 2970);
     }},
    {"rectangle",
     [](QDomElement &e) { KyXMLBuilder::addRect(e, QRectF(10.5, 20.0, -5.0, -8.0)); },
     [](const QDomElement &e) { EXPECT_EQ(KyXMLParser::readRectF(e.attributes()), QRectF(5.5, 12.0, 5.0, 8.0)); }},
    {"rotation", [](QDomElement &e) { KyXMLBuilder::addRotation(e, KyAngle(450), QStringLiteral("v")); },
     [](const QDomElement &e) { EXPECT_EQ(KyXMLParser::readAngle(e, QStringLiteral("v")), KyAngle(90)); }},
    {"font",
     [](QDomElement &e) { KyXMLBuilder::addAttribute(e, QFont(QStringLiteral("DejaVu Serif"), 17, QFont::Normal, true)); },
     [](const QDomElement &e) {
         const QFont font = KyXMLParser::readFont(e);
         EXPECT_EQ(font.family(), QStringLiteral("DejaVu Serif"));
         EXPECT_EQ(font.pointSize(), 17);
         EXPECT_FALSE(font.bold());
         EXPECT_TRUE(font.italic());
     }},
};

void PrintTo(const ReadBackCase &row, std::ostream *out)
{
    *out << row.name;
}

class KyXMLBuilderReadBack : public ::testing::TestWithParam<ReadBackCase>
{
};

TEST_P(KyXMLBuilderReadBack, ParserReadsTheWrittenValue)
{
    const ReadBackCase &row = GetParam();
    QDomDocument written;
    QDomElement element = KyXMLBuilder::buildRootElement(written, QStringLiteral("value"));
    row.write(element);
    // Through the text form, as a file would carry it.
    QDomDocument read;
    ASSERT_TRUE(read.setContent(KyXMLBuilder::toString(written, 4)));
    row.expectReadBack(read.documentElement());
}

INSTANTIATE_TEST_SUITE_P(Values, KyXMLBuilderReadBack, ::testing::ValuesIn(kReadBackCases),
                         [](const ::testing::TestParamInfo<ReadBackCase> &info) { return info.param.name; });

QImage patternImage(QImage::Format format)
{
    QImage image(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(40 * x, 80 * y, 200 - 30 * x, 255 - 60 * y));
    }
    return image.convertToFormat(format);
}

class KyXMLBuilderImage : public ::testing::TestWithParam<QImage::Format>
{
};

TEST_P(KyXMLBuilderImage, StoresPngTextAndPixelFormat)
{
    const QImage image = patternImage(GetParam());
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("root"));
    const QDomElement element = KyXMLBuilder::buildDomElement(root, QStringLiteral("image"), image);

    EXPECT_EQ(element.attribute(QStringLiteral("format")), QString::number(int(GetParam())));
    const QImage decoded = QImage::fromData(QByteArray::fromBase64(element.text().toLatin1()), "PNG");
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.convertToFormat(GetParam()), image);
    EXPECT_EQ(KyXMLParser::readImage(element), image);
}

INSTANTIATE_TEST_SUITE_P(Formats, KyXMLBuilderImage,
                         ::testing::Values(QImage::Format_ARGB32, QImage::Format_RGB32,
                                           QImage::Format_RGB888, QImage::Format_Grayscale8),
                         [](const ::testing::TestParamInfo<QImage::Format> &info) {
                             return "format" + std::to_string(int(info.param));
                         });

struct SaveLeftCase
{
    const char *name;
    const char *text;
    int maxLength;
    const char *expected;
};

// Costs: " 7, & 5, < 4, > 4 only after "]]", anything else 1.
const SaveLeftCase kSaveLeftCases[] = {
    {"tenPlainCharactersFitTen", "abcdefghij", 10, "abcdefghij"},
    {"eleventhPlainCharacterCut", "abcdefghijk", 10, "abcdefghij"},
    {"ampersandPassingTheMaximumCut", "abcdefgh&x", 10, "abcdefgh"},
    {"ampersandReachingTheMaximumKept", "abcde&x", 10, "abcde&"},
    {"quoteCostsSeven", "ab\"", 8, "ab"},
    {"quoteFitsAtNine", "ab\"", 9, "ab\""},
    {"lessThanCostsFour", "a<", 4, "a"},
    {"greaterThanAfterTwoBracketsCostsFour", "]]>", 5, "]]"},
    {"greaterThanAfterTwoBracketsFitsAtSix", "]]>", 6, "]]>"},
    {"plainGreaterThanCostsOne", "a]>", 3, "a]>"},
    {"zeroKeepsNothing", "abc", 0, ""},
    {"negativeKeepsNothing", "abc", -1, ""},
    {"emptyText", "", 3, ""},
};

void PrintTo(const SaveLeftCase &row, std::ostream *out)
{
    *out << row.name;
}

class KyXMLBuilderSaveLeft : public ::testing::TestWithParam<SaveLeftCase>
{
};

TEST_P(KyXMLBuilderSaveLeft, KeepsTheLongestPrefixWithinTheEscapedLength)
{
    const SaveLeftCase &row = GetParam();
    EXPECT_EQ(KyXMLBuilder::saveLeft(QString::fromUtf8(row.text), row.maxLength), QString::fromUtf8(row.expected));
}

INSTANTIATE_TEST_SUITE_P(Prefixes, KyXMLBuilderSaveLeft, ::testing::ValuesIn(kSaveLeftCases),
                         [](const ::testing::TestParamInfo<SaveLeftCase> &info) { return info.param.name; });

} // namespace
