#pragma once

#include "KyFotoEvent.h"
#include "kyfoto_export.h"

// The photo is now used in a project, or no longer.
class KYFOTO_EXPORT KyFotoEventUsageChanged : public KyFotoEvent
{
public:
    KyFotoEventUsageChanged(const KyFoto &foto, bool used);
    ~KyFotoEventUsageChanged() override;

    bool used() const { return m_used; }

private:
    bool m_used;
};
