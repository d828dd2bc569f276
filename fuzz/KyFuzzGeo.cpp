#include "KyFuzzEntries.h"

#include "KyGPXConfiguredTrackList.h"
#include "KyGeoPositionList.h"
#include "KyTrackSelectionFactoryGPXFile.h"
#include "KyTrackSelectionFactoryKmlFile.h"

#include <QUrl>

namespace {

// What the track list and the renderer ask of every track they are given.
void useTracks(const KyGPXConfiguredTrackList &tracks)
{
    for (const KyGPXConfiguredTrack &configured : tracks) {
        const KyGPXTrack track = configured.track();
        track.countPoints();
        track.naturalShape();
        track.allTimeStamps();
        track.chunkedPoints();
        const KyGeoPositionList points = configured.allPoints();
        points.boundingBox();
        points.center();
        points.toPainterPath();
    }
}

void readTrackFile(const KyTrackSelectionFactoryAbstract &factory, const QString &path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    if (factory.supportsFile(url))
        useTracks(factory.createConfiguredTrackList(url));
}

} // namespace

int kyFuzzGpxTrack(const uint8_t *data, size_t size)
{
    readTrackFile(KyTrackSelectionFactoryGPXFile(), kyFuzzWriteFile(QStringLiteral("tracks/input.gpx"), data, size));
    return 0;
}

int kyFuzzKmlTrack(const uint8_t *data, size_t size)
{
    readTrackFile(KyTrackSelectionFactoryKmlFile(), kyFuzzWriteFile(QStringLiteral("tracks/input.kml"), data, size));
    return 0;
}

int kyFuzzKmzTrack(const uint8_t *data, size_t size)
{
    readTrackFile(KyTrackSelectionFactoryKmlFile(), kyFuzzWriteFile(QStringLiteral("tracks/input.kmz"), data, size));
    return 0;
}
