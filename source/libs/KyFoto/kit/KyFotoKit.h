#pragma once

#include "KyFoto.h"
#include "kyfoto_export.h"

class KyDrawable;
class KyFotoAssemblyInstruction;

// What a photo is made of: a source photo and the instruction that turns the
// source's picture into the photo's. Every kit owns its own instruction, so
// changing one kit never touches another.
class KYFOTO_EXPORT KyFotoKit
{
public:
    // An invalid source and the instruction that changes nothing.
    KyFotoKit();
    // Keeps a clone of the instruction.
    KyFotoKit(const KyFoto &source, const KyFotoAssemblyInstruction &instructions);
    KyFotoKit(const KyFotoKit &other);
    KyFotoKit &operator=(const KyFotoKit &other);
    virtual ~KyFotoKit();

    KyDrawable assemble() const;
    // Keeps a clone of the instruction.
    void setInstructions(const KyFotoAssemblyInstruction &instructions);
    // Valid while the kit lives and keeps this instruction.
    const KyFotoAssemblyInstruction &instructions() const { return *m_instructions; }
    KyFoto source() const { return m_source; }
    void setFoto(const KyFoto &source);
    bool isNeutral() const;

private:
    KyFoto m_source;
    KyFotoAssemblyInstruction *m_instructions;
};
