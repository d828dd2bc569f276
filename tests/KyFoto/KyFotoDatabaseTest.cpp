#include "KyExternalRemoteDatabase.h"
#include "KyFotoDatabaseFactory.h"
#include "KyFotoDatabaseRegistry.h"
#include "KyFotoDatabaseType.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyTestSupport.h"
#include "KyWindowsPortableDeviceDatabase.h"

#include <QDir>
#include <QUrl>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The maker's cloud as its library registers it: one album named Summer.
class CloudStoreForDatabases : public KyExternalRemoteDatabase
{
public:
    CloudStoreForDatabases()
        : KyExternalRemoteDatabase(FOTO_DATABASE_VEMOPIXFOTO)
    {
    }
    KyExternalAlbum findAlbum(const KyExternalId &album) const override
    {
        if (album.url().path() == QLatin1String("albums/summer"))
            return KyExternalAlbum(album, QStringLiteral("Summer"));
        return KyExternalAlbum();
    }
};

// Registered once for the whole process, as the cloud library does; the
// factory and the registry never let go of a store.
CloudStoreForDatabases *registeredCloud()
{
    static CloudStoreForDatabases *cloud = [] {
        auto *made = new CloudStoreForDatabases;
        KyFotoDatabaseFactory::instance()->registerDatabase(FOTO_DATABASE_VEMOPIXFOTO, made);
        return made;
    }();
    return cloud;
}

struct DatabaseTypeCase
{
    const char *name;
    const char *text;
    int value;
    const char *displayName;
    bool ignoresEmptyAlbums;
    // -1: not an online service.
    int serviceType;
};

class KyFotoDatabaseTypeTest : public ::testing::TestWithParam<DatabaseTypeCase>
{
};

TEST_P(KyFotoDatabaseTypeTest, KeywordsNamesAndServices)
{
    const DatabaseTypeCase &row = GetParam();
    const KyFotoDatabaseType type{QString::fromUtf8(row.text)};
    EXPECT_EQ(int(type.value()), row.value);
    EXPECT_EQ(type.displayName(), QString::fromUtf8(row.displayName));
    EXPECT_EQ(KyFotoDatabaseType::displayName(QString::fromUtf8(row.text)), QString::fromUtf8(row.displayName));
    EXPECT_EQ(type.ignoreEmptyAlbums(), row.ignoresEmptyAlbums);
    if (row.serviceType >= 0) {
        EXPECT_EQ(int(type.serviceType().value()), row.serviceType);
    }
}

INSTANTIATE_TEST_SUITE_P(
    KyFotoDatabaseTypeTest, KyFotoDatabaseTypeTest,
    ::testing::Values(DatabaseTypeCase{"InstagramUpperCase", "INSTAGRAM", 64, "Instagram", true, 8},
                      DatabaseTypeCase{"InstagramMixedCase", "Instagram", 64, "Instagram", true, 8},
                      DatabaseTypeCase{"GooglePhotos", "googleplus", 8, "Google Fotos", true, 32},
                      DatabaseTypeCase{"MakersCloud", "vemopixfoto", 1, "VEMO pixHold", false, 1},
                      DatabaseTypeCase{"Devices", "wpd", 4096, "Geräte", true, -1},
                      DatabaseTypeCase{"TwoStoresHaveNoName", "wpd,instagram", 4160, "", true, -1},
                      DatabaseTypeCase{"Unknown", "file", 0, "", true, -1}),
    [](const ::testing::TestParamInfo<DatabaseTypeCase> &info) { return info.param.name; });

TEST(KyFotoDatabaseTypeDeathTest, ServiceOfAStoreThatIsNoServiceEndsTheProgram)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(KyFotoDatabaseType(FOTO_DATABASE_WPD).serviceType(), "Das ist kein Onlineservice!");
    EXPECT_DEATH(KyFotoDatabaseType(FOTO_DATABASE_NONE).serviceType(), "Das ist kein Onlineservice!");
}

TEST(KyFotoDatabaseRegistry, AllStoresInTheirFixedOrder)
{
    const QList<KyFotoDatabaseType> expected{FOTO_DATABASE_WPD, FOTO_DATABASE_GOOGLEPLUS, FOTO_DATABASE_INSTAGRAM,
                                             FOTO_DATABASE_VEMOPIXFOTO};
    EXPECT_EQ(KyFotoDatabaseFactory::instance()->allDatabases(), expected);
    EXPECT_EQ(KyFotoDatabaseRegistry::instance()->allDatabases(), expected);
    EXPECT_EQ(KyFotoDatabaseRegistry::instance()->cameraDatabaseType(), KyFotoDatabaseType(FOTO_DATABASE_WPD));
}

TEST(KyFotoDatabaseRegistry, OnlineStoresAreMadeOnceThroughTheRegistryAndAnewByTheFactory)
{
    KyFotoDatabaseRegistry *registry = KyFotoDatabaseRegistry::instance();
    KyExternalDatabase *google = registry->database(FOTO_DATABASE_GOOGLEPLUS);
    ASSERT_NE(google, nullptr);
    EXPECT_EQ(registry->database(FOTO_DATABASE_GOOGLEPLUS), google);
    EXPECT_EQ(registry->xDatabase(FOTO_DATABASE_GOOGLEPLUS), google);
    EXPECT_NE(registry->database(FOTO_DATABASE_INSTAGRAM), google);
    EXPECT_EQ(registry->service(FOTO_DATABASE_INSTAGRAM).visibleName(), "Instagram");
    EXPECT_TRUE(google->canHandle(QUrl("googleplus:albums/1")));
    EXPECT_FALSE(google->canHandle(QUrl("instagram:albums/1")));

    const std::unique_ptr<KyExternalDatabase> first(
        KyFotoDatabaseFactory::instance()->createDatabase(FOTO_DATABASE_GOOGLEPLUS));
    const std::unique_ptr<KyExternalDatabase> second(
        KyFotoDatabaseFactory::instance()->createDatabase(FOTO_DATABASE_GOOGLEPLUS));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first.get(), google);
}

TEST(KyFotoDatabaseRegistry, TheDeviceStoreIsNoRemoteStore)
{
    KyFotoDatabaseRegistry *registry = KyFotoDatabaseRegistry::instance();
    KyExternalDatabase *devices = registry->database(FOTO_DATABASE_WPD);
    EXPECT_EQ(devices, KyWindowsPortableDeviceDatabase::instance());
    EXPECT_EQ(registry->xDatabase(FOTO_DATABASE_WPD), nullptr);
    EXPECT_EQ(KyFotoDatabaseFactory::instance()->createDatabase(FOTO_DATABASE_WPD), devices);
    EXPECT_EQ(registry->service(FOTO_DATABASE_WPD).visibleName(), QString::fromUtf8("Geräte"));
}

TEST(KyFotoDatabaseRegistry, UnknownTypesWarnAndGiveNothing)
{
    KyTest::MessageCapture messages;
    KyFotoDatabaseRegistry *registry = KyFotoDatabaseRegistry::instance();
    KyFotoDatabaseType unknown(QStringLiteral("wpd,instagram"));
    EXPECT_EQ(registry->database(unknown), nullptr);
    EXPECT_EQ(registry->xDatabase(unknown), nullptr);
    EXPECT_TRUE(registry->service(unknown).visibleName().isEmpty());
    ASSERT_FALSE(messages.warnings().isEmpty());
    EXPECT_EQ(messages.warnings().first(), "Unbekannter Datenbanktyp: instagram, wpd");
}

TEST(KyFotoDatabaseRegistry, AStoreRegisteredLaterIsFoundOnTheNextRequest)
{
    KyFotoDatabaseRegistry *registry = KyFotoDatabaseRegistry::instance();
    // Other tests may have registered the cloud already; a fresh type shows
    // that an empty answer is asked again.
    const KyFotoDatabaseType lateType(KyFotoDatabaseTypeEnum(1 << 20));
    {
        KyTest::MessageCapture messages;
        EXPECT_EQ(registry->database(lateType), nullptr);
        EXPECT_EQ(messages.warnings().size(), 1);
    }
    static KyExternalRemoteDatabase late;
    KyFotoDatabaseFactory::instance()->registerDatabase(lateType, &late);
    EXPECT_EQ(registry->database(lateType), &late);
    EXPECT_EQ(registry->xDatabase(lateType), &late);
}

TEST(KyFotoDatabaseRegistry, LocationsForDisplay)
{
    registeredCloud();
    EXPECT_EQ(KyFotoDatabaseRegistry::humanReadable(QUrl("vemopixfoto:albums/summer")), "VEMO pixHold: Summer");
    EXPECT_EQ(KyFotoDatabaseRegistry::humanReadable(QUrl("vemopixfoto:albums/unknown")), "VEMO pixHold");
    EXPECT_EQ(KyFotoDatabaseRegistry::humanReadable(QUrl("instagram:albums/1")), "Instagram");

    KyTest::MessageCapture messages;
    const QString path = QDir::temp().filePath("album/photo.jpg");
    EXPECT_EQ(KyFotoDatabaseRegistry::humanReadable(QUrl::fromLocalFile(path)), QDir::toNativeSeparators(path));
    EXPECT_EQ(KyFotoDatabaseRegistry::humanReadable(QUrl("https://example.org/a?b=c")), "https://example.org/a?b=c");
    // A scheme that is no store's keyword is asked of the factory, which warns.
    EXPECT_TRUE(messages.warnings().contains("Unbekannter Datenbanktyp: "));
}

} // namespace
