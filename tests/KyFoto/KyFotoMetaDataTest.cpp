#include "KyDrawable.h"
#include "KyFotoMetaData.h"
#include "KyGeoPosition.h"
#include "KyMetaDataField.h"
#include "KyNativeMetaDataExiv2.h"
#include "KyNativeMetaDataGeneric.h"
#include "KyTestPhotos.h"
#include "KyTestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(KyFotoMetaData, DefaultValueIsAnEmptyInMemoryRecord)
{
    const KyFotoMetaData value;
    EXPECT_FALSE(value.isValid());
    EXPECT_EQ(value.adobeRating(), 0);
    EXPECT_EQ(value.adobeOrVemoRating(), 0);
    EXPECT_EQ(value.digitalZoomRatio(), 1.0);
    EXPECT_FALSE(value.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE).isValid());
    EXPECT_EQ(value.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), 0);
    EXPECT_TRUE(value.thumbnail().isNull());
    EXPECT_TRUE(value.rawMetaData().isEmpty());
    EXPECT_FALSE(value.wasManipulatedByImageProcessingSoftware());
    EXPECT_EQ(value, KyFotoMetaData());
    EXPECT_EQ(KyFotoMetaData::glimsterProgrammName(), QStringLiteral("VEMO Glimster"));
}

TEST(KyFotoMetaData, ChangingACopyLeavesTheOriginal)
{
    KyNativeMetaDataGeneric record;
    record.setPreferredSize(QSize(30, 20));
    record.setAdobeRating(2);
    KyFotoMetaData original(record);
    // The value keeps a clone: changing the object it was made from does not reach it.
    record.setAdobeRating(5);
    EXPECT_EQ(original.adobeRating(), 2);

    KyFotoMetaData copy = original;
    EXPECT_TRUE(copy.isSharedWith(original));
    copy.setAdobeRating(3);
    copy.setFlag(2, true);
    copy.write(META_DATA_FIELD_ORIGINAL_FILENAME, QStringLiteral("Titel"));
    EXPECT_FALSE(copy.isSharedWith(original));
    EXPECT_EQ(original.adobeRating(), 2);
    EXPECT_EQ(original.flags(), 0u);
    EXPECT_TRUE(original.read(META_DATA_FIELD_ORIGINAL_FILENAME).isEmpty());
    EXPECT_EQ(copy.adobeRating(), 3);
    EXPECT_EQ(copy.read(META_DATA_FIELD_ORIGINAL_FILENAME), QStringLiteral("Titel"));

    // The same for a value over a file's data.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(file));
    const KyFotoMetaData fromFile{KyNativeMetaDataExiv2(QFileInfo(file))};
    KyFotoMetaData changed = fromFile;
    changed.setAdobeRating(1);
    changed.softRotate(true);
    EXPECT_EQ(fromFile.adobeRating(), 4);
    EXPECT_EQ(fromFile.orientation(), IMAGE_ORIENTATION_TURNED_90);
    EXPECT_EQ(changed.adobeRating(), 1);
    EXPECT_EQ(changed.orientation(), IMAGE_ORIENTATION_TURNED_180);
}

TEST(KyFotoMetaData, PointerConstructionSharesTheDetachedRecord)
{
    KyNativeMetaDataGeneric record;
    record.setAdobeRating(2);
    KyFotoMetaData first(record);
    const KyFotoMetaData earlierCopy = first;
    KyFotoMetaData second(&first);
    EXPECT_TRUE(second.isSharedWith(first));
    EXPECT_FALSE(first.isSharedWith(earlierCopy));
    EXPECT_EQ(second.adobeRating(), 2);
    second.setAdobeRating(4);
    EXPECT_EQ(first.adobeRating(), 2);

    const KyFotoMetaData fromNull(static_cast<KyFotoMetaData *>(nullptr));
    EXPECT_FALSE(fromNull.isValid());
    EXPECT_EQ(fromNull.adobeRating(), 0);
}

TEST(KyFotoMetaData, MovedFromValueStaysUsable)
{
    KyNativeMetaDataGeneric record;
    record.setPreferredSize(QSize(10, 10));
    KyFotoMetaData source(record);
    const KyFotoMetaData target(std::move(source));
    EXPECT_TRUE(target.isValid());
    // NOLINTNEXTLINE(bugprone-use-after-move): a moved-from value reads as the default
    EXPECT_FALSE(source.isValid());
    source = target;
    EXPECT_TRUE(source.isValid());
}

struct ApplyVemoRow
{
    const char *name;
    int adobe;
    int vemo;
    int adobeAfter;
    int vemoAfter;
    int scoresAfter;
};

class KyFotoMetaDataApplyVemo : public ::testing::TestWithParam<ApplyVemoRow>
{
};

TEST_P(KyFotoMetaDataApplyVemo, UserRatingAlwaysWins)
{
    const ApplyVemoRow &row = GetParam();
    KyFotoMetaData value;
    value.setAdobeRating(row.adobe);
    value.setVemoRating(row.vemo);
    value.setVemoStaticScore(9);
    value.setVemoDynamicScore(9);
    const KyFotoMetaData before = value;
    value.applyVemoRating();
    EXPECT_EQ(value.adobeRating(), row.adobeAfter);
    EXPECT_EQ(value.vemoRating(), row.vemoAfter);
    EXPECT_EQ(value.vemoStaticScore(), row.scoresAfter);
    EXPECT_EQ(value.vemoDynamicScore(), row.scoresAfter);
    EXPECT_EQ(before.vemoRating(), row.vemo);
}

INSTANTIATE_TEST_SUITE_P(Rows, KyFotoMetaDataApplyVemo,
                         ::testing::Values(ApplyVemoRow{"AutomaticOnly", 0, 4, 4, 0, 0},
                                           ApplyVemoRow{"UserRated", 2, 4, 2, 4, 9},
                                           ApplyVemoRow{"NoAutomatic", 0, 0, 0, 0, 9},
                                           ApplyVemoRow{"NoAutomaticButUser", 3, 0, 3, 0, 9}),
                         [](const ::testing::TestParamInfo<ApplyVemoRow> &info) { return std::string(info.param.name); });

TEST(KyFotoMetaData, AdobeOrVemoRatingPrefersTheUser)
{
    const struct
    {
        int adobe, vemo, expected;
    } rows[] = {{3, 5, 3}, {0, 5, 5}, {0, 0, 0}, {1, 0, 1}};
    for (const auto &row : rows) {
        KyFotoMetaData value;
        value.setAdobeRating(row.adobe);
        value.setVemoRating(row.vemo);
        EXPECT_EQ(value.adobeOrVemoRating(), row.expected) << row.adobe << " " << row.vemo;
        EXPECT_EQ(value.hasAdobeRating(), row.adobe > 0);
        EXPECT_EQ(value.hasVemoRating(), row.vemo > 0);
    }
}

struct ManipulatedRow
{
    const char *name;
    const char *software;
    bool aboProhibited;
    bool manipulated;
};

class KyFotoMetaDataManipulated : public ::testing::TestWithParam<ManipulatedRow>
{
};

TEST_P(KyFotoMetaDataManipulated, KnowsTheImageProgrammes)
{
    KyFotoMetaData value;
    value.setUsedPhotoSoftware(QString::fromUtf8(GetParam().software));
    value.setABOProhibited(GetParam().aboProhibited);
    EXPECT_EQ(value.wasManipulatedByImageProcessingSoftware(), GetParam().manipulated);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyFotoMetaDataManipulated,
    ::testing::Values(ManipulatedRow{"Photoshop", "Adobe Photoshop CC 2019 (Windows)", false, true},
                      ManipulatedRow{"GimpAnyCase", "GIMP 2.10.34", false, true},
                      ManipulatedRow{"OwnProgramme", "VEMO Glimster 5.2", false, false},
                      ManipulatedRow{"OwnProgrammeNotToOptimise", "vemo glimster 5.2", true, true},
                      ManipulatedRow{"Empty", "", true, false},
                      ManipulatedRow{"CameraTransferTool", "Kamera Transfer 3.1", false, false},
                      ManipulatedRow{"LastEntryOfTheList", "Pixelmator Pro", false, true}),
    [](const ::testing::TestParamInfo<ManipulatedRow> &info) { return std::string(info.param.name); });

TEST(KyFotoMetaData, EqualityFollowsTheNativeObjects)
{
    KyNativeMetaDataGeneric record;
    record.setPreferredSize(QSize(40, 30));
    record.setAdobeRating(3);
    record.setCameraModel(QStringLiteral("TW-100"));
    const KyFotoMetaData first(record);
    const KyFotoMetaData second(record);
    EXPECT_FALSE(first.isSharedWith(second));
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first != second);

    KyFotoMetaData third = second;
    third.setVemoRating(5); // not compared
    EXPECT_TRUE(first == third);
    third.setCameraModel(QStringLiteral("TW-200"));
    EXPECT_FALSE(first == third);
    EXPECT_TRUE(first != third);
}

TEST(KyFotoMetaData, DateDescriptionIsTheDateRangesText)
{
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_EQ(KyFotoMetaData::dateDescription(now, now, now), QStringLiteral("Heute"));
    EXPECT_EQ(KyFotoMetaData::dateDescription(now.addDays(-1), now.addDays(-1), now), QStringLiteral("Gestern"));
    EXPECT_TRUE(KyFotoMetaData::dateDescription(QDateTime(), now, now).isEmpty());
}

// Values are handed between threads: copies of one shared value are read,
// changed and dropped on several threads at once, while one value that all
// share answers the cached epoch query concurrently.
TEST(KyFotoMetaDataStress, CopiesOnManyThreadsStayApart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(file));
    KyNativeMetaDataGeneric record;
    record.setPreferredSize(QSize(40, 30));
    record.setPictureTaken(QDateTime(QDate(2012, 12, 12), QTime(12, 12, 12)));
    const KyFotoMetaData shared[] = {KyFotoMetaData(KyNativeMetaDataExiv2(QFileInfo(file))), KyFotoMetaData(record)};
    const qint64 epochs[] = {shared[0].epochPictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY),
                             shared[1].epochPictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY)};
    const int ratings[] = {shared[0].adobeRating(), shared[1].adobeRating()};

    constexpr int threadCount = 6;
    constexpr int rounds = 150;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < rounds; ++i) {
                const int which = (t + i) % 2;
                KyFotoMetaData copy = shared[which];
                const int mine = (t + i) % 5 + 1;
                copy.setAdobeRating(mine);
                copy.setFlag(KyFotoMetaDataFlags(1) << t, true);
                copy.setPictureTaken(QDateTime::fromSecsSinceEpoch(qint64(t) * 100000 + i));
                if (copy.adobeRating() != mine || copy.flags() != (KyFotoMetaDataFlags(1) << t)
                    || copy.epochPictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY) != qint64(t) * 100000 + i)
                    ++failures;
                // The epoch cache of an unchanged value is filled and read on every thread.
                if (shared[which].epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE) != epochs[which]
                    || shared[which].adobeRating() != ratings[which] || shared[which].flags() != 0u)
                    ++failures;
                // The file data of the shared value is read whole: its keys and thumbnail.
                if (which == 0
                    && (shared[0].rawMetaData().isEmpty() || shared[0].thumbnail().isNull()
                        || !shared[0].geoPosition().isValid()))
                    ++failures;
                KyFotoMetaData passedOn = copy;
                copy = shared[1 - which];
                if (passedOn.adobeRating() != mine)
                    ++failures;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(shared[0].adobeRating(), ratings[0]);
    EXPECT_EQ(shared[1].epochPictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY), epochs[1]);
}
