#include "KyKeyAccount.h"

KyKeyAccount::KyKeyAccount() = default;

QString KyKeyAccount::keyAccountId() const
{
    QReadLocker lock(&m_lock);
    return m_keyAccountId;
}

void KyKeyAccount::setKeyAccountId(const QString &keyAccountId)
{
    QWriteLocker lock(&m_lock);
    m_keyAccountId = keyAccountId;
}
