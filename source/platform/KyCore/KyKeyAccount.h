#pragma once

#include "KyClientId.h"
#include "kycore_export.h"
#include "KySingleton.h"

#include <QReadWriteLock>
#include <QString>

// The trade partner the program is installed for. The order-server library
// sets it when it loads the partner at start-up; until then it is empty.
class KYCORE_EXPORT KyKeyAccount : public KySingleton<KyKeyAccount>
{
    friend class KySingleton<KyKeyAccount>;

public:
    QString keyAccountId() const;
    void setKeyAccountId(const QString &keyAccountId);
    // Invalid until the order-server library knows the installation.
    KyClientId clientID() const;
    void setClientID(const KyClientId &clientID);

protected:
    KyKeyAccount();

private:
    mutable QReadWriteLock m_lock;
    QString m_keyAccountId;
    KyClientId m_clientID;
};
