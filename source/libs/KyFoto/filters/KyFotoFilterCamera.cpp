#include "KyFotoFilterCamera.h"

#include "KyFotoAccess.h"
#include "KyFotoMetaData.h"

#include <QStringList>

KyFotoFilterCamera::KyFotoFilterCamera()
    : KyFotoFilterAbstract(FOTO_FILTER_TYPE_CAMERA)
{
}

KyFotoFilterCamera::KyFotoFilterCamera(const QString &pattern)
    : KyFotoFilterAbstract(FOTO_FILTER_TYPE_CAMERA)
    , m_pattern(pattern)
{
}

bool KyFotoFilterCamera::isFotoValid(const KyFoto &foto) const
{
    if (m_pattern.isEmpty())
        return true;
    const KyFotoMetaData metaData = KyFotoAccess::metaData(foto, BACKGROUND_JOB_PRIORITY_IMMEDIATE, false);
    const QString make = metaData.cameraMake();
    const QString model = metaData.cameraModel();
    // Empty parts are kept: each is contained in every text.
    const QStringList parts = m_pattern.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        const QString wanted = part.trimmed();
        if (make.contains(wanted, Qt::CaseInsensitive) || model.contains(wanted, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

KyFotoFilterAbstract *KyFotoFilterCamera::clone() const
{
    return new KyFotoFilterCamera(*this);
}

QString KyFotoFilterCamera::cameraPattern() const
{
    return m_pattern;
}

void KyFotoFilterCamera::setPattern(const QString &pattern)
{
    m_pattern = pattern;
}
