#include "KyWICContainer.h"

#include <libheif/heif.h>

KyWICContainer::KyWICContainer(const QByteArray &bytes, heif_context *context)
    : bytes(bytes)
    , context(context)
{
}

KyWICContainer::~KyWICContainer()
{
    heif_context_free(context);
}
