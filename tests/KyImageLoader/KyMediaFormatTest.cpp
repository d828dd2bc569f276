#include "KyMediaDescriptor.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"

#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUrlQuery>

namespace {

struct ExtensionCase
{
    const char *name;
    const char *text;
    qint64 format;
};

class KyMediaFormatExtensionTest : public testing::TestWithParam<ExtensionCase>
{
};

TEST_P(KyMediaFormatExtensionTest, decodesExtensionsAndPatterns)
{
    const ExtensionCase &c = GetParam();
    KyTest::MessageCapture messages;
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(qint64(KyMediaFormat(text).value()), c.format);
    EXPECT_EQ(qint64(KyMediaFormat(text.toUtf8()).value()), c.format);
    // Every failure is warned about, each success is silent.
    const QStringList expected =
        c.format == 0 ? QStringList(QStringLiteral("KyMediaFormat no KyMediaFormat for ") + text) : QStringList();
    EXPECT_EQ(messages.warnings(), expected + expected);
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, KyMediaFormatExtensionTest,
    testing::Values(ExtensionCase{"upperCase", "JPG", MEDIA_FORMAT_JPEG},
                    ExtensionCase{"pattern", "*.jpg", MEDIA_FORMAT_JPEG},
                    ExtensionCase{"upperCasePattern", "*.JPEG", MEDIA_FORMAT_JPEG},
                    ExtensionCase{"alias", "jpeg", MEDIA_FORMAT_JPEG},
                    ExtensionCase{"tif", "TIF", MEDIA_FORMAT_TIFF},
                    ExtensionCase{"tiffPattern", "*.tiff", MEDIA_FORMAT_TIFF},
                    ExtensionCase{"blanks", " png ", MEDIA_FORMAT_PNG},
                    ExtensionCase{"mimeWordMpeg", "mpeg", MEDIA_FORMAT_MP4},
                    ExtensionCase{"mimeWordQuicktime", "QuickTime", MEDIA_FORMAT_MOV},
                    ExtensionCase{"heif", "heif", MEDIA_FORMAT_HEIC},
                    ExtensionCase{"highBit", "psd", MEDIA_FORMAT_PSD},
                    ExtensionCase{"set", "jpg,png", MEDIA_FORMAT_JPEG | MEDIA_FORMAT_PNG},
                    ExtensionCase{"patternSet", "*.jpg,*.mp4", MEDIA_FORMAT_JPEG | MEDIA_FORMAT_MP4},
                    ExtensionCase{"setWithUnknownPart", "jpg,txt", MEDIA_FORMAT_JPEG},
                    ExtensionCase{"empty", "", MEDIA_FORMAT_UNKNOWN},
                    ExtensionCase{"unknown", "txt", MEDIA_FORMAT_UNKNOWN},
                    ExtensionCase{"dotOnly", ".jpg", MEDIA_FORMAT_UNKNOWN}),
    [](const testing::TestParamInfo<ExtensionCase> &info) { return info.param.name; });

TEST(KyMediaFormatTest, decodesFileSuffixes)
{
    EXPECT_EQ(KyMediaFormat(QFileInfo(QStringLiteral("/scans/scan.TIFF"))).value(), MEDIA_FORMAT_TIFF);
    KyTest::MessageCapture messages;
    EXPECT_EQ(KyMediaFormat(QFileInfo(QStringLiteral("/p/photo.jpeg.bak"))).value(), MEDIA_FORMAT_UNKNOWN);
    EXPECT_EQ(messages.warnings(), QStringList(QStringLiteral("KyMediaFormat no KyMediaFormat for bak")));
}

TEST(KyMediaFormatTest, extensionsAndFileNames)
{
    const KyMediaFormat jpeg(MEDIA_FORMAT_JPEG);
    EXPECT_EQ(jpeg.defaultExtension(), QStringLiteral("jpg"));
    EXPECT_EQ(jpeg.fileExtensions(), (QStringList{QStringLiteral("jpeg"), QStringLiteral("jpg")}));
    EXPECT_TRUE(jpeg.isValidExtension(QStringLiteral("JpG")));
    EXPECT_FALSE(jpeg.isValidExtension(QStringLiteral("png")));
    EXPECT_EQ(jpeg.createFilename(QStringLiteral("a"), QStringLiteral("JPG")), QStringLiteral("a.JPG"));
    EXPECT_EQ(jpeg.createFilename(QStringLiteral("a"), QStringLiteral("png")), QStringLiteral("a.jpeg"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_TIFF).createFilename(QStringLiteral("b"), QString()), QStringLiteral("b.tif"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_MP4).createFilename(QStringLiteral("b"), QStringLiteral("mov")),
              QStringLiteral("b.mp4"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_MP4).defaultExtension(), QStringLiteral("mp4"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_TIFF).defaultExtension(), QStringLiteral("tiff"));

    const KyMediaFormat unknown;
    EXPECT_FALSE(unknown.isValidExtension(QString()));
    EXPECT_TRUE(unknown.fileExtensions().isEmpty());
    EXPECT_EQ(unknown.createFilename(QStringLiteral("a"), QStringLiteral("jpg")), QStringLiteral("a"));
    EXPECT_EQ(unknown.defaultExtension(), QString());
    // No file name or MIME type reaches this one.
    EXPECT_TRUE(KyMediaFormat(MEDIA_FORMAT_ISOURCE_EXTRA).fileExtensions().isEmpty());
}

TEST(KyMediaFormatTest, everyKeywordReadsBackToItsFormat)
{
    const KyMediaFormat any;
    const QStringList keywords = any.allKnownKeywords();
    EXPECT_EQ(keywords.size(), 44);
    for (const QString &keyword : keywords) {
        const KyMediaFormat format(keyword);
        ASSERT_TRUE(format.isValid()) << keyword.toStdString();
        EXPECT_TRUE(format.hasExactlyOneBit()) << keyword.toStdString();
        EXPECT_TRUE(format.isValidExtension(keyword.toUpper())) << keyword.toStdString();
        EXPECT_EQ(KyMediaFormat(format.defaultExtension()), format);
    }
}

TEST(KyMediaFormatTest, descriptionsAndDialogEntries)
{
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_JPEG).description(),
              QStringLiteral("JPEG - Joint Photographics Experts Group (Bitmap)"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_PNG).description(),
              QStringLiteral("PNG - Portable Network Graphics (Bitmap mit Transparenzen)"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_GIF).description(),
              QString::fromUtf8("GIF - Graphics Interchange Format (Bitmap mit bin\xc3\xa4rer Transparenz)"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_MP4).description(), QStringLiteral("mp4-Format (Video)"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_SVG).description(),
              QStringLiteral("SVG - Scalable Vector Graphics (Vektorformat mit Transparenzen)"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_J2K).shortDescription(), QStringLiteral("j2k-Format"));
    EXPECT_EQ(KyMediaFormat().shortDescription(), QStringLiteral("-Format"));
    EXPECT_EQ(KyMediaFormat().description(), QStringLiteral("-Format"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_ICO).description(), QStringLiteral("ICO - Windows Icon Datei (Bitmap)"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_CR2).description(), QStringLiteral("cr2-Format (Bitmap)"));

    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_JPEG).fileExtensionFilterEntry(),
              QStringLiteral("JPEG - Joint Photographics Experts Group (Bitmap) (*.jpeg *.jpg)"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_JPEG).fileExtensionFilters(),
              (QSet<QString>{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}));
}

// One row per member: class, alpha class, save format, metadata abilities.
struct FormatPropertyCase
{
    const char *name;
    KyMediaFormatEnum format;
    bool bitmap, raw, svg, video;
    KyMediaFormatAlphaChannelEnum alpha;
    KyMediaFormatEnum saveFormat;
    bool metadata, exiv2, softRotate, mustConvert;
    int priority;
};

class KyMediaFormatPropertyTest : public testing::TestWithParam<FormatPropertyCase>
{
};

TEST_P(KyMediaFormatPropertyTest, answersByItsClass)
{
    const FormatPropertyCase &c = GetParam();
    const KyMediaFormat format(c.format);
    EXPECT_EQ(format.isBitmap(), c.bitmap);
    EXPECT_EQ(format.isRaw(), c.raw);
    EXPECT_EQ(format.isSVG(), c.svg);
    EXPECT_EQ(format.isVideo(), c.video);
    EXPECT_EQ(format.supportedAlphaCannel(), c.alpha);
    EXPECT_EQ(format.preferredSaveFormat().value(), c.saveFormat);
    EXPECT_EQ(format.canHandleMetadata(), c.metadata);
    EXPECT_EQ(format.exiv2Supported(), c.exiv2);
    EXPECT_EQ(format.supportsSoftRotate(), c.softRotate);
    EXPECT_EQ(format.mustConvertVideo(), c.mustConvert);
    EXPECT_EQ(format.priority(), c.priority);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, KyMediaFormatPropertyTest,
    testing::Values(
        //                  name      format               bmp   raw    svg    video  alpha                 save
        FormatPropertyCase{"unknown", MEDIA_FORMAT_UNKNOWN, false, false, false, false, ALPHA_CHANNEL_UNDEFINED,
                           MEDIA_FORMAT_UNKNOWN, false, true, false, false, 4},
        FormatPropertyCase{"bmp", MEDIA_FORMAT_BMP, true, false, false, false, ALPHA_CHANNEL_NONE, MEDIA_FORMAT_JPEG,
                           false, true, false, false, 4},
        FormatPropertyCase{"gif", MEDIA_FORMAT_GIF, true, false, false, false, ALPHA_CHANNEL_BINARY, MEDIA_FORMAT_PNG,
                           false, true, false, false, 4},
        FormatPropertyCase{"xpm", MEDIA_FORMAT_XPM, true, false, false, false, ALPHA_CHANNEL_BINARY, MEDIA_FORMAT_PNG,
                           false, true, false, false, 4},
        FormatPropertyCase{"jpeg", MEDIA_FORMAT_JPEG, true, false, false, false, ALPHA_CHANNEL_NONE, MEDIA_FORMAT_JPEG,
                           true, true, true, false, 2},
        FormatPropertyCase{"png", MEDIA_FORMAT_PNG, true, false, false, false, ALPHA_CHANNEL_FULL, MEDIA_FORMAT_PNG,
                           true, true, true, false, 1},
        FormatPropertyCase{"tiff", MEDIA_FORMAT_TIFF, true, false, false, false, ALPHA_CHANNEL_FULL, MEDIA_FORMAT_PNG,
                           true, false, false, false, 4},
        FormatPropertyCase{"j2k", MEDIA_FORMAT_J2K, true, false, false, false, ALPHA_CHANNEL_FULL, MEDIA_FORMAT_PNG,
                           true, true, false, false, 4},
        FormatPropertyCase{"jpc", MEDIA_FORMAT_JPC, true, false, false, false, ALPHA_CHANNEL_UNDEFINED,
                           MEDIA_FORMAT_JPEG, false, true, false, false, 4},
        FormatPropertyCase{"heic", MEDIA_FORMAT_HEIC, true, false, false, false, ALPHA_CHANNEL_UNDEFINED,
                           MEDIA_FORMAT_JPEG, false, false, false, false, 4},
        FormatPropertyCase{"cr2", MEDIA_FORMAT_CR2, true, true, false, false, ALPHA_CHANNEL_UNDEFINED,
                           MEDIA_FORMAT_JPEG, false, true, false, false, 4},
        FormatPropertyCase{"rw2", MEDIA_FORMAT_RW2, true, true, false, false, ALPHA_CHANNEL_UNDEFINED,
                           MEDIA_FORMAT_JPEG, false, true, false, false, 4},
        FormatPropertyCase{"psd", MEDIA_FORMAT_PSD, true, false, false, false, ALPHA_CHANNEL_UNDEFINED,
                           MEDIA_FORMAT_JPEG, false, true, false, false, 4},
        FormatPropertyCase{"svg", MEDIA_FORMAT_SVG, false, false, true, false, ALPHA_CHANNEL_FULL, MEDIA_FORMAT_SVG,
                           false, true, false, false, 3},
        FormatPropertyCase{"mp4", MEDIA_FORMAT_MP4, false, false, false, true, ALPHA_CHANNEL_UNDEFINED,
                           MEDIA_FORMAT_MP4, false, true, false, false, 4},
        FormatPropertyCase{"mov", MEDIA_FORMAT_MOV, false, false, false, true, ALPHA_CHANNEL_UNDEFINED,
                           MEDIA_FORMAT_MOV, false, true, false, false, 4},
        FormatPropertyCase{"avi", MEDIA_FORMAT_AVI, false, false, false, true, ALPHA_CHANNEL_NONE, MEDIA_FORMAT_AVI,
                           false, true, false, true, 4},
        FormatPropertyCase{"mts", MEDIA_FORMAT_MTS, false, false, false, true, ALPHA_CHANNEL_UNDEFINED,
                           MEDIA_FORMAT_MTS, false, true, false, true, 4},
        FormatPropertyCase{"isourceExtra", MEDIA_FORMAT_ISOURCE_EXTRA, false, false, false, false,
                           ALPHA_CHANNEL_UNDEFINED, MEDIA_FORMAT_ISOURCE_EXTRA, false, true, false, false, 4}),
    [](const testing::TestParamInfo<FormatPropertyCase> &info) { return info.param.name; });

TEST(KyMediaFormatTest, setsOfFormats)
{
    const KyMediaFormat bitmaps(QStringLiteral("jpg,png"));
    EXPECT_TRUE(bitmaps.isBitmap());
    EXPECT_FALSE(bitmaps.isVideo());
    EXPECT_EQ(bitmaps.defaultExtension(), QString());
    const KyMediaFormat mixed(QStringLiteral("jpg,mp4"));
    EXPECT_FALSE(mixed.isBitmap());
    EXPECT_FALSE(mixed.isVideo());
    EXPECT_FALSE(mixed.mustConvertVideo());
    // Any TIFF or HEIC member rules exiv2 out.
    EXPECT_FALSE(KyMediaFormat(QStringLiteral("jpg,tif")).exiv2Supported());
}

TEST(KyMediaFormatTest, alphaComparisons)
{
    const KyMediaFormat png(MEDIA_FORMAT_PNG);
    const KyMediaFormat gif(MEDIA_FORMAT_GIF);
    EXPECT_TRUE(png.isAlphaChannelAsGoodAs(gif));
    EXPECT_FALSE(gif.isAlphaChannelAsGoodAs(png));
    EXPECT_TRUE(gif.isAlphaChannelAsGoodAs(gif));
    EXPECT_TRUE(KyMediaFormat(MEDIA_FORMAT_JPEG).isAlphaChannelAsGoodAs(ALPHA_CHANNEL_UNDEFINED));
    EXPECT_FALSE(KyMediaFormat().isAlphaChannelAsGoodAs(ALPHA_CHANNEL_NONE));
}

TEST(KyMediaFormatTest, encoderSettings)
{
    const KyMediaFormat jpeg(MEDIA_FORMAT_JPEG);
    const KyMediaFormat png(MEDIA_FORMAT_PNG);
    const KyMediaFormat tiff(MEDIA_FORMAT_TIFF);
    EXPECT_EQ(jpeg.preferredEncoderOptionEnum(), ENCODER_OPTION_QUALITY);
    EXPECT_EQ(png.preferredEncoderOptionEnum(), ENCODER_OPTION_QUALITY);
    EXPECT_EQ(tiff.preferredEncoderOptionEnum(), ENCODER_OPTION_NONE);
    EXPECT_EQ(png.preferredEncoderQuality(), 50);
    EXPECT_EQ(tiff.preferredEncoderQuality(), 100);
    // JPEG's quality comes from the configuration (90 when it sets none).
    EXPECT_GE(jpeg.preferredEncoderQuality(), 0);
    EXPECT_LE(jpeg.preferredEncoderQuality(), 100);
    EXPECT_EQ(png.preferredEncoderCompression(), 9);
    EXPECT_EQ(jpeg.preferredEncoderCompression(), 0);

    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_GIF).toUti(), QStringLiteral("com.compuserve.gif"));
    EXPECT_EQ(jpeg.toUti(), QStringLiteral("public.jpeg"));
    EXPECT_EQ(png.toUti(), QStringLiteral("public.png"));
    EXPECT_EQ(tiff.toUti(), QStringLiteral("public.tiff"));
    EXPECT_EQ(KyMediaFormat(MEDIA_FORMAT_HEIC).toUti(), QStringLiteral("public.image"));
}

struct MimeCase
{
    const char *name;
    const char *mime;
    qint64 format;
    bool warns;
};

class KyMediaFormatMimeTest : public testing::TestWithParam<MimeCase>
{
};

TEST_P(KyMediaFormatMimeTest, decodesTheSubTypeThenTheTopLevelType)
{
    KyTest::MessageCapture messages;
    const KyMediaFormat format = KyMediaFormat::fromMimeType(
        QString::fromUtf8(GetParam().mime), KyMediaFormat(MEDIA_FORMAT_JPEG), KyMediaFormat(MEDIA_FORMAT_MP4));
    EXPECT_EQ(qint64(format.value()), GetParam().format);
    EXPECT_EQ(messages.warnings().size(), GetParam().warns ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    MimeTypes, KyMediaFormatMimeTest,
    testing::Values(MimeCase{"jpeg", "image/jpeg", MEDIA_FORMAT_JPEG, false},
                    MimeCase{"quicktime", "video/quicktime", MEDIA_FORMAT_MOV, false},
                    MimeCase{"mp4", "video/mp4", MEDIA_FORMAT_MP4, false},
                    MimeCase{"mpeg", "video/mpeg", MEDIA_FORMAT_MP4, false},
                    MimeCase{"unknownImage", "image/x-portable-anymap", MEDIA_FORMAT_JPEG, true},
                    MimeCase{"unknownVideo", "video/x-msvideo", MEDIA_FORMAT_MP4, true},
                    MimeCase{"otherTopLevel", "application/pdf", MEDIA_FORMAT_UNKNOWN, true},
                    // The top-level type is compared with its letter case.
                    MimeCase{"upperCaseTopLevel", "Image/x-foo", MEDIA_FORMAT_UNKNOWN, true},
                    MimeCase{"noSlash", "png", MEDIA_FORMAT_PNG, false},
                    MimeCase{"bareImage", "image", MEDIA_FORMAT_JPEG, true},
                    MimeCase{"empty", "", MEDIA_FORMAT_UNKNOWN, true}),
    [](const testing::TestParamInfo<MimeCase> &info) { return info.param.name; });

TEST(KyMediaFormatListTest, constructionKeepsOrEliminatesDuplicates)
{
    KyTest::MessageCapture messages;
    const KyMediaFormatList fromExtensions(QStringList{QStringLiteral("jpg"), QStringLiteral("JPEG"),
                                                       QStringLiteral("png"), QStringLiteral("foo"),
                                                       QStringLiteral("bar")});
    EXPECT_EQ(fromExtensions, (KyMediaFormatList{KyMediaFormat(MEDIA_FORMAT_JPEG), KyMediaFormat(MEDIA_FORMAT_PNG),
                                                 KyMediaFormat()}));
    EXPECT_EQ(messages.warnings().size(), 2);

    const KyMediaFormatList fromBytes(QList<QByteArray>{"png", "svg", "PNG"});
    EXPECT_EQ(fromBytes, (KyMediaFormatList{KyMediaFormat(MEDIA_FORMAT_PNG), KyMediaFormat(MEDIA_FORMAT_SVG)}));

    const KyMediaFormatList withDuplicates{KyMediaFormat(MEDIA_FORMAT_GIF), KyMediaFormat(MEDIA_FORMAT_GIF)};
    EXPECT_EQ(withDuplicates.size(), 2);
    EXPECT_EQ(KyMediaFormatList(QList<KyMediaFormat>(withDuplicates)).size(), 1);

    KyMediaFormatList growing;
    growing.insertOnlyOnce(KyMediaFormat(MEDIA_FORMAT_BMP));
    growing.insertOnlyOnce(KyMediaFormat(MEDIA_FORMAT_BMP));
    EXPECT_EQ(growing.size(), 1);
}

TEST(KyMediaFormatListTest, fileDialogTexts)
{
    const KyMediaFormatList list{KyMediaFormat(MEDIA_FORMAT_JPEG), KyMediaFormat(MEDIA_FORMAT_PNG),
                                 KyMediaFormat(MEDIA_FORMAT_JPEG)};
    EXPECT_EQ(list.fileExtensions(), (QStringList{QStringLiteral("jpeg"), QStringLiteral("JPEG"), QStringLiteral("jpg"),
                                                  QStringLiteral("JPG"), QStringLiteral("png"), QStringLiteral("PNG")}));
    EXPECT_EQ(list.fileExtensionFilters(),
              (QStringList{QStringLiteral("*.jpeg"), QStringLiteral("*.jpg"), QStringLiteral("*.png")}));

    const QString filters = list.createFileFilterString();
    const QStringList entries = filters.split(QStringLiteral(";;"));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.at(1), QStringLiteral("PNG - Portable Network Graphics (Bitmap mit Transparenzen) (*.png)"));
    // A filter the user picked maps back to its format.
    for (const QString &entry : entries)
        EXPECT_TRUE(list.formatByExtensionFilter(entry).isValid());
    EXPECT_EQ(list.formatByExtensionFilter(entries.at(1)).value(), MEDIA_FORMAT_PNG);
    EXPECT_EQ(list.formatByExtensionFilter(QStringLiteral("Alle Dateien (*)")).value(), MEDIA_FORMAT_UNKNOWN);
}

TEST(KyMediaFormatListTest, sortsByPriorityWithThePreferredFormatFirst)
{
    KyMediaFormatList list{KyMediaFormat(MEDIA_FORMAT_SVG), KyMediaFormat(MEDIA_FORMAT_BMP),
                           KyMediaFormat(MEDIA_FORMAT_PNG), KyMediaFormat(MEDIA_FORMAT_JPEG)};
    list.sort(KyMediaFormat(MEDIA_FORMAT_JPEG));
    EXPECT_EQ(list, (KyMediaFormatList{KyMediaFormat(MEDIA_FORMAT_JPEG), KyMediaFormat(MEDIA_FORMAT_PNG),
                                       KyMediaFormat(MEDIA_FORMAT_SVG), KyMediaFormat(MEDIA_FORMAT_BMP)}));

    KyMediaFormatList withoutPreferred{KyMediaFormat(MEDIA_FORMAT_TIFF), KyMediaFormat(MEDIA_FORMAT_PNG)};
    withoutPreferred.sort(KyMediaFormat(MEDIA_FORMAT_GIF));
    EXPECT_EQ(withoutPreferred,
              (KyMediaFormatList{KyMediaFormat(MEDIA_FORMAT_PNG), KyMediaFormat(MEDIA_FORMAT_TIFF)}));
}

TEST(KyMediaDescriptorTest, validityAndPaths)
{
    const KyMediaDescriptor none;
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.absoluteFilePath(), QString());
    EXPECT_EQ(none.url(), QUrl::fromLocalFile(QString()));
    EXPECT_FALSE(none.frameIndex().isValid());
    EXPECT_FALSE(KyMediaDescriptor(QFileInfo(QString())).isValid());
    // A URL that is no local file names no medium.
    EXPECT_FALSE(KyMediaDescriptor(QUrl(QStringLiteral("https://example.invalid/x.jpg"))).isValid());

    const KyMediaDescriptor photo(QDir(QStringLiteral("/photos/2024")), QStringLiteral("IMG.JPG"));
    EXPECT_TRUE(photo.isValid());
    EXPECT_EQ(photo.fileName(), QStringLiteral("IMG.JPG"));
    EXPECT_EQ(photo.absoluteFilePath(), QStringLiteral("/photos/2024/IMG.JPG"));
    EXPECT_EQ(photo.fileFormatAsByteArray(), QByteArray("jpg"));
    EXPECT_EQ(photo.mediaFormat().value(), MEDIA_FORMAT_JPEG);
    EXPECT_TRUE(photo.hasMediaFormat(KyMediaFormat(MEDIA_FORMAT_JPEG)));
    EXPECT_FALSE(photo.hasMediaFormat(KyMediaFormat(MEDIA_FORMAT_PNG)));
    EXPECT_EQ(photo.url(), QUrl::fromLocalFile(QStringLiteral("/photos/2024/IMG.JPG")));
}

TEST(KyMediaDescriptorTest, videoFramesTravelInTheUrl)
{
    KyMediaDescriptor video(QUrl::fromLocalFile(QStringLiteral("/p/x.mov")), KyVideoFrameIndex(12));
    EXPECT_EQ(video.frameIndex().frame(), 12);
    const QUrl url = video.url();
    EXPECT_EQ(url.toLocalFile(), QStringLiteral("/p/x.mov"));
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("frame")), QStringLiteral("12"));
    EXPECT_EQ(KyMediaDescriptor(url, KyVideoFrameIndex::extractFromUrl(url)), video);

    video.setFrame(KyVideoFrameIndex());
    EXPECT_FALSE(video.url().hasQuery());
}

TEST(KyMediaDescriptorTest, equalityAndHash)
{
    const QFileInfo file(QStringLiteral("/a/x.jpg"));
    const KyMediaDescriptor frame3(file, KyVideoFrameIndex(3));
    const KyMediaDescriptor frame4(file, KyVideoFrameIndex(4));
    EXPECT_NE(frame3, frame4);
    EXPECT_EQ(frame3, KyMediaDescriptor(QDir(QStringLiteral("/a")), QStringLiteral("x.jpg"), KyVideoFrameIndex(3)));
    EXPECT_EQ(frame4.hash(), frame3.hash() + 1);

    const KyMediaDescriptor otherFolder(QFileInfo(QStringLiteral("/b/x.jpg")));
    const KyMediaDescriptor still(file);
    EXPECT_NE(still, otherFolder);
    EXPECT_EQ(still.hash(), otherFolder.hash());
    EXPECT_EQ(still.hash(), qHash(QStringLiteral("x.jpg"), 0) - 1u);

    QHash<KyMediaDescriptor, int> byDescriptor;
    byDescriptor.insert(still, 1);
    byDescriptor.insert(otherFolder, 2);
    byDescriptor.insert(KyMediaDescriptor(file), 3);
    EXPECT_EQ(byDescriptor.size(), 2);
    EXPECT_EQ(byDescriptor.value(still), 3);
}

TEST(KyMediaDescriptorTest, refreshSeesChangesButKeepsValidity)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    KyMediaDescriptor later(QDir(dir.path()), QStringLiteral("later.png"));
    EXPECT_FALSE(later.fileInfo().exists());
    QFile file(dir.filePath(QStringLiteral("later.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    later.refresh();
    EXPECT_TRUE(later.fileInfo().exists());
    EXPECT_TRUE(later.isValid());
}

} // namespace
