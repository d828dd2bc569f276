#include "KyBackgroundJobCopyFoto.h"

#include "KyCTime.h"
#include "KyDrawable.h"
#include "KyFotoStatusRegistry.h"
#include "KyImageOption.h"
#include "KyFileReplacer.h"
#include "KyMediaDescriptor.h"
#include "KyMediaFormatList.h"
#include "KyMediaLoader.h"
#include "KyMetaData.h"
#include "KyMonolithFile.h"
#include "KyPlatformIndependent.h"
#include "KySavingFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool copyJobWriteAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// The source's bytes into a new hidden file beside the target, synced and
// readable by all (a read-only source must not give a read-only copy). Then
// either a link that fails when the target exists, or, to replace, a rename:
// the target never shows a partial file.
bool copyJobCopyBeside(const QString &sourcePath, const QString &targetPath, bool replace)
{
    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo target(targetPath);
    KySavingFile::removeAbandoned(target);
    KySavingFile saving;
    if (!saving.create(target))
        return false;
    const QByteArray temporary = QFile::encodeName(saving.path());
    bool written = ::fchmod(saving.handle(), 0644) == 0;
    QByteArray chunk;
    while (written && !in.atEnd()) {
        chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            written = false;
        else
            written = copyJobWriteAll(saving.handle(), chunk.constData(), chunk.size());
    }
    written = written && ::fsync(saving.handle()) == 0;
    const QByteArray destination = QFile::encodeName(target.absoluteFilePath());
    bool placed = false;
    if (written) {
        if (replace) {
            placed = ::rename(temporary.constData(), destination.constData()) == 0;
        } else if (::link(temporary.constData(), destination.constData()) == 0) {
            placed = true;
        } else if (errno != EEXIST && !QFileInfo::exists(targetPath)) {
            // File systems without hard links: a rename, whose window
            // between the test and the move only a rival writer can hit.
            placed = ::rename(temporary.constData(), destination.constData()) == 0;
        }
    }
    ::unlink(temporary.constData());
    return placed;
}

} // namespace

KyBackgroundJobCopyFoto::KyBackgroundJobCopyFoto(const KyFoto &source, const KyFoto &target,
                                                 const KyMediaFormat &preferredTargetFormat, bool fixCreationTime)
    : KyBackgroundJobModifyFoto(target)
    , m_source(source)
    , m_preferredTargetFormat(preferredTargetFormat)
    , m_fixCreationTime(fixCreationTime)
{
}

KyBackgroundJobCopyFoto::KyBackgroundJobCopyFoto(const KyBackgroundJobCopyFoto &other) = default;

KyBackgroundJobCopyFoto::KyBackgroundJobCopyFoto(KyBackgroundJobCopyFoto &&other) noexcept
    : KyBackgroundJobModifyFoto(std::move(other))
    , m_source(std::move(other.m_source))
    , m_preferredTargetFormat(other.m_preferredTargetFormat)
    , m_fixCreationTime(other.m_fixCreationTime)
{
}

KyBackgroundJobCopyFoto &KyBackgroundJobCopyFoto::operator=(const KyBackgroundJobCopyFoto &other) = default;

KyBackgroundJobCopyFoto &KyBackgroundJobCopyFoto::operator=(KyBackgroundJobCopyFoto &&other) noexcept
{
    KyBackgroundJobModifyFoto::operator=(std::move(other));
    m_source = std::move(other.m_source);
    m_preferredTargetFormat = other.m_preferredTargetFormat;
    m_fixCreationTime = other.m_fixCreationTime;
    return *this;
}

KyBackgroundJobCopyFoto::~KyBackgroundJobCopyFoto() = default;

KyBackgroundJob *KyBackgroundJobCopyFoto::clone() const
{
    return new KyBackgroundJobCopyFoto(*this);
}

KyResourceIDSet KyBackgroundJobCopyFoto::resources() const
{
    return KyBackgroundJobModifyFoto::resources().unite(m_source.resources());
}

bool KyBackgroundJobCopyFoto::doStuff() const
{
    copy(m_source, targetFoto());
    return true;
}

bool KyBackgroundJobCopyFoto::operator==(const KyBackgroundJob &other) const
{
    const auto *copying = dynamic_cast<const KyBackgroundJobCopyFoto *>(&other);
    return copying && copying->m_source == m_source && KyBackgroundJobModifyFoto::operator==(other)
        && copying->m_preferredTargetFormat == m_preferredTargetFormat;
}

void KyBackgroundJobCopyFoto::copy(const KyFoto &source, const KyFoto &target) const
{
    bool copied = isFastCopyPossible(source, target) ? copyFast(source, target) : copySlow(source, target);
    if (target.isLocalFile()) {
        const QFileInfo written(target.localFilePath());
        if (!written.exists()) {
            qDebug().noquote() << "Copied file was not found" << written.absoluteFilePath();
            copied = false;
        }
    }
    KyFotoStatusRegistry::instance()->setManifestationStatus(
        target, copied ? MANIFESTATION_DONE : MANIFESTATION_FAILED);
}

bool KyBackgroundJobCopyFoto::isFastCopyPossible(const KyFoto &source, const KyFoto &target) const
{
    return source.isLocalFile() && target.isLocalFile() && !KyMonolithFile::isMonolithPath(target.localFilePath())
        && normalizeSuffix(source.localFilePath()) == normalizeSuffix(target.localFilePath());
}

bool KyBackgroundJobCopyFoto::copyFast(const KyFoto &source, const KyFoto &target) const
{
    const QString sourcePath = source.localFilePath();
    const QString targetPath = target.localFilePath();
    bool copied = copyJobCopyBeside(sourcePath, targetPath, false);
    if (!copied)
        copied = checkForExistingCopy(sourcePath, targetPath);
    if (m_fixCreationTime) {
        KyCTime(sourcePath).writeTo(targetPath);
        fixCreationTimeBasedOnMetaData(QFileInfo(targetPath));
    }
    return copied;
}

bool KyBackgroundJobCopyFoto::checkForExistingCopy(const QString &sourcePath, const QString &targetPath) const
{
    const QFileInfo sourceFile(sourcePath);
    const QFileInfo inTheWay(targetPath);
    if (!sourceFile.isFile() || !inTheWay.isFile() || inTheWay.size() != sourceFile.size()
        || inTheWay.baseName() != sourceFile.baseName())
        return false;
    return copyJobCopyBeside(sourcePath, targetPath, true);
}

QString KyBackgroundJobCopyFoto::normalizeSuffix(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("jpeg") ? QStringLiteral("jpg") : suffix;
}

bool KyBackgroundJobCopyFoto::copySlow(const KyFoto &source, const KyFoto &target) const
{
    if (!ensureManifestation(source))
        return false;
    const KyMediaFormat format = findTargetMediaFormat(target);
    if (format == MEDIA_FORMAT_UNKNOWN || !target.isLocalFile())
        return false;
    const QFileInfo targetFile(target.localFilePath());
    const bool written = writeBytesToTargetFile(sourceContent(source, format), targetFile);
    if (m_fixCreationTime)
        fixCreationTimeBasedOnMetaData(targetFile);
    return written;
}

KyMediaFormat KyBackgroundJobCopyFoto::findTargetMediaFormat(const KyFoto &target) const
{
    const KyMediaFormatList formats = target.convertableFileFormats();
    if (m_preferredTargetFormat == MEDIA_FORMAT_UNKNOWN)
        return formats.isEmpty() ? KyMediaFormat(MEDIA_FORMAT_UNKNOWN) : formats.first();
    return formats.contains(m_preferredTargetFormat) ? m_preferredTargetFormat : KyMediaFormat(MEDIA_FORMAT_UNKNOWN);
}

bool KyBackgroundJobCopyFoto::writeBytesToTargetFile(const QByteArray &bytes, const QFileInfo &target) const
{
    if (bytes.isNull())
        return false;
    return KyFileReplacer::replace(target.absoluteFilePath(), bytes);
}

void KyBackgroundJobCopyFoto::fixCreationTimeBasedOnMetaData(const QFileInfo &file)
{
    const QDateTime taken = KyMetaData(file).pictureTaken();
    if (taken.isValid())
        KyCTime(taken).writeTo(file.absoluteFilePath());
}

bool KyBackgroundJobCopyFoto::ensureManifestation(const KyFoto &foto) const
{
    while (KyFotoStatusRegistry::instance()->isWaitingForManifestation(foto)) {
        if (isCancelled())
            return false;
        KyPlatformIndependent::instance()->pause(100);
    }
    return true;
}

QByteArray KyBackgroundJobCopyFoto::sourceContent(const KyFoto &source, const KyMediaFormat &format)
{
    if (!source.isLocalFile())
        return QByteArray();
    const QFileInfo file = source.localFileInfo();
    if (source.mediaFormat() == format) {
        QFile in(file.absoluteFilePath());
        if (!in.open(QIODevice::ReadOnly))
            return QByteArray();
        return in.readAll();
    }
    const KyMediaDescriptor medium(file, source.frameIndex());
    const KyDrawable picture = KyMediaLoader::instance()->drawable(medium, QSize(-1, -1), IMAGE_OPTION_NONE);
    if (picture.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)
        || !KyMediaLoader::instance()->save(&buffer, format, picture, KyMetaData(file)))
        return QByteArray();
    buffer.close();
    return bytes;
}
