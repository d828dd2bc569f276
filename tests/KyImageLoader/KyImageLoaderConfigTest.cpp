#include "KyImageLoaderConfig.h"
#include "KyImageLoaderInfo.h"
#include "KyImageLoadingReporter.h"
#include "KyLogger.h"
#include "KyScalingOption.h"

#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Reads the class-wide file like the singleton does, but once per test.
class ConfigUnderTest : public KyImageLoaderConfig
{
public:
    using KyImageLoaderConfig::jpgQualityExtended;
};

class KyImageLoaderConfigFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_saved = KyImageLoaderConfig::configFile();
    }
    void TearDown() override { KyImageLoaderConfig::setConfigFile(m_saved); }

    QFileInfo writeConfig(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("imageloader.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return QFileInfo(path);
    }

    QTemporaryDir m_dir;
    QFileInfo m_saved;
};

struct QualityCase
{
    const char *name;
    const char *xml;
    int quality;
    double minFactor;
};

class KyImageLoaderConfigValueTest : public KyImageLoaderConfigFileTest,
                                     public testing::WithParamInterface<QualityCase>
{
};

TEST_P(KyImageLoaderConfigValueTest, readsQualityAndScaling)
{
    KyImageLoaderConfig::setConfigFile(writeConfig(GetParam().xml));
    const ConfigUnderTest config;
    EXPECT_EQ(config.jpgQuality(), GetParam().quality);
    EXPECT_DOUBLE_EQ(config.scalingMinFactor(), GetParam().minFactor);
    EXPECT_EQ(config.scalingOption().value(), SCALING_OPTION_SMOOTH);
}

INSTANTIATE_TEST_SUITE_P(
    Files, KyImageLoaderConfigValueTest,
    testing::Values(
        QualityCase{"configured", "<imageloader><jpg compression='75'/><scaling productionMaxScalePercent='50'/></imageloader>",
                    75, 0.5},
        QualityCase{"negativeQuality", "<x><jpg compression='-75'/></x>", 75, 0.0},
        QualityCase{"qualityAboveRange", "<x><jpg compression='250'/></x>", 100, 0.0},
        QualityCase{"qualityBelowRange", "<x><jpg compression='-400'/></x>", 100, 0.0},
        QualityCase{"qualityNotANumber", "<x><jpg compression='abc'/></x>", 0, 0.0},
        QualityCase{"noJpgElement", "<x><scaling productionMaxScalePercent='120'/></x>", 90, 1.2},
        QualityCase{"attributeMissing", "<x><jpg quality='40'/><scaling/></x>", 90, 0.0},
        // Only direct children of the root count.
        QualityCase{"nestedElementIgnored", "<x><y><jpg compression='20'/></y></x>", 90, 0.0},
        QualityCase{"firstElementWins", "<x><jpg compression='60'/><jpg compression='30'/></x>", 60, 0.0},
        QualityCase{"notWellFormed", "<x><jpg compression='60'></x>", 90, 0.0},
        QualityCase{"emptyFile", "", 90, 0.0}),
    [](const testing::TestParamInfo<QualityCase> &info) { return info.param.name; });

TEST_F(KyImageLoaderConfigFileTest, keepsTheExtendedQualitySigned)
{
    KyImageLoaderConfig::setConfigFile(writeConfig("<x><jpg compression='-40'/></x>"));
    const ConfigUnderTest config;
    EXPECT_EQ(config.jpgQualityExtended(), -40);
    EXPECT_EQ(config.jpgQuality(), 40);
}

TEST_F(KyImageLoaderConfigFileTest, warnsAboutBrokenFilesAndUsesDefaults)
{
    KyTest::MessageCapture messages;
    KyImageLoaderConfig::setConfigFile(QFileInfo(m_dir.filePath(QStringLiteral("missing.xml"))));
    {
        const ConfigUnderTest config;
        EXPECT_EQ(config.jpgQuality(), 90);
    }
    ASSERT_EQ(messages.warnings().size(), 1);
    EXPECT_TRUE(messages.warnings().first().startsWith(QStringLiteral("-- file does not exist: ")));
    EXPECT_TRUE(messages.warnings().first().endsWith(QStringLiteral("missing.xml")));

    messages.clear();
    KyImageLoaderConfig::setConfigFile(writeConfig("<x>\n<jpg compression='60'></x>"));
    {
        const ConfigUnderTest config;
        EXPECT_EQ(config.jpgQuality(), 90);
    }
    ASSERT_EQ(messages.warnings().size(), 1);
    EXPECT_TRUE(messages.warnings().first().startsWith(QStringLiteral("-- error parsing ")));
    EXPECT_TRUE(messages.warnings().first().contains(QStringLiteral(", line 2, column ")));

    // Nesting that would make Qt's parser recurse ten thousand levels deep.
    messages.clear();
    KyImageLoaderConfig::setConfigFile(writeConfig(QByteArray("<a>").repeated(10000) + "<jpg compression='10'/>"
                                                   + QByteArray("</a>").repeated(10000)));
    {
        const ConfigUnderTest config;
        EXPECT_EQ(config.jpgQuality(), 90);
    }
    EXPECT_EQ(messages.warnings().size(), 1);
}

TEST_F(KyImageLoaderConfigFileTest, anUnsetFileIsReportedButDoesNotEndTheProgram)
{
    KyTest::MessageCapture messages;
    KyImageLoaderConfig::setConfigFile(QFileInfo());
    const ConfigUnderTest config;
    EXPECT_EQ(config.jpgQuality(), 90);
    EXPECT_DOUBLE_EQ(config.scalingMinFactor(), 0.0);
    EXPECT_TRUE(messages.all().filter(QStringLiteral("Das Konfigurationfile muss")).size() == 1);
}

TEST(KyImageLoaderConfigTest, encodersInManyThreadsReadOneQuality)
{
    const int expected = KyImageLoaderConfig::instance()->jpgQuality();
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                if (KyImageLoaderConfig::instance()->jpgQuality() != expected
                    || KyImageLoaderConfig::instance()->scalingMinFactor() < 0.0)
                    ++mismatches;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
}

TEST(KyImageLoaderInfoTest, listsFourNoticesWithTheMetadataLibraryFirst)
{
    const QStringList notices = KyImageLoaderInfo().copyrights();
    ASSERT_EQ(notices.size(), 4);
    EXPECT_TRUE(notices.first().startsWith(QStringLiteral("exiv2 0.27")));
    EXPECT_TRUE(notices.first().contains(QStringLiteral("\u00a9")));
    EXPECT_TRUE(notices.at(2).contains(QStringLiteral("FFmpeg")));
    for (const QString &notice : notices)
        EXPECT_FALSE(notice.isEmpty());
}

class KyImageLoadingReporterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(KyLogger::instance()->setLogFile(m_dir.filePath(QStringLiteral("usage.log"))));
        KyImageLoadingReporter::instance()->reset();
        m_connection = QObject::connect(KyImageLoadingReporter::instance(), &KyImageLoadingReporter::heicErrorReported,
                                        [this] { ++m_signals; });
    }
    void TearDown() override
    {
        QObject::disconnect(m_connection);
        KyLogger::instance()->close();
        KyImageLoadingReporter::instance()->reset();
    }

    int usageLines()
    {
        KyLogger::instance()->close();
        QFile file(m_dir.filePath(QStringLiteral("usage.log")));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return QString::fromUtf8(file.readAll()).count(QStringLiteral("STATISTICS ACTION:reportHeicError"));
    }

    QTemporaryDir m_dir;
    QMetaObject::Connection m_connection;
    std::atomic<int> m_signals{0};
};

TEST_F(KyImageLoadingReporterTest, signalsOnceUntilReset)
{
    KyImageLoadingReporter *reporter = KyImageLoadingReporter::instance();
    reporter->reportHeicError();
    reporter->reportHeicError();
    EXPECT_EQ(m_signals, 1);
    reporter->reset();
    reporter->reportHeicError();
    EXPECT_EQ(m_signals, 2);
    EXPECT_EQ(usageLines(), 3);
}

TEST_F(KyImageLoadingReporterTest, manyThreadsReportingSignalOnce)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 25; ++i)
                KyImageLoadingReporter::instance()->reportHeicError();
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(m_signals, 1);
    EXPECT_EQ(usageLines(), 200);
}

} // namespace
