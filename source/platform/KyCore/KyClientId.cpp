#include "KyClientId.h"

QString KyClientId::toString() const
{
    return QString::number(m_id);
}
