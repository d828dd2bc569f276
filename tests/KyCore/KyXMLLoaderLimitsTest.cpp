#include "KyTestSupport.h"
#include "KyXMLLoader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <functional>

namespace {

QString repeated(const QString &part, int times)
{
    QString text;
    text.reserve(part.size() * times);
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

QString nested(int depth, bool closed = true, const QString &inner = QString())
{
    return repeated(QStringLiteral("<a>"), depth) + inner + (closed ? repeated(QStringLiteral("</a>"), depth) : QString());
}

QString withAttributes(int count)
{
    QString text = QStringLiteral("<root");
    text.reserve(count * 12);
    for (int i = 0; i < count; ++i)
        text += QStringLiteral(" a%1='v'").arg(i);
    return text + QStringLiteral("/>");
}

struct LimitCase
{
    const char *name;
    std::function<QString()> text;
    const char *refusal; // null: the document is read
};

void PrintTo(const LimitCase &row, std::ostream *out)
{
    *out << row.name;
}

const char *const kTooDeep = "nest deeper than 1000 levels";
const char *const kTooMany = "more than 10000 attributes";

const LimitCase limitCases[] = {
    {"hundredThousandLevelsUnclosed", []() -> QString { return nested(100000, false); }, kTooDeep},
    {"hundredThousandLevelsClosed", []() -> QString { return nested(100000); }, kTooDeep},
    {"oneLevelBeyond", []() -> QString { return nested(1001); }, kTooDeep},
    {"atTheLimit", []() -> QString { return nested(1000); }, nullptr},
    // Siblings, empty elements and closed subtrees do not add up.
    {"manySiblings", []() -> QString { return QStringLiteral("<r>%1</r>").arg(repeated(QStringLiteral("<a><b/></a><c />"), 5000)); },
     nullptr},
    {"deepAgainAfterClosing", []() -> QString { return QStringLiteral("<r>%1%2</r>").arg(nested(999), nested(999)); }, nullptr},
    // Markup inside comments, CDATA, processing instructions and attribute
    // values is text.
    {"markupInsideText",
     []() -> QString {
         const QString deep = repeated(QStringLiteral("<a>"), 2000);
         return QStringLiteral("<?pi %1?><r x='%2'><!--%1--><![CDATA[%1]]><?pi %1 ?></r>")
             .arg(deep, repeated(QStringLiteral(">"), 10));
     },
     nullptr},
    // A quote inside a processing instruction or comment of the internal
    // subset must not hide what follows the declaration.
    {"quoteInDoctypeHidesNothing",
     []() -> QString {
         return QStringLiteral("<!DOCTYPE a [<?pi don't?><!-- it's --><!ENTITY e \"<b>\">]>") + nested(1500)
             + QStringLiteral("<!-- ' -->");
     },
     kTooDeep},
    {"doctypeWithSubsetIsRead",
     []() -> QString { return QStringLiteral("<!DOCTYPE r [<!ENTITY e \"x>y\">]><r>&e;%1</r>").arg(nested(900)); }, nullptr},
    {"attributesAtTheLimit", []() -> QString { return withAttributes(10000); }, nullptr},
    {"oneAttributeBeyond", []() -> QString { return withAttributes(10001); }, kTooMany},
    {"twoHundredThousandAttributes", []() -> QString { return withAttributes(200000); }, kTooMany},
    // Empty attribute values and both quote kinds count alike.
    {"mixedQuotes",
     []() -> QString { return withAttributes(5000).replace(QStringLiteral("/>"), QStringLiteral(" %1/>").arg(repeated(QStringLiteral(" b=\"\" c=''"), 2600))); },
     kTooMany},
};

class KyXMLLoaderLimits : public ::testing::TestWithParam<LimitCase>
{
};

} // namespace

TEST_P(KyXMLLoaderLimits, refusesWhatBreaksTheLimitsWithOneWarningAndReadsTheRest)
{
    const LimitCase &row = GetParam();
    const QString text = row.text();
    KyTest::MessageCapture capture;
    QString error;
    const QDomDocument document = KyXMLLoader::parseDocument(text, QStringLiteral("memory.xml"), false, &error);
    const QStringList warnings = capture.warnings();
    if (!row.refusal) {
        EXPECT_FALSE(document.isNull()) << error.toStdString();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        return;
    }
    EXPECT_TRUE(document.isNull());
    EXPECT_TRUE(error.startsWith(QLatin1String("memory.xml:"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String(row.refusal))) << error.toStdString();
    ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings.first().contains(error)) << warnings.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, KyXMLLoaderLimits, ::testing::ValuesIn(limitCases),
                         [](const ::testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.name); });

TEST(KyXMLLoaderLimits, namesTheLineAndColumnOfTheElementBeyondTheLimit)
{
    const QString text = QStringLiteral("<r>\n  <x/>\n") + repeated(QStringLiteral("<a>"), 1000);
    EXPECT_EQ(KyXMLLoader::checkLimits(text).toStdString(), ":3:2998: elements nest deeper than 1000 levels");
}

TEST(KyXMLLoaderLimits, aFileBeyondTheLimitIsRefusedInEveryEncoding)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *codec : {"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE"}) {
        SCOPED_TRACE(codec);
        const QString path = dir.filePath(QString::fromLatin1(codec) + QStringLiteral(".xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QTextCodec::codecForName(codec)->fromUnicode(nested(100000)));
        file.close();
        KyTest::MessageCapture capture;
        EXPECT_TRUE(KyXMLLoader::loadDocument(QFileInfo(path)).isNull());
        ASSERT_EQ(capture.warnings().size(), 1);
        EXPECT_TRUE(capture.warnings().first().contains(path + QLatin1String(":1:3001: elements nest deeper")))
            << capture.warnings().first().toStdString();
    }
}

namespace {
struct EncodingCase
{
    const char *name;
    QByteArray content;
};

void PrintTo(const EncodingCase &row, std::ostream *out)
{
    *out << row.name;
}

const QString kGreeting = QStringLiteral("Gr\u00fc\u00dfe \u20ac");

QByteArray encoded(const char *codec, const QString &text, bool byteOrderMark = false)
{
    QTextCodec::ConverterState state(byteOrderMark ? QTextCodec::DefaultConversion : QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codec)->fromUnicode(text.constData(), text.size(), &state);
}

const EncodingCase encodingCases[] = {
    {"utf8Plain", encoded("UTF-8", QStringLiteral("<r v='%1'/>").arg(kGreeting))},
    {"utf8WithMark", encoded("UTF-8", QStringLiteral("\ufeff<r v='%1'/>").arg(kGreeting))},
    {"utf16WithMark", encoded("UTF-16", QStringLiteral("<r v='%1'/>").arg(kGreeting), true)},
    {"utf16BigEndianUnmarked", encoded("UTF-16BE", QStringLiteral("<?xml version='1.0'?><r v='%1'/>").arg(kGreeting))},
    {"utf16LittleEndianUnmarked", encoded("UTF-16LE", QStringLiteral("<r v='%1'/>").arg(kGreeting))},
    {"declaredLatin9",
     encoded("ISO-8859-15", QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><r v='%1'/>").arg(kGreeting))},
    {"declaredWindows1252",
     encoded("windows-1252", QStringLiteral("<?xml version='1.0' encoding = 'windows-1252' ?>\n<r v='%1'/>").arg(kGreeting))},
};

class KyXMLLoaderEncodings : public ::testing::TestWithParam<EncodingCase>
{
};
} // namespace

TEST_P(KyXMLLoaderEncodings, decodesAsTheParserWould)
{
    const QDomDocument document = KyXMLLoader::parseDocument(GetParam().content, QStringLiteral("memory.xml"));
    EXPECT_EQ(document.documentElement().attribute(QStringLiteral("v")), kGreeting);
}

INSTANTIATE_TEST_SUITE_P(Cases, KyXMLLoaderEncodings, ::testing::ValuesIn(encodingCases),
                         [](const ::testing::TestParamInfo<EncodingCase> &info) { return std::string(info.param.name); });
