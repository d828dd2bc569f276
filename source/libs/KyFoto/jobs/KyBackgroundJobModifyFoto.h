#pragma once

#include "KyBackgroundJob.h"
#include "KyFoto.h"
#include "kyfoto_export.h"

// Base of the jobs that change exactly one photo, their target. The target
// is what the job manager tells such jobs apart by: its resources keep two
// jobs on one photo from running together, and its hash files them.
class KYFOTO_EXPORT KyBackgroundJobModifyFoto : public KyBackgroundJob
{
public:
    explicit KyBackgroundJobModifyFoto(const KyFoto &target);
    KyBackgroundJobModifyFoto(const KyBackgroundJobModifyFoto &other);
    KyBackgroundJobModifyFoto(KyBackgroundJobModifyFoto &&other) noexcept;
    KyBackgroundJobModifyFoto &operator=(const KyBackgroundJobModifyFoto &other);
    KyBackgroundJobModifyFoto &operator=(KyBackgroundJobModifyFoto &&other) noexcept;
    ~KyBackgroundJobModifyFoto() override;

    KyResourceIDSet resources() const override;
    // Any job of this family with an equal target; derived jobs add their
    // own fields on top.
    bool operator==(const KyBackgroundJob &other) const override;
    uint hash() const override;

    KyFoto targetFoto() const { return m_target; }

private:
    KyFoto m_target;
};
