#pragma once

#include "KyFacePositions.h"
#include "KyGeoPosition.h"
#include "KyMediaFormat.h"
#include "kyfoto_export.h"

#include <QDateTime>
#include <QSize>
#include <QString>

// What an outside store tells about one of its photos. The store fills in
// what it knows; what it does not know stays missing (an unknown format, an
// invalid size, date and position, no faces, no rating).
class KYFOTO_EXPORT KyExternalFoto
{
public:
    KyExternalFoto() = default;
    KyExternalFoto(const QString &fileName, const QString &fileNameFast);
    virtual ~KyExternalFoto();

    QString fileName() const { return m_fileName; }
    // The name as far as the store knows it without asking the service.
    QString fileNameFast() const { return m_fileNameFast; }

    // The format of the store's full rendition.
    KyMediaFormat fileFormat() const { return m_fileFormat; }
    void setFileFormat(const KyMediaFormat &format) { m_fileFormat = format; }
    QSize size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }
    QDateTime pictureTaken() const { return m_pictureTaken; }
    void setPictureTaken(const QDateTime &taken) { m_pictureTaken = taken; }
    KyGeoPosition geoPosition() const { return m_geoPosition; }
    void setGeoPosition(const KyGeoPosition &position) { m_geoPosition = position; }
    KyFacePositions facePositions() const { return m_facePositions; }
    void setFacePositions(const KyFacePositions &faces) { m_facePositions = faces; }
    // Stars, 0 for none.
    int adobeRating() const { return m_adobeRating; }
    void setAdobeRating(int stars) { m_adobeRating = stars; }

private:
    QString m_fileName;
    QString m_fileNameFast;
    KyMediaFormat m_fileFormat = MEDIA_FORMAT_UNKNOWN;
    QSize m_size;
    QDateTime m_pictureTaken;
    KyGeoPosition m_geoPosition;
    KyFacePositions m_facePositions;
    int m_adobeRating = 0;
};
