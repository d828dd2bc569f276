#include "KyFotoRetrieverDataFileInfo.h"

#include "KyFoto.h"
#include "KyImageOption.h"
#include "KyMediaLoader.h"

#include <QFileInfo>

KyFotoRetrieverDataFileInfo::KyFotoRetrieverDataFileInfo(const KyMediaDescriptor &medium)
    : m_medium(medium)
{
}

KyFotoRetrieverDataFileInfo::~KyFotoRetrieverDataFileInfo() = default;

KyFetchDrawableResult KyFotoRetrieverDataFileInfo::drawable(const QSize &size)
{
    if (!QFileInfo::exists(m_medium.fileInfo().absoluteFilePath()))
        return KyFetchDrawableResult(KyDrawable(), FOTO_HEALTH_MISSING);
    return KyFetchDrawableResult(KyMediaLoader::instance()->drawable(m_medium, size, IMAGE_OPTION_NONE));
}

KyFoto KyFotoRetrieverDataFileInfo::foto() const
{
    return KyFoto(m_medium);
}
