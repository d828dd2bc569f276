#include "KyExiv2ExifData.h"
#include "KyExiv2IccData.h"
#include "KyExiv2IptcData.h"
#include "KyExiv2Wrapper.h"
#include "KyExiv2XmpData.h"

#include <exiv2/exif.hpp>
#include <exiv2/iptc.hpp>
#include <exiv2/xmp_exiv2.hpp>

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>

#include "KyTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The maker's namespace is known to exiv2 once a wrapper was made.
void dataTestInitialise()
{
    KyExiv2Wrapper::initializeLibrary();
}

TEST(KyExiv2XmpDataTest, typedItemsRoundTripWithoutTouchingThePacket)
{
    dataTestInitialise();
    KyExiv2XmpData xmp;
    ASSERT_TRUE(xmp.setXmpPacket(
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description rdf:about='' xmlns:VEMO='namespaceVEMO/' VEMO:Rating='1'/></rdf:RDF></x:xmpmeta>"));
    const std::string packet = xmp.xmpPacket();
    xmp.setInt("Xmp.VEMO.Rating", 4);
    EXPECT_EQ(xmp.readInt("Xmp.VEMO.Rating"), 4);
    EXPECT_EQ(xmp.xmpPacket(), packet);

    xmp.setIntList("Xmp.VEMO.Scores", {3, -1, 12});
    EXPECT_EQ(xmp.readIntList("Xmp.VEMO.Scores"), (QList<int>{3, -1, 12}));
    xmp.setString("Xmp.VEMO.Mixed", QStringLiteral("7"));
    EXPECT_EQ(xmp.readIntList("Xmp.VEMO.Mixed"), QList<int>{7});
    EXPECT_TRUE(xmp.readIntList("Xmp.VEMO.Absent").isEmpty());

    xmp.setReal("Xmp.VEMO.Ratio", 1234567.0);
    EXPECT_EQ(xmp.readString("Xmp.VEMO.Ratio"), QStringLiteral("1.23457e+06"));
    xmp.setReal("Xmp.VEMO.Ratio", 2.5);
    EXPECT_EQ(xmp.readReal("Xmp.VEMO.Ratio"), 2.5);
    xmp.setString("Xmp.VEMO.Ratio", QStringLiteral("many"));
    EXPECT_EQ(xmp.readReal("Xmp.VEMO.Ratio"), 0.0);
    EXPECT_EQ(xmp.readReal("Xmp.VEMO.Absent"), 0.0);

    // Written with one "Z", the moment unchanged, whatever zone it came in.
    const QDateTime local(QDate(2019, 5, 12), QTime(10, 11, 12), Qt::LocalTime);
    xmp.setDateTime("Xmp.exif.DateTimeOriginal", local);
    EXPECT_EQ(xmp.dateTime("Xmp.exif.DateTimeOriginal"), local);
    const QDateTime utc(QDate(2019, 5, 12), QTime(10, 11, 12), Qt::UTC);
    xmp.setDateTime("Xmp.exif.DateTimeOriginal", utc);
    EXPECT_EQ(xmp.readString("Xmp.exif.DateTimeOriginal"), QStringLiteral("2019-05-12T10:11:12Z"));
    EXPECT_EQ(xmp.dateTime("Xmp.exif.DateTimeOriginal"), utc);

    // An unregistered prefix stores nothing and throws nothing.
    xmp.setIntList("Xmp.nowhere.List", {1});
    xmp.setStringWithLocale("Xmp.nowhere.Text", QStringLiteral("x"));
    xmp.setStringList("Xmp.nowhere.Bag", {QStringLiteral("x")});
    EXPECT_FALSE(xmp.allData().contains(QStringLiteral("Xmp.nowhere.List")));
}

TEST(KyExiv2XmpDataTest, listsAndLanguageAlternatives)
{
    dataTestInitialise();
    KyExiv2XmpData xmp;
    xmp.setString("Xmp.dc.subject", QStringLiteral("old"));
    xmp.setStringList("Xmp.dc.subject", {QStringLiteral(" a  b"), QStringLiteral("c\td ")});
    EXPECT_EQ(xmp.allData().value(QStringLiteral("Xmp.dc.subject")), QStringLiteral("a b, c d"));
    // A simple property keeps the last text.
    xmp.setStringList("Xmp.xmp.CreatorTool", {QStringLiteral("first"), QStringLiteral(" last ")});
    EXPECT_EQ(xmp.readString("Xmp.xmp.CreatorTool"), QStringLiteral("last"));

    xmp.setStringWithLocale("Xmp.dc.title", QStringLiteral("Fête am See"));
    EXPECT_EQ(xmp.readString("Xmp.dc.title"), QStringLiteral("lang=\"x-default\" Fête am See"));
    EXPECT_EQ(xmp.readStringWithLocale("Xmp.dc.title"), QStringLiteral("Fête am See"));
    // On a property exiv2 knows as simple text the alternative is kept too.
    xmp.setStringWithLocale("Xmp.VEMO.Caption", QStringLiteral("Bild"));
    EXPECT_EQ(xmp.readStringWithLocale("Xmp.VEMO.Caption"), QStringLiteral("Bild"));
    // Repaired entries that other programs leave behind are cut off.
    xmp.setString("Xmp.VEMO.Text", QStringLiteral("lang=\"x-default\" Hallo, lang=\"x-repair\" Hello"));
    EXPECT_EQ(xmp.readStringWithLocale("Xmp.VEMO.Text"), QStringLiteral("Hallo"));
    EXPECT_TRUE(xmp.readStringWithLocale("Xmp.VEMO.Absent").isNull());
}

// Merged into another block the XMP stays below 64 KB; the largest item goes.
TEST(KyExiv2XmpDataTest, mergeIntoKeepsTheBlockBelowTheLimit)
{
    dataTestInitialise();
    KyExiv2XmpData xmp;
    xmp.setString("Xmp.dc.source", QString(70000, QLatin1Char('x')));
    xmp.setString("Xmp.xmp.CreatorTool", QStringLiteral("tool"));
    Exiv2::XmpData target;
    target["Xmp.xmp.Label"] = std::string("kept");
    target["Xmp.xmp.CreatorTool"] = std::string("replaced");
    xmp.mergeInto(target);
    EXPECT_EQ(target.findKey(Exiv2::XmpKey("Xmp.dc.source")), target.end());
    EXPECT_EQ(target["Xmp.xmp.Label"].toString(), "kept");
    EXPECT_EQ(target["Xmp.xmp.CreatorTool"].toString(), "tool");
}

class ExifMergeProbe : public KyExiv2ExifData
{
public:
    using KyExiv2ExifData::mergeExifData;
};

TEST(KyExiv2ExifDataTest, listsLocalisedTextsAndRepeatedKeysInTheMerge)
{
    KyExiv2ExifData exif;
    exif.setIntList("Exif.Image.BitsPerSample", {8, 8, 16});
    EXPECT_EQ(exif.readIntList("Exif.Image.BitsPerSample"), (QList<int>{8, 8, 16}));
    exif.setStringWithLocale("Exif.Image.ImageDescription", QStringLiteral("am See"));
    EXPECT_EQ(exif.readString("Exif.Image.ImageDescription"),
              QStringLiteral("lang=") + QLocale::languageToString(QLocale::system().language())
                  + QStringLiteral(" am See"));

    // A key the source holds twice: both values, each once and in order,
    // instead of the second overwriting the first.
    Exiv2::ExifData source;
    source.add(Exiv2::ExifKey("Exif.Image.Model"), Exiv2::Value::create(Exiv2::asciiString).get());
    source.add(Exiv2::ExifKey("Exif.Image.Model"), Exiv2::Value::create(Exiv2::asciiString).get());
    auto it = source.begin();
    it->setValue("first");
    (++it)->setValue("second");
    source["Exif.Image.Make"] = std::string("Maker");
    Exiv2::ExifData target;
    target["Exif.Image.Model"] = std::string("old");
    target["Exif.Image.Software"] = std::string("kept");
    target["Exif.Image.Make"] = std::string("old maker");
    ExifMergeProbe::mergeExifData(target, source);
    QStringList models;
    for (const Exiv2::Exifdatum &datum : target) {
        if (datum.key() == "Exif.Image.Model")
            models.append(QString::fromStdString(datum.toString()));
    }
    EXPECT_EQ(models, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(target["Exif.Image.Make"].toString(), "Maker");
    EXPECT_EQ(target["Exif.Image.Software"].toString(), "kept");

    KyExiv2ExifData big;
    big.setString("Exif.Image.Model", QStringLiteral("small"));
    Exiv2::ExifData fits;
    big.mergeInto(fits);
    EXPECT_EQ(fits["Exif.Image.Model"].toString(), "small");
}

TEST(KyExiv2IptcDataTest, numbersDatesLocalisedTextsAndTheMerge)
{
    KyExiv2IptcData iptc;
    iptc.setInt("Iptc.Application2.Urgency", 3);
    EXPECT_EQ(iptc.readString("Iptc.Application2.Urgency"), QStringLiteral("3"));

    iptc.setDateTime("Iptc.Application2.DigitizationDate", "Iptc.Application2.DigitizationTime",
                     QDateTime(QDate(2019, 5, 12), QTime(10, 11, 12, 345)));
    EXPECT_EQ(iptc.readString("Iptc.Application2.DigitizationDate"), QStringLiteral("2019-05-12"));
    EXPECT_TRUE(iptc.readString("Iptc.Application2.DigitizationTime").startsWith(QStringLiteral("10:11:12")));
    EXPECT_EQ(iptc.dateTime("Iptc.Application2.DigitizationDate", "Iptc.Application2.DigitizationTime"),
              QDateTime(QDate(2019, 5, 12), QTime(10, 11, 12)));

    iptc.writeStringWithLocale("Iptc.Application2.Caption", QStringLiteral("Grüße"));
    EXPECT_EQ(iptc.readString("Iptc.Application2.Caption"), QStringLiteral("lang=\"x-default\" Grüße"));
    EXPECT_EQ(iptc.stringWithLocale("Iptc.Application2.Caption"), QStringLiteral("Grüße"));
    iptc.writeString("Iptc.Application2.Headline", QStringLiteral("plain"));
    EXPECT_EQ(iptc.stringWithLocale("Iptc.Application2.Headline"), QStringLiteral("plain"));
    const QString absent = iptc.stringWithLocale("Iptc.Application2.ObjectName");
    EXPECT_TRUE(absent.isEmpty());
    EXPECT_FALSE(absent.isNull());

    // Repeated datasets are replaced as a whole; others stay.
    Exiv2::IptcData target;
    for (const char *keyword : {"x", "y", "z"}) {
        Exiv2::Iptcdatum datum(Exiv2::IptcKey("Iptc.Application2.Keywords"));
        datum.setValue(keyword);
        target.add(datum);
    }
    target["Iptc.Application2.Byline"] = std::string("kept");
    KyExiv2IptcData keywords;
    keywords.writeString("Iptc.Application2.Keywords", QStringLiteral("a"));
    keywords.mergeInto(target);
    QStringList written;
    for (const Exiv2::Iptcdatum &datum : target) {
        if (datum.key() == "Iptc.Application2.Keywords")
            written.append(QString::fromStdString(datum.toString()));
    }
    EXPECT_EQ(written, QStringList{QStringLiteral("a")});
    EXPECT_EQ(target["Iptc.Application2.Byline"].toString(), "kept");
}

QString dataTestJpeg(const QTemporaryDir &dir, const QString &name)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
}

bool dataTestRun(const QString &program, const QStringList &arguments)
{
    return KyTest::runTool(program, arguments);
}

// The profile comes from the file first, from the Exif item second.
TEST(KyExiv2IccDataTest, profileFromTheFileThenFromExif)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile profileFile(QStringLiteral(":/compatibleWithAdobeRGB1998.icc"));
    ASSERT_TRUE(profileFile.open(QIODevice::ReadOnly));
    const QByteArray profile = profileFile.readAll();
    const QString iccPath = dir.filePath(QStringLiteral("profile.icc"));
    QFile out(iccPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(profile);
    out.close();

    const QString both = dataTestJpeg(dir, QStringLiteral("both.jpg"));
    ASSERT_TRUE(dataTestRun(QStringLiteral("exiftool"), {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                                         QStringLiteral("-icc_profile<=") + iccPath, both}));
    ASSERT_TRUE(dataTestRun(QStringLiteral("exiv2"),
                            {QStringLiteral("-M"), QStringLiteral("set Exif.Image.InterColorProfile Undefined 1 2 3 4"), both}));
    EXPECT_EQ(KyExiv2Wrapper(both).iccData(), profile);

    const QString exifOnly = dataTestJpeg(dir, QStringLiteral("exif.jpg"));
    ASSERT_TRUE(dataTestRun(QStringLiteral("exiv2"), {QStringLiteral("-M"),
                                                      QStringLiteral("set Exif.Image.InterColorProfile Undefined 1 2 3 4"),
                                                      exifOnly}));
    EXPECT_EQ(KyExiv2Wrapper(exifOnly).iccData(), QByteArray("\x01\x02\x03\x04", 4));

    EXPECT_TRUE(KyExiv2Wrapper(dataTestJpeg(dir, QStringLiteral("none.jpg"))).iccData().isEmpty());

    KyExiv2IccData first(profile);
    const KyExiv2IccData copy(first);
    first = KyExiv2IccData();
    EXPECT_EQ(copy.asByteArray(), profile);
    EXPECT_TRUE(first.isEmpty());
}

} // namespace
