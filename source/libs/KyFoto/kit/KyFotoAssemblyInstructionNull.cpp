#include "KyFotoAssemblyInstructionNull.h"

#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFotoAccess.h"

KyFotoAssemblyInstructionNull::~KyFotoAssemblyInstructionNull() = default;

KyFotoAssemblyInstruction *KyFotoAssemblyInstructionNull::clone() const
{
    return new KyFotoAssemblyInstructionNull;
}

KyDrawable KyFotoAssemblyInstructionNull::assemble(const KyFoto &source) const
{
    return KyFotoAccess::highRes(source, BACKGROUND_JOB_PRIORITY_IMMEDIATE, KyCachingOption(CACHING_OPTION_COMMON));
}

const KyFotoAssemblyInstructionNull &KyFotoAssemblyInstructionNull::null()
{
    static const KyFotoAssemblyInstructionNull instance;
    return instance;
}
