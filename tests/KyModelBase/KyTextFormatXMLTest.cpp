#include "KyFontCreator.h"
#include "KyTestSupport.h"
#include "KyTextFormat.h"
#include "KyTextFormatImpl.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QFontDatabase>
#include <QMap>

#include <functional>

#include <gtest/gtest.h>

namespace {

QDomDocument loadFixture(const QString &name)
{
    return KyTest::loadXml(QStringLiteral("text/textformat/") + name);
}

QDomElement caseElement(const QDomDocument &document, const QString &name)
{
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("case")) == name)
            return e;
    }
    ADD_FAILURE() << "no case " << name.toStdString();
    return QDomElement();
}

QMap<QString, QString> attributesOf(const QDomElement &element)
{
    QMap<QString, QString> result;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i)
        result.insert(attributes.item(i).nodeName(), attributes.item(i).nodeValue());
    return result;
}

QDomElement written(QDomDocument &document, const KyTextFormat &format)
{
    QDomElement root = document.createElement(QStringLiteral("area"));
    document.appendChild(root);
    format.buildXML(root, QStringLiteral("textFormat"));
    return root.firstChildElement(QStringLiteral("textFormat"));
}

// The repair is internal to reading; a subclass reaches it.
struct Repair : KyTextFormatImpl
{
    using KyTextFormatImpl::fixFontLengtheningError;
};

TEST(KyTextFormatXMLTest, CurrentFormReadsEveryAttribute)
{
    const QDomDocument document = loadFixture(QStringLiteral("current.xml"));
    const KyTextFormat format(document.documentElement(), QStringLiteral("textFormat"));
    EXPECT_TRUE(format.isValid());
    EXPECT_EQ(format.font().family(), QStringLiteral("Fixture Sans"));
    EXPECT_EQ(format.font().pointSize(), 12);
    EXPECT_TRUE(format.font().bold());
    EXPECT_TRUE(format.font().italic());
    EXPECT_TRUE(format.font().underline());
    EXPECT_EQ(format.fgColor(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(format.bgColor(), QColor(0xc8, 0x64, 0x32, 0x80));
    EXPECT_EQ(format.lineHeight(), 120);
    EXPECT_TRUE(format.hyphenationEnabled());
    EXPECT_EQ(format.letterSpacing(), KyDistance(4));
    EXPECT_DOUBLE_EQ(format.font().letterSpacing(), KyTextFormat::toBrokenQtPoints(KyDistance(4)));
    EXPECT_EQ(format.alignment(), Qt::AlignHCenter | Qt::AlignBottom);
    EXPECT_EQ(format.indentMargin(), KyDistance(12.5));
    EXPECT_EQ(format.verticalIndentMargin(), KyDistance(30));
    EXPECT_EQ(format.outlineConfig(), KyOutlineConfig(QColor(Qt::red), KyDistance(7)));
    EXPECT_EQ(format.alternativFonts(), (QStringList {QStringLiteral("Alt One"), QStringLiteral("Alt Two")}));
    EXPECT_TRUE(format.fontFamilyDefined());
    EXPECT_TRUE(format.fontSizeDefined());
}

TEST(KyTextFormatXMLTest, OlderNamesAndAMissingFamilyFallBack)
{
    const QDomDocument document = loadFixture(QStringLiteral("older.xml"));
    const KyTextFormat format(document.documentElement(), QStringLiteral("textFormat"));
    EXPECT_TRUE(format.isValid());
    EXPECT_EQ(format.font().family(), KyFontCreator::instance()->defaultFontFamily());
    EXPECT_EQ(format.font().pointSize(), 16);
    // Missing flags of the older form mean true, as stored files expect.
    EXPECT_FALSE(format.font().bold());
    EXPECT_TRUE(format.font().italic());
    EXPECT_TRUE(format.font().underline());
    EXPECT_EQ(format.fgColor(), QColor(Qt::blue));
    EXPECT_EQ(format.bgColor(), QColor(Qt::red)) << "decimal ARGB";
    EXPECT_EQ(format.alignment(), Qt::AlignRight);
    EXPECT_EQ(format.indentMargin(), KyDistance(9));
    EXPECT_EQ(format.verticalIndentMargin(), KyDistance(50));
    EXPECT_EQ(format.lineHeight(), 100);
    EXPECT_TRUE(format.letterSpacing().isNull());
    EXPECT_EQ(format.outlineConfig(), KyOutlineConfig(QColor(Qt::green), KyDistance(3)));
}

TEST(KyTextFormatXMLTest, OlderFormKeepsAnInstalledFamilyAndDefaultsMissingFlagsToTrue)
{
    const QStringList installed = QFontDatabase().families();
    ASSERT_FALSE(installed.isEmpty());
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("textFormat"));
    element.setAttribute(QStringLiteral("fontFamily"), installed.first());
    document.appendChild(element);
    const KyTextFormat format(element, QString());
    EXPECT_EQ(format.font().family(), installed.first());
    EXPECT_EQ(format.font().pointSize(), KyFontCreator::instance()->createDefaultFont().pointSize());
    EXPECT_TRUE(format.font().bold());
    EXPECT_TRUE(format.font().italic());
    EXPECT_TRUE(format.font().underline());
}

TEST(KyTextFormatXMLTest, MalformedValuesReadAsTheirDefaults)
{
    const QDomDocument document = loadFixture(QStringLiteral("malformed.xml"));
    const QFont defaultFont = KyFontCreator::instance()->createDefaultFont();
    const struct
    {
        const char *name;
        std::function<void(const KyTextFormat &)> check;
    } cases[] = {
        {"zero line height", [](const KyTextFormat &f) { EXPECT_EQ(f.lineHeight(), 100); }},
        {"line height no number", [](const KyTextFormat &f) { EXPECT_EQ(f.lineHeight(), 100); }},
        {"letter spacing no number", [](const KyTextFormat &f) { EXPECT_TRUE(f.letterSpacing().isNull()); }},
        {"alignment as number", [](const KyTextFormat &f) { EXPECT_EQ(f.alignment(), Qt::AlignHCenter | Qt::AlignTop); }},
        {"alignment unknown word", [](const KyTextFormat &f) { EXPECT_EQ(f.alignment(), Qt::AlignLeft); }},
        {"outline switched off", [](const KyTextFormat &f) { EXPECT_EQ(f.outlineConfig(), KyOutlineConfig()); }},
        {"doubled comma in alternatives",
         [](const KyTextFormat &f) {
             EXPECT_EQ(f.alternativFonts(), (QStringList {QStringLiteral("Alt One"), QStringLiteral("Alt Two")}));
         }},
        {"colour no colour",
         [](const KyTextFormat &f) {
             EXPECT_EQ(f.fgColor(), QColor(Qt::transparent));
             EXPECT_EQ(f.bgColor(), QColor(Qt::transparent));
         }},
        {"font description rejected", [&](const KyTextFormat &f) { EXPECT_EQ(f.font(), defaultFont); }},
        {"font description lengthened",
         [](const KyTextFormat &f) {
             EXPECT_EQ(f.font().family(), QStringLiteral("Fixture Sans"));
             EXPECT_EQ(f.font().pointSize(), 13);
             EXPECT_FALSE(f.font().bold());
         }},
        // Qt 5.15 writes a style name as an eleventh field; the point size must survive.
        {"font description with style name",
         [](const KyTextFormat &f) {
             EXPECT_EQ(f.font().family(), QStringLiteral("Fixture Sans"));
             EXPECT_EQ(f.font().pointSize(), 12);
             EXPECT_EQ(f.font().styleName(), QStringLiteral("Condensed Bold"));
         }},
    };
    KyTest::MessageCapture quiet;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const KyTextFormat format(caseElement(document, QString::fromLatin1(c.name)), QString());
        EXPECT_TRUE(format.isValid());
        c.check(format);
    }
}

TEST(KyTextFormatXMLTest, RepairKeepsTheFamilyAndTheLastNineFieldsOfOverlongDescriptions)
{
    const QString nine = QStringLiteral("12,-1,5,75,1,1,0,0,0");
    const QString otherNine = QStringLiteral("13,-1,5,50,0,0,0,0,0");
    const struct
    {
        const char *name;
        QString input;
        QString expected;
    } cases[] = {
        {"ten fields unchanged", QStringLiteral("Sans,") + nine, QStringLiteral("Sans,") + nine},
        {"eleven fields with style name unchanged", QStringLiteral("Sans,") + nine + QStringLiteral(",Bold"),
         QStringLiteral("Sans,") + nine + QStringLiteral(",Bold")},
        {"two copies", QStringLiteral("Sans,") + nine + QLatin1Char(',') + otherNine, QStringLiteral("Sans,") + otherNine},
        {"three copies", QStringLiteral("Sans,") + nine + QLatin1Char(',') + nine + QLatin1Char(',') + otherNine,
         QStringLiteral("Sans,") + otherNine},
        {"family only", QStringLiteral("Sans"), QStringLiteral("Sans")},
        {"empty", QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Repair::fixFontLengtheningError(c.input), c.expected);
    }
}

TEST(KyTextFormatXMLTest, WritingReadingAndWritingAgainGivesTheSameAttributes)
{
    QFont font(QStringLiteral("Round Trip Sans"), 17);
    font.setWeight(QFont::Bold);
    font.setStyleName(QStringLiteral("Bold"));
    KyTextFormat format(font, QColor(1, 2, 3, 4), QColor(250, 251, 252), Qt::AlignJustify | Qt::AlignVCenter,
                        QSizeF(3.25, 47.5), KyOutlineConfig(QColor(9, 8, 7), KyDistance(2.5)));
    format.setLineHeight(85);
    format.setHyphenationEnabled(true);
    format.setLetterSpacing(KyDistance(1.5));
    format.setAlternativFonts({QStringLiteral("A"), QStringLiteral("B")});

    QDomDocument first;
    const QDomElement firstElement = written(first, format);
    const KyTextFormat readBack(first.documentElement(), QStringLiteral("textFormat"));
    EXPECT_TRUE(readBack.isValid());
    // Not compared with the original: a font read from its description
    // differs from a constructed one in Qt's pitch flags alone.
    EXPECT_EQ(int(readBack.changingFields(format).value()), 0);
    EXPECT_EQ(readBack.letterSpacing(), KyDistance(1.5));

    QDomDocument second;
    const QDomElement secondElement = written(second, readBack);
    EXPECT_EQ(attributesOf(secondElement), attributesOf(firstElement));
    EXPECT_EQ(KyTextFormat(second.documentElement(), QStringLiteral("textFormat")), readBack);
    EXPECT_EQ(firstElement.attribute(QStringLiteral("hasOutline")), QStringLiteral("1"));
    EXPECT_EQ(firstElement.attribute(QStringLiteral("hyphenation")), QStringLiteral("1"));
    EXPECT_EQ(firstElement.attribute(QStringLiteral("foregroundColor")), QStringLiteral("#04010203"));
}

TEST(KyTextFormatXMLTest, OptionalAttributesAreLeftOutAndTheNameChoosesTheElement)
{
    KyTextFormat plain;
    plain.setFGColor(QColor(Qt::red));
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("textFormat"));
    document.appendChild(element);
    plain.buildXML(element, QString());
    EXPECT_TRUE(element.firstChildElement().isNull()) << "an empty name writes onto the element itself";
    EXPECT_EQ(element.attribute(QStringLiteral("hasOutline")), QStringLiteral("0"));
    for (const char *absent : {"outlineWidth", "outlineColor", "alternativeFonts"}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(element.hasAttribute(QString::fromLatin1(absent)));
    }

    const KyTextFormat missingChild(element, QStringLiteral("lastTextFormat"));
    EXPECT_FALSE(missingChild.isValid());
    EXPECT_TRUE(missingChild.isNull());
    EXPECT_EQ(KyTextFormat(element, QString()), plain);
}

} // namespace
