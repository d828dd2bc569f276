#include "KyTestSupport.h"
#include "KyXMLLoader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {
struct LoadCase
{
    const char *name;
    const char *content; // null: the file does not exist
    const char *root;    // null: the result must be null
    const char *position; // ":line:column" the warning must name, or null
};

const LoadCase loadCases[] = {
    {"missingFile", nullptr, nullptr, nullptr},
    {"emptyFile", "", nullptr, nullptr},
    {"unclosedElement", "<root>\n  <child>\n</root>\n", nullptr, ":3:"},
    {"garbageAfterRoot", "<root/>\n<second/>", nullptr, ":2:"},
    {"notXmlAtAll", "just text", nullptr, ":1:"},
    {"wellFormed", "<?xml version=\"1.0\"?>\n<root><child/></root>", "root", nullptr},
};

void PrintTo(const LoadCase &row, std::ostream *out)
{
    *out << row.name;
}

class KyXMLLoaderTest : public ::testing::TestWithParam<LoadCase>
{
};
} // namespace

TEST_P(KyXMLLoaderTest, loadsOrGivesNullWithAWarningNamingTheFile)
{
    const LoadCase &row = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("input.xml"));
    if (row.content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.content);
    }

    KyTest::MessageCapture capture;
    const QDomDocument document = KyXMLLoader::loadDocument(path);
    const QDomElement element = KyXMLLoader::loadDocumentElement(QFileInfo(path));

    if (row.root) {
        EXPECT_FALSE(document.isNull());
        EXPECT_EQ(element.tagName().toStdString(), row.root);
        EXPECT_EQ(document.documentElement().firstChildElement().tagName().toStdString(), "child");
        EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warnings().join(QLatin1Char('\n')).toStdString();
        return;
    }
    EXPECT_TRUE(document.isNull());
    EXPECT_TRUE(element.isNull());
    const QStringList warnings = capture.warnings();
    ASSERT_EQ(warnings.size(), 2) << warnings.join(QLatin1Char('\n')).toStdString();
    for (const QString &warning : warnings) {
        EXPECT_TRUE(warning.contains(path)) << warning.toStdString();
        if (row.position) {
            EXPECT_TRUE(warning.contains(path + QLatin1String(row.position))) << warning.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KyXMLLoaderTest, ::testing::ValuesIn(loadCases),
                         [](const ::testing::TestParamInfo<LoadCase> &info) { return std::string(info.param.name); });
