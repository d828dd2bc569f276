#include "KyBackgroundJobManager.h"
#include "KyDateRange.h"
#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoCacheManager.h"
#include "KyFotoKeyFileInfo.h"
#include "KyFotoList.h"
#include "KyFotoMetaData.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSafeContainer.h"
#include "KyFotoSafeContainerLocation.h"
#include "KyFotoSourceAbilities.h"
#include "KyGeoPositionList.h"
#include "KyGeoPositionRect.h"
#include "KyMediaFormat.h"
#include "KyOrientation.h"
#include "KyPortraitAndLandscapeCount.h"
#include "KyTestPhotos.h"
#include "KyTestSupport.h"
#include "KyVideoFrameIndex.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Camera photos written into a folder of their own, so that no other test
// has their metadata cached.
class KyFotoListQueriesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    KyFoto foto(const QString &name) const { return KyFoto(QFileInfo(path(name))); }
    KyFoto camera(const QString &name, const KyTestPhotos::Camera &settings) const
    {
        EXPECT_TRUE(KyTestPhotos::writeCameraJpeg(path(name), settings));
        return foto(name);
    }
    KyFoto rated(const QString &name, int rating, int vemoRating = 0) const
    {
        KyTestPhotos::Camera settings;
        settings.rating = rating;
        settings.vemoRating = vemoRating;
        return camera(name, settings);
    }
    KyFoto dated(const QString &name, const QDate &day) const
    {
        KyTestPhotos::Camera settings;
        settings.taken = QDateTime(day, QTime(12, 0));
        return camera(name, settings);
    }
    KyFoto bytes(const QString &name, int count) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(count, 'x'));
        return foto(name);
    }
    KyFoto video(const QString &name) const
    {
        EXPECT_TRUE(QFile::copy(KyTest::dataFile("videos/counter-25fps.mp4"), path(name)));
        return foto(name);
    }

    QTemporaryDir m_dir;
};

TEST_F(KyFotoListQueriesTest, RatingFiltersAndTheBestRatedPhoto)
{
    const KyFoto three = rated("three.jpg", 3);
    const KyFoto firstFive = rated("five-a.jpg", 5);
    const KyFoto secondFive = rated("five-b.jpg", 5);
    const KyFoto unrated = rated("none.jpg", 0);
    const KyFoto automatic = rated("auto.jpg", 0, 2);
    const KyFotoList all{three, firstFive, secondFive, unrated, automatic};

    EXPECT_EQ(all.filterMinimumRating(0), all);
    EXPECT_EQ(all.filterMinimumRating(1), (KyFotoList{three, firstFive, secondFive, automatic}));
    EXPECT_EQ(all.filterMinimumRating(3), (KyFotoList{three, firstFive, secondFive}));
    EXPECT_EQ(all.filterMinimumRating(5), (KyFotoList{firstFive, secondFive}));

    const KyOrientation anyOrientation(KyOrientationAll);
    EXPECT_EQ(all.bestRatedFoto(anyOrientation), firstFive);
    EXPECT_EQ(KyFotoList({unrated, automatic, three}).bestRatedFoto(anyOrientation), three);
    EXPECT_FALSE(KyFotoList({unrated}).bestRatedFoto(anyOrientation).isValid());
    // The camera photos are wide: none of them is upright.
    EXPECT_FALSE(all.bestRatedFoto(KyOrientation(KyOrientationPortrait)).isValid());

    EXPECT_TRUE(all.someHaveAdobeRating());
    EXPECT_FALSE(all.allHaveAdobeRating());
    EXPECT_TRUE(KyFotoList({three, firstFive}).allHaveAdobeRating());
    EXPECT_TRUE(KyFotoList().allHaveAdobeRating());
    EXPECT_TRUE(all.someHaveVemoRating());
    EXPECT_FALSE(KyFotoList({three, unrated}).someHaveVemoRating());
    EXPECT_TRUE(KyFotoList({automatic}).someHaveAnyRating());
    EXPECT_FALSE(KyFotoList({automatic}).someHaveAdobeRating());
    EXPECT_FALSE(KyFotoList({unrated}).someHaveAnyRating());
}

TEST_F(KyFotoListQueriesTest, OrientationsAndThePortraitAndLandscapeCount)
{
    KyTestPhotos::Camera settings;
    settings.size = QSize(64, 48);
    const KyFoto wide = camera("wide.jpg", settings);
    settings.orientation = IMAGE_ORIENTATION_TURNED_90;
    const KyFoto turned = camera("turned.jpg", settings);
    settings.orientation = IMAGE_ORIENTATION_NONE;
    settings.size = QSize(48, 64);
    const KyFoto upright = camera("upright.jpg", settings);
    settings.size = QSize(50, 50);
    const KyFoto square = camera("square.jpg", settings);
    const KyFotoList all{wide, turned, upright, square};

    EXPECT_EQ(all.filter(KyOrientation(KyOrientationPortrait)), (KyFotoList{turned, upright}));
    EXPECT_EQ(all.filter(KyOrientation(KyOrientationLandscape)), (KyFotoList{wide}));
    EXPECT_EQ(all.filter(KyOrientation(KyOrientationEnum(KyOrientationLandscape | KyOrientationSquare))), (KyFotoList{wide, square}));

    // A square photo counts as landscape.
    EXPECT_EQ(all.countPortraitAndLandscape(), KyPortraitAndLandscapeCount(2, 2));
    EXPECT_EQ(KyFotoList({square}).countPortraitAndLandscape(), KyPortraitAndLandscapeCount(0, 1));
    EXPECT_EQ(KyFotoList().countPortraitAndLandscape(), KyPortraitAndLandscapeCount(0, 0));

    // Photos that cannot be asked are guessed, wide four times in five: over
    // 2000 guesses the share lies far inside these bounds (about 12 standard
    // deviations off 0.8 either way), and both kinds occur.
    const KyPortraitAndLandscapeCount guessed =
        KyFotoList::createListWithNInvalidFotos(2000).countPortraitAndLandscape();
    EXPECT_EQ(guessed.totalCount(), 2000);
    EXPECT_GT(guessed.landscapeCount(), 1500);
    EXPECT_LT(guessed.landscapeCount(), 1700);
}

TEST_F(KyFotoListQueriesTest, DateRangeOfTheDatesTaken)
{
    const KyFoto may = dated("may.jpg", QDate(2010, 5, 1));
    const KyFoto march = dated("march.jpg", QDate(2012, 3, 4));
    const KyFoto june = dated("june.jpg", QDate(2011, 6, 7));
    // A photo without a date taken counts with its file's date.
    KyTestPhotos::Camera undatedSettings;
    const KyFoto undated = camera("undated.jpg", undatedSettings);
    QFile undatedFile(path("undated.jpg"));
    ASSERT_TRUE(undatedFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(undatedFile.setFileTime(QDateTime(QDate(2014, 2, 2), QTime(10, 0)), QFileDevice::FileModificationTime));
    undatedFile.close();

    EXPECT_EQ(KyFotoList({may}).dateRange(true), KyDateRange(QDate(2010, 5, 1), QDate(2010, 5, 1)));
    EXPECT_EQ(KyFotoList({june, march, may}).dateRange(true), KyDateRange(QDate(2010, 5, 1), QDate(2012, 3, 4)));
    EXPECT_EQ(KyFotoList({may, undated}).dateRange(true), KyDateRange(QDate(2010, 5, 1), QDate(2014, 2, 2)));
    EXPECT_FALSE(KyFotoList().dateRange(true).isValid());
    EXPECT_FALSE(KyFotoList::createListWithNInvalidFotos(2).dateRange(true).isValid());
}

TEST_F(KyFotoListQueriesTest, DateRangeOfFarDatesIsTheirOwn)
{
    // Fixed start values would stretch these ranges to 2999-01-01 and to
    // 1492-01-01.
    const KyFoto future = dated("future.jpg", QDate(3001, 2, 3));
    const KyFoto past = dated("past.jpg", QDate(1480, 7, 8));
    if (!KyFotoAccess::pictureTaken(future, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false, PICTURE_TAKEN_OPTION_META_DATA_ONLY)
             .isValid()
        || !KyFotoAccess::pictureTaken(past, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false, PICTURE_TAKEN_OPTION_META_DATA_ONLY)
                .isValid())
        GTEST_SKIP() << "the metadata layer keeps no date this far off";
    EXPECT_EQ(KyFotoList({future}).dateRange(true), KyDateRange(QDate(3001, 2, 3), QDate(3001, 2, 3)));
    EXPECT_EQ(KyFotoList({past}).dateRange(true), KyDateRange(QDate(1480, 7, 8), QDate(1480, 7, 8)));
}

TEST_F(KyFotoListQueriesTest, DateRangeWithoutLoadingCountsUncachedPhotosAsUndated)
{
    const KyFoto may = dated("may-later.jpg", QDate(2010, 5, 1));
    const KyDateRange own(QDate(2010, 5, 1), QDate(2010, 5, 1));
    ASSERT_FALSE(KyFotoCacheManager::instance()->containsMetaData(may));
    // The background load may already have landed when the cache is read
    // again, so the first answer is undated or right, never anything else.
    const KyDateRange first = KyFotoList({may}).dateRange(false);
    EXPECT_TRUE(!first.isValid() || first == own);
    // The call asked for the metadata in the background.
    ASSERT_TRUE(KyTest::waitUntil([&] { return KyFotoCacheManager::instance()->containsMetaData(may); }));
    EXPECT_EQ(KyFotoList({may}).dateRange(false), own);
}

struct KyFotoDiskSizeCase
{
    const char *name;
    QList<int> sizes;
    qint64 kilobytes;
};

class KyFotoListDiskSizeTest : public ::testing::TestWithParam<KyFotoDiskSizeCase>
{
};

TEST_P(KyFotoListDiskSizeTest, CountsStartedBlocksOfFourKilobytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    KyFotoList fotos;
    for (int i = 0; i < GetParam().sizes.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("f%1.jpg").arg(i));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(GetParam().sizes[i], 'x'));
        fotos.append(KyFoto(QFileInfo(path)));
    }
    // A file that is gone and a photo of no file count nothing.
    fotos << KyFoto(QFileInfo(dir.filePath("gone.jpg"))) << KyFoto();
    EXPECT_EQ(fotos.sizeOfLocalFilesOnDiskKB(), GetParam().kilobytes);
}

INSTANTIATE_TEST_SUITE_P(Files, KyFotoListDiskSizeTest,
                         ::testing::Values(KyFotoDiskSizeCase{"None", {}, 0}, KyFotoDiskSizeCase{"Empty", {0}, 0},
                                           KyFotoDiskSizeCase{"OneByte", {1}, 4},
                                           KyFotoDiskSizeCase{"OneBlock", {4096}, 4},
                                           KyFotoDiskSizeCase{"OneByteMore", {4097}, 8},
                                           KyFotoDiskSizeCase{"Several", {1, 4097, 10000, 0}, 4 + 8 + 12}),
                         [](const ::testing::TestParamInfo<KyFotoDiskSizeCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(KyFotoListQueriesTest, SpeculativeSizeAddsThePixelsOfPhotosNotOnDisk)
{
    const KyFoto local = bytes("local.jpg", 5000);
    const KyFoto gone = foto("gone.jpg");
    KyFotoMetaData known;
    known.setPreferredSize(QSize(3000, 2001));
    KyFotoAccess::storeMetaData(gone, known);
    ASSERT_EQ(KyFotoAccess::preferredSize(gone, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false), QSize(3000, 2001));

    const KyFotoList fotos{local, gone, KyFoto()};
    EXPECT_EQ(fotos.nonLocalFiles(), KyFotoList({gone}));
    EXPECT_EQ(fotos.sizeOfLocalFilesOnDiskKB(), 8);
    EXPECT_EQ(fotos.speculativeSizeOfFilesOnDiskKB(), 8 + 3000 * 2001 / 1000);
}

TEST_F(KyFotoListQueriesTest, FileCreationRangeOfTheExistingFiles)
{
    const KyFoto first = bytes("first.jpg", 10);
    const KyFoto second = bytes("second.jpg", 10);
    const QDateTime born = QFileInfo(path("first.jpg")).birthTime();
    if (!born.isValid())
        GTEST_SKIP() << "this file system keeps no creation times";
    const KyDateRange range = KyFotoList({second, foto("gone.jpg"), first}).fileCreationRange();
    EXPECT_EQ(range.minimum(), born.date());
    EXPECT_EQ(range.maximum(), QFileInfo(path("second.jpg")).birthTime().date());
    EXPECT_FALSE(KyFotoList({foto("gone.jpg"), KyFoto()}).fileCreationRange().isValid());
}

TEST_F(KyFotoListQueriesTest, KindsValidityAndLocality)
{
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(path("b.png")));
    const KyFoto jpeg = rated("a.jpg", 0);
    const KyFoto png = foto("b.png");
    const KyFoto clip = video("clip.mp4");
    // A still saved from the video.
    const KyFoto still = rated("still.jpg", 0);
    ASSERT_TRUE(KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
        clip, still, KyFotoRelationshipNature(RELATIONSHIP_IS_FRAME_OF)));
    const KyFoto gone = foto("gone.jpg");
    const KyFotoList all{jpeg, png, clip, still, gone, KyFoto()};

    EXPECT_EQ(all.filterVideos(true), KyFotoList({clip}));
    EXPECT_EQ(all.countVideos(true), 1);
    EXPECT_EQ(all.countVideos(false), 5);
    EXPECT_EQ(all.withoutVideos(), all.filterVideos(false));
    EXPECT_FALSE(all.withoutVideos().contains(clip));
    EXPECT_EQ(all.videoFrames(), KyFotoList({still}));
    EXPECT_EQ(all.withoutVideoFrames(), (KyFotoList{jpeg, png, clip, gone, KyFoto()}));
    EXPECT_EQ(all.filterValid(false), KyFotoList({KyFoto()}));
    EXPECT_EQ(all.filterValid(true).size(), 5);

    KyMediaFormat jpegOrPng(MEDIA_FORMAT_JPEG);
    jpegOrPng |= MEDIA_FORMAT_PNG;
    EXPECT_EQ(KyFotoList({jpeg, png, clip}).filter(jpegOrPng, true), (KyFotoList{jpeg, png}));
    EXPECT_EQ(KyFotoList({jpeg, png, clip}).filter(jpegOrPng, false), KyFotoList({clip}));

    EXPECT_TRUE(KyFotoList({clip}).containsVideosOnly());
    EXPECT_FALSE(KyFotoList({clip, jpeg}).containsVideosOnly());
    EXPECT_TRUE(KyFotoList({jpeg, png}).containsFotosOnly());
    EXPECT_FALSE(KyFotoList({jpeg, clip}).containsFotosOnly());
    EXPECT_FALSE(KyFotoList().containsVideosOnly());
    EXPECT_FALSE(KyFotoList().containsFotosOnly());
    EXPECT_TRUE(KyFotoList({jpeg, clip}).isSuitableForVideoInfoWindow());
    EXPECT_FALSE(KyFotoList({jpeg, png}).isSuitableForVideoInfoWindow());

    EXPECT_EQ(all.onlyLocalFiles(), (KyFotoList{jpeg, png, clip, still, gone}));
    EXPECT_EQ(all.nonLocalFiles(), KyFotoList({gone}));
    EXPECT_EQ(all.existingFotos(), (KyFotoList{jpeg, png, clip, still}));
    // Frames are pictures of a video: nobody writes into them.
    EXPECT_EQ(all.writableFotos(), (KyFotoList{jpeg, png, clip, gone}));
}

TEST_F(KyFotoListQueriesTest, HealthAndAbilities)
{
    const KyFoto healthy = rated("healthy.jpg", 0);
    const KyFoto broken = rated("broken.jpg", 0);
    const KyFoto missing = rated("missing.jpg", 0);
    const KyFoto clip = video("clip.mp4");
    const KyFoto still = rated("still.jpg", 0);
    ASSERT_TRUE(KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
        clip, still, KyFotoRelationshipNature(RELATIONSHIP_IS_FRAME_OF)));
    KyFotoAccess::setFotoHealth(healthy, FOTO_HEALTH_HEALTHY);
    KyFotoAccess::setFotoHealth(broken, FOTO_HEALTH_BROKEN);
    KyFotoAccess::setFotoHealth(missing, FOTO_HEALTH_MISSING);
    const KyFotoList all{healthy, broken, missing, still, KyFoto()};

    EXPECT_EQ(all.onlyHealthy(), (KyFotoList{healthy, still}));
    const KyFotoSourceAbilities abilities = KyFotoAccess::abilities(healthy);
    ASSERT_NE(abilities, KyFotoSourceAbilities(FOTO_SOURCE_ABILITY_NONE));
    // The invalid photo's key grants every ability, yet nothing can be done
    // with it.
    EXPECT_EQ(all.ableFotos(abilities), KyFotoList({healthy}));
    EXPECT_EQ(all.ableFotos(KyFotoSourceAbilities(FOTO_SOURCE_ABILITY_NONE)), KyFotoList({healthy}));
}

TEST_F(KyFotoListQueriesTest, GeoPositionsInListOrder)
{
    KyTestPhotos::Camera settings;
    settings.position = KyGeoPosition(48.0, 11.0);
    const KyFoto munich = camera("munich.jpg", settings);
    settings.position = KyGeoPosition(52.5, 13.4);
    const KyFoto berlin = camera("berlin.jpg", settings);
    const KyFoto nowhere = rated("nowhere.jpg", 0);
    const KyFotoList all{berlin, nowhere, munich};

    EXPECT_EQ(all.filterGeoReferenced(), (KyFotoList{berlin, munich}));
    const KyGeoPositionList positions = all.geoPositions();
    ASSERT_EQ(positions.size(), 2);
    EXPECT_NEAR(positions[0].latitude().decimalDegrees(), 52.5, 1e-4);
    EXPECT_NEAR(positions[1].longitude().decimalDegrees(), 11.0, 1e-4);
    EXPECT_TRUE(all.containsGeoPositions());
    EXPECT_FALSE(KyFotoList({nowhere}).containsGeoPositions());

    const KyGeoPositionRect box = all.gpsBoundingBox();
    ASSERT_TRUE(box.isValid());
    EXPECT_TRUE(box.contains(KyGeoPosition(50.0, 12.0)));
    EXPECT_FALSE(box.contains(KyGeoPosition(53.0, 12.0)));
    EXPECT_FALSE(KyFotoList({nowhere}).gpsBoundingBox().isValid());
}

TEST_F(KyFotoListQueriesTest, AncestorsAreTheTopsOfTheParentChains)
{
    const KyFoto original = foto("original.jpg");
    const KyFoto copy = foto("copy.jpg");
    const KyFoto edit = foto("edit.jpg");
    const KyFoto lone = foto("lone.jpg");
    const KyFoto other = foto("other.jpg");
    auto *registry = KyFotoParentChildRelationshipRegistry::instance();
    ASSERT_TRUE(registry->addRelationship(original, copy, KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY)));
    ASSERT_TRUE(registry->addRelationship(copy, edit, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY)));

    const KyFotoList tops = KyFotoList({edit, copy, lone, KyFoto()}).anchestors();
    EXPECT_EQ(tops.size(), 2);
    EXPECT_EQ(tops.asSet(), (QSet<KyFoto>{original, lone}));

    const KyFotoList twoAlone{lone, other};
    const KyFotoList including = twoAlone.includingAnchestors();
    ASSERT_EQ(including.size(), 4);
    EXPECT_EQ(including.mid(0, 2), twoAlone);
    EXPECT_EQ(KyFotoList(including.mid(2)).asSet(), twoAlone.asSet());
    EXPECT_EQ(KyFotoList({edit}).includingAnchestors(), (KyFotoList{edit, original}));
}

TEST_F(KyFotoListQueriesTest, PhotosAndParentsTheSafeContainerHolds)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("a")));
    KyFotoSafeContainer container(QDir(path("t")), QDir(path("p")));
    const KyFoto original = rated("a/original.jpg", 0);
    const KyFoto temporaryOnly = rated("a/temporary-only.jpg", 0);
    const KyFoto other = rated("a/other.jpg", 0);
    const KyFoto copy = container.safeChild(original, KyFotoSafeContainerLocation(SAFE_CONTAINER_LOCATION_PERSISTENT),
                                            BACKGROUND_JOB_PRIORITY_LOW);
    container.safeChild(temporaryOnly, KyFotoSafeContainerLocation(SAFE_CONTAINER_LOCATION_TEMPORARY),
                        BACKGROUND_JOB_PRIORITY_LOW);
    ASSERT_TRUE(KyBackgroundJobManager::instance()->waitForAll(20000));
    ASSERT_TRUE(QFileInfo::exists(copy.localFilePath()));
    const KyFoto edit = rated("a/edit.jpg", 0);
    ASSERT_TRUE(KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
        copy, edit, KyFotoRelationshipNature(RELATIONSHIP_MODIFIED_COPY), &container));

    // The original counts through its copy in the persistent folder.
    EXPECT_EQ(KyFotoList({original, copy, temporaryOnly, other}).fotosInSafeContainer(&container),
              (KyFotoList{original, copy}));
    EXPECT_TRUE(KyFotoList({copy}).fotosInSafeContainer(nullptr).isEmpty());

    // The walk starts at the parent: the copy itself is no parent of its own,
    // and the original lies outside the folders.
    EXPECT_EQ(KyFotoList({edit, other, KyFoto()}).parentsInThisSafeContainer(&container), KyFotoList({copy}));
    EXPECT_TRUE(KyFotoList({copy}).parentsInThisSafeContainer(&container).isEmpty());
    EXPECT_TRUE(KyFotoList({edit}).parentsInThisSafeContainer(nullptr).isEmpty());
}

TEST_F(KyFotoListQueriesTest, VideosTheOrderServiceTakesNot)
{
    // Five minutes is too long already; just below is not.
    ASSERT_TRUE(KyTest::runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=s=16x16:r=1:d=300", "-c:v",
                                           "mpeg4", "-y", path("long.mp4")}));
    ASSERT_TRUE(KyTest::runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=s=16x16:r=1000:d=299.999",
                                           "-c:v", "mpeg4", "-y", path("shorter.mp4")}));
    const KyFoto tooLong = foto("long.mp4");
    const KyFoto justShortEnough = foto("shorter.mp4");
    const KyFoto shortClip = video("clip.mp4");
    // Sparse files: only the size counts, and one byte more than the limit
    // is too big.
    const auto sparse = [this](const QString &name, qint64 size) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return foto(name);
    };
    const KyFoto tooBig = sparse("big.mp4", 2147483648LL);
    const KyFoto atTheSizeLimit = sparse("limit.mp4", 2147483647LL);
    // Pictures are no videos, however big.
    const KyFoto bigPicture = sparse("big.jpg", 2147483648LL);
    // A frame is a photo of its video's file, of a video format, and goes
    // with its video as the other video filters take it.
    const KyFoto frameOfTooLong(KyFotoKeyFileInfo(QFileInfo(path("long.mp4")), KyVideoFrameIndex(3)));

    const KyFotoList all{shortClip, tooBig, bigPicture, tooLong, justShortEnough, atTheSizeLimit,
                         frameOfTooLong, KyFoto(), tooLong};
    EXPECT_EQ(all.videosNotSuitableForTransfer(), (KyFotoList{tooBig, tooLong, frameOfTooLong, tooLong}));
    EXPECT_EQ(all.videosToLong(), (KyFotoList{tooLong, frameOfTooLong, tooLong}));
    EXPECT_TRUE(KyFotoList().videosNotSuitableForTransfer().isEmpty());
    EXPECT_TRUE(KyFotoList({shortClip, justShortEnough}).videosToLong().isEmpty());
}

} // namespace
