#include "KyTrackSelectionFactoryKmlFile.h"

#include "KyFileHandler.h"
#include "KyGPXTrackStyleList.h"
#include "KyXMLLoader.h"
#include "KyZIP.h"

#include <QDebug>
#include <QDomDocument>

namespace {
const QString kPlacemark = QStringLiteral("Placemark");
const QString kCoordinates = QStringLiteral("coordinates");
} // namespace

KyTrackSelectionFactoryKmlFile::KyTrackSelectionFactoryKmlFile() = default;
KyTrackSelectionFactoryKmlFile::~KyTrackSelectionFactoryKmlFile() = default;

bool KyTrackSelectionFactoryKmlFile::supportsFile(const QUrl &url) const
{
    return supportsFile(QFileInfo(url.toLocalFile()));
}

QStringList KyTrackSelectionFactoryKmlFile::supportedFileFormats() const
{
    return {QStringLiteral("*.kml"), QStringLiteral("*.kmz")};
}

KyGPXConfiguredTrackList KyTrackSelectionFactoryKmlFile::createConfiguredTrackList(const QUrl &url) const
{
    return createConfiguredTrackList(QFileInfo(url.toLocalFile()));
}

bool KyTrackSelectionFactoryKmlFile::supportsFile(const QFileInfo &file) const
{
    const QString suffix = file.suffix().toLower();
    return suffix == QLatin1String("kml") || suffix == QLatin1String("kmz");
}

KyGPXConfiguredTrackList KyTrackSelectionFactoryKmlFile::createConfiguredTrackList(const QFileInfo &file) const
{
    return decode(readFile(file), file.fileName());
}

QString KyTrackSelectionFactoryKmlFile::readFile(const QFileInfo &file) const
{
    const QString suffix = file.suffix().toLower();
    if (suffix == QLatin1String("kml"))
        return KyFileHandler::readTextFile(file.filePath()).join(QLatin1Char('\n'));
    if (suffix != QLatin1String("kmz"))
        return QString();

    KyZIP archive(file);
    archive.open(KyZIP::ModeUnzip);
    for (const QString &entry : archive.getFileNameList()) {
        if (entry.endsWith(QLatin1String(".kml")))
            return QString::fromUtf8(archive.fileContent(entry));
    }
    archive.close();
    return QString();
}

KyGPXConfiguredTrackList KyTrackSelectionFactoryKmlFile::decode(const QString &text, const QString &fileName) const
{
    KyGPXConfiguredTrackList tracks;
    // A broken or hostile file counts as empty; the loader says why.
    const QDomDocument document = KyXMLLoader::parseDocument(text, fileName);
    const QDomElement kmlDocument = document.documentElement().firstChildElement(QStringLiteral("Document"));
    if (kmlDocument.isNull())
        return tracks;

    const KyGPXTrackStyleList styles = KyGPXTrackStyleList::fromKml(kmlDocument);
    for (const QDomElement &placemark : findPlacemarks(kmlDocument)) {
        const QString name = placemark.firstChildElement(QStringLiteral("name")).text();
        const QString description = placemark.firstChildElement(QStringLiteral("description")).text();
        const KyGPXTrack track =
            KyGPXTrack::decodeKml(name.isEmpty() ? fileName : name, description.isEmpty() ? fileName : description,
                                  findCoordinates(placemark), KyGPXTrackShape::decodeKml(placemark));
        const QString styleUrl = placemark.firstChildElement(QStringLiteral("styleUrl")).text();
        tracks.append(KyGPXConfiguredTrack(track, styles.findStyling(styleUrl)));
    }
    return tracks;
}

QList<QDomElement> KyTrackSelectionFactoryKmlFile::findPlacemarks(const QDomElement &element) const
{
    if (element.tagName() == kPlacemark)
        return {element};
    QList<QDomElement> placemarks;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        placemarks.append(findPlacemarks(child));
    return placemarks;
}

QString KyTrackSelectionFactoryKmlFile::findCoordinates(const QDomElement &element) const
{
    if (element.tagName() == kCoordinates)
        return element.text().trimmed();
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString coordinates = findCoordinates(child);
        if (!coordinates.isEmpty())
            return coordinates;
    }
    return QString();
}
