#include "KyTestSupport.h"
#include "KyXMLConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
class KyXMLConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
    }
    static void writeConfiguration(const QByteArray &content)
    {
        QFile file(KyResourceFile(KyResourceFileConfiguration).fileInfo(true).absoluteFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    QTemporaryDir m_dir;
    KyTest::ScopedEnvironment m_resource{"KY_RESOURCE_DIR", m_dir.filePath(QStringLiteral("installed")).toUtf8()};
    KyTest::ScopedEnvironment m_config{"KY_CONFIG_DIR", m_dir.filePath(QStringLiteral("config")).toUtf8()};
};

struct BoolCase
{
    const char *text; // null: the attribute is absent
    bool defaultValue;
    bool expected;
};

const BoolCase boolCases[] = {
    {nullptr, true, true},  {nullptr, false, false}, {"true", false, true}, {" TRUE ", false, true},
    {"yes", false, true},   {"1", false, true},      {"false", true, false}, {"No", true, false},
    {"0", true, false},     {"", true, true},        {"maybe", false, false}, {"maybe", true, true},
};
} // namespace

TEST_F(KyXMLConfigTest, booleanAttributesReadTheUsualSpellingsAndFallBackToTheDefault)
{
    for (const BoolCase &row : boolCases) {
        SCOPED_TRACE(row.text ? row.text : "(absent)");
        const QByteArray attribute = row.text ? QByteArray(" flag=\"") + row.text + "\"" : QByteArray();
        ASSERT_NO_FATAL_FAILURE(writeConfiguration("<config><section" + attribute + "/></config>"));
        const KyXMLConfig config(KyResourceFile(KyResourceFileConfiguration), false);
        EXPECT_EQ(config.getBoolAttributeOfNode(QStringLiteral("section"), QStringLiteral("flag"), row.defaultValue),
                  row.expected);
    }
}

TEST_F(KyXMLConfigTest, textAttributesOfNodesAnywhereElseTheDefault)
{
    ASSERT_NO_FATAL_FAILURE(writeConfiguration(
        "<config><outer><section name=\"inner\" empty=\"\"/></outer><section name=\"second\"/></config>"));
    const KyXMLConfig config(KyResourceFile(KyResourceFileConfiguration), false);
    const QString fallback = QStringLiteral("fallback");
    EXPECT_EQ(config.getAttributeOfNode(QStringLiteral("section"), QStringLiteral("name"), fallback),
              QStringLiteral("inner"));
    EXPECT_EQ(config.getAttributeOfNode(QStringLiteral("section"), QStringLiteral("empty"), fallback), QString(""));
    EXPECT_EQ(config.getAttributeOfNode(QStringLiteral("section"), QStringLiteral("absent"), fallback), fallback);
    EXPECT_EQ(config.getAttributeOfNode(QStringLiteral("nosuchnode"), QStringLiteral("name"), fallback), fallback);
    EXPECT_EQ(config.getAttributeOfNode(QStringLiteral("config"), QStringLiteral("name"), fallback), fallback);
}

TEST_F(KyXMLConfigTest, missingOrBrokenFilesGiveDefaultsAndOnlyABrokenOneIsWarnedAbout)
{
    const struct
    {
        const char *name;
        const char *content; // null: no file
        bool warns;
    } rows[] = {{"missing", nullptr, false}, {"broken", "<config><section flag=\"1\">", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(KyResourceFile(KyResourceFileConfiguration).fileInfo(true).absoluteFilePath());
        if (row.content) {
            ASSERT_NO_FATAL_FAILURE(writeConfiguration(row.content));
        }
        KyTest::MessageCapture capture;
        const KyXMLConfig config(KyResourceFile(KyResourceFileConfiguration), true);
        EXPECT_TRUE(config.getBoolAttributeOfNode(QStringLiteral("section"), QStringLiteral("flag"), true));
        EXPECT_FALSE(config.getBoolAttributeOfNode(QStringLiteral("section"), QStringLiteral("flag"), false));
        EXPECT_EQ(!capture.warnings().isEmpty(), row.warns) << capture.warnings().join('\n').toStdString();
    }
}

TEST_F(KyXMLConfigTest, followingChangesRereadsAReplacedFileOtherwiseOnlyReloadDoes)
{
    for (const bool follow : {true, false}) {
        SCOPED_TRACE(follow);
        ASSERT_NO_FATAL_FAILURE(writeConfiguration("<config><section flag=\"false\"/></config>"));
        KyXMLConfig config(KyResourceFile(KyResourceFileConfiguration), follow);
        ASSERT_FALSE(config.getBoolAttributeOfNode(QStringLiteral("section"), QStringLiteral("flag"), true));

        // A different size, so the change shows even within one time stamp.
        ASSERT_NO_FATAL_FAILURE(writeConfiguration("<config><section flag=\"true\"/><other/></config>"));
        EXPECT_EQ(config.getBoolAttributeOfNode(QStringLiteral("section"), QStringLiteral("flag"), false), follow);
        config.reload();
        EXPECT_TRUE(config.getBoolAttributeOfNode(QStringLiteral("section"), QStringLiteral("flag"), false));
    }
}
