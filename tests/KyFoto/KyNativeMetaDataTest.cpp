#include "KyDrawable.h"
#include "KyFacePositions.h"
#include "KyGeoPosition.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoader.h"
#include "KyMetaDataField.h"
#include "KyNativeMetaDataGeneric.h"
#include "KyTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

KyDrawable nativeTestPicture(const QSize &size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return KyDrawable(image);
}

} // namespace

TEST(KyNativeMetaDataGeneric, FreshRecordHoldsTheDefaults)
{
    const KyNativeMetaDataGeneric record;
    EXPECT_EQ(record.adobeRating(), 0);
    EXPECT_EQ(record.vemoRating(), 0);
    EXPECT_EQ(record.vemoStaticScore(), 0);
    EXPECT_EQ(record.vemoDynamicScore(), 0);
    EXPECT_EQ(record.digitalZoomRatio(), 1.0);
    EXPECT_FALSE(record.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE).isValid());
    EXPECT_FALSE(record.preferredSize().isValid());
    EXPECT_FALSE(record.geoPosition().isValid());
    EXPECT_FALSE(record.flashUsed());
    EXPECT_FALSE(record.redEyeCorrectionUsed());
    EXPECT_FALSE(record.aboProhibited());
    EXPECT_FALSE(record.ratingForResolutionOnly());
    EXPECT_TRUE(record.usedPhotoSoftware().isEmpty());
    EXPECT_TRUE(record.cameraMake().isEmpty());
    EXPECT_TRUE(record.cameraModel().isEmpty());
    EXPECT_TRUE(record.thumbnail().isNull());
    EXPECT_TRUE(record.facePositions().isEmpty());
    EXPECT_EQ(record.orientation(), IMAGE_ORIENTATION_NONE);
    EXPECT_EQ(record.flags(), 0u);
    EXPECT_FALSE(record.isFilmStrip());
    EXPECT_FALSE(record.imageIsTiltedByMetadata());
    EXPECT_TRUE(record.rawMetaData().isEmpty());
    EXPECT_TRUE(record.pixHoldPhotoId().isEmpty());
    EXPECT_FALSE(record.pixHoldExportDate().isValid());
    EXPECT_FALSE(record.regionImageSize().isValid());
    EXPECT_EQ(record.numberOfRegions(), 0);
    EXPECT_TRUE(record.read(META_DATA_FIELD_ORIGINAL_FILENAME).isEmpty());
    EXPECT_FALSE(record.isValid());
    EXPECT_FALSE(record.store(QFileInfo(QStringLiteral("/nonexistent/x.jpg"))));
}

TEST(KyNativeMetaDataGeneric, FileRecordTakesOnlyTheCreationDate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("clip.mp4"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not really a video");
    file.close();

    const KyNativeMetaDataGeneric record{QFileInfo(path)};
    const QDateTime created = KyMediaLoader::instance()->fileCreationDate(KyMediaDescriptor(QFileInfo(path)));
    ASSERT_TRUE(created.isValid());
    EXPECT_EQ(record.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), created);
    EXPECT_EQ(record.pictureTaken(PICTURE_TAKEN_OPTION_FILE_DATE_ONLY), created);
    EXPECT_FALSE(record.pictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY).isValid());
    EXPECT_EQ(record.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), created.toMSecsSinceEpoch() / 1000);
    EXPECT_FALSE(record.preferredSize().isValid());

    // A date from the metadata wins wherever the metadata counts.
    KyNativeMetaDataGeneric dated = record;
    const QDateTime taken(QDate(2003, 3, 3), QTime(3, 3, 3), Qt::UTC);
    dated.setPictureTaken(taken);
    EXPECT_EQ(dated.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), taken);
    EXPECT_EQ(dated.pictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY), taken);
    EXPECT_EQ(dated.pictureTaken(PICTURE_TAKEN_OPTION_FILE_DATE_ONLY), created);
    // Any other option counts as "anywhere".
    EXPECT_EQ(dated.pictureTaken(KyPictureTakenOption(7)), taken);
}

TEST(KyNativeMetaDataGeneric, EpochFollowsEveryChangeOfTheDate)
{
    KyNativeMetaDataGeneric record;
    EXPECT_EQ(record.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), 0);

    const QDateTime first(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
    record.setPictureTaken(first);
    EXPECT_EQ(record.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), first.toSecsSinceEpoch());
    EXPECT_EQ(record.epochPictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY), first.toSecsSinceEpoch());
    EXPECT_EQ(record.epochPictureTaken(PICTURE_TAKEN_OPTION_FILE_DATE_ONLY), 0);

    const QDateTime second = first.addDays(400);
    record.setPictureTaken(second);
    EXPECT_EQ(record.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), second.toSecsSinceEpoch());

    // Before 1970 the milliseconds are cut toward zero: 1.5 s before is -1.
    record.setPictureTaken(QDateTime::fromMSecsSinceEpoch(-1500, Qt::UTC));
    EXPECT_EQ(record.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), -1);

    // A copy keeps the value it had computed; the original's change is its own.
    record.setPictureTaken(first);
    EXPECT_EQ(record.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), first.toSecsSinceEpoch());
    std::unique_ptr<KyNativeMetaData> copy(record.clone());
    record.setPictureTaken(second);
    EXPECT_EQ(copy->epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), first.toSecsSinceEpoch());
    EXPECT_EQ(record.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), second.toSecsSinceEpoch());
}

struct SoftRotateRow
{
    const char *name;
    KyImageOrientation from;
    KyImageOrientation clockwise;
    KyImageOrientation counterClockwise;
};

class KyNativeMetaDataSoftRotate : public ::testing::TestWithParam<SoftRotateRow>
{
};

TEST_P(KyNativeMetaDataSoftRotate, TurnsByAQuarterOnTheOrientationCode)
{
    const SoftRotateRow &row = GetParam();
    KyNativeMetaDataGeneric right;
    right.setOrientation(row.from);
    right.softRotate(true);
    EXPECT_EQ(right.orientation(), row.clockwise);
    KyNativeMetaDataGeneric left;
    left.setOrientation(row.from);
    left.softRotate(false);
    EXPECT_EQ(left.orientation(), row.counterClockwise);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyNativeMetaDataSoftRotate,
    ::testing::Values(
        SoftRotateRow{"None", IMAGE_ORIENTATION_NONE, IMAGE_ORIENTATION_TURNED_90, IMAGE_ORIENTATION_TURNED_270},
        SoftRotateRow{"Upright", IMAGE_ORIENTATION_UPRIGHT, IMAGE_ORIENTATION_TURNED_90, IMAGE_ORIENTATION_TURNED_270},
        SoftRotateRow{"Turned90", IMAGE_ORIENTATION_TURNED_90, IMAGE_ORIENTATION_TURNED_180, IMAGE_ORIENTATION_UPRIGHT},
        SoftRotateRow{"Turned180", IMAGE_ORIENTATION_TURNED_180, IMAGE_ORIENTATION_TURNED_270, IMAGE_ORIENTATION_TURNED_90},
        SoftRotateRow{"Turned270", IMAGE_ORIENTATION_TURNED_270, IMAGE_ORIENTATION_UPRIGHT, IMAGE_ORIENTATION_TURNED_180},
        SoftRotateRow{"Mirrored", IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY, IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY,
                      IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY},
        SoftRotateRow{"MirroredTurned", IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY_TURNED_90,
                      IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY_TURNED_90,
                      IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY_TURNED_90}),
    [](const ::testing::TestParamInfo<SoftRotateRow> &info) { return std::string(info.param.name); });

TEST(KyNativeMetaDataGeneric, FourClockwiseTurnsComeBackUpright)
{
    KyNativeMetaDataGeneric record;
    record.setOrientation(IMAGE_ORIENTATION_UPRIGHT);
    std::vector<KyImageOrientation> seen;
    for (int i = 0; i < 4; ++i) {
        record.softRotate(true);
        seen.push_back(record.orientation());
    }
    EXPECT_EQ(seen, (std::vector<KyImageOrientation>{IMAGE_ORIENTATION_TURNED_90, IMAGE_ORIENTATION_TURNED_180,
                                                     IMAGE_ORIENTATION_TURNED_270, IMAGE_ORIENTATION_UPRIGHT}));
}

struct EqualityRow
{
    const char *name;
    std::function<void(KyNativeMetaDataGeneric &)> change;
    bool staysEqual;
};

class KyNativeMetaDataEquality : public ::testing::TestWithParam<EqualityRow>
{
};

TEST_P(KyNativeMetaDataEquality, ComparesWhatTheUserSeesOnly)
{
    KyNativeMetaDataGeneric base;
    base.setPreferredSize(QSize(40, 30));
    base.setAdobeRating(2);
    base.setCameraModel(QStringLiteral("TW-100"));
    base.setPictureTaken(QDateTime(QDate(2010, 5, 6), QTime(7, 8, 9), Qt::UTC));
    KyNativeMetaDataGeneric changed = base;
    GetParam().change(changed);
    EXPECT_EQ(base == changed, GetParam().staysEqual);
    EXPECT_EQ(changed == base, GetParam().staysEqual);
    EXPECT_EQ(base != changed, !GetParam().staysEqual);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KyNativeMetaDataEquality,
    ::testing::Values(
        EqualityRow{"Unchanged", [](KyNativeMetaDataGeneric &) {}, true},
        EqualityRow{"AdobeRating", [](KyNativeMetaDataGeneric &m) { m.setAdobeRating(3); }, false},
        EqualityRow{"DateTaken",
                    [](KyNativeMetaDataGeneric &m) {
                        m.setPictureTaken(QDateTime(QDate(2010, 5, 6), QTime(7, 8, 10), Qt::UTC));
                    },
                    false},
        EqualityRow{"DateTakenWithinTheSecond",
                    [](KyNativeMetaDataGeneric &m) {
                        m.setPictureTaken(QDateTime(QDate(2010, 5, 6), QTime(7, 8, 9, 700), Qt::UTC));
                    },
                    true},
        EqualityRow{"PreferredSize", [](KyNativeMetaDataGeneric &m) { m.setPreferredSize(QSize(30, 40)); }, false},
        EqualityRow{"GeoPosition", [](KyNativeMetaDataGeneric &m) { m.setGeoPosition(KyGeoPosition(1.5, 2.5)); },
                    false},
        EqualityRow{"Flash", [](KyNativeMetaDataGeneric &m) { m.setFlashUsed(true); }, false},
        EqualityRow{"RedEye", [](KyNativeMetaDataGeneric &m) { m.setRedEyeCorrectionUsed(true); }, false},
        EqualityRow{"Software", [](KyNativeMetaDataGeneric &m) { m.setUsedPhotoSoftware(QStringLiteral("GIMP")); },
                    false},
        EqualityRow{"CameraModel", [](KyNativeMetaDataGeneric &m) { m.setCameraModel(QStringLiteral("TW-200")); },
                    false},
        EqualityRow{"Thumbnail",
                    [](KyNativeMetaDataGeneric &m) { m.setThumbnail(nativeTestPicture(QSize(8, 6), qRgb(1, 2, 3))); },
                    false},
        EqualityRow{"Orientation", [](KyNativeMetaDataGeneric &m) { m.setOrientation(IMAGE_ORIENTATION_TURNED_90); },
                    false},
        EqualityRow{"VemoRating", [](KyNativeMetaDataGeneric &m) { m.setVemoRating(5); }, true},
        EqualityRow{"Scores",
                    [](KyNativeMetaDataGeneric &m) {
                        m.setVemoStaticScore(7);
                        m.setVemoDynamicScore(8);
                    },
                    true},
        EqualityRow{"CameraMake", [](KyNativeMetaDataGeneric &m) { m.setCameraMake(QStringLiteral("Other")); }, true},
        EqualityRow{"Flags", [](KyNativeMetaDataGeneric &m) { m.setFlags(0x10); }, true},
        EqualityRow{"Faces",
                    [](KyNativeMetaDataGeneric &m) {
                        m.updateFaces(QSize(40, 30), KyFacePositions(QSize(40, 30), QRect(1, 1, 10, 10),
                                                                     faceDetectionEngineUnknown));
                    },
                    true},
        EqualityRow{"TextField",
                    [](KyNativeMetaDataGeneric &m) { m.write(META_DATA_FIELD_COPYRIGHT, QStringLiteral("c")); },
                    true}),
    [](const ::testing::TestParamInfo<EqualityRow> &info) { return std::string(info.param.name); });

TEST(KyNativeMetaDataGeneric, FlagsAreSetAndClearedBitByBit)
{
    KyNativeMetaDataGeneric record;
    record.setFlags(1);
    record.setFlag(4, true);
    EXPECT_EQ(record.flags(), 5u);
    record.setFlag(1, false);
    EXPECT_EQ(record.flags(), 4u);
    EXPECT_TRUE(record.hasFlag(4));
    EXPECT_FALSE(record.hasFlag(1));
    EXPECT_TRUE(record.hasFlag(5));
    // Flags belong to the object, not to the record its copies share.
    std::unique_ptr<KyNativeMetaData> copy(record.clone());
    record.setFlag(8, true);
    EXPECT_EQ(copy->flags(), 4u);
}

TEST(KyNativeMetaDataGeneric, FieldsAreStoredApart)
{
    KyNativeMetaDataGeneric record;
    record.setVemoStaticScore(17);
    EXPECT_EQ(record.vemoStaticScore(), 17);
    EXPECT_EQ(record.vemoDynamicScore(), 0);
    record.setVemoDynamicScore(-3);
    EXPECT_EQ(record.vemoStaticScore(), 17);
    EXPECT_EQ(record.vemoDynamicScore(), -3);

    record.write(META_DATA_FIELD_ORIGINAL_FILENAME, QStringLiteral("Titel"));
    record.write(META_DATA_FIELD_KEYWORDS, QStringLiteral("a, b"));
    record.write(META_DATA_FIELD_ORIGINAL_FILENAME, QStringLiteral("Neuer Titel"));
    EXPECT_EQ(record.read(META_DATA_FIELD_ORIGINAL_FILENAME), QStringLiteral("Neuer Titel"));
    EXPECT_EQ(record.read(META_DATA_FIELD_KEYWORDS), QStringLiteral("a, b"));
    EXPECT_TRUE(record.read(META_DATA_FIELD_AUTHOR).isEmpty());

    const KyFacePositions faces(QSize(100, 80), QList<QRect>{QRect(1, 2, 10, 10), QRect(50, 20, 12, 12)},
                                QList<KyFaceDetectionEngineType>{faceDetectionEngineUnknown, faceDetectionEngineUnknown});
    EXPECT_TRUE(record.updateFaces(QSize(), faces));
    EXPECT_EQ(record.facePositions().count(), 2);
    // Faces in memory are not face regions of a file.
    EXPECT_EQ(record.numberOfRegions(), 0);
    EXPECT_EQ(record.removeFaceRegions(), 0);
    EXPECT_EQ(record.facePositions().count(), 2);
}

TEST(KyNativeMetaDataGeneric, CopiesShareUntilOneChanges)
{
    KyNativeMetaDataGeneric original;
    original.setAdobeRating(3);
    original.setCameraModel(QStringLiteral("TW-100"));
    KyNativeMetaDataGeneric copy = original;
    std::unique_ptr<KyNativeMetaData> clone(original.clone());
    EXPECT_EQ(copy.adobeRating(), 3);
    EXPECT_EQ(clone->cameraModel(), QStringLiteral("TW-100"));

    copy.setAdobeRating(5);
    clone->setCameraModel(QStringLiteral("TW-200"));
    EXPECT_EQ(original.adobeRating(), 3);
    EXPECT_EQ(original.cameraModel(), QStringLiteral("TW-100"));
    EXPECT_EQ(copy.cameraModel(), QStringLiteral("TW-100"));
    EXPECT_EQ(clone->adobeRating(), 3);

    KyNativeMetaDataGeneric assigned;
    assigned = copy;
    EXPECT_EQ(assigned.adobeRating(), 5);
    assigned.setAdobeRating(1);
    EXPECT_EQ(copy.adobeRating(), 5);
}

TEST(KyNativeMetaDataGeneric, ThumbnailIsScaledToFitTheSmallSize)
{
    KyNativeMetaDataGeneric record;
    record.setThumbnail(nativeTestPicture(QSize(320, 240), qRgb(200, 10, 10)));
    EXPECT_EQ(record.thumbnail().size(), QSize(160, 120));
    record.setThumbnail(nativeTestPicture(QSize(90, 600), qRgb(200, 10, 10)));
    EXPECT_EQ(record.thumbnail().size(), QSize(24, 160));
    record.eraseThumbnail();
    EXPECT_TRUE(record.thumbnail().isNull());
    record.setThumbnail(KyDrawable());
    EXPECT_TRUE(record.thumbnail().isNull());
}

struct ValidityRow
{
    const char *name;
    QSize size;
    bool valid;
};

class KyNativeMetaDataValidity : public ::testing::TestWithParam<ValidityRow>
{
};

TEST_P(KyNativeMetaDataValidity, NeedsASizeThatIsNotEmptyOnBothSides)
{
    KyNativeMetaDataGeneric record;
    record.setPreferredSize(GetParam().size);
    EXPECT_EQ(record.isValid(), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Rows, KyNativeMetaDataValidity,
                         ::testing::Values(ValidityRow{"Unset", QSize(), false},
                                           ValidityRow{"ZeroByZero", QSize(0, 0), false},
                                           ValidityRow{"ZeroByFive", QSize(0, 5), true},
                                           ValidityRow{"NegativeWidth", QSize(-1, 5), false},
                                           ValidityRow{"Ordinary", QSize(40, 30), true}),
                         [](const ::testing::TestParamInfo<ValidityRow> &info) { return std::string(info.param.name); });

TEST(KyNativeMetaDataGeneric, ConvertsIntoNothingAndSaysSo)
{
    KyNativeMetaDataGeneric source;
    source.setAdobeRating(4);
    KyNativeMetaDataGeneric target;
    target.setAdobeRating(1);
    KyTest::MessageCapture capture;
    source.convertInto(target);
    EXPECT_EQ(target.adobeRating(), 1);
    EXPECT_EQ(capture.warnings().count(QStringLiteral("Unsupported MetaData conversion requested.")), 1);
}
