#include "KyDirectoryConfig.h"
#include "KySettings.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

namespace {

class RuleSettings : public KySettings
{
public:
    RuleSettings()
        : KySettings(QStringLiteral("typedread"))
    {
    }
    QList<int> rulesRun;

protected:
    void applyStartupRuleInternal(int rule) override { rulesRun.append(rule); }
};

class KySettingsTypedReadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = qgetenv("KY_CONFIG_DIR");
        m_wasSet = qEnvironmentVariableIsSet("KY_CONFIG_DIR");
        qputenv("KY_CONFIG_DIR", QFile::encodeName(m_dir.path()));
    }
    void TearDown() override
    {
        if (m_wasSet)
            qputenv("KY_CONFIG_DIR", m_previous);
        else
            qunsetenv("KY_CONFIG_DIR");
    }

    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_wasSet = false;
};

} // namespace

TEST_F(KySettingsTypedReadTest, typedReadsFallBackOnMissingAndMalformedValues)
{
    RuleSettings settings;
    ASSERT_TRUE(settings.writeEntry(QStringLiteral("Flag"), true));
    ASSERT_TRUE(settings.writeEntry(QStringLiteral("BadFlag"), QStringLiteral("yes")));
    ASSERT_TRUE(settings.writeEntry(QStringLiteral("Count"), 42));
    ASSERT_TRUE(settings.writeEntry(QStringLiteral("BadCount"), QStringLiteral("4x")));
    ASSERT_TRUE(settings.writeEntry(QStringLiteral("Ratio"), 0.25));
    ASSERT_TRUE(settings.writeEntry(QStringLiteral("Colour"), QStringLiteral("#80ff0000")));
    ASSERT_TRUE(settings.writeEntry(QStringLiteral("BadColour"), QStringLiteral("reddish")));
    ASSERT_TRUE(settings.writeEntry(QStringLiteral("Width"), QStringLiteral("2.5")));

    EXPECT_TRUE(settings.readBoolEntry(QStringLiteral("Flag"), false));
    EXPECT_FALSE(settings.readBoolEntry(QStringLiteral("BadFlag"), false));
    EXPECT_TRUE(settings.readBoolEntry(QStringLiteral("Missing"), true));
    EXPECT_EQ(settings.readNumEntry(QStringLiteral("Count"), 7), 42);
    EXPECT_EQ(settings.readNumEntry(QStringLiteral("BadCount"), 7), 7);
    EXPECT_EQ(settings.readNumEntry(QStringLiteral("Missing"), 7), 7);
    EXPECT_DOUBLE_EQ(settings.readDoubleEntry(QStringLiteral("Ratio"), 1.0), 0.25);
    EXPECT_DOUBLE_EQ(settings.readDoubleEntry(QStringLiteral("BadCount"), 1.0), 1.0);
    EXPECT_EQ(settings.readColorEntry(QStringLiteral("Colour"), Qt::blue), QColor(255, 0, 0, 128));
    EXPECT_EQ(settings.readColorEntry(QStringLiteral("BadColour"), Qt::blue), QColor(Qt::blue));
    // 2.5 mm are 25 model units.
    EXPECT_DOUBLE_EQ(
        settings.readDistance(QStringLiteral("Width"), KyDistance(1.0), KyDistanceUnitMillimetre).value(), 25.0);
    EXPECT_DOUBLE_EQ(
        settings.readDistance(QStringLiteral("Missing"), KyDistance(1.0), KyDistanceUnitMillimetre).value(), 1.0);

    QDomDocument document;
    document.setContent(QStringLiteral("<decoration><border width=\"3\"/></decoration>"));
    ASSERT_TRUE(settings.writeEntry(QStringLiteral("Decoration"), document));
    QDomDocument readBack;
    ASSERT_TRUE(readBack.setContent(settings.readEntry(QStringLiteral("Decoration")).toString()));
    EXPECT_EQ(readBack.documentElement().firstChildElement().attribute(QStringLiteral("width")), QStringLiteral("3"));
}

TEST_F(KySettingsTypedReadTest, startupRuleRunsOncePerSettingsFile)
{
    {
        RuleSettings settings;
        EXPECT_TRUE(settings.applyStartupRule(12131));
        EXPECT_FALSE(settings.applyStartupRule(12131));
        EXPECT_TRUE(settings.applyStartupRule(5));
        EXPECT_EQ(settings.rulesRun, QList<int>({12131, 5}));
    }
    // A later run of the program finds the rule done.
    RuleSettings again;
    EXPECT_FALSE(again.applyStartupRule(12131));
    EXPECT_TRUE(again.rulesRun.isEmpty());
}

TEST(KyDirectoryConfigUnitTest, testRunnerMarksTheProcessAsUnitTest)
{
    EXPECT_TRUE(KyDirectoryConfig::instance()->weAreAUnitTest());
    const QByteArray previous = qgetenv("KY_UNIT_TEST");
    qputenv("KY_UNIT_TEST", "0");
    EXPECT_FALSE(KyDirectoryConfig::instance()->weAreAUnitTest());
    qputenv("KY_UNIT_TEST", previous);
}
