#include "KyTrackSelectionFactoryFoto.h"

#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoBuilder.h"
#include "KyFotoList.h"
#include "KyFotoMetaData.h"
#include "KyGPXConfiguredTrack.h"
#include "KyGPXTrack.h"
#include "KyGPXTrackPoint.h"
#include "KyGeoLocationSettings.h"
#include "KyGeoPosition.h"
#include "KyImageLoader.h"
#include "KyMediaFormatList.h"
#include "KyMetaDataField.h"

KyTrackSelectionFactoryFoto::~KyTrackSelectionFactoryFoto() = default;

bool KyTrackSelectionFactoryFoto::supportsFile(const QUrl &url) const
{
    return KyFotoBuilder::instance()->canHandle(url);
}

QStringList KyTrackSelectionFactoryFoto::supportedFileFormats() const
{
    return KyImageLoader::instance()->supportedMediaFormats().fileExtensionFilters();
}

KyGPXConfiguredTrackList KyTrackSelectionFactoryFoto::createConfiguredTrackList(const QUrl &url) const
{
    return createFromFotos(KyFotoBuilder::instance()->buildFotos(url));
}

KyGPXConfiguredTrackList KyTrackSelectionFactoryFoto::createFromFotos(const KyFotoList &fotos) const
{
    KyGPXConfiguredTrackList tracks;
    for (const KyFoto &foto : fotos) {
        const KyGPXConfiguredTrack configured = track(foto);
        if (configured.track().isValid())
            tracks.append(configured);
    }
    return tracks;
}

KyGPXConfiguredTrack KyTrackSelectionFactoryFoto::track(const KyFoto &foto) const
{
    const KyFotoMetaData metaData = KyFotoAccess::metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false);
    const KyGeoPosition position = metaData.geoPosition();
    if (!position.isValid())
        return KyGPXConfiguredTrack();
    QString name = metaData.read(KyMetaDataField(META_DATA_FIELD_EXIF_IMAGE_DESCRIPTION));
    if (name.isEmpty())
        name = metaData.read(KyMetaDataField(META_DATA_FIELD_ORIGINAL_FILENAME));
    if (name.isEmpty())
        name = foto.filenameHint();
    const KyGPXTrackPoint point(position, 0, metaData.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE), name);
    return KyGPXConfiguredTrack(point, KyGeoLocationSettings::instance()->defaultTrackConfiguration());
}
