#include "KyExiv2Wrapper.h"

#include "KyCTime.h"
#include "KyGeoPosition.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <iostream>
#include <thread>
#include <vector>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Photos are made at test time: a small JPEG from Qt, its metadata written by
// exiftool or the exiv2 command line, the independent references whose
// output the wrapper must agree with.
QString wrapperTool(const QString &program, const QStringList &arguments)
{
    QByteArray output;
    return KyTest::runTool(program, arguments, &output) ? QString::fromUtf8(output).trimmed() : QString();
}

QString wrapperMakeJpeg(const QTemporaryDir &dir, const QString &name, const QSize &size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
}

QString wrapperExiftool(const QString &path, const QStringList &tagArguments)
{
    return wrapperTool(QStringLiteral("exiftool"),
                       QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original")} + tagArguments
                           + QStringList{path});
}

// The value exiftool itself reads for one tag.
QString wrapperExiftoolValue(const QString &path, const QStringList &options)
{
    return wrapperTool(QStringLiteral("exiftool"), QStringList{QStringLiteral("-s3")} + options + QStringList{path});
}

QByteArray wrapperFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ExiftoolFieldCase
{
    const char *name;
    QStringList writeArguments;
    KyMetaDataFieldEnum field;
    QStringList readArguments; // exiftool's reading of the same value
    const char *expected;
};

class KyExiv2WrapperFieldTest : public testing::TestWithParam<ExiftoolFieldCase>
{
};

TEST_P(KyExiv2WrapperFieldTest, readsWhatExiftoolReads)
{
    const ExiftoolFieldCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = wrapperMakeJpeg(dir, QStringLiteral("photo.jpg"));
    wrapperExiftool(path, c.writeArguments);

    const QString reference = wrapperExiftoolValue(path, c.readArguments);
    EXPECT_EQ(reference, QString::fromUtf8(c.expected));
    EXPECT_EQ(KyExiv2Wrapper(path).read(KyMetaDataField(c.field)), reference);
    EXPECT_EQ(KyExiv2Wrapper(QFileInfo(path)).read(KyMetaDataField(c.field)), reference);
    EXPECT_EQ(KyExiv2Wrapper(wrapperFileBytes(path)).read(KyMetaDataField(c.field)), reference);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, KyExiv2WrapperFieldTest,
    testing::Values(
        // Windows' XP tags are UCS-2 little-endian bytes, not number lists.
        ExiftoolFieldCase{"xpTitle", {"-XPTitle=Fête à Noël"}, META_DATA_FIELD_ORIGINAL_FILENAME, {"-XPTitle"},
                          "Fête à Noël"},
        ExiftoolFieldCase{"xpAuthor", {"-XPAuthor=Zoë Ødegård"}, META_DATA_FIELD_AUTHOR, {"-XPAuthor"},
                          "Zoë Ødegård"},
        // Repeated IPTC keywords read as one text, the way exiftool lists them.
        ExiftoolFieldCase{"iptcKeywords", {"-Keywords=Berg", "-Keywords=See"}, META_DATA_FIELD_KEYWORDS,
                          {"-Keywords"}, "Berg, See"},
        ExiftoolFieldCase{"xpKeywords", {"-XPKeywords=Berge;Seen"}, META_DATA_FIELD_KEYWORDS, {"-XPKeywords"},
                          "Berge;Seen"},
        ExiftoolFieldCase{"xpCommentAfterEmptyUserComment", {"-XPComment=Grüße"}, META_DATA_FIELD_EXIF_USER_COMMENT,
                          {"-XPComment"}, "Grüße"},
        // UserComment carries a character-set header that is no part of the text.
        ExiftoolFieldCase{"unicodeUserComment", {"-UserComment=Grüße aus Köln"}, META_DATA_FIELD_EXIF_USER_COMMENT,
                          {"-UserComment"}, "Grüße aus Köln"},
        ExiftoolFieldCase{"asciiUserComment", {"-UserComment=plain words"}, META_DATA_FIELD_EXIF_USER_COMMENT,
                          {"-UserComment"}, "plain words"},
        ExiftoolFieldCase{"artistBeforeXpAuthor", {"-Artist=Ann", "-XPAuthor=Bob"}, META_DATA_FIELD_AUTHOR,
                          {"-Artist"}, "Ann"},
        ExiftoolFieldCase{"copyright", {"-Copyright=© 2024 Ann"}, META_DATA_FIELD_COPYRIGHT, {"-Copyright"},
                          "© 2024 Ann"},
        ExiftoolFieldCase{"make", {"-Make=NIKON CORPORATION"}, META_DATA_FIELD_EXIF_MAKE, {"-Make"},
                          "NIKON CORPORATION"},
        ExiftoolFieldCase{"model", {"-Model=E-M5"}, META_DATA_FIELD_EXIF_MODEL, {"-Model"}, "E-M5"},
        ExiftoolFieldCase{"softwareFromXmp", {"-XMP-xmp:CreatorTool=Darktable 4"}, META_DATA_FIELD_EXIF_SOFTWARE,
                          {"-XMP-xmp:CreatorTool"}, "Darktable 4"},
        // The language of an XMP alternative is no part of the text either.
        ExiftoolFieldCase{"xmpDescription", {"-XMP-dc:Description=Am See"}, META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION,
                          {"-XMP-dc:Description"}, "Am See"},
        ExiftoolFieldCase{"xmpTitle", {"-XMP-dc:Title=Überblick"}, META_DATA_FIELD_ORIGINAL_FILENAME,
                          {"-XMP-dc:Title"}, "Überblick"},
        // IPTC without a declared character set, written in Latin-1.
        ExiftoolFieldCase{"iptcLatin1", {"-charset", "iptc=Latin", "-IPTC:Caption-Abstract=Café crème"},
                          META_DATA_FIELD_ORIGINAL_FILENAME, {"-charset", "iptc=Latin", "-IPTC:Caption-Abstract"},
                          "Café crème"},
        ExiftoolFieldCase{"iptcUtf8", {"-IPTC:CodedCharacterSet=UTF8", "-IPTC:By-line=Jörg Weiß"},
                          META_DATA_FIELD_AUTHOR, {"-IPTC:By-line"}, "Jörg Weiß"}),
    [](const testing::TestParamInfo<ExiftoolFieldCase> &info) { return info.param.name; });

TEST(KyExiv2WrapperTest, agreesWithExiftoolOnDatesRatingsOrientationAndPosition)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = wrapperMakeJpeg(dir, QStringLiteral("photo.jpg"), QSize(80, 60));
    wrapperExiftool(path, {QStringLiteral("-DateTimeOriginal=2019:05:12 10:11:12"), QStringLiteral("-Orientation#=6"),
                           QStringLiteral("-GPSLatitude=48.125"), QStringLiteral("-GPSLatitudeRef=S"),
                           QStringLiteral("-GPSLongitude=11.5"), QStringLiteral("-GPSLongitudeRef=W"),
                           QStringLiteral("-XMP-xmp:Rating=4"), QStringLiteral("-EXIF:Flash#=25"),
                           QStringLiteral("-DigitalZoomRatio=1.5")});
    const KyExiv2Wrapper wrapper(path);

    EXPECT_EQ(wrapper.pictureTaken().toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")),
              wrapperExiftoolValue(path, {QStringLiteral("-DateTimeOriginal")}));
    EXPECT_EQ(QString::number(int(wrapper.imageOrientation())),
              wrapperExiftoolValue(path, {QStringLiteral("-n"), QStringLiteral("-Orientation")}));
    EXPECT_TRUE(wrapper.imageIsTiltedByMetadata());
    EXPECT_EQ(QString::number(wrapper.adobeRating()), wrapperExiftoolValue(path, {QStringLiteral("-Rating")}));
    EXPECT_TRUE(wrapper.flashUsed());
    EXPECT_DOUBLE_EQ(wrapper.digitalZoomRatio(),
                     wrapperExiftoolValue(path, {QStringLiteral("-n"), QStringLiteral("-DigitalZoomRatio")}).toDouble());
    const KyGeoPosition position = wrapper.geoPosition();
    ASSERT_TRUE(position.isValid());
    EXPECT_NEAR(position.latitude().decimalDegrees(),
                wrapperExiftoolValue(path, {QStringLiteral("-n"), QStringLiteral("-Composite:GPSLatitude")}).toDouble(),
                1e-9);
    EXPECT_NEAR(position.longitude().decimalDegrees(),
                wrapperExiftoolValue(path, {QStringLiteral("-n"), QStringLiteral("-Composite:GPSLongitude")}).toDouble(),
                1e-9);
    EXPECT_EQ(wrapper.unrotatedSize(), QSize(80, 60));
}

struct GpsCase
{
    const char *name;
    const char *latitudeReference; // empty: not written
    const char *latitude;
    bool valid;
    double expectedLatitude;
};

class KyExiv2WrapperGpsTest : public testing::TestWithParam<GpsCase>
{
};

// Raw GPS rationals written with the exiv2 command line; the longitude is
// always 11 deg 30 min 18 s west.
TEST_P(KyExiv2WrapperGpsTest, readsCoordinatesLikeExiftool)
{
    const GpsCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = wrapperMakeJpeg(dir, QStringLiteral("photo.jpg"));
    QStringList arguments{QStringLiteral("-M"), QStringLiteral("set Exif.GPSInfo.GPSLongitudeRef W"),
                          QStringLiteral("-M"), QStringLiteral("set Exif.GPSInfo.GPSLongitude Rational 11/1 30/1 1800/100"),
                          QStringLiteral("-M"),
                          QStringLiteral("set Exif.GPSInfo.GPSLatitude Rational ") + QString::fromLatin1(c.latitude)};
    if (*c.latitudeReference)
        arguments << QStringLiteral("-M")
                  << QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef ") + QString::fromLatin1(c.latitudeReference);
    wrapperTool(QStringLiteral("exiv2"), arguments + QStringList{path});

    const KyGeoPosition position = KyExiv2Wrapper(path).geoPosition();
    ASSERT_EQ(position.isValid(), c.valid);
    if (!c.valid)
        return;
    EXPECT_NEAR(position.latitude().decimalDegrees(), c.expectedLatitude, 1e-9);
    EXPECT_NEAR(position.latitude().decimalDegrees(),
                wrapperExiftoolValue(path, {QStringLiteral("-n"), QStringLiteral("-Composite:GPSLatitude")}).toDouble(),
                1e-9);
    EXPECT_NEAR(position.longitude().decimalDegrees(), -11.505, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Coordinates, KyExiv2WrapperGpsTest,
    testing::Values(GpsCase{"seconds", "N", "48/1 7/1 3000/100", true, 48.125},
                    // Seconds of 0 leave the fraction of the minutes to become seconds.
                    GpsCase{"fractionalMinutes", "N", "48/1 75/10 0/1", true, 48.125},
                    GpsCase{"south", "S", "33/1 51/1 216/10", true, -33.856},
                    GpsCase{"zeroDenominator", "N", "48/0 7/1 30/1", false, 0},
                    GpsCase{"zeroSecondsDenominator", "N", "48/1 7/1 30/0", false, 0},
                    GpsCase{"noReference", "", "48/1 7/1 30/1", false, 0},
                    GpsCase{"twoComponents", "N", "48/1 7/1", false, 0}),
    [](const testing::TestParamInfo<GpsCase> &info) { return info.param.name; });

TEST(KyExiv2WrapperTest, dateTakenFallsBackToXmpInUtcAndThenToIptc)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString xmp = wrapperMakeJpeg(dir, QStringLiteral("xmp.jpg"));
    wrapperExiftool(xmp, {QStringLiteral("-XMP-exif:DateTimeOriginal=2019:05:12 10:11:12Z")});
    EXPECT_EQ(KyExiv2Wrapper(xmp).pictureTaken(),
              QDateTime(QDate(2019, 5, 12), QTime(10, 11, 12), Qt::UTC).toLocalTime());

    const QString iptc = wrapperMakeJpeg(dir, QStringLiteral("iptc.jpg"));
    wrapperExiftool(iptc, {QStringLiteral("-IPTC:DateCreated=2018:03:04"), QStringLiteral("-IPTC:TimeCreated=05:06:07")});
    const QDateTime fromIptc = KyExiv2Wrapper(iptc).pictureTaken();
    EXPECT_EQ(fromIptc.date(), QDate(2018, 3, 4));
    EXPECT_TRUE(fromIptc.isValid());
}

// Camera photos from the Go Exif library's Debian package: every field the
// record reads from them must be what exiftool reads. Most samples are cut
// after their Exif block and exiftool reads nothing from them; the few whole
// ones are compared.
TEST(KyExiv2WrapperTest, agreesWithExiftoolOnCameraSamples)
{
    const QDir samples(QStringLiteral("/usr/share/gocode/src/github.com/rwcarlsen/goexif/exif/samples"));
    const QStringList names = samples.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 20) << "package golang-github-rwcarlsen-goexif-dev is missing";
    QStringList arguments{QStringLiteral("-j"),           QStringLiteral("-n"),
                          QStringLiteral("-IFD0:Make"),   QStringLiteral("-IFD0:Model"),
                          QStringLiteral("-IFD0:Orientation"), QStringLiteral("-ExifIFD:DateTimeOriginal"),
                          QStringLiteral("-IFD0:Artist"), QStringLiteral("-IFD0:Software"),
                          QStringLiteral("-ExifIFD:UserComment")};
    for (const QString &name : names)
        arguments.append(samples.filePath(name));
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), arguments);
    ASSERT_TRUE(exiftool.waitForFinished(120000));
    const QJsonArray reference = QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array();
    ASSERT_EQ(reference.size(), names.size());

    int compared = 0;
    for (const QJsonValue &entry : reference) {
        const QJsonObject tags = entry.toObject();
        const QString path = tags.value(QStringLiteral("SourceFile")).toString();
        SCOPED_TRACE(path.toStdString());
        const KyExiv2Wrapper wrapper(path);
        const auto text = [&tags](const char *tag) { return tags.value(QLatin1String(tag)).toVariant().toString(); };
        const auto compare = [&](const char *tag, KyMetaDataFieldEnum field) {
            if (!tags.contains(QLatin1String(tag)))
                return;
            EXPECT_EQ(wrapper.read(KyMetaDataField(field)), text(tag).trimmed()) << tag;
            ++compared;
        };
        compare("Make", META_DATA_FIELD_EXIF_MAKE);
        compare("Model", META_DATA_FIELD_EXIF_MODEL);
        compare("Artist", META_DATA_FIELD_AUTHOR);
        compare("Software", META_DATA_FIELD_EXIF_SOFTWARE);
        compare("UserComment", META_DATA_FIELD_EXIF_USER_COMMENT);
        EXPECT_EQ(int(wrapper.imageOrientation()), tags.value(QStringLiteral("Orientation")).toInt(0));
        const QString taken = text("DateTimeOriginal");
        if (QDateTime::fromString(taken, QStringLiteral("yyyy:MM:dd HH:mm:ss")).isValid()) {
            EXPECT_EQ(wrapper.pictureTaken().toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")), taken);
            ++compared;
        }
    }
    EXPECT_GE(compared, 6);
}

// HEIC made by libheif from a JPEG whose Exif and XMP it carries over.
TEST(KyExiv2WrapperTest, readsHeicMetadataAsExiftoolDoes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString jpeg = wrapperMakeJpeg(dir, QStringLiteral("photo.jpg"), QSize(64, 48));
    wrapperExiftool(jpeg, {QStringLiteral("-XPTitle=Fête"), QStringLiteral("-Orientation#=6"),
                           QStringLiteral("-DateTimeOriginal=2022:07:08 09:10:11"), QStringLiteral("-XMP-xmp:Rating=4")});
    const QString heic = dir.filePath(QStringLiteral("photo.heic"));
    wrapperTool(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("40"), QStringLiteral("-o"), heic, jpeg});
    ASSERT_TRUE(QFileInfo::exists(heic));

    for (const KyExiv2Wrapper &wrapper : {KyExiv2Wrapper(heic), KyExiv2Wrapper(wrapperFileBytes(heic))}) {
        EXPECT_EQ(wrapper.read(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME)),
                  wrapperExiftoolValue(heic, {QStringLiteral("-XPTitle")}));
        EXPECT_EQ(QString::number(int(wrapper.imageOrientation())),
                  wrapperExiftoolValue(heic, {QStringLiteral("-n"), QStringLiteral("-EXIF:Orientation")}));
        EXPECT_EQ(wrapper.pictureTaken().toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")),
                  wrapperExiftoolValue(heic, {QStringLiteral("-DateTimeOriginal")}));
        EXPECT_EQ(QString::number(wrapper.adobeRating()), wrapperExiftoolValue(heic, {QStringLiteral("-XMP:Rating")}));
        EXPECT_EQ(wrapper.unrotatedSize(), QSize(64, 48));
    }
    // exiv2 cannot write HEIC: saving fails and leaves the file alone.
    const QByteArray before = wrapperFileBytes(heic);
    KyExiv2Wrapper wrapper(heic);
    wrapper.setAdobeRating(1);
    EXPECT_FALSE(wrapper.save(QFileInfo(heic)));
    EXPECT_EQ(wrapperFileBytes(heic), before);
}

TEST(KyExiv2WrapperTest, writtenFieldsReadBackInExiftool)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = wrapperMakeJpeg(dir, QStringLiteral("photo.jpg"));
    wrapperExiftool(path, {QStringLiteral("-XPTitle=old title"), QStringLiteral("-UserComment=old comment")});

    KyExiv2Wrapper wrapper(path);
    wrapper.write(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME), QStringLiteral("Fête am Meer"));
    wrapper.write(KyMetaDataField(META_DATA_FIELD_EXIF_USER_COMMENT), QStringLiteral("Grüße, 你好"));
    wrapper.write(KyMetaDataField(META_DATA_FIELD_AUTHOR), QStringLiteral("Jörg"));
    wrapper.setAdobeRating(7);
    wrapper.setGeoPosition(KyGeoPosition(-33.856, 151.215));
    wrapper.setImageOrientation(IMAGE_ORIENTATION_TURNED_270);
    wrapper.setPictureTaken(QDateTime(QDate(2020, 2, 29), QTime(23, 58, 1)));
    ASSERT_TRUE(wrapper.save(QFileInfo(path)));

    // The old XP value is replaced, not kept.
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-XPTitle")}), QStringLiteral("Fête am Meer"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-IPTC:Caption-Abstract")}), QStringLiteral("Fête am Meer"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-XMP-dc:Title")}), QStringLiteral("Fête am Meer"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-UserComment")}), QStringLiteral("Grüße, 你好"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-XPComment")}), QStringLiteral("Grüße, 你好"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-XPAuthor")}), QStringLiteral("Jörg"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-IPTC:By-line")}), QStringLiteral("Jörg"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-XMP-xmp:Rating")}), QStringLiteral("5"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-EXIF:RatingPercent")}), QStringLiteral("99"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-n"), QStringLiteral("-Orientation")}), QStringLiteral("8"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-n"), QStringLiteral("-XMP-tiff:Orientation")}),
              QStringLiteral("8"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-DateTimeOriginal")}), QStringLiteral("2020:02:29 23:58:01"));
    EXPECT_EQ(wrapperExiftoolValue(path, {QStringLiteral("-IPTC:DateCreated")}), QStringLiteral("2020:02:29"));
    EXPECT_NEAR(wrapperExiftoolValue(path, {QStringLiteral("-n"), QStringLiteral("-Composite:GPSLatitude")}).toDouble(),
                -33.856, 1e-6);
    EXPECT_NEAR(wrapperExiftoolValue(path, {QStringLiteral("-n"), QStringLiteral("-Composite:GPSLongitude")}).toDouble(),
                151.215, 1e-6);

    // The written file reads back the same through the wrapper.
    const KyExiv2Wrapper reread(path);
    EXPECT_EQ(reread.read(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME)), QStringLiteral("Fête am Meer"));
    EXPECT_EQ(reread.read(KyMetaDataField(META_DATA_FIELD_EXIF_USER_COMMENT)), QStringLiteral("Grüße, 你好"));
    EXPECT_EQ(reread.adobeRating(), 5);
    EXPECT_EQ(reread.imageOrientation(), IMAGE_ORIENTATION_TURNED_270);
}

TEST(KyExiv2WrapperTest, makersFieldsRoundTripAndReadAsSpecified)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = wrapperMakeJpeg(dir, QStringLiteral("photo.jpg"));
    wrapperTool(QStringLiteral("exiv2"), {QStringLiteral("-M"), QStringLiteral("reg VEMO namespaceVEMO/"),
                                          QStringLiteral("-M"), QStringLiteral("set Xmp.VEMO.IsFilmStrip true"),
                                          QStringLiteral("-M"), QStringLiteral("set Xmp.VEMO.ABOProhibited 2"),
                                          QStringLiteral("-M"), QStringLiteral("set Xmp.VEMO.pixHoldExportedAt 86400000"),
                                          QStringLiteral("-M"), QStringLiteral("set Xmp.VEMO.pixHoldPhotoId px-17"), path});
    KyExiv2Wrapper wrapper(path);
    EXPECT_FALSE(wrapper.isFilmStrip()); // only "1" marks a film strip
    EXPECT_TRUE(wrapper.aboProhibited());
    EXPECT_EQ(wrapper.pixHoldExportDate(), QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(wrapper.pixHoldPhotoId(), QStringLiteral("px-17"));

    wrapper.setIsFilmStrip(true);
    wrapper.setVemoRating(9);
    wrapper.setVemoStaticScore(-5);
    wrapper.setVemoDynamicScore(12);
    wrapper.setRedEyeCorrectionUsed(true);
    wrapper.setRatingForResolutionOnly(true);
    wrapper.setABOProhibited(false);
    ASSERT_TRUE(wrapper.save(QFileInfo(path)));
    const KyExiv2Wrapper reread(path);
    EXPECT_TRUE(reread.isFilmStrip());
    EXPECT_EQ(reread.vemoRating(), 5);
    EXPECT_EQ(reread.vemoStaticScore(), -5);
    EXPECT_EQ(reread.vemoDynamicScore(), 12);
    EXPECT_TRUE(reread.redEyeCorrectionUsed());
    EXPECT_TRUE(reread.ratingForResolutionOnly());
    EXPECT_FALSE(reread.aboProhibited());
    EXPECT_EQ(reread.pixHoldPhotoId(), QStringLiteral("px-17"));

    // Real export times need more than 32 bits.
    wrapperTool(QStringLiteral("exiv2"), {QStringLiteral("-M"), QStringLiteral("reg VEMO namespaceVEMO/"),
                                          QStringLiteral("-M"),
                                          QStringLiteral("set Xmp.VEMO.pixHoldExportedAt 1700000000000"), path});
    EXPECT_EQ(KyExiv2Wrapper(path).pixHoldExportDate(), QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
    wrapperTool(QStringLiteral("exiv2"), {QStringLiteral("-M"), QStringLiteral("reg VEMO namespaceVEMO/"),
                                          QStringLiteral("-M"), QStringLiteral("set Xmp.VEMO.pixHoldExportedAt 0"), path});
    EXPECT_FALSE(KyExiv2Wrapper(path).pixHoldExportDate().isValid());
}

TEST(KyExiv2WrapperTest, emptyRecordGivesDefaults)
{
    for (const KyExiv2Wrapper &wrapper : {KyExiv2Wrapper(), KyExiv2Wrapper(QByteArray()),
                                          KyExiv2Wrapper(QByteArray("not an image at all")),
                                          KyExiv2Wrapper(QStringLiteral("/nonexistent/photo.jpg"))}) {
        EXPECT_EQ(wrapper.adobeRating(), 0);
        EXPECT_EQ(wrapper.digitalZoomRatio(), 1.0);
        EXPECT_EQ(wrapper.imageOrientation(), IMAGE_ORIENTATION_NONE);
        EXPECT_FALSE(wrapper.pictureTaken().isValid());
        EXPECT_FALSE(wrapper.unrotatedSize().isValid());
        EXPECT_FALSE(wrapper.geoPosition().isValid());
        EXPECT_FALSE(wrapper.hasIccData());
        EXPECT_TRUE(wrapper.thumbnail().isNull());
        EXPECT_TRUE(wrapper.facePositions().isEmpty());
        EXPECT_TRUE(wrapper.read(KyMetaDataField(META_DATA_FIELD_AUTHOR)).isEmpty());
    }
}

TEST(KyExiv2WrapperTest, copiesShareUntilOneChanges)
{
    KyExiv2Wrapper first;
    first.setAdobeRating(2);
    KyExiv2Wrapper second(first);
    second.setAdobeRating(4);
    EXPECT_EQ(first.adobeRating(), 2);
    EXPECT_EQ(second.adobeRating(), 4);
    KyExiv2Wrapper moved(std::move(second));
    EXPECT_EQ(moved.adobeRating(), 4);
}

TEST(KyExiv2WrapperTest, rotationFollowsQuarterTurnsAndKeepsMirroredOrientations)
{
    KyExiv2Wrapper wrapper;
    wrapper.setImageOrientation(IMAGE_ORIENTATION_UPRIGHT);
    QList<int> clockwise;
    for (int i = 0; i < 4; ++i) {
        wrapper.rotate(true);
        clockwise.append(int(wrapper.imageOrientation()));
    }
    EXPECT_EQ(clockwise, (QList<int>{6, 3, 8, 1}));
    wrapper.rotate(false);
    EXPECT_EQ(wrapper.imageOrientation(), IMAGE_ORIENTATION_TURNED_270);
    wrapper.setImageOrientation(IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY);
    wrapper.rotate(true);
    EXPECT_EQ(wrapper.imageOrientation(), IMAGE_ORIENTATION_MIRRORED_HORIZONTALLY);
    KyExiv2Wrapper fresh;
    fresh.rotate(false);
    EXPECT_EQ(fresh.imageOrientation(), IMAGE_ORIENTATION_TURNED_270);
}

TEST(KyExiv2WrapperTest, ratingsAreClampedAndWrittenAsPercentages)
{
    KyExiv2Wrapper wrapper;
    wrapper.setAdobeRating(-2);
    EXPECT_EQ(wrapper.adobeRating(), 0);
    EXPECT_EQ(wrapper.allData().value(QStringLiteral("Exif.Image.RatingPercent")), QStringLiteral("0"));
    wrapper.setAdobeRating(3);
    EXPECT_EQ(wrapper.allData().value(QStringLiteral("Xmp.MicrosoftPhoto.Rating")), QStringLiteral("50"));
    wrapper.setDigitalZoomRatio(2.34567);
    EXPECT_EQ(wrapper.allData().value(QStringLiteral("Exif.Photo.DigitalZoomRatio")), QStringLiteral("23457/10000"));
    wrapper.setDigitalZoomRatio(0.5);
    EXPECT_EQ(wrapper.digitalZoomRatio(), 1.0);
}

TEST(KyExiv2WrapperTest, cameraFaceTagsBecomeFacesWhereExiftoolPutsThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString canon = wrapperMakeJpeg(dir, QStringLiteral("canon.jpg"));
    QStringList values{"156", "35", "2", "320", "240", "0", "0", "0", "65526", "20", "30", "65516"};
    while (values.size() < 78)
        values.append(QStringLiteral("0"));
    wrapperTool(QStringLiteral("exiv2"), {QStringLiteral("-M"), QStringLiteral("set Exif.Image.Make Canon"),
                                          QStringLiteral("-M"),
                                          QStringLiteral("set Exif.Canon.0x0024 Short ") + values.join(QLatin1Char(' ')),
                                          canon});
    // exiftool: offsets of the face centres from the frame centre.
    EXPECT_EQ(wrapperExiftoolValue(canon, {QStringLiteral("-Face1Position")}), QStringLiteral("-10 20"));
    EXPECT_EQ(wrapperExiftoolValue(canon, {QStringLiteral("-Face2Position")}), QStringLiteral("30 -20"));
    const KyFacePositions canonFaces = KyExiv2Wrapper(canon).facePositions();
    ASSERT_EQ(canonFaces.count(), 2);
    EXPECT_EQ(canonFaces.facePositions().at(0).engine(), faceDetectionEngineExifCanon);
    const QPointF first = canonFaces.facePositions().at(0).rect().center();
    const QPointF second = canonFaces.facePositions().at(1).rect().center();
    EXPECT_NEAR(first.x() * 320, 160 - 10, 1e-6);
    EXPECT_NEAR(first.y() * 240, 120 + 20, 1e-6);
    EXPECT_NEAR(second.x() * 320, 160 + 30, 1e-6);
    EXPECT_NEAR(second.y() * 240, 120 - 20, 1e-6);

    const QString fuji = wrapperMakeJpeg(dir, QStringLiteral("fuji.jpg"), QSize(100, 50));
    wrapperTool(QStringLiteral("exiv2"), {QStringLiteral("-M"), QStringLiteral("set Exif.Image.Make FUJIFILM"),
                                          QStringLiteral("-M"), QStringLiteral("set Exif.Fujifilm.0x4100 Short 2"),
                                          QStringLiteral("-M"),
                                          QStringLiteral("set Exif.Fujifilm.0x4103 Short 10 5 30 25 40 10 60 40"), fuji});
    EXPECT_EQ(wrapperExiftoolValue(fuji, {QStringLiteral("-FacePositions")}), QStringLiteral("10 5 30 25 40 10 60 40"));
    const KyFacePositions fujiFaces = KyExiv2Wrapper(fuji).facePositions();
    ASSERT_EQ(fujiFaces.count(), 2);
    EXPECT_EQ(fujiFaces.facePositions().at(1).engine(), faceDetectionEngineExifFuji);
    EXPECT_EQ(fujiFaces.rects(QSize(100, 50)), (QList<QRect>{QRect(QPoint(10, 5), QPoint(30, 25)),
                                                              QRect(QPoint(40, 10), QPoint(60, 40))}));
}

TEST(KyExiv2WrapperTest, thumbnailAndColourProfileStayInTheFileAfterRemovalFromTheRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = wrapperMakeJpeg(dir, QStringLiteral("photo.jpg"));
    QImage small(16, 12, QImage::Format_RGB32);
    small.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer jpegBuffer(&jpeg);
    jpegBuffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(small.save(&jpegBuffer, "JPG"));

    KyExiv2Wrapper wrapper(path);
    wrapper.writeThumbnail(jpeg);
    ASSERT_TRUE(wrapper.save(QFileInfo(path)));
    KyExiv2Wrapper withThumbnail(path);
    EXPECT_EQ(withThumbnail.thumbnail().size(), QSize(16, 12));
    QByteArray extracted;
    EXPECT_TRUE(withThumbnail.extractThumbnailData(extracted));
    EXPECT_EQ(extracted, jpeg);

    withThumbnail.eraseThumbnail();
    EXPECT_TRUE(withThumbnail.thumbnail().isNull());
    ASSERT_TRUE(withThumbnail.save(QFileInfo(path)));
    EXPECT_EQ(KyExiv2Wrapper(path).thumbnail().size(), QSize(16, 12));

    withThumbnail.setIccData(QByteArray("not written"));
    EXPECT_EQ(withThumbnail.iccData(), QByteArray("not written"));
    EXPECT_TRUE(withThumbnail.hasIccData());
    ASSERT_TRUE(withThumbnail.save(QFileInfo(path)));
    EXPECT_FALSE(KyExiv2Wrapper(path).hasIccData());
}

TEST(KyExiv2WrapperTest, adobeRgbMarkerCountsAsProfileUntilAProfileIsSet)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = wrapperMakeJpeg(dir, QStringLiteral("photo.jpg"));
    wrapperTool(QStringLiteral("exiv2"), {QStringLiteral("-M"), QStringLiteral("set Exif.Iop.InteroperabilityIndex R03"),
                                          QStringLiteral("-M"), QStringLiteral("set Exif.Photo.ColorSpace 65535"),
                                          QStringLiteral("-M"), QStringLiteral("set Exif.Image.Model Z"), path});
    KyExiv2Wrapper wrapper(path);
    EXPECT_TRUE(wrapper.isAdobeRGB());
    EXPECT_TRUE(wrapper.hasIccData());
    EXPECT_TRUE(wrapper.iccData().isEmpty());

    wrapper.setIccData(QByteArray());
    EXPECT_FALSE(wrapper.isAdobeRGB());
    EXPECT_FALSE(wrapper.hasIccData());
    const QHash<QString, QString> items = wrapper.allData();
    EXPECT_FALSE(items.contains(QStringLiteral("Exif.Photo.ColorSpace")));
    EXPECT_EQ(items.value(QStringLiteral("Exif.Image.Model")), QStringLiteral("Z"));

    const QStringList lines = wrapper.debugOutput();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.contains(QStringLiteral("Exif.Image.Model 0x110 Ascii 2 Bytes  Z"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("XMP total size: ")));
}

TEST(KyExiv2WrapperTest, savingIntoABufferRewritesThePhotoThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray original = wrapperFileBytes(wrapperMakeJpeg(dir, QStringLiteral("photo.jpg")));
    KyExiv2Wrapper wrapper(original);
    wrapper.write(KyMetaDataField(META_DATA_FIELD_COPYRIGHT), QStringLiteral("© Ann"));
    QBuffer buffer;
    buffer.setData(original);
    ASSERT_TRUE(wrapper.save(&buffer));
    EXPECT_NE(buffer.data(), original);
    EXPECT_EQ(KyExiv2Wrapper(buffer.data()).read(KyMetaDataField(META_DATA_FIELD_COPYRIGHT)), QStringLiteral("© Ann"));
    EXPECT_FALSE(QImage::fromData(buffer.data()).isNull());

    QBuffer unknown;
    const QByteArray text(4096, 'a');
    unknown.setData(text);
    EXPECT_TRUE(wrapper.save(&unknown)); // an unknown type is no failure
    EXPECT_EQ(unknown.data(), text);
}

TEST(KyExiv2WrapperTest, savingIntoAFormatWithoutMetadataLeavesTheFileAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("photo.bmp"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(path, "BMP"));
    const QByteArray before = wrapperFileBytes(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    KyExiv2Wrapper wrapper(path);
    wrapper.setAdobeRating(3);
    EXPECT_FALSE(wrapper.save(QFileInfo(path)));
    EXPECT_EQ(wrapperFileBytes(path), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    EXPECT_FALSE(wrapper.save(QFileInfo(dir.filePath(QStringLiteral("missing.jpg")))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("photo.bmp")});
}

// The XMP block must stay below 64 KB: the largest items go first, the rest
// stays. (exiv2 drops oversized Exif tags itself while encoding.)
TEST(KyExiv2WrapperTest, oversizedXmpLosesItsLargestItemsWhenWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = wrapperMakeJpeg(dir, QStringLiteral("photo.jpg"));
    KyExiv2Wrapper wrapper(path);
    wrapper.write(KyMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION), QString(70000, QLatin1Char('d')));
    wrapper.write(KyMetaDataField(META_DATA_FIELD_EXIF_SOFTWARE), QString(2000, QLatin1Char('s')));
    wrapper.write(KyMetaDataField(META_DATA_FIELD_COPYRIGHT), QStringLiteral("kept"));
    ASSERT_TRUE(wrapper.save(QFileInfo(path)));

    const QHash<QString, QString> written = KyExiv2Wrapper(path).allData();
    EXPECT_FALSE(written.contains(QStringLiteral("Xmp.dc.description")));
    EXPECT_EQ(written.value(QStringLiteral("Xmp.xmp.CreatorTool")).size(), 2000);
    EXPECT_EQ(written.value(QStringLiteral("Xmp.xmpRights.Owner")), QStringLiteral("kept"));
    EXPECT_EQ(written.value(QStringLiteral("Exif.Image.Copyright")), QStringLiteral("kept"));
    EXPECT_FALSE(QImage(path).isNull());

    // Below the limit nothing is removed.
    KyExiv2Wrapper fits(path);
    fits.write(KyMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION), QString(50000, QLatin1Char('d')));
    ASSERT_TRUE(fits.save(QFileInfo(path)));
    EXPECT_EQ(KyExiv2Wrapper(path).read(KyMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION)).size(), 50000);
}

// The photo is replaced by a new file; it must still look as old as it was,
// with its permissions.
TEST(KyExiv2WrapperTest, savingKeepsCreationTimeAndPermissions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = wrapperMakeJpeg(dir, QStringLiteral("photo.jpg"));
    const QDateTime created(QDate(2011, 4, 5), QTime(6, 7, 8), Qt::UTC);
    KyCTime(created).writeTo(path);
    ASSERT_EQ(KyCTime(path).dateTime(), created);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

    KyExiv2Wrapper wrapper(path);
    wrapper.setAdobeRating(2);
    ASSERT_TRUE(wrapper.save(QFileInfo(path)));
    EXPECT_EQ(KyExiv2Wrapper(path).adobeRating(), 2);
    EXPECT_EQ(KyCTime(path).dateTime(), created);
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

    // Saved through a link, the photo behind it changes and the link stays
    // (QSaveFile follows links).
    const QString link = dir.filePath(QStringLiteral("link.jpg"));
    ASSERT_TRUE(QFile::link(path, link));
    KyExiv2Wrapper throughLink(link);
    throughLink.setAdobeRating(4);
    ASSERT_TRUE(throughLink.save(QFileInfo(link)));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(KyExiv2Wrapper(path).adobeRating(), 4);
}

// A save killed at any moment leaves the old or the new photo, whole, and
// nothing beside it that outlives the next save.
TEST(KyExiv2WrapperTest, killedSavesNeverDamageThePhoto)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = wrapperMakeJpeg(dir, QStringLiteral("photo.jpg"), QSize(600, 400));
    const QByteArray original = wrapperFileBytes(path);
    KyExiv2Wrapper wrapper(path);
    // A large change makes the write take long enough to be hit.
    wrapper.write(KyMetaDataField(META_DATA_FIELD_EXIF_USER_COMMENT), QString(20000, QLatin1Char('x')));
    QByteArray rewritten;
    {
        QBuffer buffer;
        buffer.setData(original);
        ASSERT_TRUE(wrapper.save(&buffer));
        rewritten = buffer.data();
    }

    int killedEarly = 0;
    for (int round = 0; round < 40; ++round) {
        QFile restore(path);
        ASSERT_TRUE(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
        restore.write(original);
        restore.close();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)
                wrapper.save(QFileInfo(path));
        }
        usleep(useconds_t(300 + (round * 3917) % 60000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const QByteArray now = wrapperFileBytes(path);
        EXPECT_TRUE(now == original || now == rewritten) << "round " << round << ": " << now.size() << " bytes";
        killedEarly += now == original ? 1 : 0;
        ASSERT_TRUE(wrapper.save(QFileInfo(path)));
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        EXPECT_EQ(left, QStringList{QStringLiteral("photo.jpg")}) << "round " << round;
    }
    // How many kills landed before the first rename; both outcomes should
    // show up, which says the kills did hit the writes.
    std::cout << "killed before the first rename: " << killedEarly << " of 40" << std::endl;
}

TEST(KyExiv2WrapperTest, recordsAreReadAndWrittenFromSeveralThreads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        const QString path = wrapperMakeJpeg(dir, QStringLiteral("photo%1.jpg").arg(i));
        wrapperExiftool(path, {QStringLiteral("-XMP-dc:Description=Bild %1").arg(i), QStringLiteral("-XPTitle=T%1").arg(i)});
        paths.append(path);
    }
    const KyExiv2Wrapper shared(paths.first());
    std::atomic<int> wrong{0};
    // std::thread, whose join the thread sanitizer sees.
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 25; ++round) {
                const int i = (t + round) % paths.size();
                KyExiv2Wrapper own(paths.at(i));
                if (own.read(KyMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION)) != QStringLiteral("Bild %1").arg(i))
                    ++wrong;
                KyExiv2Wrapper copy(shared);
                copy.setAdobeRating(round % 6);
                if (copy.adobeRating() != round % 6 || shared.read(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME)) != QStringLiteral("T0"))
                    ++wrong;
                QBuffer buffer;
                buffer.setData(wrapperFileBytes(paths.at(i)));
                copy.save(&buffer);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(shared.adobeRating(), 0);
}

} // namespace
