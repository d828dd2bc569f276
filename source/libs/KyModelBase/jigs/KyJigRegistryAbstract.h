#pragma once

#include "KyDesignElementID.h"
#include "KyJigKey.h"
#include "KyJigType.h"
#include "kymodelbase_export.h"

#include <QList>

class KyJig;

// What a registry of loaded design elements answers for the status store.
class KYMODELBASE_EXPORT KyJigRegistryAbstract
{
public:
    virtual ~KyJigRegistryAbstract();

    virtual KyJig *find(const KyJigKey &key) const = 0;
    virtual KyJig *consumeLastAddedJig(const KyJigType &type) = 0;
    virtual QList<KyJigType> supportedJigs() const = 0;
    virtual bool isInstalled(const KyDesignElementID &id) const = 0;
    virtual bool isActive(const KyDesignElementID &id) const = 0;
};
