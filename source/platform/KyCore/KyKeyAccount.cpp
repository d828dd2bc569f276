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

KyClientId KyKeyAccount::clientID() const
{
    QReadLocker lock(&m_lock);
    return m_clientID;
}

void KyKeyAccount::setClientID(const KyClientId &clientID)
{
    QWriteLocker lock(&m_lock);
    m_clientID = clientID;
}
