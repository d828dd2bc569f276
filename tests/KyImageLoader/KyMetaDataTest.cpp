#include "KyMetaData.h"

#include "KyClusterId.h"
#include "KyFaceId.h"
#include "KyFacePosition.h"
#include "KyFacePositions.h"
#include "KyGeoPosition.h"
#include "KyMetaDataField.h"
#include "KyTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString metaValueTool(const QString &program, const QStringList &arguments)
{
    QByteArray output;
    return KyTest::runTool(program, arguments, &output) ? QString::fromUtf8(output).trimmed() : QString();
}

// A bright picture of the thumbnail's size with black bars of the given
// height at the top and the bottom.
QImage metaValueThumbnail(const QSize &size, int bar, QColor content = QColor(230, 220, 210))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(content);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width(), bar, Qt::black);
    painter.fillRect(0, size.height() - bar, size.width(), bar, Qt::black);
    // Some structure, so that a cut from the wrong place shows.
    if (2 * bar < size.height())
        painter.fillRect(size.width() / 4, size.height() / 3, size.width() / 8, size.height() / 6,
                         QColor(250, 200, 60));
    painter.end();
    return image;
}

// What the value keeps of a thumbnail: the picture after one trip through
// the JPEG encoder at its default quality.
QImage metaValueAsStored(const QImage &image)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG"));
    return QImage::fromData(jpeg);
}

struct ThumbnailCase
{
    const char *name;
    QSize pictureSize;
    int bar;
    KyImageOption option;
    QRect expected; // null: no thumbnail
};

class KyMetaDataThumbnailTest : public testing::TestWithParam<ThumbnailCase>
{
};

TEST_P(KyMetaDataThumbnailTest, cutsTheThumbnailToThePicturesShape)
{
    const ThumbnailCase &c = GetParam();
    const QImage source = metaValueThumbnail(QSize(160, 120), c.bar);
    KyMetaData value;
    value.setThumbnail(source);
    value.forceSetSize(c.pictureSize);

    const QImage result = value.thumbnail(c.option);
    if (c.expected.isNull()) {
        EXPECT_TRUE(result.isNull());
        return;
    }
    ASSERT_FALSE(result.isNull());
    EXPECT_EQ(result.size(), c.expected.size());
    EXPECT_EQ(result.convertToFormat(QImage::Format_RGB32),
              metaValueAsStored(source).copy(c.expected).convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, KyMetaDataThumbnailTest,
    testing::Values(
        ThumbnailCase{"sameShape", QSize(4000, 3000), 0, IMAGE_OPTION_NONE, QRect(0, 0, 160, 120)},
        // 1.5 and 160/106 both round to 15 tenths.
        ThumbnailCase{"blackBarsCut", QSize(3000, 2000), 7, IMAGE_OPTION_NONE, QRect(0, 7, 160, 106)},
        ThumbnailCase{"blackBarsCutWithOption", QSize(3000, 2000), 7, IMAGE_OPTION_EXIF_THUMBNAIL,
                      QRect(0, 7, 160, 106)},
        // s = 1.1 * max(2000/120, 3000/160) = 20.625: 145 x 97 around the centre.
        ThumbnailCase{"centreCutOnRequest", QSize(3000, 2000), 0, IMAGE_OPTION_EXIF_THUMBNAIL, QRect(7, 11, 145, 97)},
        ThumbnailCase{"otherShapeRefused", QSize(3000, 2000), 0, IMAGE_OPTION_NONE, QRect()},
        ThumbnailCase{"allBlack", QSize(3000, 2000), 60, IMAGE_OPTION_EXIF_THUMBNAIL, QRect()},
        ThumbnailCase{"unknownPictureSize", QSize(-1, -1), 0, IMAGE_OPTION_EXIF_THUMBNAIL, QRect()},
        ThumbnailCase{"emptyPictureSize", QSize(3000, 0), 0, IMAGE_OPTION_EXIF_THUMBNAIL, QRect()}),
    [](const testing::TestParamInfo<ThumbnailCase> &info) { return std::string(info.param.name); });

TEST(KyMetaDataTest, aThumbnailThatCannotBeEncodedIsDroppedWithAWarning)
{
    KyMetaData value;
    value.forceSetSize(QSize(160, 120));
    value.setThumbnail(metaValueThumbnail(QSize(160, 120), 0));
    ASSERT_FALSE(value.thumbnail(IMAGE_OPTION_NONE).isNull());

    KyTest::MessageCapture messages;
    value.setThumbnail(QImage());
    EXPECT_TRUE(value.thumbnail(IMAGE_OPTION_EXIF_THUMBNAIL).isNull());
    EXPECT_TRUE(messages.warnings().contains(QStringLiteral("could not set thumbnail of source size 0x0 pixels")))
        << messages.all().join(QLatin1Char('\n')).toStdString();
}

class KyMetaDataFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("photo.jpg"));
        QImage photo(QSize(90, 60), QImage::Format_RGB32);
        photo.fill(QColor(120, 160, 200));
        ASSERT_TRUE(photo.save(m_path, "JPEG"));
        const QString thumbPath = m_dir.filePath(QStringLiteral("thumb.jpg"));
        ASSERT_TRUE(metaValueThumbnail(QSize(160, 120), 7).save(thumbPath, "JPEG", 100));
        metaValueTool(QStringLiteral("exiftool"),
                      {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                       QStringLiteral("-DateTimeOriginal=2021:07:04 18:30:15"), QStringLiteral("-Artist=Zoë Ødegård"),
                       QStringLiteral("-Orientation#=6"), QStringLiteral("-GPSLatitude=48.5"),
                       QStringLiteral("-GPSLatitudeRef=S"), QStringLiteral("-GPSLongitude=11.25"),
                       QStringLiteral("-GPSLongitudeRef=W"), QStringLiteral("-ThumbnailImage<=") + thumbPath, m_path});
    }

    QByteArray fileBytes() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    QString m_path;
};

TEST_F(KyMetaDataFileTest, readsTheSameFromTheFileAndFromItsBytes)
{
    const KyMetaData fromFile{QFileInfo(m_path)};
    const KyMetaData fromBytes{QFileInfo(m_path), fileBytes()};
    for (const KyMetaData *value : {&fromFile, &fromBytes}) {
        EXPECT_EQ(value->unrotatedSize(), QSize(90, 60));
        EXPECT_EQ(value->pictureTaken(), QDateTime(QDate(2021, 7, 4), QTime(18, 30, 15)));
        EXPECT_EQ(value->read(KyMetaDataField(META_DATA_FIELD_AUTHOR)), QStringLiteral("Zoë Ødegård"));
        EXPECT_EQ(value->imageOrientation(), IMAGE_ORIENTATION_TURNED_90);
        EXPECT_TRUE(value->imageIsTiltedByMetadata());
        EXPECT_EQ(value->geoPosition(), KyGeoPosition(-48.5, -11.25));
        // The 3:2 picture's thumbnail comes without its bars.
        EXPECT_EQ(value->thumbnail(IMAGE_OPTION_NONE).size(), QSize(160, 106));
    }
}

// A thumbnail's bytes come from the photo: one whose header asks for 144
// million pixels (576 MB, within what QImage would allocate) is refused
// before anything is allocated.
TEST_F(KyMetaDataFileTest, aThumbnailOfAbsurdSizeIsNotDecoded)
{
    // Beyond the decoders' pixel limit, and within it but far beyond what an
    // Exif thumbnail can be.
    for (const QSize &claimed : {QSize(16000, 9000), QSize(4000, 3000)}) {
        SCOPED_TRACE(claimed.width());
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            ASSERT_TRUE(metaValueThumbnail(QSize(160, 120), 0).save(&buffer, "JPEG"));
        }
        const int frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
        ASSERT_GT(frame, 0);
        // Frame header: marker, length, precision, then height and width.
        jpeg[frame + 5] = char(claimed.height() >> 8);
        jpeg[frame + 6] = char(claimed.height() & 0xff);
        jpeg[frame + 7] = char(claimed.width() >> 8);
        jpeg[frame + 8] = char(claimed.width() & 0xff);
        const QString bombPath = m_dir.filePath(QStringLiteral("bomb.jpg"));
        QFile bomb(bombPath);
        ASSERT_TRUE(bomb.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bomb.write(jpeg);
        bomb.close();
        metaValueTool(QStringLiteral("exiftool"), {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                                   QStringLiteral("-ThumbnailImage<=") + bombPath, m_path});

        const KyMetaData value{QFileInfo(m_path)};
        EXPECT_EQ(value.read(KyMetaDataField(META_DATA_FIELD_AUTHOR)), QStringLiteral("Zoë Ødegård"));
        EXPECT_TRUE(value.thumbnail(IMAGE_OPTION_EXIF_THUMBNAIL).isNull());
    }
}

TEST_F(KyMetaDataFileTest, unreadableBytesGiveAnEmptyValue)
{
    QByteArray broken = fileBytes().left(300);
    broken[200] = '\xff';
    const KyMetaData value{QFileInfo(m_path), broken};
    EXPECT_FALSE(value.pictureTaken().isValid());
    EXPECT_TRUE(value.read(KyMetaDataField(META_DATA_FIELD_AUTHOR)).isEmpty());
    EXPECT_TRUE(value.thumbnail(IMAGE_OPTION_EXIF_THUMBNAIL).isNull());

    const KyMetaData garbage{QFileInfo(m_path), QByteArray("not a picture at all")};
    EXPECT_FALSE(garbage.unrotatedSize().isValid());
}

TEST_F(KyMetaDataFileTest, aChangedCopyLeavesTheOriginalAsItWas)
{
    const KyMetaData original{QFileInfo(m_path)};
    const QDateTime taken = original.pictureTaken();
    KyMetaData copy = original;
    copy.write(KyMetaDataField(META_DATA_FIELD_AUTHOR), QStringLiteral("Bob"));
    copy.setPictureTaken(QDateTime(QDate(1999, 12, 31), QTime(23, 59)));
    copy.setAdobeRating(4);
    copy.forceSetSize(QSize(5, 5));
    copy.rotate(true);
    copy.eraseThumbnail();

    EXPECT_EQ(copy.read(KyMetaDataField(META_DATA_FIELD_AUTHOR)), QStringLiteral("Bob"));
    EXPECT_EQ(copy.pictureTaken(), QDateTime(QDate(1999, 12, 31), QTime(23, 59)));
    EXPECT_EQ(copy.adobeRating(), 4);
    EXPECT_EQ(copy.imageOrientation(), IMAGE_ORIENTATION_TURNED_180);

    EXPECT_EQ(original.read(KyMetaDataField(META_DATA_FIELD_AUTHOR)), QStringLiteral("Zoë Ødegård"));
    EXPECT_EQ(original.pictureTaken(), taken);
    EXPECT_EQ(original.adobeRating(), 0);
    EXPECT_EQ(original.unrotatedSize(), QSize(90, 60));
    EXPECT_EQ(original.imageOrientation(), IMAGE_ORIENTATION_TURNED_90);
    EXPECT_FALSE(original.thumbnail(IMAGE_OPTION_NONE).isNull());
}

TEST_F(KyMetaDataFileTest, savedChangesReachThePhoto)
{
    KyMetaData value{QFileInfo(m_path)};
    value.write(KyMetaDataField(META_DATA_FIELD_COPYRIGHT), QStringLiteral("© Ann"));
    value.setAdobeRating(3);
    ASSERT_TRUE(value.save(QFileInfo(m_path)));

    EXPECT_EQ(metaValueTool(QStringLiteral("exiftool"), {QStringLiteral("-s3"), QStringLiteral("-EXIF:Copyright"), m_path}),
              QStringLiteral("© Ann"));
    const KyMetaData reread{QFileInfo(m_path)};
    EXPECT_EQ(reread.adobeRating(), 3);
    EXPECT_EQ(reread.read(KyMetaDataField(META_DATA_FIELD_AUTHOR)), QStringLiteral("Zoë Ødegård"));
}

TEST_F(KyMetaDataFileTest, anErasedThumbnailIsGoneFromTheValueAndItsCopies)
{
    KyMetaData value{QFileInfo(m_path), fileBytes()};
    ASSERT_FALSE(value.thumbnail(IMAGE_OPTION_NONE).isNull());
    value.eraseThumbnail();
    EXPECT_TRUE(value.thumbnail(IMAGE_OPTION_EXIF_THUMBNAIL).isNull());
    EXPECT_TRUE(KyMetaData(value).thumbnail(IMAGE_OPTION_EXIF_THUMBNAIL).isNull());
    EXPECT_EQ(value.read(KyMetaDataField(META_DATA_FIELD_AUTHOR)), QStringLiteral("Zoë Ødegård"));
}

TEST_F(KyMetaDataFileTest, faceRegionsChangeOnlyTheCopyThatGetsThem)
{
    const KyMetaData original{QFileInfo(m_path)};
    KyMetaData copy = original;
    KyFacePositions faces;
    faces.append(KyFacePosition(QRectF(0.2, 0.2, 0.3, 0.4), faceDetectionEngineOrvex, KyFaceId(), KyClusterId(5),
                                -1, QStringLiteral("Ann"), -1));
    ASSERT_TRUE(copy.updateFaces(QSize(90, 60), faces));
    EXPECT_EQ(copy.numberOfRegions(), 1);
    EXPECT_EQ(copy.regionImageSize(), QSize(90, 60));
    ASSERT_EQ(copy.regionFacePositions().count(), 1);
    EXPECT_EQ(copy.regionFacePositions().facePositions().first().name(), QStringLiteral("Ann"));
    EXPECT_EQ(copy.facePositions().count(), 1);

    EXPECT_EQ(original.numberOfRegions(), 0);
    EXPECT_TRUE(original.regionFacePositions().isEmpty());

    EXPECT_EQ(copy.removeFaceRegions(), 1);
    EXPECT_EQ(copy.numberOfRegions(), 0);
}

// HEIC photos are not read through exiv2 here, and a file exiv2 cannot
// read names no size: the decoders tell it from the picture.
TEST(KyMetaDataTest, theSizeComesFromTheDecodersWhenTheMetadataHasNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage picture(QSize(64, 48), QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 90));
    const QString png = dir.filePath(QStringLiteral("source.png"));
    ASSERT_TRUE(picture.save(png, "PNG"));
    const QString heic = dir.filePath(QStringLiteral("photo.heic"));
    metaValueTool(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("60"), QStringLiteral("-o"), heic, png});
    QFile file(heic);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    EXPECT_EQ(KyMetaData(QFileInfo(heic)).unrotatedSize(), QSize(64, 48));
    EXPECT_EQ(KyMetaData(QFileInfo(heic), bytes).unrotatedSize(), QSize(64, 48));

    KyTest::MessageCapture messages;
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QFile brokenFile(broken);
    ASSERT_TRUE(brokenFile.open(QIODevice::WriteOnly));
    brokenFile.write("no picture here");
    brokenFile.close();
    EXPECT_FALSE(KyMetaData(QFileInfo(broken)).unrotatedSize().isValid());
    EXPECT_TRUE(messages.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("nicht bekannt bei")))
        << messages.all().join(QLatin1Char('\n')).toStdString();
}

TEST(KyMetaDataTest, isBuiltFromAMapOfTextFieldsAndCoordinates)
{
    const KyMetaData value(QVariantMap{
        {QStringLiteral("author"), QStringLiteral("Ann")},
        {QStringLiteral("copyright"), QStringLiteral("")},
        {QStringLiteral("exifModel"), QStringLiteral("X100")},
        {QStringLiteral("gpsLatitudeInDegreesNorth"), 47.25},
        {QStringLiteral("gpsLongitudeInDegreesEast"), QStringLiteral("-3.5")},
        {QStringLiteral("no such field"), QStringLiteral("ignored")},
    });
    EXPECT_EQ(value.read(KyMetaDataField(META_DATA_FIELD_AUTHOR)), QStringLiteral("Ann"));
    EXPECT_EQ(value.read(KyMetaDataField(META_DATA_FIELD_EXIF_MODEL)), QStringLiteral("X100"));
    EXPECT_TRUE(value.read(KyMetaDataField(META_DATA_FIELD_COPYRIGHT)).isEmpty());
    EXPECT_EQ(value.geoPosition(), KyGeoPosition(47.25, -3.5));
    EXPECT_FALSE(value.unrotatedSize().isValid());
    EXPECT_TRUE(value.thumbnail(IMAGE_OPTION_EXIF_THUMBNAIL).isNull());

    // One coordinate alone counts the other as 0; (0, 0) is no position.
    EXPECT_EQ(KyMetaData(QVariantMap{{QStringLiteral("gpsLongitudeInDegreesEast"), 8.0}}).geoPosition(),
              KyGeoPosition(0.0, 8.0));
    EXPECT_FALSE(KyMetaData(QVariantMap{{QStringLiteral("gpsLatitudeInDegreesNorth"), 0.0}}).geoPosition().isValid());
}

TEST(KyMetaDataTest, aMovedFromValueReadsAsEmptyAndCanBeUsedAgain)
{
    KyMetaData source(QVariantMap{{QStringLiteral("author"), QStringLiteral("Ann")}});
    const KyMetaData target(std::move(source));
    EXPECT_EQ(target.read(KyMetaDataField(META_DATA_FIELD_AUTHOR)), QStringLiteral("Ann"));
    EXPECT_TRUE(source.read(KyMetaDataField(META_DATA_FIELD_AUTHOR)).isEmpty()); // NOLINT(bugprone-use-after-move)
    EXPECT_FALSE(source.pictureTaken().isValid());
    source.setAdobeRating(2);
    EXPECT_EQ(source.adobeRating(), 2);
}

} // namespace
