#include "KyFotoKeyFileInfo.h"

#include "KyFoto.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoRetrieverInterfaceFileInfo.h"
#include "KyFotoSafeContainer.h"
#include "KyFotoSourceAbilities.h"
#include "KyMediaFormat.h"
#include "KyMediaFormatList.h"
#include "KyMediaLoader.h"
#include "KyUniqueFilenameMaker.h"
#include "KyVideoFrameIndex.h"

#include <QDir>
#include <QtDebug>

namespace {

const qint32 kyFileKeyBaseAbilities = 0x5FF;
const qint32 kyFileKeyWritingAbilities = 0x3F;
const qint32 kyFileKeyFolderWritable = 0x1000;
const qint32 kyFileKeyNotForHeic = 0x1E;

// A hint comes from the photo's source, an online store's too: it names a
// file in the folder, never a path out of it.
QString fileKeyPlainName(QString hint)
{
    hint.replace(QLatin1Char('/'), QLatin1Char('_'));
    hint.replace(QLatin1Char('\\'), QLatin1Char('_'));
    hint.remove(QChar(0));
    while (hint.startsWith(QLatin1Char('.')))
        hint.remove(0, 1);
    return hint.isEmpty() ? QStringLiteral("X") : hint;
}

} // namespace

KyFotoKeyFileInfo::KyFotoKeyFileInfo(const KyMediaDescriptor &medium)
    : m_medium(medium)
{
    ensureValid();
}

KyFotoKeyFileInfo::KyFotoKeyFileInfo(const QFileInfo &file, const KyVideoFrameIndex &frame)
    : m_medium(file, frame)
{
    ensureValid();
}

KyFotoKeyFileInfo::KyFotoKeyFileInfo(const QString &path, const KyVideoFrameIndex &frame)
    : m_medium(QFileInfo(path), frame)
{
    ensureValid();
}

KyFotoKeyFileInfo::KyFotoKeyFileInfo(const QDir &folder, const QString &fileName, const KyVideoFrameIndex &frame)
    : m_medium(QFileInfo(folder, fileName), frame)
{
    ensureValid();
}

KyFotoKeyFileInfo::KyFotoKeyFileInfo(const QDir &folder, const KyMediaFormat &format, const KyVideoFrameIndex &frame)
{
    const KyMediaFormat usable = normalizeFormat(format);
    const QString name = usable.createFilename(QStringLiteral("X"), QString());
    // Reserved, so that two new files asked for at once get two names.
    const QFileInfo file = KyFotoSafeContainer::reserveUniqueFileName(QFileInfo(folder, name), {folder});
    m_medium = KyMediaDescriptor(file, frame);
    ensureValid();
}

KyFotoKeyFileInfo::KyFotoKeyFileInfo(const KyFoto &source, const QDir &folder, const KyFotoSafeContainer *container,
                                     const KyFotoRelationshipNature &nature, const KyVideoFrameIndex &frame,
                                     const KyMediaFormat &format)
{
    const KyMediaFormatList formats = source.convertableFileFormats();
    if (formats.isEmpty()) {
        qWarning().noquote() << "File not convertible" << source.description();
        ensureValid();
        return;
    }
    const KyMediaFormat usable = format == KyMediaFormat() ? formats.first() : format;
    QFileInfo file(folder, usable.createFilename(fileKeyPlainName(source.filenameHint()), source.fileExtensionHint()));
    const bool keepsName = nature == KyFotoRelationshipNature(RELATIONSHIP_ONE_TO_ONE_COPY) && container
        && (container->livesInMyDirectories(source, KyFotoSafeContainerLocation(SAFE_CONTAINER_LOCATION_ANY))
            || container->livesInMyPreviousPersistentDir(source));
    if (!keepsName) {
        QList<QDir> folders{folder};
        if (container) {
            const QSet<QDir> dirs = container->saveContainerDirs();
            folders = QList<QDir>(dirs.cbegin(), dirs.cend());
        }
        file = KyFotoSafeContainer::reserveUniqueFileName(file, folders);
    }
    m_medium = KyMediaDescriptor(file, frame);
    ensureValid();
}

KyFotoKeyFileInfo::KyFotoKeyFileInfo(const KyFotoKeyFileInfo &other)
    : KyFotoKey(other)
    , m_medium(other.m_medium)
{
    ensureValid();
}

KyFotoKeyFileInfo &KyFotoKeyFileInfo::operator=(const KyFotoKeyFileInfo &other)
{
    KyFotoKey::operator=(other);
    m_medium = other.m_medium;
    ensureValid();
    return *this;
}

KyFotoKeyFileInfo::~KyFotoKeyFileInfo() = default;

KyFotoSourceAbilities KyFotoKeyFileInfo::abilities() const
{
    qint32 bits = kyFileKeyBaseAbilities;
    const QFileInfo file = m_medium.fileInfo();
    if (!file.isWritable()) {
        bits &= ~kyFileKeyWritingAbilities;
        if (QFileInfo(file.absolutePath()).isWritable())
            bits |= kyFileKeyFolderWritable;
    }
    if (mediaFormat() == KyMediaFormat(MEDIA_FORMAT_HEIC))
        bits &= ~kyFileKeyNotForHeic;
    return KyFotoSourceAbilities(KyFotoSourceAbilitiesEnum(bits));
}

QUrl KyFotoKeyFileInfo::url() const
{
    return m_medium.url();
}

QString KyFotoKeyFileInfo::description() const
{
    return m_medium.fileInfo().fileName();
}

KyResourceIDSet KyFotoKeyFileInfo::resources() const
{
    return {m_medium.fileInfo().absoluteFilePath()};
}

QString KyFotoKeyFileInfo::filenameHint() const
{
    QString hint = m_medium.fileInfo().completeBaseName();
    const KyVideoFrameIndex frame = m_medium.frameIndex();
    if (frame.isValid())
        hint += QLatin1Char('-') + QString::number(frame.frame());
    return hint;
}

QString KyFotoKeyFileInfo::fileExtensionHint() const
{
    return m_medium.fileInfo().suffix();
}

KyMediaFormatList KyFotoKeyFileInfo::convertableFileFormats() const
{
    return KyMediaLoader::instance()->convertableFormats(mediaFormat());
}

KyMediaFormat KyFotoKeyFileInfo::mediaFormat() const
{
    return KyMediaLoader::instance()->mediaFormat(m_medium);
}

KyVideoFrameIndex KyFotoKeyFileInfo::frameIndex() const
{
    return m_medium.frameIndex();
}

KyFotoKey *KyFotoKeyFileInfo::clone() const
{
    return new KyFotoKeyFileInfo(*this);
}

unsigned int KyFotoKeyFileInfo::hash() const
{
    return m_medium.hash();
}

bool KyFotoKeyFileInfo::isValid() const
{
    return m_medium.isValid();
}

KyFotoRetrieverInterface *KyFotoKeyFileInfo::createRetrieverInterface() const
{
    return new KyFotoRetrieverInterfaceFileInfo(m_medium);
}

void KyFotoKeyFileInfo::ensureValid()
{
    if (m_medium.fileInfo().absoluteFilePath().contains(QLatin1String("/file:/")))
        qWarning().noquote() << "unsauberes handling von URLs! Siehe KyTemplateAreaDefinitionImageAbstract::foto()";
    m_medium.refresh();
}

KyMediaFormat KyFotoKeyFileInfo::normalizeFormat(const KyMediaFormat &format) const
{
    const KyMediaFormatList supported = KyMediaLoader::instance()->supportedMediaFormats();
    if (supported.contains(format))
        return format;
    if (supported.isEmpty()) {
        qWarning().noquote() << " no compatible file format found";
        return format;
    }
    return supported.first();
}
