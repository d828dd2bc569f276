#include "KyFotoRetrieverMetaDataExternalService.h"

#include "KyExternalRemoteDatabase.h"
#include "KyFacePositions.h"
#include "KyGeoPosition.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoader.h"
#include "KyNetworkingError.h"
#include "KyVideoFrameIndex.h"

KyFotoRetrieverMetaDataExternalService::KyFotoRetrieverMetaDataExternalService(
    const KyExternalId &id, const KyExternalRemoteDatabase *database)
    : m_id(id)
    , m_database(database)
{
}

KyFotoRetrieverMetaDataExternalService::~KyFotoRetrieverMetaDataExternalService() = default;

KyFotoMetaData KyFotoRetrieverMetaDataExternalService::metaData()
{
    if (m_metaData.preferredSize().isValid() || !m_database)
        return m_metaData;

    const KyExternalFoto external = m_database->findExternalFoto(m_id);
    KyFotoMetaData service = m_database->externalMetaData(m_id);
    // What the record does not know must not blank what the service knows.
    if (external.size().isValid())
        service.setPreferredSize(external.size());
    if (external.pictureTaken().isValid())
        service.setPictureTaken(external.pictureTaken());
    if (service.isValid()) {
        m_metaData = service;
        if (!m_metaData.pictureTaken(PICTURE_TAKEN_OPTION_ANYWHERE).isValid())
            m_metaData.setPictureTaken(external.pictureTaken());
        if (!m_metaData.geoPosition().isValid())
            m_metaData.setGeoPosition(external.geoPosition());
        if (m_metaData.facePositions().isEmpty())
            m_metaData.updateFaces(QSize(), external.facePositions());
        if (!m_metaData.preferredSize().isValid())
            m_metaData.setPreferredSize(external.size());
        if (!m_metaData.hasAdobeRating())
            m_metaData.setAdobeRating(external.adobeRating());
    } else {
        m_metaData.setPictureTaken(external.pictureTaken());
        m_metaData.setGeoPosition(external.geoPosition());
        m_metaData.updateFaces(QSize(), external.facePositions());
        m_metaData.setPreferredSize(external.size());
        m_metaData.setAdobeRating(external.adobeRating());
    }

    if (!m_metaData.preferredSize().isValid()) {
        // The error is not examined: a failed download has no size to give.
        KyNetworkingError error(0);
        const QFileInfo full = m_database->download(m_id, QSize(), &error);
        m_metaData.setPreferredSize(KyMediaLoader::instance()->size(KyMediaDescriptor(full, KyVideoFrameIndex())));
    }
    return m_metaData;
}
