#include "KyWindowsImagingComponentMetaDataQueryWrapper.h"

#include "KyGeoPosition.h"
#include "KyTestSupport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool queryTool(const QString &program, const QStringList &arguments)
{
    return KyTest::runTool(program, arguments, nullptr, 60000);
}

// A 64 x 48 photo, as JPEG from Qt or as HEIC from heif-enc, with the tags
// exiftool writes into it.
QString queryPhoto(const QTemporaryDir &dir, const QString &format, const QStringList &tags)
{
    QImage image(QSize(64, 48), QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    const QString path = dir.filePath(QStringLiteral("photo.") + format);
    if (format == QLatin1String("heic")) {
        const QString png = dir.filePath(QStringLiteral("source.png"));
        EXPECT_TRUE(image.save(png, "PNG"));
        queryTool(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("60"), QStringLiteral("-o"), path, png});
    } else {
        EXPECT_TRUE(image.save(path, "JPEG"));
    }
    if (!tags.isEmpty())
        queryTool(QStringLiteral("exiftool"),
                  QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original")} + tags + QStringList{path});
    return path;
}

const QStringList queryAllTags{
    QStringLiteral("-ExifIFD:DateTimeOriginal=2022:03:14 09:26:53"),
    QStringLiteral("-XMP-xmp:Rating=4"),
    QStringLiteral("-ExifIFD:Flash#=16"),
    QStringLiteral("-GPSLatitude=48.5"),
    QStringLiteral("-GPSLatitudeRef=S"),
    QStringLiteral("-GPSLongitude=11.25"),
    QStringLiteral("-GPSLongitudeRef=W"),
    QStringLiteral("-Software=Darkroom 3"),
    QStringLiteral("-Artist=Zoë Ødegård"),
    QStringLiteral("-Make=Kamera AG"),
    QStringLiteral("-Model=K 100"),
    QStringLiteral("-XPComment=Grüße"),
    QStringLiteral("-EXIF:Copyright=© Ann"),
    QStringLiteral("-IPTC:Keywords=Berg"),
    QStringLiteral("-XMP-dc:Subject=See"),
};

class KyWindowsImagingComponentMetaDataQueryWrapperTest : public testing::TestWithParam<const char *>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString format() const { return QLatin1String(GetParam()); }
    QTemporaryDir m_dir;
};

TEST_P(KyWindowsImagingComponentMetaDataQueryWrapperTest, answersFromThePhotosMetadata)
{
    const KyWindowsImagingComponentMetaDataQueryWrapper photo(queryPhoto(m_dir, format(), queryAllTags));
    ASSERT_TRUE(photo.isValid());
    EXPECT_EQ(photo.size(), QSize(64, 48));
    EXPECT_EQ(photo.pictureTaken(), QDateTime(QDate(2022, 3, 14), QTime(9, 26, 53)));
    EXPECT_EQ(photo.rating(), 75);
    // 16 is "flash did not fire"; the platform reads any value but 0 as true.
    EXPECT_TRUE(photo.flash());
    EXPECT_DOUBLE_EQ(photo.geoPosition().latitude().decimalDegrees(), -48.5);
    EXPECT_DOUBLE_EQ(photo.geoPosition().longitude().decimalDegrees(), -11.25);
    EXPECT_EQ(photo.applicationName(), QStringLiteral("Darkroom 3"));
    EXPECT_EQ(photo.author(), QStringLiteral("Zoë Ødegård"));
    EXPECT_EQ(photo.cameraManufacturer(), QStringLiteral("Kamera AG"));
    EXPECT_EQ(photo.cameraModel(), QStringLiteral("K 100"));
    EXPECT_EQ(photo.comment(), QStringLiteral("Grüße"));
    EXPECT_EQ(photo.copyright(), QStringLiteral("© Ann"));
    EXPECT_TRUE(photo.keywords().isEmpty());

    // Copies share the record and answer alike.
    const KyWindowsImagingComponentMetaDataQueryWrapper copy = photo;
    EXPECT_EQ(copy.author(), photo.author());
    EXPECT_EQ(copy.size(), photo.size());
}

TEST_P(KyWindowsImagingComponentMetaDataQueryWrapperTest, aPhotoWithoutMetadataGivesTheMissingValues)
{
    const KyWindowsImagingComponentMetaDataQueryWrapper photo(queryPhoto(m_dir, format(), {}));
    ASSERT_TRUE(photo.isValid());
    EXPECT_EQ(photo.size(), QSize(64, 48));
    EXPECT_FALSE(photo.pictureTaken().isValid());
    EXPECT_EQ(photo.rating(), -1);
    EXPECT_FALSE(photo.flash());
    EXPECT_EQ(photo.geoPosition().latitude().decimalDegrees(), 0.0);
    EXPECT_EQ(photo.geoPosition().longitude().decimalDegrees(), 0.0);
    for (const QString &text : {photo.applicationName(), photo.author(), photo.cameraManufacturer(),
                                photo.cameraModel(), photo.comment(), photo.copyright(), photo.keywords()})
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Containers, KyWindowsImagingComponentMetaDataQueryWrapperTest, testing::Values("jpg", "heic"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

struct QueryNumberCase
{
    const char *name;
    QStringList tags;
    int rating;
    bool flash;
};

class KyWindowsImagingComponentMetaDataQueryNumberTest : public testing::TestWithParam<QueryNumberCase>
{
};

TEST_P(KyWindowsImagingComponentMetaDataQueryNumberTest, readsRatingAndFlashAsThePlatformDoes)
{
    const QueryNumberCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const KyWindowsImagingComponentMetaDataQueryWrapper photo(queryPhoto(dir, QStringLiteral("jpg"), c.tags));
    ASSERT_TRUE(photo.isValid());
    EXPECT_EQ(photo.rating(), c.rating);
    EXPECT_EQ(photo.flash(), c.flash);
}

INSTANTIATE_TEST_SUITE_P(
    Values, KyWindowsImagingComponentMetaDataQueryNumberTest,
    testing::Values(
        QueryNumberCase{"platformPercent", {"-EXIF:RatingPercent=75", "-XMP-xmp:Rating=1"}, 75, false},
        QueryNumberCase{"microsoftXmpPercent", {"-XMP-microsoft:RatingPercent=50"}, 50, false},
        QueryNumberCase{"oneStar", {"-XMP-xmp:Rating=1"}, 1, false},
        QueryNumberCase{"fiveExifStars", {"-EXIF:Rating=5"}, 99, false},
        QueryNumberCase{"noStars", {"-XMP-xmp:Rating=0"}, 0, false},
        QueryNumberCase{"rejected", {"-XMP-xmp:Rating=-1"}, -1, false},
        QueryNumberCase{"flashFired", {"-ExifIFD:Flash#=1"}, -1, true},
        QueryNumberCase{"flashOff", {"-ExifIFD:Flash#=0"}, -1, false},
        QueryNumberCase{"flashNotFired", {"-ExifIFD:Flash#=16"}, -1, true}),
    [](const testing::TestParamInfo<QueryNumberCase> &info) { return std::string(info.param.name); });

TEST(KyWindowsImagingComponentMetaDataQueryFailureTest, aFileThatIsNoPictureIsNotValid)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = dir.filePath(QStringLiteral("notes.heic"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ftypheic but nothing else");
    file.close();

    for (const QString &path : {text, dir.filePath(QStringLiteral("missing.jpg")), dir.path()}) {
        KyTest::MessageCapture messages;
        const KyWindowsImagingComponentMetaDataQueryWrapper photo(path);
        EXPECT_FALSE(photo.isValid()) << path.toStdString();
        EXPECT_FALSE(photo.size().isValid());
        EXPECT_FALSE(photo.pictureTaken().isValid());
        EXPECT_EQ(photo.rating(), -1);
        EXPECT_FALSE(photo.flash());
        EXPECT_EQ(photo.geoPosition().latitude().decimalDegrees(), 0.0);
        EXPECT_TRUE(photo.author().isEmpty());
        EXPECT_TRUE(messages.all().contains(
            QStringLiteral("Could not read Metadata with WindowsImagingComponent for file ") + path))
            << messages.all().join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
