#include "KyGPXConfiguredTrack.h"
#include "KyGPXConfiguredTrackList.h"
#include "KyGPXTrack.h"
#include "KyGPXTrackPoint.h"
#include "KyGPXTrackSegment.h"
#include "KyGeoPosition.h"
#include "KyMetaData.h"
#include "KyMetaDataField.h"
#include "KyTestPhotos.h"
#include "KyTrackSelectionFactoryFoto.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct GeoPhoto
{
    int index;
    double latitude;
    double longitude;
    const char *description;
    const char *originalName;
    const char *expectedName;
};

// Ten photos, three of them with a position: one described, one with only
// the camera's file name, one with neither.
const GeoPhoto geoPhotos[] = {
    {2, 48.137154, 11.576124, "Harbour at dawn", "DSC_0002", "Harbour at dawn"},
    {5, -33.856784, 151.215297, "", "DSC_0005", "DSC_0005"},
    {8, 64.146582, -21.942635, "", "", "p08"},
};

TEST(KyTrackSelectionFactoryFoto, PhotosWithAPositionBecomeOnePointTracksInListOrder)
{
    QTemporaryDir dir;
    const QDateTime taken(QDate(2024, 7, 14), QTime(9, 30, 0));
    for (int i = 0; i < 10; ++i) {
        const QString path = dir.filePath(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        const GeoPhoto *geo = nullptr;
        for (const GeoPhoto &candidate : geoPhotos) {
            if (candidate.index == i)
                geo = &candidate;
        }
        if (!geo) {
            ASSERT_TRUE(KyTestPhotos::writeBareJpeg(path));
            continue;
        }
        KyTestPhotos::Camera camera;
        camera.position = KyGeoPosition(geo->latitude, geo->longitude);
        camera.taken = taken.addDays(i);
        camera.title = QString::fromUtf8(geo->originalName);
        ASSERT_TRUE(KyTestPhotos::writeCameraJpeg(path, camera));
        if (*geo->description) {
            KyMetaData metaData{QFileInfo(path)};
            metaData.write(KyMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION), QString::fromUtf8(geo->description));
            ASSERT_TRUE(metaData.save(QFileInfo(path)));
        }
    }

    const KyTrackSelectionFactoryFoto factory;
    const QUrl folder = QUrl::fromLocalFile(dir.path());
    ASSERT_TRUE(factory.supportsFile(folder));
    const KyGPXConfiguredTrackList tracks = factory.createConfiguredTrackList(folder);
    ASSERT_EQ(tracks.size(), 3);
    for (int t = 0; t < 3; ++t) {
        const GeoPhoto &geo = geoPhotos[t];
        const KyGPXTrack track = tracks.at(t).track();
        EXPECT_EQ(track.name(), QString::fromUtf8(geo.expectedName)) << t;
        ASSERT_EQ(track.segments().size(), 1) << t;
        const QList<KyGPXTrackPoint> points = track.segments().first().trackPoints();
        ASSERT_EQ(points.size(), 1) << t;
        // Within a metre of where the photo was taken.
        EXPECT_LT(points.first().position().distance(KyGeoPosition(geo.latitude, geo.longitude)), 0.001) << t;
        EXPECT_EQ(points.first().timeStamp(), taken.addDays(geo.index)) << t;
    }

    // A single photo is a source too; one without a position gives nothing.
    const QUrl described = QUrl::fromLocalFile(dir.filePath("p02.jpg"));
    ASSERT_TRUE(factory.supportsFile(described));
    const KyGPXConfiguredTrackList one = factory.createConfiguredTrackList(described);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first().track().name(), QStringLiteral("Harbour at dawn"));
    EXPECT_TRUE(factory.createConfiguredTrackList(QUrl::fromLocalFile(dir.filePath("p03.jpg"))).isEmpty());
}

TEST(KyTrackSelectionFactoryFoto, OnlyWhatThePhotoBuildersHandleIsSupported)
{
    QTemporaryDir dir;
    const KyTrackSelectionFactoryFoto factory;
    EXPECT_FALSE(factory.supportsFile(QUrl(QStringLiteral("nosuchscheme://store/1"))));
    EXPECT_FALSE(factory.supportsFile(QUrl::fromLocalFile(dir.filePath("missing.jpg"))));
    EXPECT_TRUE(factory.createConfiguredTrackList(QUrl(QStringLiteral("nosuchscheme://store/1"))).isEmpty());
    const QStringList formats = factory.supportedFileFormats();
    EXPECT_TRUE(formats.contains(QStringLiteral("*.jpg"), Qt::CaseInsensitive)) << qPrintable(formats.join(' '));
    EXPECT_FALSE(formats.contains(QStringLiteral("*.mp4"), Qt::CaseInsensitive)) << qPrintable(formats.join(' '));
}

} // namespace
