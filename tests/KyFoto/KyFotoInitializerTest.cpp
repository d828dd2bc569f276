#include "KyCommandLineParser.h"
#include "KyDirectoryConfig.h"
#include "KyFotoInitializer.h"
#include "KyFotoSettings.h"
#include "KyImageLoader.h"
#include "KyImageLoaderConfig.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FotoInitializerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_configDir.isValid());
        ASSERT_TRUE(m_dir.isValid());
        KyFotoSettings::instance()->loadSettings();
        KyFotoSettings::instance()->setbrannockExportRequestedPath(QString());
    }
    void TearDown() override
    {
        KyFotoSettings::instance()->setbrannockExportRequestedPath(QString());
        KyFotoSettings::instance()->loadSettings();
    }
    QVariant stored(const QString &key) const
    {
        return QSettings(m_configDir.filePath(QStringLiteral("foto.ini")), QSettings::IniFormat).value(key);
    }

    QTemporaryDir m_configDir;
    KyTest::ScopedEnvironment m_configVariable{"KY_CONFIG_DIR", m_configDir.path().toLocal8Bit()};
    QTemporaryDir m_dir;
};

struct FotoExchangeRow
{
    const char *name;
    const char *option;
    const char *value; // "%D" stands for the exchange folder
    bool taken;
};

class FotoExchangeOption : public FotoInitializerFixture, public ::testing::WithParamInterface<FotoExchangeRow>
{
};

TEST_P(FotoExchangeOption, AnExistingFolderBecomesTheRequestedExportPath)
{
    const QString exchange = QDir(m_dir.path()).absoluteFilePath(QStringLiteral("exchange"));
    ASSERT_TRUE(QDir().mkpath(exchange));
    QFile file(m_dir.filePath(QStringLiteral("file.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QString value = QString::fromLatin1(GetParam().value);
    value.replace(QStringLiteral("%D"), exchange);

    KyCommandLineParser parser;
    KyFotoInitializer::me.addCommandLineOptionHandlers(&parser);
    ASSERT_TRUE(parser.process({QStringLiteral("prog"), QString::fromLatin1(GetParam().option), value}))
        << qPrintable(parser.errorText());
    EXPECT_TRUE(parser.isSet(3));

    KyFotoSettings *settings = KyFotoSettings::instance();
    if (GetParam().taken) {
        EXPECT_EQ(settings->brannockExportRequestedPath(), exchange);
        EXPECT_EQ(settings->brannockExportPath(), m_dir.path());
        EXPECT_EQ(stored(QStringLiteral("BrannockExportDir")).toString(), m_dir.path());
    } else {
        EXPECT_TRUE(settings->brannockExportRequestedPath().isEmpty());
        EXPECT_TRUE(settings->brannockExportPath().isEmpty());
        EXPECT_FALSE(stored(QStringLiteral("BrannockExportDir")).isValid());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FotoExchangeOption,
                         ::testing::Values(FotoExchangeRow{"short", "-e", "%D", true},
                                           FotoExchangeRow{"upperCase", "-E", "%D", true},
                                           FotoExchangeRow{"quoted", "--mx", "'%D'", true},
                                           FotoExchangeRow{"missingFolder", "-e", "%D/none", false},
                                           FotoExchangeRow{"aFile", "-e", "%D/../file.txt", false}),
                         [](const ::testing::TestParamInfo<FotoExchangeRow> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(FotoInitializerFixture, SetupPointsTheImageLoaderAtItsConfigurationAndTheExifPreference)
{
    KyImageLoader *loader = KyImageLoader::instance();
    const KyImageLoader::ImageLoaderFlags before = loader->flags();
    for (const bool prefer : {false, true}) {
        KyFotoSettings::instance()->setPreferExifThumbnail(prefer);
        KyFotoInitializer::me.setup(KyInitializerNoOption);
        EXPECT_EQ((loader->flags() & KyImageLoader::PREFER_EXIF_THUMBNAIL) != 0, prefer);
    }
    EXPECT_EQ(KyImageLoaderConfig::configFile().absoluteFilePath(),
              QFileInfo(KyDirectoryConfig::instance()->resource(QStringLiteral("imageloader.xml"), false))
                  .absoluteFilePath());
    loader->setFlags(before);
}

} // namespace
