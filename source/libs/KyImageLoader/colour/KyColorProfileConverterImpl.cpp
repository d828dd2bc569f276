#include "KyColorProfileConverterImpl.h"

#include "KyColorTransform.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace {

// Distinct profiles seen in one run are few (camera makers, Adobe RGB,
// Display P3); the bound only keeps a stream of odd files from growing it.
constexpr int colourMaximumCachedTransforms = 64;
const char colourAdobeRGBResource[] = ":compatibleWithAdobeRGB1998.icc";

} // namespace

KyColorProfileConverterImpl::KyColorProfileConverterImpl() = default;
KyColorProfileConverterImpl::~KyColorProfileConverterImpl() = default;

QByteArray KyColorProfileConverterImpl::readProfileFromFile(const QString &path)
{
    QFile file(path);
    if (!file.exists()) {
        qWarning() << QString::fromLatin1(" file %1 does not exist").arg(path).toLocal8Bit().constData();
        return QByteArray();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << QString::fromLatin1(" Unable to open file %1").arg(path).toLocal8Bit().constData();
        return QByteArray();
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        qWarning() << QString::fromLatin1(" Unable to readAll() from file %1. QByteArray is nullptr. fileSize=%2")
                          .arg(path)
                          .arg(file.size())
                          .toLocal8Bit()
                          .constData();
    }
    return bytes;
}

QByteArray KyColorProfileConverterImpl::adobeRGBProfile()
{
    {
        QReadLocker reader(&m_lock);
        if (!m_adobeRGB.isEmpty())
            return m_adobeRGB;
    }
    const QString path = QLatin1String(colourAdobeRGBResource);
    const QByteArray bytes = readProfileFromFile(path);
    if (bytes.isEmpty()) {
        qWarning() << "could not load file: " << path;
        return bytes;
    }
    QWriteLocker writer(&m_lock);
    m_adobeRGB = bytes;
    return m_adobeRGB;
}

std::shared_ptr<const KyColorTransform> KyColorProfileConverterImpl::transformFor(const QByteArray &profile)
{
    if (profile.isEmpty())
        return nullptr;
    const QByteArray key = QCryptographicHash::hash(profile, QCryptographicHash::Sha1);
    {
        QReadLocker reader(&m_lock);
        const auto found = m_transforms.constFind(key);
        if (found != m_transforms.constEnd())
            return found.value() && found.value()->isValid() ? found.value() : nullptr;
    }
    // Made outside the lock: building a transform takes a while, and two
    // threads making the same one at once merely waste one of them.
    auto made = std::make_shared<const KyColorTransform>(profile);
    QWriteLocker writer(&m_lock);
    if (m_transforms.size() >= colourMaximumCachedTransforms && !m_transforms.contains(key))
        m_transforms.clear();
    const auto stored = m_transforms.insert(key, m_transforms.value(key, made));
    return stored.value()->isValid() ? stored.value() : nullptr;
}

int KyColorProfileConverterImpl::cachedTransformCount() const
{
    QReadLocker reader(&m_lock);
    return m_transforms.size();
}
