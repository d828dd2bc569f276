#include "KyExiv2Wrapper.h"
#include "KyExiv2XmpData.h"
#include "KyXmpRegions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "KyTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Photos are made at test time: a JPEG from Qt whose regions exiftool
// writes, and whose regions exiftool reads back as the reference.
QByteArray regionsTool(const QString &program, const QStringList &arguments)
{
    QByteArray output;
    KyTest::runTool(program, arguments, &output);
    return output;
}

QString regionsMakeJpeg(const QTemporaryDir &dir, const QString &name, const QSize &size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
}

void regionsExiftool(const QString &path, const QStringList &arguments)
{
    regionsTool(QStringLiteral("exiftool"),
                QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original")} + arguments + QStringList{path});
}

// exiftool's own reading of the region structure.
QJsonObject regionsExiftoolInfo(const QString &path)
{
    const QJsonArray all = QJsonDocument::fromJson(
                               regionsTool(QStringLiteral("exiftool"),
                                           {QStringLiteral("-struct"), QStringLiteral("-j"), QStringLiteral("-n"),
                                            QStringLiteral("-XMP-mwg-rs:RegionInfo"), path}))
                               .array();
    return all.isEmpty() ? QJsonObject() : all.at(0).toObject().value(QStringLiteral("RegionInfo")).toObject();
}

const char *const regionsStruct =
    "-XMP-mwg-rs:RegionInfo={AppliedToDimensions={W=640,H=480,Unit=pixel},RegionList=["
    "{Area={X=0.3,Y=0.4,W=0.1,H=0.2,Unit=normalized},Name=Ann,Type=Face},"
    "{Area={X=0.7,Y=0.5,W=0.2,H=0.2,Unit=normalized},Name=Rex,Type=Pet},"
    "{Area={X=0.6,Y=0.65,W=0.12,H=0.1,Unit=normalized},Type=face}]}";

QString regionsPacket(const QString &regionList, const QString &dimensions = QStringLiteral(
                                                      "<mwg-rs:AppliedToDimensions stDim:w='640' stDim:h='480' "
                                                      "stDim:unit='pixel'/>"))
{
    return QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                          "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
                          "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                          "<rdf:Description rdf:about='' "
                          "xmlns:mwg-rs='http://www.metadataworkinggroup.com/schemas/regions/' "
                          "xmlns:stArea='http://ns.adobe.com/xmp/sType/Area#' "
                          "xmlns:stDim='http://ns.adobe.com/xap/1.0/sType/Dimensions#' xmlns:VEMO='namespaceVEMO'>"
                          "<mwg-rs:Regions rdf:parseType='Resource'>%1"
                          "<mwg-rs:RegionList><rdf:Bag>%2</rdf:Bag></mwg-rs:RegionList>"
                          "</mwg-rs:Regions></rdf:Description></rdf:RDF></x:xmpmeta>"
                          "<?xpacket end='w'?>")
        .arg(dimensions, regionList);
}

struct RegionsFormCase
{
    const char *name;
    QStringList options;
};

class KyXmpRegionsExiftoolTest : public testing::TestWithParam<RegionsFormCase>
{
};

// The regions exiftool writes, in its element form and in the compact form
// (attributes and rdf:Description) that exiv2 also writes, read as exiftool
// reads them; removing the face regions leaves the pet.
TEST_P(KyXmpRegionsExiftoolTest, readsTheRegionsExiftoolReads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = regionsMakeJpeg(dir, QStringLiteral("photo.jpg"));
    regionsExiftool(path, GetParam().options + QStringList{QString::fromUtf8(regionsStruct)});
    const QJsonObject info = regionsExiftoolInfo(path);
    const QJsonArray list = info.value(QStringLiteral("RegionList")).toArray();
    ASSERT_EQ(list.size(), 3);

    KyExiv2Wrapper wrapper(path);
    const QJsonObject dimensions = info.value(QStringLiteral("AppliedToDimensions")).toObject();
    EXPECT_EQ(wrapper.regionImageSize(),
              QSize(dimensions.value(QStringLiteral("W")).toInt(), dimensions.value(QStringLiteral("H")).toInt()));
    EXPECT_EQ(wrapper.numberOfRegions(), list.size());

    const KyFacePositions faces = wrapper.regionFacePositions();
    ASSERT_TRUE(faces.isSurveyComplete());
    int compared = 0;
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject region = list.at(i).toObject();
        const KyFacePosition face = faces.facePositionForXmpRegionIndex(i);
        if (region.value(QStringLiteral("Type")).toString().compare(QLatin1String("face"), Qt::CaseInsensitive) != 0) {
            EXPECT_EQ(face.xmpRegionIndex(), -1) << "region " << i << " is no face";
            continue;
        }
        SCOPED_TRACE(i);
        ASSERT_EQ(face.xmpRegionIndex(), i);
        const QJsonObject area = region.value(QStringLiteral("Area")).toObject();
        EXPECT_NEAR(face.rect().center().x(), area.value(QStringLiteral("X")).toDouble(), 1e-9);
        EXPECT_NEAR(face.rect().center().y(), area.value(QStringLiteral("Y")).toDouble(), 1e-9);
        EXPECT_NEAR(face.rect().width(), area.value(QStringLiteral("W")).toDouble(), 1e-9);
        EXPECT_NEAR(face.rect().height(), area.value(QStringLiteral("H")).toDouble(), 1e-9);
        EXPECT_EQ(face.name(), region.value(QStringLiteral("Name")).toString());
        EXPECT_EQ(face.engine(), faceDetectionEngineUnknown);
        EXPECT_TRUE(face.clusterId().isNull());
        ++compared;
    }
    EXPECT_EQ(compared, faces.count());
    EXPECT_EQ(compared, 2);
    // Without camera faces the regions are the photo's faces.
    EXPECT_EQ(wrapper.facePositions().count(), 2);

    EXPECT_EQ(wrapper.removeFaceRegions(), 2);
    EXPECT_EQ(wrapper.removeFaceRegions(), 0);
    ASSERT_TRUE(wrapper.save(QFileInfo(path)));
    const QJsonObject after = regionsExiftoolInfo(path);
    const QJsonArray left = after.value(QStringLiteral("RegionList")).toArray();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.at(0).toObject().value(QStringLiteral("Name")).toString(), QStringLiteral("Rex"));
    EXPECT_EQ(after.value(QStringLiteral("AppliedToDimensions")).toObject().value(QStringLiteral("W")).toInt(), 640);
    EXPECT_TRUE(KyExiv2Wrapper(path).regionFacePositions().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Forms, KyXmpRegionsExiftoolTest,
                         testing::Values(RegionsFormCase{"elements", {}},
                                         RegionsFormCase{"compact", {QStringLiteral("-api"),
                                                                     QStringLiteral("Compact=Shorthand")}}),
                         [](const testing::TestParamInfo<RegionsFormCase> &info) { return info.param.name; });

struct RegionsPacketCase
{
    const char *name;
    const char *regions; // the rdf:li elements of the bag
    bool read;
    int clusterId;
    qint64 epoch;
};

class KyXmpRegionsPacketTest : public testing::TestWithParam<RegionsPacketCase>
{
};

// The maker's fields in every form other programs and exiv2 leave them, and
// the areas that are or are not normalised.
TEST_P(KyXmpRegionsPacketTest, readsTheMakersFieldsAndChecksTheArea)
{
    const RegionsPacketCase &c = GetParam();
    KyExiv2XmpData data;
    ASSERT_TRUE(data.setXmpPacket(regionsPacket(QString::fromUtf8(c.regions)).toStdString()));
    const KyFacePositions faces = KyXmpRegions().facePositionsByXMP(&data);
    ASSERT_EQ(faces.count(), c.read ? 1 : 0);
    EXPECT_EQ(faces.isSurveyComplete(), c.read);
    if (!c.read)
        return;
    const KyFacePosition face = faces.facePositions().first();
    EXPECT_EQ(face.clusterId().id(), c.clusterId);
    EXPECT_EQ(face.engine(), KyClusterId(c.clusterId).isValid() ? faceDetectionEngineOrvexbyXMP : faceDetectionEngineUnknown);
    EXPECT_EQ(face.coverImageEpoch(), c.epoch);
    EXPECT_EQ(face.xmpRegionIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Packets, KyXmpRegionsPacketTest,
    testing::Values(
        RegionsPacketCase{"extensionElements",
                          "<rdf:li rdf:parseType='Resource'><mwg-rs:Area rdf:parseType='Resource'><stArea:x>0.5</stArea:x>"
                          "<stArea:y>0.5</stArea:y><stArea:w>0.2</stArea:w><stArea:h>0.2</stArea:h>"
                          "<stArea:unit>normalized</stArea:unit></mwg-rs:Area><mwg-rs:Type>Face</mwg-rs:Type>"
                          "<mwg-rs:Extensions rdf:parseType='Resource'><VEMO:ClusterID>17</VEMO:ClusterID>"
                          "<VEMO:CoverImageEpoch>1700000000000</VEMO:CoverImageEpoch></mwg-rs:Extensions></rdf:li>",
                          true, 17, 1700000000000},
        RegionsPacketCase{"compactAttributes",
                          "<rdf:li><rdf:Description mwg-rs:Type='FACE'><mwg-rs:Area stArea:x='0.5' stArea:y='0.5' "
                          "stArea:w='0.2' stArea:h='0.2' stArea:unit='normalized'/><mwg-rs:Extensions "
                          "VEMO:ClusterID='-100' VEMO:CoverImageEpoch='5'/></rdf:Description></rdf:li>",
                          true, -100, 5},
        RegionsPacketCase{"extensionsDescription",
                          "<rdf:li><rdf:Description mwg-rs:Type='Face'><mwg-rs:Area stArea:x='0.5' stArea:y='0.5' "
                          "stArea:w='0.2' stArea:h='0.2' stArea:unit='normalized'/><mwg-rs:Extensions>"
                          "<rdf:Description VEMO:ClusterID='3' VEMO:CoverImageEpoch='9'/></mwg-rs:Extensions>"
                          "</rdf:Description></rdf:li>",
                          true, 3, 9},
        RegionsPacketCase{"noExtensions",
                          "<rdf:li><rdf:Description mwg-rs:Type='Face'><mwg-rs:Area stArea:x='0.5' stArea:y='0.5' "
                          "stArea:w='0.2' stArea:h='0.2' stArea:unit='normalized'/></rdf:Description></rdf:li>",
                          true, -1, -1},
        RegionsPacketCase{"clusterIdNoNumber",
                          "<rdf:li><rdf:Description mwg-rs:Type='Face'><mwg-rs:Area stArea:x='0.5' stArea:y='0.5' "
                          "stArea:w='0.2' stArea:h='0.2' stArea:unit='normalized'/><mwg-rs:Extensions "
                          "VEMO:ClusterID='x7' VEMO:CoverImageEpoch='soon'/></rdf:Description></rdf:li>",
                          true, -1, -1},
        // Areas in pixels are taken only when they still look normalised.
        RegionsPacketCase{"pixelUnitBelowOne",
                          "<rdf:li><rdf:Description mwg-rs:Type='Face'><mwg-rs:Area stArea:x='0.5' stArea:y='0.5' "
                          "stArea:w='0.2' stArea:h='0.2' stArea:unit='pixel'/></rdf:Description></rdf:li>",
                          true, -1, -1},
        RegionsPacketCase{"pixelUnitAboveOne",
                          "<rdf:li><rdf:Description mwg-rs:Type='Face'><mwg-rs:Area stArea:x='320' stArea:y='240' "
                          "stArea:w='60' stArea:h='60' stArea:unit='pixel'/></rdf:Description></rdf:li>",
                          false, -1, -1},
        RegionsPacketCase{"areaNoNumber",
                          "<rdf:li><rdf:Description mwg-rs:Type='Face'><mwg-rs:Area stArea:x='0.5' stArea:y='half' "
                          "stArea:w='0.2' stArea:h='0.2' stArea:unit='normalized'/></rdf:Description></rdf:li>",
                          false, -1, -1},
        RegionsPacketCase{"noArea", "<rdf:li><rdf:Description mwg-rs:Type='Face'/></rdf:li>", false, -1, -1},
        RegionsPacketCase{"otherType",
                          "<rdf:li><rdf:Description mwg-rs:Type='Focus'><mwg-rs:Area stArea:x='0.5' stArea:y='0.5' "
                          "stArea:w='0.2' stArea:h='0.2' stArea:unit='normalized'/></rdf:Description></rdf:li>",
                          false, -1, -1}),
    [](const testing::TestParamInfo<RegionsPacketCase> &info) { return info.param.name; });

TEST(KyXmpRegionsTest, appliedSizeNeedsPixelsAndNumbers)
{
    const QString face = QStringLiteral("<rdf:li/>");
    const struct
    {
        const char *dimensions;
        QSize expected;
    } cases[] = {
        {"<mwg-rs:AppliedToDimensions rdf:parseType='Resource'><stDim:w>640</stDim:w><stDim:h>480</stDim:h>"
         "<stDim:unit>Pixel</stDim:unit></mwg-rs:AppliedToDimensions>",
         QSize(640, 480)},
        {"<mwg-rs:AppliedToDimensions stDim:w='640' stDim:h='480' stDim:unit='inch'/>", QSize(-1, -1)},
        {"<mwg-rs:AppliedToDimensions stDim:w='640.5' stDim:h='480' stDim:unit='pixel'/>", QSize(-1, -1)},
        {"", QSize(-1, -1)},
    };
    for (const auto &c : cases) {
        KyExiv2XmpData data;
        ASSERT_TRUE(data.setXmpPacket(regionsPacket(face, QString::fromUtf8(c.dimensions)).toStdString()));
        EXPECT_EQ(KyXmpRegions().appliedToImageSize(&data), c.expected) << c.dimensions;
        EXPECT_EQ(KyXmpRegions().numberOfRegions(data), 1);
    }
    KyExiv2XmpData empty;
    EXPECT_EQ(KyXmpRegions().appliedToImageSize(&empty), QSize(-1, -1));
    EXPECT_EQ(KyXmpRegions().numberOfRegions(empty), 0);
    EXPECT_TRUE(KyXmpRegions().facePositionsByXMP(&empty).isEmpty());
}

TEST(KyXmpRegionsTest, twoRegionsElementsUseTheFirst)
{
    QString packet = regionsPacket(QStringLiteral(
        "<rdf:li><rdf:Description mwg-rs:Type='Face' mwg-rs:Name='First'><mwg-rs:Area stArea:x='0.5' stArea:y='0.5' "
        "stArea:w='0.2' stArea:h='0.2' stArea:unit='normalized'/></rdf:Description></rdf:li>"));
    packet.replace(QStringLiteral("</rdf:RDF>"),
                   QStringLiteral("<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/' "
                                  "xmlns:mwg-rs='http://www.metadataworkinggroup.com/schemas/regions/'>"
                                  "<xmp:Other rdf:parseType='Resource'><mwg-rs:Regions rdf:parseType='Resource'/>"
                                  "</xmp:Other></rdf:Description></rdf:RDF>"));
    KyExiv2XmpData data;
    ASSERT_TRUE(data.setXmpPacket(packet.toStdString()));
    const KyFacePositions faces = KyXmpRegions().facePositionsByXMP(&data);
    ASSERT_EQ(faces.count(), 1);
    EXPECT_EQ(faces.facePositions().first().name(), QStringLiteral("First"));
}

KyFacePosition regionsFace(const QRectF &rect, int cluster, qint64 epoch, const QString &name)
{
    return KyFacePosition(rect, faceDetectionEngineOrvex, KyFaceId(), KyClusterId(cluster), epoch, name, -1);
}

KyFacePositions regionsFaces(const QList<KyFacePosition> &list)
{
    KyFacePositions faces;
    for (const KyFacePosition &face : list)
        faces.append(face);
    return faces;
}

// A packet of nothing but nesting once overflowed the stack when the new
// packet was written; such packets are refused as a whole.
TEST(KyXmpRegionsTest, deeplyNestedPacketsAreRefused)
{
    const QString region = QStringLiteral(
        "<rdf:li><rdf:Description mwg-rs:Type='Face'><mwg-rs:Area stArea:x='0.5' stArea:y='0.5' "
        "stArea:w='0.2' stArea:h='0.2' stArea:unit='normalized'/></rdf:Description></rdf:li>");
    const auto nested = [](int depth) -> QString {
        return QStringLiteral("<xmp:Other rdf:parseType='Resource'>").repeated(depth) + QStringLiteral("<xmp:Leaf>x</xmp:Leaf>")
            + QStringLiteral("</xmp:Other>").repeated(depth);
    };
    const auto packet = [&](int depth) -> std::string {
        QString text = regionsPacket(region);
        text.replace(QStringLiteral("</rdf:Description></rdf:RDF>"),
                     QStringLiteral("</rdf:Description><rdf:Description rdf:about='' "
                                    "xmlns:xmp='http://ns.adobe.com/xap/1.0/'>")
                         + nested(depth) + QStringLiteral("</rdf:Description></rdf:RDF>"));
        return text.toStdString();
    };
    KyExiv2XmpData shallow;
    shallow.setXmpPacket(packet(20));
    EXPECT_EQ(KyXmpRegions().facePositionsByXMP(&shallow).count(), 1);

    KyExiv2XmpData deep;
    deep.setXmpPacket(packet(5000));
    const std::string before = deep.xmpPacket();
    const KyFacePositions one = regionsFaces({regionsFace(QRectF(0.1, 0.1, 0.1, 0.1), 5, -1, QStringLiteral("A"))});
    EXPECT_TRUE(KyXmpRegions().facePositionsByXMP(&deep).isEmpty());
    EXPECT_FALSE(KyXmpRegions().expandFaces(&deep, QSize(640, 480), one));
    EXPECT_EQ(KyXmpRegions().removeFaceRegions(&deep), 0);
    EXPECT_EQ(deep.xmpPacket(), before);
}

// Faces written into a photo without XMP: exiftool sees the MWG regions, and
// the maker's fields survive exiv2's rewriting of the packet.
TEST(KyXmpRegionsTest, facesWrittenIntoAPhotoReadBackInExiftoolAndHere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = regionsMakeJpeg(dir, QStringLiteral("photo.jpg"), QSize(80, 60));
    KyExiv2Wrapper wrapper(path);
    const KyFacePositions faces = regionsFaces(
        {regionsFace(QRectF(0.1, 0.2, 0.2, 0.3), 17, 1700000000000, QStringLiteral("Ann")),
         regionsFace(QRectF(0.5, 0.5, 0.25, 0.25), KyClusterId::unnamedClusterId().id(), -1, QStringLiteral("nobody")),
         regionsFace(QRectF(0.7, 0.1, 0, 0.1), 4, -1, QStringLiteral("empty rectangle"))});
    ASSERT_TRUE(wrapper.updateFaces(QSize(80, 60), faces));
    EXPECT_EQ(wrapper.numberOfRegions(), 2);
    EXPECT_FALSE(wrapper.allData().contains(QStringLiteral("Xmp.dc.vemoDummy")));
    ASSERT_TRUE(wrapper.save(QFileInfo(path)));

    const QJsonObject info = regionsExiftoolInfo(path);
    const QJsonObject dimensions = info.value(QStringLiteral("AppliedToDimensions")).toObject();
    EXPECT_EQ(dimensions.value(QStringLiteral("W")).toInt(), 80);
    EXPECT_EQ(dimensions.value(QStringLiteral("H")).toInt(), 60);
    EXPECT_EQ(dimensions.value(QStringLiteral("Unit")).toString(), QStringLiteral("pixel"));
    const QJsonArray list = info.value(QStringLiteral("RegionList")).toArray();
    ASSERT_EQ(list.size(), 2);
    const QJsonObject first = list.at(0).toObject();
    EXPECT_EQ(first.value(QStringLiteral("Type")).toString(), QStringLiteral("Face"));
    EXPECT_EQ(first.value(QStringLiteral("Name")).toString(), QStringLiteral("Ann"));
    EXPECT_NEAR(first.value(QStringLiteral("Area")).toObject().value(QStringLiteral("X")).toDouble(), 0.2, 1e-9);
    EXPECT_NEAR(first.value(QStringLiteral("Area")).toObject().value(QStringLiteral("Y")).toDouble(), 0.35, 1e-9);
    // The unnamed cluster's faces carry no name.
    EXPECT_EQ(list.at(1).toObject().value(QStringLiteral("Name")).toString(), QString());

    const KyFacePositions reread = KyExiv2Wrapper(path).regionFacePositions();
    ASSERT_EQ(reread.count(), 2);
    const KyFacePosition ann = reread.facePositions().at(0);
    EXPECT_EQ(ann.clusterId(), KyClusterId(17));
    EXPECT_EQ(ann.coverImageEpoch(), 1700000000000);
    EXPECT_EQ(ann.engine(), faceDetectionEngineOrvexbyXMP);
    EXPECT_NEAR(ann.rect().x(), 0.1, 1e-6);
    EXPECT_NEAR(ann.rect().height(), 0.3, 1e-6);
    const KyFacePosition unnamed = reread.facePositions().at(1);
    EXPECT_TRUE(unnamed.clusterId().isUnnamedId());
    EXPECT_FALSE(unnamed.isCoverImageEpochValid());
    EXPECT_EQ(KyExiv2Wrapper(path).regionImageSize(), QSize(80, 60));
}

// Existing regions written by exiftool: a face on a face region updates it,
// a second face on the same region becomes a region of its own, and the pet
// region stays where it is.
TEST(KyXmpRegionsTest, facesUpdateTheRegionTheyLieOnAndAppendTheRest)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = regionsMakeJpeg(dir, QStringLiteral("photo.jpg"));
    regionsExiftool(path, {QString::fromUtf8(regionsStruct)});
    KyExiv2Wrapper wrapper(path);
    ASSERT_EQ(wrapper.numberOfRegions(), 3);

    // Both faces have their centre inside region 2 (0.54..0.66, 0.6..0.7).
    const KyFacePositions faces =
        regionsFaces({regionsFace(QRectF(0.56, 0.61, 0.08, 0.06), 21, -1, QStringLiteral("Bea")),
                      regionsFace(QRectF(0.58, 0.62, 0.04, 0.04), 22, 77, QStringLiteral("Cid"))});
    ASSERT_TRUE(wrapper.updateFaces(QSize(640, 480), faces));
    EXPECT_EQ(wrapper.numberOfRegions(), 4);
    ASSERT_TRUE(wrapper.save(QFileInfo(path)));

    const QJsonArray list = regionsExiftoolInfo(path).value(QStringLiteral("RegionList")).toArray();
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list.at(0).toObject().value(QStringLiteral("Name")).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(list.at(1).toObject().value(QStringLiteral("Type")).toString(), QStringLiteral("Pet"));
    EXPECT_EQ(list.at(2).toObject().value(QStringLiteral("Name")).toString(), QStringLiteral("Bea"));
    EXPECT_NEAR(list.at(2).toObject().value(QStringLiteral("Area")).toObject().value(QStringLiteral("W")).toDouble(),
                0.08, 1e-9);
    EXPECT_EQ(list.at(3).toObject().value(QStringLiteral("Name")).toString(), QStringLiteral("Cid"));

    const KyFacePositions reread = KyExiv2Wrapper(path).regionFacePositions();
    ASSERT_EQ(reread.count(), 3);
    EXPECT_EQ(reread.facePositionForXmpRegionIndex(2).clusterId(), KyClusterId(21));
    EXPECT_FALSE(reread.facePositionForXmpRegionIndex(2).isCoverImageEpochValid());
    EXPECT_EQ(reread.facePositionForXmpRegionIndex(3).coverImageEpoch(), 77);
    EXPECT_TRUE(reread.facePositionForXmpRegionIndex(0).clusterId().isNull());

    // A face without a cover time keeps the region's; one with a time
    // overwrites it.
    KyExiv2Wrapper again(path);
    ASSERT_TRUE(again.updateFaces(QSize(640, 480),
                                  regionsFaces({regionsFace(QRectF(0.58, 0.62, 0.04, 0.04), 23, -1, QStringLiteral("Cid")),
                                                regionsFace(QRectF(0.25, 0.3, 0.1, 0.2), 24, 99, QStringLiteral("Ann"))})));
    const KyFacePositions updated = again.regionFacePositions();
    EXPECT_EQ(updated.count(), 3);
    EXPECT_EQ(updated.facePositionForXmpRegionIndex(2).clusterId(), KyClusterId(23));
    EXPECT_EQ(updated.facePositionForXmpRegionIndex(2).coverImageEpoch(), -1);
    EXPECT_EQ(updated.facePositionForXmpRegionIndex(0).coverImageEpoch(), 99);
    EXPECT_EQ(updated.facePositionForXmpRegionIndex(0).clusterId(), KyClusterId(24));

    // Another image size: every face region goes, the pet stays.
    ASSERT_TRUE(again.updateFaces(QSize(320, 240),
                                  regionsFaces({regionsFace(QRectF(0.1, 0.1, 0.1, 0.1), 5, -1, QStringLiteral("Dan"))})));
    EXPECT_EQ(again.regionImageSize(), QSize(320, 240));
    EXPECT_EQ(again.numberOfRegions(), 2);
    const KyFacePositions replaced = again.regionFacePositions();
    ASSERT_EQ(replaced.count(), 1);
    EXPECT_EQ(replaced.facePositions().first().name(), QStringLiteral("Dan"));
    EXPECT_EQ(replaced.facePositions().first().xmpRegionIndex(), 1);
}

TEST(KyXmpRegionsTest, nothingIsWrittenWithoutFacesOrSize)
{
    KyExiv2Wrapper wrapper;
    const KyFacePositions one = regionsFaces({regionsFace(QRectF(0.1, 0.1, 0.1, 0.1), 5, -1, QStringLiteral("A"))});
    EXPECT_FALSE(wrapper.updateFaces(QSize(), one));
    EXPECT_FALSE(wrapper.updateFaces(QSize(10, 10), KyFacePositions()));
    EXPECT_EQ(wrapper.numberOfRegions(), 0);
    EXPECT_EQ(wrapper.removeFaceRegions(), 0);
    EXPECT_TRUE(wrapper.updateFaces(QSize(10, 10), one));
    EXPECT_EQ(wrapper.regionFacePositions().count(), 1);
    EXPECT_EQ(wrapper.removeFaceRegions(), 1);
    EXPECT_EQ(wrapper.numberOfRegions(), 0);
    EXPECT_EQ(wrapper.regionImageSize(), QSize(10, 10));

    KyExiv2XmpData broken;
    broken.setXmpPacket("<x:xmpmeta");
    EXPECT_EQ(KyXmpRegions().removeFaceRegions(&broken), 0);
    EXPECT_FALSE(KyXmpRegions().expandFaces(&broken, QSize(10, 10), one));
}

// The record's regions replace a file's regions on saving; a record without
// regions leaves the file's alone.
TEST(KyXmpRegionsTest, savingReplacesTheFilesRegionsOnlyWhenTheRecordHasSome)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = regionsMakeJpeg(dir, QStringLiteral("source.jpg"));
    KyExiv2Wrapper record(source);
    ASSERT_TRUE(record.updateFaces(QSize(64, 48),
                                   regionsFaces({regionsFace(QRectF(0.1, 0.1, 0.2, 0.2), 8, -1, QStringLiteral("Eva"))})));

    const QString target = regionsMakeJpeg(dir, QStringLiteral("target.jpg"));
    regionsExiftool(target, {QString::fromUtf8(regionsStruct), QStringLiteral("-XMP-dc:Title=kept")});
    ASSERT_TRUE(record.save(QFileInfo(target)));
    const QJsonArray list = regionsExiftoolInfo(target).value(QStringLiteral("RegionList")).toArray();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0).toObject().value(QStringLiteral("Name")).toString(), QStringLiteral("Eva"));
    EXPECT_EQ(KyExiv2Wrapper(target).regionImageSize(), QSize(64, 48));
    EXPECT_EQ(KyExiv2Wrapper(target).read(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME)), QStringLiteral("kept"));

    const QString other = regionsMakeJpeg(dir, QStringLiteral("other.jpg"));
    regionsExiftool(other, {QString::fromUtf8(regionsStruct)});
    KyExiv2Wrapper plain(source);
    plain.setAdobeRating(3);
    ASSERT_TRUE(plain.save(QFileInfo(other)));
    EXPECT_EQ(regionsExiftoolInfo(other).value(QStringLiteral("RegionList")).toArray().size(), 3);
    EXPECT_EQ(KyExiv2Wrapper(other).adobeRating(), 3);
}

// The region writer builds a whole new packet; item changes made before on
// the same record must be in it, not dropped for the packet read from the
// file.
TEST(KyXmpRegionsTest, regionChangesKeepEarlierItemChanges)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = regionsMakeJpeg(dir, QStringLiteral("photo.jpg"));
    regionsExiftool(path, {QString::fromUtf8(regionsStruct), QStringLiteral("-XMP-xmp:Rating=1")});
    KyExiv2Wrapper wrapper(path);
    wrapper.setVemoRating(4);
    wrapper.setAdobeRating(5);
    ASSERT_TRUE(wrapper.updateFaces(QSize(640, 480),
                                    regionsFaces({regionsFace(QRectF(0.1, 0.1, 0.1, 0.1), 5, -1, QStringLiteral("Dan"))})));
    EXPECT_EQ(wrapper.vemoRating(), 4);
    EXPECT_EQ(wrapper.adobeRating(), 5);
    wrapper.setIsFilmStrip(true);
    EXPECT_EQ(wrapper.removeFaceRegions(), 3);
    EXPECT_TRUE(wrapper.isFilmStrip());
    EXPECT_EQ(wrapper.vemoRating(), 4);
    EXPECT_EQ(wrapper.numberOfRegions(), 1);
    ASSERT_TRUE(wrapper.save(QFileInfo(path)));
    const KyExiv2Wrapper reread(path);
    EXPECT_EQ(reread.vemoRating(), 4);
    EXPECT_EQ(reread.adobeRating(), 5);
    EXPECT_TRUE(reread.isFilmStrip());
    EXPECT_EQ(reread.numberOfRegions(), 1);
    EXPECT_TRUE(reread.regionFacePositions().isEmpty());
}

TEST(KyXmpRegionsTest, writesThePacketAsIndentedXml)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    KyExiv2Wrapper wrapper;
    ASSERT_TRUE(wrapper.updateFaces(QSize(10, 10),
                                    regionsFaces({regionsFace(QRectF(0.1, 0.1, 0.2, 0.2), 8, -1, QStringLiteral("Eva"))})));
    const QString out = dir.filePath(QStringLiteral("packet.xml"));
    wrapper.writeXmpData(QFileInfo(out));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("\n  <rdf:RDF")) << written.constData();
    EXPECT_TRUE(written.contains("<mwg-rs:Name>Eva</mwg-rs:Name>")) << written.constData();

    // An empty record writes nothing, not even an empty file.
    const QString none = dir.filePath(QStringLiteral("none.xml"));
    KyExiv2Wrapper().writeXmpData(QFileInfo(none));
    EXPECT_FALSE(QFileInfo::exists(none));
}

} // namespace
