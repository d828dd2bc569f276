#include "KyGPXTrackFileRegistry.h"

#include "KyUniqueFilenameMaker.h"
#include "KyXMLBuilder.h"

#include <QDomDocument>
#include <QMutexLocker>

KyGPXTrackFileRegistry::KyGPXTrackFileRegistry() = default;
KyGPXTrackFileRegistry::~KyGPXTrackFileRegistry() = default;

QString KyGPXTrackFileRegistry::createAssignedFile(const KyGPXTrackFileRegistryKey &key)
{
    QMutexLocker lock(&m_mutex);
    const QString registered = fileName(key);
    if (!registered.isEmpty()) {
        const QFileInfo file = createFileInfo(key, registered);
        // Deleted behind our back, or lost with a discarded temporary folder:
        // the document would name a file that is not there.
        if (file.exists() || saveTrackInFile(key, file))
            return registered;
        return QString();
    }

    const QFileInfo candidate = createFileInfo(key, QStringLiteral("track.gps"));
    const QFileInfo file =
        KyUniqueFilenameMaker::instance()->makeUniqueFileNameInSafeContainer(candidate, {key.dir()});
    if (!saveTrackInFile(key, file))
        return QString();
    registerFile(key, file.fileName());
    return file.fileName();
}

QString KyGPXTrackFileRegistry::fileName(const KyGPXTrackFileRegistryKey &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_assignedFileNames.value(key);
}

void KyGPXTrackFileRegistry::registerFile(const KyGPXTrackFileRegistryKey &key, const QString &name)
{
    QMutexLocker lock(&m_mutex);
    m_assignedFileNames.insert(key, name);
}

QFileInfo KyGPXTrackFileRegistry::createFileInfo(const KyGPXTrackFileRegistryKey &key, const QString &name) const
{
    return QFileInfo(key.dir(), name);
}

bool KyGPXTrackFileRegistry::saveTrackInFile(const KyGPXTrackFileRegistryKey &key, const QFileInfo &file)
{
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("includedTrack"));
    // The default folder writes the track inline.
    key.track().toXml(root, QDir());
    return KyXMLBuilder::saveUTF8(document, file, nullptr);
}
