#pragma once

#include "KyJigRegistryAbstract.h"
#include "KySingleton.h"
#include "kymodelbase_export.h"

#include <QHash>

// The registries of loaded design elements, one per kind. It does not own
// them. Registration happens at start-up: there is no lock, so a registry
// must not be added while another thread looks something up.
class KYMODELBASE_EXPORT KyJigRegistry : public KyJigRegistryAbstract, public KySingleton<KyJigRegistry>
{
    friend class KySingleton<KyJigRegistry>;

public:
    // Replaces an earlier registry for each kind the new one serves.
    void addRegistry(KyJigRegistryAbstract *registry);

    KyJig *find(const KyJigKey &key) const override;
    KyJig *consumeLastAddedJig(const KyJigType &type) override;
    QList<KyJigType> supportedJigs() const override;
    bool isInstalled(const KyDesignElementID &id) const override;
    bool isActive(const KyDesignElementID &id) const override;

protected:
    KyJigRegistry() = default;

private:
    QHash<KyJigTypeEnum, KyJigRegistryAbstract *> m_registries;
};
