#include "KyBasisSettings.h"
#include "KyConfigItem.h"
#include "KySettings.h"
#include "KySettingsLock.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <thread>
#include <vector>

namespace {
class TestSettings : public KySettings
{
public:
    TestSettings()
        : KySettings(QStringLiteral("unittest"))
    {
        for (KyConfigItem *item : std::initializer_list<KyConfigItem *>{&count, &name, &ratio, &flag, &tags,
                                                                          &singleTag, &untyped})
            registerItem(*item);
    }

    KyConfigItemT<int> count{QStringLiteral("Count"), 3};
    KyConfigItemT<QString> name{QStringLiteral("Name"), QStringLiteral("none")};
    KyConfigItemT<double> ratio{QStringLiteral("Ratio"), 0.5};
    KyConfigItemT<bool> flag{QStringLiteral("Flag"), false};
    KyConfigItemT<QStringList> tags{QStringLiteral("Tags"), QStringList()};
    // An INI file cannot tell a one-element list from a text.
    KyConfigItemT<QStringList> singleTag{QStringLiteral("SingleTag"), QStringList()};
    KyConfigItem untyped{QStringLiteral("Untyped"), 7};
};

// Points the config folder at a fresh temporary folder for each test.
class KySettingsTest : public ::testing::Test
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

TEST_F(KySettingsTest, itemsRoundTripThroughARealIniFileKeepingTheirTypes)
{
    {
        TestSettings writer;
        writer.count.setValue(42);
        writer.name.setValue(QStringLiteral("Anna Müller"));
        writer.ratio.setValue(0.25);
        writer.flag.setValue(true);
        writer.tags.setValue({QStringLiteral("a"), QStringLiteral("b")});
        writer.singleTag.setValue({QStringLiteral("only")});
        writer.untyped.setValue(9);
        ASSERT_TRUE(writer.save());
        EXPECT_EQ(writer.fileName().toStdString(), m_dir.filePath(QStringLiteral("unittest.ini")).toStdString());
    }
    // QSettings keeps the values in a process-wide cache; the text shows what
    // another process would read.
    QFile ini(m_dir.filePath(QStringLiteral("unittest.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(ini.readAll());
    for (const char *line : {"Count=42", "Flag=true", "Tags=a, b", "SingleTag=only", "Untyped=9"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line << "\n" << text.toStdString();

    TestSettings reader;
    ASSERT_TRUE(reader.load());
    EXPECT_EQ(reader.count.value(), 42);
    EXPECT_EQ(reader.name.value().toStdString(), "Anna Müller");
    EXPECT_DOUBLE_EQ(reader.ratio.value(), 0.25);
    EXPECT_TRUE(reader.flag.value());
    EXPECT_EQ(reader.tags.value(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(reader.singleTag.value(), QStringList{QStringLiteral("only")});
    EXPECT_EQ(reader.untyped.value().userType(), int(QMetaType::Int));
    EXPECT_EQ(reader.untyped.value().toInt(), 9);
    EXPECT_FALSE(reader.count.isDefault());
}

TEST_F(KySettingsTest, loadingGivesDefaultsForKeysNotInTheFile)
{
    {
        TestSettings writer;
        writer.count.setValue(5);
        ASSERT_TRUE(writer.save(writer.count));
    }
    TestSettings reader;
    reader.name.setValue(QStringLiteral("changed in memory"));
    reader.flag.setValue(true);
    ASSERT_TRUE(reader.load());

    EXPECT_EQ(reader.count.value(), 5);
    EXPECT_TRUE(reader.name.isDefault());
    EXPECT_EQ(reader.name.value().toStdString(), "none");
    EXPECT_TRUE(reader.flag.isDefault());
    EXPECT_FALSE(reader.flag.value());
}

TEST_F(KySettingsTest, configItemValueAndDefault)
{
    KyConfigItemT<int> item(QStringLiteral("Size"), 6);
    EXPECT_EQ(item.key().toStdString(), "Size");
    EXPECT_TRUE(item.isDefault());
    EXPECT_EQ(item.value(), 6);

    item.setValue(8);
    EXPECT_FALSE(item.isDefault());
    EXPECT_EQ(item.value(), 8);
    EXPECT_EQ(item.defaultValue(), 6);

    // Text, as an INI file gives it back, takes the default's type.
    item.KyConfigItem::setValue(QStringLiteral("12"));
    EXPECT_EQ(item.KyConfigItem::value().userType(), int(QMetaType::Int));
    EXPECT_EQ(item.value(), 12);

    item.resetToDefault();
    EXPECT_TRUE(item.isDefault());
    EXPECT_EQ(item.value(), 6);
}

TEST_F(KySettingsTest, plainEntriesAreWrittenAndReadWithAFallback)
{
    TestSettings settings;
    ASSERT_TRUE(settings.writeEntry(QStringLiteral("Font_Favorites"), QStringList{"Arial", "Serif"}));

    TestSettings other;
    EXPECT_EQ(other.readEntry(QStringLiteral("Font_Favorites")).toStringList(),
              QStringList({QStringLiteral("Arial"), QStringLiteral("Serif")}));
    EXPECT_EQ(other.readEntry(QStringLiteral("Missing"), 17).toInt(), 17);
}

TEST_F(KySettingsTest, theLockIsReentrantForItsThread)
{
    TestSettings settings;
    settings.count.setValue(4);
    // Loading and then correcting and saving under one outer lock, the way
    // settings classes do, must not block on itself.
    KySettingsLock outer;
    ASSERT_TRUE(settings.save());
    ASSERT_TRUE(settings.load());
    {
        KySettingsLock innerRead(KySettingsLock::Read);
        EXPECT_EQ(settings.readEntry(QStringLiteral("Count")).toInt(), 4);
    }
    EXPECT_TRUE(settings.writeEntry(QStringLiteral("Count"), 5));
}

TEST_F(KySettingsTest, concurrentWritersUnderTheLockLoseNoUpdate)
{
    TestSettings settings;
    const int threads = 8;
    const int incrementsPerThread = 40;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&settings] {
            for (int i = 0; i < incrementsPerThread; ++i) {
                KySettingsLock lock;
                const int current = settings.readEntry(QStringLiteral("Counter"), 0).toInt();
                QThread::yieldCurrentThread(); // invites another writer in if the lock let it
                settings.writeEntry(QStringLiteral("Counter"), current + 1);
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();

    EXPECT_EQ(settings.readEntry(QStringLiteral("Counter")).toInt(), threads * incrementsPerThread);
}

TEST_F(KySettingsTest, masterModeIsOffUnlessTheSettingOrTheEnvironmentSaysSo)
{
    const struct
    {
        const char *name;
        QVariant stored; // invalid: not in the file
        const char *environment; // null: not set
        bool expected;
    } cases[] = {
        {"nothing set", QVariant(), nullptr, false},
        {"setting on", true, nullptr, true},
        {"setting off", false, nullptr, false},
        {"environment on", QVariant(), "1", true},
        {"environment off", QVariant(), "0", false},
    };
    KyBasisSettings *basis = KyBasisSettings::instance();
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        QFile::remove(basis->fileName());
        if (row.stored.isValid()) {
            ASSERT_TRUE(basis->writeEntry(QStringLiteral("RunsInMasterMode"), row.stored));
        }
        if (row.environment)
            qputenv("KY_MASTER_MODE", row.environment);
        basis->load();

        EXPECT_EQ(basis->runsInMasterMode(), row.expected);
        qunsetenv("KY_MASTER_MODE");
    }
    // Leaves the program-wide settings as an empty file gives them.
    QFile::remove(basis->fileName());
    basis->load();
}
