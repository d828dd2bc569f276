#include "KyFotoRetrieverDataNull.h"

#include "KyFoto.h"

KyFotoRetrieverDataNull::~KyFotoRetrieverDataNull() = default;

KyFetchDrawableResult KyFotoRetrieverDataNull::drawable(const QSize &)
{
    return KyFetchDrawableResult(KyDrawable());
}

QByteArray KyFotoRetrieverDataNull::file(const KyMediaFormat &)
{
    return QByteArray();
}

KyFoto KyFotoRetrieverDataNull::foto() const
{
    return KyFoto::null();
}
