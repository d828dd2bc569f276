#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyExternalId.h"
#include "KyFacePositions.h"
#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoCacheManager.h"
#include "KyFotoKeyExternalService.h"
#include "KyFotoList.h"
#include "KyFotoMetaData.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSourceAbilities.h"
#include "KyFotoSourceController.h"
#include "KyFotoSourceControllerRegistry.h"
#include "KyGeoPosition.h"
#include "KyOrientation.h"
#include "KyTestPhotos.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

KyFoto onlineFoto(const QString &url)
{
    return KyFoto(KyFotoKeyExternalService(nullptr, KyExternalId(QUrl(url))));
}

KyFotoSourceAbilities abilityBits(int bits)
{
    return KyFotoSourceAbilities(KyFotoSourceAbilitiesEnum(bits));
}

// A photo source that takes the photos it is given and grants the bits it
// is given; registered while it lives.
class AccessTestSource : public KyFotoSourceController
{
public:
    AccessTestSource(const QList<KyFoto> &fotos, int bits, bool exists)
        : m_fotos(fotos.begin(), fotos.end())
        , m_bits(bits)
        , m_exists(exists)
    {
        KyFotoSourceControllerRegistry::instance()->addController(this);
    }
    ~AccessTestSource() override { KyFotoSourceControllerRegistry::instance()->removeController(this); }

    bool canHandle(const KyFoto &foto) const override { return m_fotos.contains(foto); }
    KyFotoSourceAbilities abilities() const override { return abilityBits(m_bits); }
    bool existsForDatabase(const KyFoto &) const override { return m_exists; }

private:
    QSet<KyFoto> m_fotos;
    int m_bits;
    bool m_exists;
};

class KyFotoAccessTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    KyFoto foto(const QString &name) const { return KyFoto(QFileInfo(path(name))); }

    KyFoto camera(const QString &name, const KyTestPhotos::Camera &settings = KyTestPhotos::fullCamera()) const
    {
        EXPECT_TRUE(KyTestPhotos::writeCameraJpeg(path(name), settings));
        return foto(name);
    }
    KyFoto bare(const QString &name, const QSize &size) const
    {
        EXPECT_TRUE(KyTestPhotos::writeBareJpeg(path(name), size));
        return foto(name);
    }
    KyFoto video(const QString &name) const
    {
        EXPECT_TRUE(QFile::copy(KyTest::dataFile("videos/counter-25fps.mp4"), path(name)));
        return foto(name);
    }
    // Forgets what the caches know, so the next read goes to the file.
    static void forget(const KyFoto &foto) { KyFotoCacheManager::instance()->invalidate(foto); }

    QTemporaryDir m_dir;
};

// --- writers ---------------------------------------------------------------

struct WriterCase
{
    const char *name;
    std::function<bool(const KyFoto &, int)> write;
    std::function<int(const KyFoto &)> read;
    // What the full camera photo holds, and the value written.
    int held;
    int written;
};

const QDateTime kCameraTaken(QDate(2021, 6, 5), QTime(14, 30, 15));

const WriterCase kWriterCases[] = {
    {"AdobeRating", KyFotoAccess::setAdobeRating,
     [](const KyFoto &f) { return KyFotoAccess::adobeRating(f, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false); }, 4, 2},
    {"VemoRating", KyFotoAccess::setVemoRating,
     [](const KyFoto &f) { return KyFotoAccess::vemoRating(f, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false); }, 0, 3},
    {"VemoStaticScore", KyFotoAccess::setVemoStaticScore,
     [](const KyFoto &f) { return KyFotoAccess::vemoStaticScore(f, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false); }, 0,
     70},
    {"VemoDynamicScore", KyFotoAccess::setVemoDynamicScore,
     [](const KyFoto &f) { return KyFotoAccess::vemoDynamicScore(f, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false); }, 0,
     55},
    // In seconds after the camera's date.
    {"PictureTaken",
     [](const KyFoto &f, int seconds) { return KyFotoAccess::setPictureTaken(f, kCameraTaken.addSecs(seconds)); },
     [](const KyFoto &f) {
         return int(kCameraTaken.secsTo(KyFotoAccess::pictureTaken(f, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false,
                                                                   PICTURE_TAKEN_OPTION_META_DATA_ONLY)));
     },
     0, 3600},
};

class KyFotoAccessWriterTest : public KyFotoAccessTest, public ::testing::WithParamInterface<WriterCase>
{
};

TEST_P(KyFotoAccessWriterTest, StoresOnlyAChangeAndWritesItIntoThePhoto)
{
    const WriterCase &row = GetParam();
    const KyFoto photo = camera("writer.jpg");
    ASSERT_EQ(row.read(photo), row.held);
    EXPECT_FALSE(row.write(photo, row.held));
    EXPECT_TRUE(row.write(photo, row.written));
    EXPECT_EQ(row.read(photo), row.written);
    EXPECT_FALSE(row.write(photo, row.written));

    // The store job has written the file by now: read afresh, it holds the value.
    forget(photo);
    EXPECT_EQ(row.read(photo), row.written);
}

INSTANTIATE_TEST_SUITE_P(Writers, KyFotoAccessWriterTest, ::testing::ValuesIn(kWriterCases),
                         [](const ::testing::TestParamInfo<WriterCase> &info) { return info.param.name; });

TEST_F(KyFotoAccessTest, WritersNeedTheirAbilityFromThePhotosSource)
{
    const KyFoto photo = camera("rated-only.jpg");
    const AccessTestSource ratingsOnly({photo}, 0x2, true);

    EXPECT_EQ(KyFotoAccess::abilities(photo), abilityBits(photo.abilities().value() & 0x2));
    EXPECT_TRUE(KyFotoAccess::can(photo, abilityBits(0x2)));
    EXPECT_FALSE(KyFotoAccess::can(photo, abilityBits(0x2 | 0x8)));
    EXPECT_TRUE(KyFotoAccess::canPartially(photo, abilityBits(0x2 | 0x8)));
    EXPECT_FALSE(KyFotoAccess::canPartially(photo, abilityBits(0x4 | 0x8)));
    EXPECT_FALSE(KyFotoAccess::couldSoftRotate(photo));

    EXPECT_FALSE(KyFotoAccess::setPictureTaken(photo, kCameraTaken.addDays(1)));
    EXPECT_TRUE(KyFotoAccess::setAdobeRating(photo, 1));
    forget(photo);
    EXPECT_EQ(KyFotoAccess::pictureTaken(photo, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false,
                                         PICTURE_TAKEN_OPTION_META_DATA_ONLY),
              kCameraTaken);
    EXPECT_EQ(KyFotoAccess::adobeRating(photo, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false), 1);
}

TEST_F(KyFotoAccessTest, SoftRotationNeedsTheAbilityAndAFormatThatAllowsIt)
{
    EXPECT_TRUE(KyFotoAccess::couldSoftRotate(camera("turnable.jpg")));
    EXPECT_FALSE(KyFotoAccess::couldSoftRotate(video("clip.mp4")));
    EXPECT_FALSE(KyFotoAccess::couldSoftRotate(KyFoto()));
}

// --- values read from the metadata -----------------------------------------------

TEST_F(KyFotoAccessTest, DatesPositionsAndFlashFromThePhotosMetadata)
{
    KyTestPhotos::Camera later = KyTestPhotos::fullCamera();
    later.taken = kCameraTaken.addSecs(-90);
    later.flash = true;
    later.position = KyGeoPosition();
    const KyFoto first = camera("first.jpg");
    const KyFoto second = camera("second.jpg", later);
    const KyFoto plain = bare("plain.jpg", QSize(32, 32));

    EXPECT_TRUE(KyFotoAccess::hasExifPictureTaken(first));
    EXPECT_FALSE(KyFotoAccess::hasExifPictureTaken(plain));
    EXPECT_EQ(KyFotoAccess::secondsDistance(first, second, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false), 90u);
    EXPECT_EQ(KyFotoAccess::secondsDistance(second, first, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false), 90u);
    EXPECT_EQ(KyFotoAccess::pictureTakenEpoch(first, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false,
                                              PICTURE_TAKEN_OPTION_META_DATA_ONLY),
              kCameraTaken.toSecsSinceEpoch());
    // Without a date of its own, the file's date stands in unless it is excluded.
    EXPECT_TRUE(KyFotoAccess::pictureTaken(plain, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false,
                                           PICTURE_TAKEN_OPTION_ANYWHERE)
                    .isValid());
    EXPECT_FALSE(KyFotoAccess::pictureTaken(plain, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false,
                                            PICTURE_TAKEN_OPTION_META_DATA_ONLY)
                     .isValid());

    const KyGeoPosition elsewhere(52.52, 13.405);
    EXPECT_TRUE(KyFotoAccess::isGeoTagged(first, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false));
    EXPECT_FALSE(KyFotoAccess::isGeoTagged(second, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false));
    EXPECT_EQ(KyFotoAccess::geoPosition(first, elsewhere),
              KyFotoAccess::geoPosition(first, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false));
    EXPECT_NE(KyFotoAccess::geoPosition(first, elsewhere), elsewhere);
    EXPECT_EQ(KyFotoAccess::geoPosition(second, elsewhere), elsewhere);

    EXPECT_FALSE(KyFotoAccess::redEyeCorrectionMakesSense(first));
    EXPECT_TRUE(KyFotoAccess::redEyeCorrectionMakesSense(second));
    EXPECT_FALSE(KyFotoAccess::isAboProhibited(second));
}

TEST_F(KyFotoAccessTest, BelowTheImmediatePriorityTheCacheAnswersAndLoadsInTheBackground)
{
    const KyFoto photo = camera("later.jpg");
    EXPECT_FALSE(KyFotoAccess::hasAdobeRating(photo, BACKGROUND_JOB_PRIORITY_IMMEDIATE, true));
    KyFotoAccess::metaData(photo, BACKGROUND_JOB_PRIORITY_HIGH, false);
    EXPECT_TRUE(KyTest::waitUntil(
        [&] { return KyFotoAccess::adobeRating(photo, BACKGROUND_JOB_PRIORITY_LOW, true) == 4; }));
    EXPECT_TRUE(KyFotoAccess::hasAdobeRating(photo, BACKGROUND_JOB_PRIORITY_LOW, true));
    EXPECT_EQ(KyFotoAccess::adobeOrVemoRating(photo, BACKGROUND_JOB_PRIORITY_LOW, true), 4);
}

TEST_F(KyFotoAccessTest, CameraModelsAreDistinctSortedAndNeverEmpty)
{
    KyFotoList fotos;
    for (const char *model : {"B", "", "A", "B"}) {
        KyTestPhotos::Camera settings = KyTestPhotos::fullCamera();
        settings.model = QString::fromLatin1(model);
        fotos << camera(QStringLiteral("model-%1.jpg").arg(fotos.size()), settings);
    }
    EXPECT_EQ(KyFotoAccess::cameraModels(fotos), QStringList({"A", "B"}));
}

// --- sizes -----------------------------------------------------------------------

struct SizePairCase
{
    const char *name;
    QSize first;
    QSize second;
    bool sameSize;
    bool sameRatio;
    bool approximatelySameRatio;
    bool sameOrientation;
};

class KyFotoAccessSizeTest : public KyFotoAccessTest, public ::testing::WithParamInterface<SizePairCase>
{
protected:
    // A real file where a JPEG can have the size; the value alone where it
    // cannot (a side of 0) or where the photo names no size.
    KyFoto photoOfSize(const QString &name, const QSize &size) const
    {
        if (size.width() > 0 && size.height() > 0)
            return bare(name, size);
        const KyFoto placed = foto(name);
        if (size.isValid()) {
            KyFotoMetaData value;
            value.setPreferredSize(size);
            KyFotoCacheManager::instance()->insertMetaData(placed, value);
        }
        return placed;
    }
};

TEST_P(KyFotoAccessSizeTest, ComparisonsOfThePreferredSizes)
{
    const SizePairCase &row = GetParam();
    const KyFoto first = photoOfSize("first.jpg", row.first);
    const KyFoto second = photoOfSize("second.jpg", row.second);
    EXPECT_EQ(KyFotoAccess::preferredSize(first, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false), row.first);
    EXPECT_EQ(KyFotoAccess::haveSameSize(first, second), row.sameSize);
    EXPECT_EQ(KyFotoAccess::haveSameRatio(first, second), row.sameRatio);
    EXPECT_EQ(KyFotoAccess::haveApproximatelySameRatio(first, second), row.approximatelySameRatio);
    EXPECT_EQ(KyFotoAccess::haveSameOrientation(first, second), row.sameOrientation);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, KyFotoAccessSizeTest,
    ::testing::Values(SizePairCase{"DoubledSize", {400, 300}, {800, 600}, false, true, true, true},
                      SizePairCase{"EqualSize", {64, 48}, {64, 48}, true, true, true, true},
                      SizePairCase{"NearlyEqualRatio", {300, 200}, {301, 200}, false, false, false, true},
                      SizePairCase{"PortraitAndLandscape", {30, 40}, {40, 30}, false, false, false, false},
                      SizePairCase{"ZeroWidths", {0, 300}, {0, 600}, false, false, false, true},
                      SizePairCase{"UnknownSizes", {}, {}, true, true, true, true}),
    [](const ::testing::TestParamInfo<SizePairCase> &info) { return info.param.name; });

TEST_F(KyFotoAccessTest, OrientationOfThePreferredSize)
{
    const struct
    {
        QSize size;
        KyOrientationEnum orientation;
    } rows[] = {{{500, 500}, KyOrientationSquare},
                {{500, 499}, KyOrientationLandscape},
                {{499, 500}, KyOrientationPortrait}};
    for (const auto &row : rows) {
        const KyFoto photo = bare(QStringLiteral("%1x%2.jpg").arg(row.size.width()).arg(row.size.height()), row.size);
        EXPECT_EQ(KyFotoAccess::orientation(photo, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false),
                  KyOrientation(row.orientation))
            << row.size.width() << "x" << row.size.height();
    }
    // No size known: both sides are -1.
    EXPECT_EQ(KyFotoAccess::orientation(foto("none.jpg"), BACKGROUND_JOB_PRIORITY_IMMEDIATE, false),
              KyOrientation(KyOrientationSquare));
    // The camera photo is stored 64 x 48 and turned upright.
    EXPECT_EQ(KyFotoAccess::orientation(camera("turned.jpg"), BACKGROUND_JOB_PRIORITY_IMMEDIATE, false),
              KyOrientation(KyOrientationPortrait));
}

// --- pictures ----------------------------------------------------------------------

struct PictureRouteCase
{
    const char *name;
    std::function<KyDrawable(const KyFoto &)> fetch;
    QSize expected;
};

class KyFotoAccessPictureTest : public KyFotoAccessTest, public ::testing::WithParamInterface<PictureRouteCase>
{
};

TEST_P(KyFotoAccessPictureTest, EachRouteFetchesItsClassThroughTheCache)
{
    const PictureRouteCase &row = GetParam();
    QImage pixels(1600, 800, QImage::Format_RGB32);
    pixels.fill(Qt::darkBlue);
    ASSERT_TRUE(pixels.save(path("wide.png")));
    const KyFoto photo = foto("wide.png");
    EXPECT_EQ(row.fetch(photo).size(), row.expected);
    EXPECT_EQ(KyFotoAccess::fotoHealth(photo), FOTO_HEALTH_HEALTHY);
    EXPECT_TRUE(row.fetch(KyFoto()).isNull());
}

const KyCachingOption kCommonOption(CACHING_OPTION_COMMON);

INSTANTIATE_TEST_SUITE_P(
    Routes, KyFotoAccessPictureTest,
    ::testing::Values(
        PictureRouteCase{"Thumbnail",
                         [](const KyFoto &f) {
                             return KyFotoAccess::thumbnail(f, BACKGROUND_JOB_PRIORITY_IMMEDIATE, kCommonOption);
                         },
                         {160, 80}},
        PictureRouteCase{"MidRes",
                         [](const KyFoto &f) {
                             return KyFotoAccess::midRes(f, BACKGROUND_JOB_PRIORITY_IMMEDIATE, kCommonOption);
                         },
                         {500, 250}},
        PictureRouteCase{"HighRes",
                         [](const KyFoto &f) {
                             return KyFotoAccess::highRes(f, BACKGROUND_JOB_PRIORITY_IMMEDIATE, kCommonOption);
                         },
                         {1000, 500}},
        PictureRouteCase{"FullRes",
                         [](const KyFoto &f) {
                             return KyFotoAccess::fullRes(f, BACKGROUND_JOB_PRIORITY_IMMEDIATE, kCommonOption);
                         },
                         {1600, 800}},
        PictureRouteCase{"AnySizeWithItsHint",
                         [](const KyFoto &f) {
                             KyFotoCacheResultHint hint = KyFotoCacheResultHint(-1);
                             const KyDrawable got = KyFotoAccess::drawable(
                                 f, QSize(300, 300), BACKGROUND_JOB_PRIORITY_IMMEDIATE, kCommonOption, &hint);
                             // Found for a valid photo, nothing for the invalid one.
                             EXPECT_EQ(int(hint), got.isNull() ? 2 : 1);
                             return got;
                         },
                         {500, 250}}),
    [](const ::testing::TestParamInfo<PictureRouteCase> &info) { return info.param.name; });

// --- kinds, files and sources ----------------------------------------------------------

TEST_F(KyFotoAccessTest, KindsAndWritableSchemes)
{
    const KyFoto clip = video("clip.mp4");
    const KyFoto still = camera("still.jpg");
    EXPECT_TRUE(KyFotoAccess::isVideo(clip));
    EXPECT_FALSE(KyFotoAccess::isVideo(still));
    EXPECT_TRUE(KyFotoAccess::isFaceDetectionUseful(still));
    EXPECT_FALSE(KyFotoAccess::isFaceDetectionUseful(clip));

    EXPECT_TRUE(KyFotoAccess::isWritable(still));
    EXPECT_TRUE(KyFotoAccess::isWritable(onlineFoto("vemopixfoto:albums/1#p1")));
    EXPECT_FALSE(KyFotoAccess::isWritable(onlineFoto("instagram:albums/1#p1")));
    EXPECT_FALSE(KyFotoAccess::isWritable(onlineFoto("https://example.org/a#p1")));
}

TEST_F(KyFotoAccessTest, DiskUseAndExistence)
{
    QFile empty(path("empty.jpg"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile kilobyte(path("kilobyte.jpg"));
    ASSERT_TRUE(kilobyte.open(QIODevice::WriteOnly));
    kilobyte.write(QByteArray(1024, 'x'));
    kilobyte.close();
    const KyFoto online = onlineFoto("instagram:albums/1#p1");

    EXPECT_EQ(KyFotoAccess::diskSpaceUseInKB(foto("empty.jpg")), 1);
    EXPECT_EQ(KyFotoAccess::diskSpaceUseInKB(foto("kilobyte.jpg")), 2);
    EXPECT_EQ(KyFotoAccess::diskSpaceUseInKB(online), 0);
    EXPECT_EQ(KyFotoAccess::diskSpaceUseInKB(KyFoto()), 0);

    const KyFoto gone = foto("kilobyte.jpg");
    EXPECT_TRUE(KyFotoAccess::fotoExists(gone));
    EXPECT_TRUE(KyFotoAccess::fotoExistsToDataBase(gone));
    ASSERT_TRUE(QFile::remove(path("kilobyte.jpg")));
    EXPECT_FALSE(KyFotoAccess::fotoExists(gone));
    EXPECT_FALSE(KyFotoAccess::fotoExistsToDataBase(gone));

    // An online photo cannot be seen: it exists, unless its source says otherwise.
    EXPECT_TRUE(KyFotoAccess::fotoExists(online));
    EXPECT_FALSE(KyFotoAccess::fotoExistsToDataBase(online));
    {
        const AccessTestSource keeps({online}, 0x7ff, true);
        EXPECT_TRUE(KyFotoAccess::fotoExistsToDataBase(online));
    }
    const AccessTestSource lost({online}, 0x7ff, false);
    EXPECT_FALSE(KyFotoAccess::fotoExistsToDataBase(online));
}

TEST_F(KyFotoAccessTest, CodecsOfEachStreamFromFfprobe)
{
    EXPECT_EQ(KyFotoAccess::probeCodecs(video("clip.mp4")).split('\n', Qt::SkipEmptyParts),
              QStringList({"h264", "aac"}));
    EXPECT_EQ(KyFotoAccess::probeCodecs(camera("still.jpg")).trimmed(), "mjpeg");
    EXPECT_TRUE(KyFotoAccess::probeCodecs(onlineFoto("instagram:albums/1#p1")).isEmpty());
    EXPECT_TRUE(KyFotoAccess::probeCodecs(foto("missing.mp4")).isEmpty());
}

// --- relatives ---------------------------------------------------------------------------

TEST_F(KyFotoAccessTest, SourceVideosAlongTheParentChain)
{
    // clip.mp4 <- frame.jpg (a frame of it) <- copy.jpg (a copy of the frame)
    const KyFoto clip = video("clip.mp4");
    const KyFoto frame = camera("frame.jpg");
    const KyFoto copy = camera("copy.jpg");
    KyFotoParentChildRelationshipRegistry *relationships = KyFotoParentChildRelationshipRegistry::instance();
    ASSERT_TRUE(relationships->addRelationship(clip, frame, RELATIONSHIP_IS_FRAME_OF));
    ASSERT_TRUE(relationships->addRelationship(frame, copy, RELATIONSHIP_ONE_TO_ONE_COPY));

    EXPECT_EQ(KyFotoAccess::findFirstSourceVideo(copy), clip);
    EXPECT_EQ(KyFotoAccess::findFirstSourceVideo(frame), clip);
    EXPECT_FALSE(KyFotoAccess::findFirstSourceVideo(clip).isValid());
    EXPECT_EQ(KyFotoAccess::sourceVideos(copy), QList<KyFoto>{clip});
    EXPECT_EQ(KyFotoAccess::sourceVideos(clip), QList<KyFoto>{clip});
    EXPECT_TRUE(KyFotoAccess::isVideoFrame(copy));
    EXPECT_FALSE(KyFotoAccess::isVideoFrame(clip));

    EXPECT_EQ(KyFotoAccess::source(copy, RELATIONSHIP_ONE_TO_ONE_COPY), frame);
    EXPECT_EQ(KyFotoAccess::source(copy, RELATIONSHIP_ANY), clip);
    EXPECT_EQ(KyFotoAccess::parent(copy, RELATIONSHIP_IS_FRAME_OF), KyFoto());
    EXPECT_EQ(KyFotoAccess::parent(frame, RELATIONSHIP_IS_FRAME_OF), clip);

    // A photo that came from no video may be clipped.
    EXPECT_TRUE(KyFotoAccess::fotoAllowsClipping(camera("free.jpg")));
}

// --- status ------------------------------------------------------------------------------

TEST_F(KyFotoAccessTest, TheInvalidPhotoAnswersItsDefaults)
{
    const KyFoto none;
    EXPECT_TRUE(KyFotoAccess::highRes(none, BACKGROUND_JOB_PRIORITY_IMMEDIATE, kCommonOption).isNull());
    EXPECT_FALSE(KyFotoAccess::metaData(none, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false).isValid());
    EXPECT_EQ(KyFotoAccess::adobeRating(none, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false), 0);
    EXPECT_FALSE(KyFotoAccess::pictureTaken(none, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false,
                                            PICTURE_TAKEN_OPTION_META_DATA_ONLY)
                     .isValid());
    EXPECT_TRUE(KyFotoAccess::isAboProhibited(none));
    EXPECT_EQ(KyFotoAccess::manifestationStatus(none), MANIFESTATION_NONE);
    EXPECT_FALSE(KyFotoAccess::isManifestated(none));
    EXPECT_FALSE(KyFotoAccess::isWaitingForManifestation(none));
    EXPECT_FALSE(KyFotoAccess::isGeoTagged(none, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false));
    EXPECT_TRUE(KyFotoAccess::isFotoUnhealthy(none));
    // Nothing can be stored for it, so no writer reports a change.
    EXPECT_FALSE(KyFotoAccess::setAdobeRating(none, 3));
    EXPECT_FALSE(KyFotoAccess::setPictureTaken(none, kCameraTaken));
    EXPECT_FALSE(KyFotoAccess::updateFaces(none, QSize(64, 48), KyFacePositions()));
    EXPECT_EQ(KyFotoAccess::removeFaceRegions(none), 0);
}

TEST_F(KyFotoAccessTest, HealthAndManifestationLiveInTheStatusRegistry)
{
    const KyFoto photo = camera("status.jpg");
    EXPECT_FALSE(KyFotoAccess::isFotoUnhealthy(photo));
    KyFotoAccess::setFotoHealth(photo, FOTO_HEALTH_BROKEN);
    EXPECT_TRUE(KyFotoAccess::isFotoUnhealthy(photo));
    KyFotoAccess::setManifestationStatus(photo, MANIFESTATION_FAILED);
    // Forgetting the status leaves the caches alone.
    const KyFotoMetaData cached = KyFotoAccess::metaData(photo, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false);
    KyFotoAccess::invalidate(photo);
    EXPECT_EQ(KyFotoAccess::fotoHealth(photo), FOTO_HEALTH_HEALTHY);
    EXPECT_TRUE(KyFotoAccess::isManifestated(photo));
    EXPECT_TRUE(KyFotoAccess::metaData(photo, BACKGROUND_JOB_PRIORITY_IMMEDIATE, true).isSharedWith(cached));

    // A waiter returns once the producer marks the photo done.
    KyFotoAccess::setManifestationStatus(photo, MANIFESTATION_WAITING);
    std::thread producer([photo] {
        QThread::msleep(150);
        KyFotoAccess::setManifestationStatus(photo, MANIFESTATION_DONE);
    });
    KyFotoAccess::waitForManifestation(photo);
    EXPECT_TRUE(KyFotoAccess::isManifestated(photo));
    producer.join();
}

} // namespace
