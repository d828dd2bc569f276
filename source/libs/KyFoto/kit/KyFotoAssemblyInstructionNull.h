#pragma once

#include "KyFotoAssemblyInstruction.h"
#include "kyfoto_export.h"

// The instruction that changes nothing: a plain photo is its own source.
class KYFOTO_EXPORT KyFotoAssemblyInstructionNull : public KyFotoAssemblyInstruction
{
public:
    KyFotoAssemblyInstructionNull() = default;
    KyFotoAssemblyInstructionNull(const KyFotoAssemblyInstructionNull &) = default;
    ~KyFotoAssemblyInstructionNull() override;

    bool isNeutralToBitmap() const override { return true; }
    bool isNeutralToMetaData() const override { return true; }
    KyFotoAssemblyInstruction *clone() const override;
    // The source's picture of the 1000 class, loaded at once when missing.
    KyDrawable assemble(const KyFoto &source) const override;
    QRect targetRect(const QRect &rect) const override { return rect; }

    // One shared instance for callers that need an instruction to point at.
    static const KyFotoAssemblyInstructionNull &null();
};
