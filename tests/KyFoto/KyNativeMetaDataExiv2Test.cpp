#include "KyDrawable.h"
#include "KyFacePositions.h"
#include "KyFotoMetaData.h"
#include "KyGeoPosition.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoader.h"
#include "KyMetaData.h"
#include "KyMetaDataCache.h"
#include "KyMetaDataField.h"
#include "KyNativeMetaDataExiv2.h"
#include "KyNativeMetaDataGeneric.h"
#include "KyTestPhotos.h"
#include "KyTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char *const exiv2TestConversionWarning = "Unsupported MetaData conversion requested.";

QByteArray exiv2TestBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class KyNativeMetaDataExiv2Test : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // A fresh read of what is in the file now, past every cache.
    KyMetaData reread(const QString &file) const
    {
        KyMetaDataCache::instance()->invalidate(QFileInfo(file));
        return KyMetaData(QFileInfo(file), exiv2TestBytes(file));
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(KyNativeMetaDataExiv2Test, CameraPhotoReadsEveryFieldItCarries)
{
    const QString file = path("camera.jpg");
    const KyTestPhotos::Camera camera = KyTestPhotos::fullCamera();
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(file, camera));

    for (const KyNativeMetaDataExiv2 &native :
         {KyNativeMetaDataExiv2(QFileInfo(file)), KyNativeMetaDataExiv2(QFileInfo(file), exiv2TestBytes(file))}) {
        EXPECT_EQ(native.adobeRating(), 4);
        EXPECT_EQ(native.pictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY), camera.taken);
        EXPECT_EQ(native.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), camera.taken);
        EXPECT_EQ(native.geoPosition(), camera.position);
        EXPECT_EQ(native.read(META_DATA_FIELD_ORIGINAL_FILENAME), camera.title);
        EXPECT_EQ(native.cameraMake(), camera.make);
        EXPECT_EQ(native.cameraModel(), camera.model);
        EXPECT_EQ(native.orientation(), IMAGE_ORIENTATION_TURNED_90);
        EXPECT_TRUE(native.imageIsTiltedByMetadata());
        // Stored 64 x 48, shown turned.
        EXPECT_EQ(native.unrotatedSize(), QSize(64, 48));
        EXPECT_EQ(native.preferredSize(), QSize(48, 64));
        EXPECT_TRUE(native.isValid());
        const KyDrawable thumbnail = native.thumbnail();
        ASSERT_FALSE(thumbnail.isNull());
        EXPECT_LE(thumbnail.width(), 160);
        EXPECT_LE(thumbnail.height(), 160);
        EXPECT_EQ(native.rawMetaData().value(QStringLiteral("Exif.Image.Copyright")), camera.copyright);
    }
    // From a path, the file date is the file's creation date.
    const KyNativeMetaDataExiv2 fromPath{QFileInfo(file)};
    EXPECT_EQ(fromPath.pictureTaken(PICTURE_TAKEN_OPTION_FILE_DATE_ONLY),
              KyMediaLoader::instance()->fileCreationDate(KyMediaDescriptor(QFileInfo(file))));
}

TEST_F(KyNativeMetaDataExiv2Test, PhotosWithoutMetadataTakeTheirSizeFromThePicture)
{
    const QString bare = path("bare.jpg");
    const QString png = path("alpha.png");
    ASSERT_TRUE(KyTestPhotos::writeBareJpeg(bare, QSize(64, 48)));
    ASSERT_TRUE(KyTestPhotos::writePngWithAlpha(png, QSize(40, 30)));

    const KyNativeMetaDataExiv2 jpeg{QFileInfo(bare)};
    EXPECT_EQ(jpeg.preferredSize(), QSize(64, 48));
    EXPECT_TRUE(jpeg.isValid());
    EXPECT_EQ(jpeg.adobeRating(), 0);
    EXPECT_TRUE(jpeg.thumbnail().isNull());
    EXPECT_FALSE(jpeg.pictureTaken(PICTURE_TAKEN_OPTION_META_DATA_ONLY).isValid());
    EXPECT_EQ(jpeg.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE),
              jpeg.pictureTaken(PICTURE_TAKEN_OPTION_FILE_DATE_ONLY));
    EXPECT_TRUE(jpeg.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE).isValid());

    const KyNativeMetaDataExiv2 alpha{QFileInfo(png)};
    EXPECT_EQ(alpha.preferredSize(), QSize(40, 30));
    EXPECT_TRUE(alpha.isValid());
}

struct Exiv2CutRow
{
    const char *name;
    // Bytes kept of the camera photo; negative: the truncated test photo.
    int keep;
    bool metadataWhole;
};

class KyNativeMetaDataExiv2Cut : public ::testing::TestWithParam<Exiv2CutRow>
{
};

TEST_P(KyNativeMetaDataExiv2Cut, CutPhotosGiveWhatSurvivedAndNeverMore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("cut.jpg"));
    const Exiv2CutRow &row = GetParam();
    if (row.keep < 0) {
        ASSERT_TRUE(KyTestPhotos::writeTruncatedJpeg(file));
    } else {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(KyTestPhotos::cameraJpegBytes().left(row.keep));
    }
    const QByteArray bytes = exiv2TestBytes(file);
    for (const KyNativeMetaDataExiv2 &native :
         {KyNativeMetaDataExiv2(QFileInfo(file)), KyNativeMetaDataExiv2(QFileInfo(file), bytes)}) {
        const KyFotoMetaData value(native);
        EXPECT_EQ(value.adobeRating(), row.metadataWhole ? 4 : 0);
        EXPECT_EQ(value.isValid(), row.metadataWhole);
        if (row.metadataWhole) {
            EXPECT_EQ(value.preferredSize(), QSize(48, 64));
        }
        // Writing a cut photo's value anywhere must not fail on what it read.
        KyNativeMetaDataExiv2 converted(value);
        EXPECT_EQ(converted.adobeRating(), value.adobeRating());
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, KyNativeMetaDataExiv2Cut,
                         ::testing::Values(Exiv2CutRow{"Empty", 0, false}, Exiv2CutRow{"TwoBytes", 2, false},
                                           Exiv2CutRow{"InsideTheExifBlock", 60, false},
                                           Exiv2CutRow{"HalfThePicture", -1, true}),
                         [](const ::testing::TestParamInfo<Exiv2CutRow> &info) { return std::string(info.param.name); });

TEST_F(KyNativeMetaDataExiv2Test, InMemoryValueConvertsIntoFileDataOnceWarned)
{
    KyNativeMetaDataGeneric record;
    record.setPreferredSize(QSize(320, 240));
    record.setAdobeRating(4);
    record.setVemoRating(2);
    record.setCameraModel(QStringLiteral("TW-300"));
    record.setUsedPhotoSoftware(QStringLiteral("Testprogramm 1.0"));
    record.setFlashUsed(true);
    record.setGeoPosition(KyGeoPosition(-33.5, 151.25));
    record.setOrientation(IMAGE_ORIENTATION_TURNED_180);
    record.write(META_DATA_FIELD_AUTHOR, QStringLiteral("Jemand"));
    QImage picture = KyTestPhotos::quadrants(QSize(320, 240));
    record.setThumbnail(KyDrawable(picture));
    const QDateTime taken(QDate(2015, 8, 9), QTime(10, 11, 12));
    record.setPictureTaken(taken);

    KyTest::MessageCapture capture;
    const KyNativeMetaDataExiv2 converted{KyFotoMetaData(record)};
    EXPECT_EQ(capture.warnings().count(QString::fromLatin1(exiv2TestConversionWarning)), 1);

    const KyMetaData data = converted.metaData();
    EXPECT_EQ(data.adobeRating(), 4);
    EXPECT_EQ(data.vemoRating(), 2);
    EXPECT_EQ(data.read(META_DATA_FIELD_EXIF_MODEL), QStringLiteral("TW-300"));
    EXPECT_EQ(data.read(META_DATA_FIELD_EXIF_SOFTWARE), QStringLiteral("Testprogramm 1.0"));
    EXPECT_EQ(data.read(META_DATA_FIELD_AUTHOR), QStringLiteral("Jemand"));
    EXPECT_TRUE(data.flashUsed());
    EXPECT_EQ(data.geoPosition(), KyGeoPosition(-33.5, 151.25));
    EXPECT_EQ(data.imageOrientation(), IMAGE_ORIENTATION_TURNED_180);
    EXPECT_EQ(data.pictureTaken(), taken);
    EXPECT_EQ(converted.preferredSize(), QSize(320, 240));
    const QImage thumbnail = data.thumbnail(IMAGE_OPTION_NONE);
    ASSERT_FALSE(thumbnail.isNull());
    EXPECT_EQ(thumbnail.size(), QSize(160, 120));

    // And it lands in a file: a bare photo gets all of it.
    const QString file = path("target.jpg");
    ASSERT_TRUE(KyTestPhotos::writeBareJpeg(file, QSize(320, 240)));
    ASSERT_TRUE(converted.store(QFileInfo(file)));
    const KyMetaData written = reread(file);
    EXPECT_EQ(written.adobeRating(), 4);
    EXPECT_EQ(written.read(META_DATA_FIELD_EXIF_MODEL), QStringLiteral("TW-300"));
    EXPECT_EQ(written.pictureTaken(), taken);
    const QImage stored = written.thumbnail(IMAGE_OPTION_NONE);
    ASSERT_FALSE(stored.isNull());
    EXPECT_LE(std::max(stored.width(), stored.height()), 160);
    EXPECT_LT(KyTest::meanColourDifference(stored, picture.scaled(stored.size())), 20.0);
}

TEST_F(KyNativeMetaDataExiv2Test, ValueWithoutAnyDateWritesNoDate)
{
    KyNativeMetaDataGeneric record;
    record.setPreferredSize(QSize(64, 48));
    record.setAdobeRating(1);
    const KyNativeMetaDataExiv2 converted{KyFotoMetaData(record)};
    const QString file = path("undated.jpg");
    ASSERT_TRUE(KyTestPhotos::writeBareJpeg(file));
    ASSERT_TRUE(converted.store(QFileInfo(file)));
    const KyMetaData written = reread(file);
    EXPECT_EQ(written.adobeRating(), 1);
    EXPECT_FALSE(written.allData().contains(QStringLiteral("Exif.Photo.DateTimeOriginal")));
    EXPECT_FALSE(written.allData().contains(QStringLiteral("Iptc.Application2.DateCreated")));
    EXPECT_FALSE(written.pictureTaken().isValid());
}

TEST_F(KyNativeMetaDataExiv2Test, FileValueKeepsKeysTheModelDoesNotKnow)
{
    const QString file = path("camera.jpg");
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(file));
    KyFotoMetaData value{KyNativeMetaDataExiv2(QFileInfo(file))};
    value.setAdobeRating(2);
    value.setABOProhibited(true);

    KyTest::MessageCapture capture;
    const KyNativeMetaDataExiv2 converted(value);
    EXPECT_TRUE(capture.warnings().isEmpty());
    EXPECT_EQ(converted.read(META_DATA_FIELD_COPYRIGHT), KyTestPhotos::fullCamera().copyright);
    EXPECT_EQ(converted.cameraMake(), KyTestPhotos::fullCamera().make);
    EXPECT_TRUE(converted.aboProhibited());
    EXPECT_EQ(converted.adobeRating(), 2);
    EXPECT_EQ(converted.orientation(), IMAGE_ORIENTATION_TURNED_90);

    // Stored back into the photo, the change is there and the rest is kept.
    ASSERT_TRUE(converted.store(QFileInfo(file)));
    const KyMetaData written = reread(file);
    EXPECT_EQ(written.adobeRating(), 2);
    EXPECT_EQ(written.read(META_DATA_FIELD_COPYRIGHT), KyTestPhotos::fullCamera().copyright);
    EXPECT_EQ(written.pictureTaken(), KyTestPhotos::fullCamera().taken);
    EXPECT_EQ(written.geoPosition(), KyTestPhotos::fullCamera().position);
    EXPECT_FALSE(written.thumbnail(IMAGE_OPTION_NONE).isNull());

    // Into a buffer holding a photo, too.
    QByteArray bare;
    {
        const QString barePath = path("bare.jpg");
        ASSERT_TRUE(KyTestPhotos::writeBareJpeg(barePath));
        bare = exiv2TestBytes(barePath);
    }
    QBuffer buffer(&bare);
    ASSERT_TRUE(buffer.open(QIODevice::ReadWrite));
    ASSERT_TRUE(converted.store(&buffer));
    const KyMetaData inBuffer(QFileInfo(QStringLiteral("buffer.jpg")), buffer.data());
    EXPECT_EQ(inBuffer.adobeRating(), 2);
}

TEST_F(KyNativeMetaDataExiv2Test, ConversionOnlyIntoFileData)
{
    const QString file = path("camera.jpg");
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(file));
    const KyNativeMetaDataExiv2 source{QFileInfo(file)};

    KyNativeMetaDataGeneric record;
    record.setAdobeRating(1);
    {
        KyTest::MessageCapture capture;
        source.convertInto(record);
        EXPECT_EQ(record.adobeRating(), 1);
        EXPECT_EQ(capture.warnings().count(QString::fromLatin1(exiv2TestConversionWarning)), 1);
    }

    KyNativeMetaDataExiv2 target;
    target.setPreferredSize(QSize(7, 9));
    source.convertInto(target);
    EXPECT_EQ(target.adobeRating(), 4);
    EXPECT_EQ(target.read(META_DATA_FIELD_ORIGINAL_FILENAME), KyTestPhotos::fullCamera().title);
    EXPECT_EQ(target.preferredSize(), QSize(7, 9));
    EXPECT_EQ(target.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), KyTestPhotos::fullCamera().taken);
    // The target's data is a copy: changing it leaves the source alone.
    target.setAdobeRating(1);
    EXPECT_EQ(source.adobeRating(), 4);
}

TEST_F(KyNativeMetaDataExiv2Test, WritesGoToTheFileDataOfThisObjectOnly)
{
    const QString file = path("camera.jpg");
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(file));
    KyNativeMetaDataExiv2 native{QFileInfo(file)};
    const KyNativeMetaDataExiv2 copy = native;

    native.clearExifRotation();
    EXPECT_EQ(native.orientation(), IMAGE_ORIENTATION_UPRIGHT);
    native.setUsedPhotoSoftware(QStringLiteral("GIMP 2.10"));
    native.setVemoStaticScore(11);
    native.setVemoDynamicScore(12);
    native.setIsFilmStrip(true);
    native.setFlags(3);
    EXPECT_EQ(native.usedPhotoSoftware(), QStringLiteral("GIMP 2.10"));
    EXPECT_EQ(native.vemoStaticScore(), 11);
    EXPECT_EQ(native.vemoDynamicScore(), 12);
    EXPECT_TRUE(native.isFilmStrip());
    EXPECT_TRUE(native.metaData().isFilmStrip());
    EXPECT_EQ(native.flags(), 3u);
    const QDateTime taken(QDate(2001, 2, 3), QTime(4, 5, 6));
    EXPECT_EQ(native.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE),
              KyTestPhotos::fullCamera().taken.toSecsSinceEpoch());
    native.setPictureTaken(taken);
    EXPECT_EQ(native.epochPictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), taken.toSecsSinceEpoch());

    EXPECT_EQ(copy.orientation(), IMAGE_ORIENTATION_TURNED_90);
    EXPECT_TRUE(copy.usedPhotoSoftware().isEmpty());
    EXPECT_FALSE(copy.isFilmStrip());
    EXPECT_EQ(copy.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), KyTestPhotos::fullCamera().taken);
    // Nothing reached the file or the process's cache of it.
    EXPECT_EQ(KyNativeMetaDataExiv2(QFileInfo(file)).orientation(), IMAGE_ORIENTATION_TURNED_90);
}

TEST_F(KyNativeMetaDataExiv2Test, CloudKeyValuesFillTheTextFieldsAndThePosition)
{
    const QVariantMap values{{QStringLiteral("originalFilename"), QStringLiteral("Strand")},
                             {QStringLiteral("exifModel"), QStringLiteral("Telefon 9")},
                             {QStringLiteral("gpsLatitudeInDegreesNorth"), 38.5},
                             {QStringLiteral("gpsLongitudeInDegreesEast"), -9.25}};
    KyNativeMetaDataExiv2 native(values);
    EXPECT_EQ(native.read(META_DATA_FIELD_ORIGINAL_FILENAME), QStringLiteral("Strand"));
    EXPECT_EQ(native.cameraModel(), QStringLiteral("Telefon 9"));
    EXPECT_EQ(native.geoPosition(), KyGeoPosition(38.5, -9.25));
    EXPECT_FALSE(native.isValid());
    native.setPreferredSize(QSize(4000, 3000));
    EXPECT_TRUE(native.isValid());
}

TEST_F(KyNativeMetaDataExiv2Test, EntryInsideAContainerThatCannotBeReadHasNoData)
{
    const QString container = path("album.mono");
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(container));
    const QFileInfo entry(container + QStringLiteral("/pages/photo.jpg"));
    const KyNativeMetaDataExiv2 native(entry);
    EXPECT_EQ(native.adobeRating(), 0);
    EXPECT_FALSE(native.isValid());
    EXPECT_FALSE(KyMetaDataCache::instance()->contains(entry));
}

TEST_F(KyNativeMetaDataExiv2Test, FacesSurviveRepeatedWritesOnce)
{
    const QString file = path("faces.jpg");
    ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(file));
    KyFotoMetaData value{KyNativeMetaDataExiv2(QFileInfo(file))};
    const QSize stored(64, 48);
    const KyFacePositions faces(stored, QList<QRect>{QRect(2, 2, 10, 10), QRect(40, 20, 12, 12)},
                                QList<KyFaceDetectionEngineType>{faceDetectionEngineUnknown, faceDetectionEngineUnknown});
    ASSERT_TRUE(value.updateFaces(stored, faces));
    EXPECT_EQ(value.numberOfRegions(), 2);

    // Every write converts the value again; the faces it carries must not
    // pile up as new regions on each round.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(KyNativeMetaDataExiv2(value).store(QFileInfo(file)));
        KyMetaDataCache::instance()->invalidate(QFileInfo(file));
        value = KyFotoMetaData(KyNativeMetaDataExiv2(QFileInfo(file)));
        EXPECT_EQ(value.numberOfRegions(), 2) << "round " << round;
        EXPECT_EQ(value.regionFacePositions().count(), 2) << "round " << round;
    }
    EXPECT_EQ(value.removeFaceRegions(), 2);
    EXPECT_EQ(value.numberOfRegions(), 0);
}
