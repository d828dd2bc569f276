#pragma once

#include "KyFotoEvent.h"
#include "kyfoto_export.h"

#include <QSize>

// A new picture of the photo is available, or an old one was dropped and
// viewers must ask again.
class KYFOTO_EXPORT KyFotoEventNewBitmap : public KyFotoEvent
{
public:
    KyFotoEventNewBitmap(const KyFoto &foto, const QSize &size);
    ~KyFotoEventNewBitmap() override;

    // As the sender gives it.
    QSize size() const { return m_size; }

private:
    QSize m_size;
};
