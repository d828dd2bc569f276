#include "KyFotoEvent.h"

KyFotoEvent::KyFotoEvent(int type, const KyFoto &foto)
    : m_type(type)
    , m_foto(foto)
{
}

KyFotoEvent::~KyFotoEvent() = default;
