#include "KyGPXTrackFile.h"

#include "KyXMLLoader.h"

#include <QDir>
#include <QDomElement>

KyGPXTrackFile::KyGPXTrackFile() = default;

KyGPXTrackFile::KyGPXTrackFile(const QFileInfo &file)
{
    const QDomElement root = KyXMLLoader::loadDocumentElement(file);
    const QString trk = QStringLiteral("trk");
    int number = 0;
    for (QDomElement element = root.firstChildElement(trk); !element.isNull();
         element = element.nextSiblingElement(trk)) {
        // Dropped tracks keep their number, so names match the file's order.
        ++number;
        // The default folder: an "include" in a foreign file points nowhere.
        KyGPXTrack track(element, QDir());
        if (!track.isValid())
            continue;
        if (track.name().isEmpty())
            track.setName(QStringLiteral("%1 %2").arg(file.baseName()).arg(number));
        m_tracks.append(track);
    }
}

KyGPXTrackFile::KyGPXTrackFile(const KyGPXTrackFile &other) = default;
KyGPXTrackFile &KyGPXTrackFile::operator=(const KyGPXTrackFile &other) = default;
KyGPXTrackFile::~KyGPXTrackFile() = default;
