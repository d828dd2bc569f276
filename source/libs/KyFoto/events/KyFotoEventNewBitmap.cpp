#include "KyFotoEventNewBitmap.h"

KyFotoEventNewBitmap::KyFotoEventNewBitmap(const KyFoto &foto, const QSize &size)
    : KyFotoEvent(NEW_BITMAP, foto)
    , m_size(size)
{
}

KyFotoEventNewBitmap::~KyFotoEventNewBitmap() = default;
