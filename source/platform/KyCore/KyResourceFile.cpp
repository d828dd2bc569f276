#include "KyResourceFile.h"

#include "KyDirectoryConfig.h"

#include <QDir>

namespace {
QString defaultFileName(KyResourceFileTypeEnum type)
{
    switch (type) {
    case KyResourceFileConfiguration:
        return QStringLiteral("configuration.xml");
    case KyResourceFileFontDetection:
        return QStringLiteral("fontdetection.xml");
    case KyResourceFileUnknown:
        break;
    }
    return QString();
}
} // namespace

KyResourceFile::KyResourceFile(KyResourceFileTypeEnum type)
    : m_type(type)
{
}

KyResourceFileTypeEnum KyResourceFile::type() const
{
    return m_type;
}

QFileInfo KyResourceFile::fileInfo(bool forWriting, const QString &name) const
{
    const QString ownName = defaultFileName(m_type);
    if (ownName.isEmpty())
        return QFileInfo();
    const QString fileName = name.isEmpty() ? ownName : name;
    const KyDirectoryConfig *folders = KyDirectoryConfig::instance();
    const QFileInfo writable(folders->resource(fileName, true));
    if (forWriting) {
        QDir().mkpath(writable.absolutePath());
        return writable;
    }
    if (writable.exists())
        return writable;
    return QFileInfo(folders->resource(fileName, false));
}
