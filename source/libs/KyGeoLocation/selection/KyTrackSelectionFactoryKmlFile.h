#pragma once

#include "KyTrackSelectionFactoryAbstract.h"
#include "kygeolocation_export.h"

#include <QDomElement>
#include <QFileInfo>
#include <QList>
#include <QString>

// KML files and zipped KML (KMZ): every placemark of the document becomes a
// configured track with the look of the style it names.
//
// Read: the root's "Document", its direct "Style" children, and "Placemark"
// elements at any depth below it (not inside another placemark) with their
// "name", "description", "styleUrl", geometry or "shape", and the first
// "coordinates" below each. Style maps, folders' own styles, extended data,
// time stamps and network links are not.
class KYGEOLOCATION_EXPORT KyTrackSelectionFactoryKmlFile : public KyTrackSelectionFactoryAbstract
{
public:
    KyTrackSelectionFactoryKmlFile();
    ~KyTrackSelectionFactoryKmlFile() override;

    bool supportsFile(const QUrl &url) const override;
    QStringList supportedFileFormats() const override;
    KyGPXConfiguredTrackList createConfiguredTrackList(const QUrl &url) const override;

protected:
    virtual bool supportsFile(const QFileInfo &file) const;
    virtual KyGPXConfiguredTrackList createConfiguredTrackList(const QFileInfo &file) const;

    // The KML text of the file; of a KMZ archive, its first entry whose name
    // ends in ".kml" (case-sensitive). Empty when there is none or when it
    // inflates beyond the archive reader's cap.
    QString readFile(const QFileInfo &file) const;
    // Placemarks without a name or description get fileName for both.
    KyGPXConfiguredTrackList decode(const QString &text, const QString &fileName) const;
    QList<QDomElement> findPlacemarks(const QDomElement &element) const;
    QString findCoordinates(const QDomElement &element) const;
};
