#include "KyExpressKey.h"

KyExpressKey::KyExpressKey(const QString &key)
    : m_key(key)
{
}
