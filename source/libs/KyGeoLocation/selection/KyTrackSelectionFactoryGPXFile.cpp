#include "KyTrackSelectionFactoryGPXFile.h"

#include "KyGPXTrackFile.h"
#include "KyGeoLocationSettings.h"

KyTrackSelectionFactoryGPXFile::KyTrackSelectionFactoryGPXFile() = default;
KyTrackSelectionFactoryGPXFile::~KyTrackSelectionFactoryGPXFile() = default;

bool KyTrackSelectionFactoryGPXFile::supportsFile(const QUrl &url) const
{
    return supportsFile(QFileInfo(url.toLocalFile()));
}

QStringList KyTrackSelectionFactoryGPXFile::supportedFileFormats() const
{
    return {QStringLiteral("*.gpx")};
}

KyGPXConfiguredTrackList KyTrackSelectionFactoryGPXFile::createConfiguredTrackList(const QUrl &url) const
{
    return createConfiguredTrackList(QFileInfo(url.toLocalFile()));
}

bool KyTrackSelectionFactoryGPXFile::supportsFile(const QFileInfo &file) const
{
    return file.suffix().compare(QLatin1String("gpx"), Qt::CaseInsensitive) == 0;
}

KyGPXConfiguredTrackList KyTrackSelectionFactoryGPXFile::createConfiguredTrackList(const QFileInfo &file) const
{
    const KyGPXTrackConfiguration look = KyGeoLocationSettings::instance()->defaultTrackConfiguration();
    KyGPXConfiguredTrackList tracks;
    for (const KyGPXTrack &track : KyGPXTrackFile(file).tracks())
        tracks.append(KyGPXConfiguredTrack(track, look));
    return tracks;
}
