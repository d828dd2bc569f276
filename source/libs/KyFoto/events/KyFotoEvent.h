#pragma once

#include "KyFoto.h"
#include "kyfoto_export.h"

// Something that happened to a photo. It lives on the sender's stack for
// one delivery; listeners copy what they need.
class KYFOTO_EXPORT KyFotoEvent
{
public:
    enum Type : int {
        NEW_BITMAP = 1,
        METADATA_AVAILABLE = 2,
        USAGE_CHANGED = 3,
    };

    KyFotoEvent(int type, const KyFoto &foto);
    KyFotoEvent(const KyFotoEvent &) = default;
    KyFotoEvent &operator=(const KyFotoEvent &) = default;
    virtual ~KyFotoEvent();

    int type() const { return m_type; }
    KyFoto foto() const { return m_foto; }

private:
    int m_type;
    KyFoto m_foto;
};
