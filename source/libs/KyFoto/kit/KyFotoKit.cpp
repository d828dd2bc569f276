#include "KyFotoKit.h"

#include "KyDrawable.h"
#include "KyFotoAssemblyInstructionNull.h"

KyFotoKit::KyFotoKit()
    : m_instructions(new KyFotoAssemblyInstructionNull)
{
}

KyFotoKit::KyFotoKit(const KyFoto &source, const KyFotoAssemblyInstruction &instructions)
    : m_source(source)
    , m_instructions(instructions.clone())
{
}

KyFotoKit::KyFotoKit(const KyFotoKit &other)
    : m_source(other.m_source)
    , m_instructions(other.m_instructions->clone())
{
}

KyFotoKit &KyFotoKit::operator=(const KyFotoKit &other)
{
    if (this != &other) {
        m_source = other.m_source;
        setInstructions(*other.m_instructions);
    }
    return *this;
}

KyFotoKit::~KyFotoKit()
{
    delete m_instructions;
}

KyDrawable KyFotoKit::assemble() const
{
    return m_instructions->assemble(m_source);
}

void KyFotoKit::setInstructions(const KyFotoAssemblyInstruction &instructions)
{
    // Cloned first: the given instruction may be the one held.
    KyFotoAssemblyInstruction *copy = instructions.clone();
    delete m_instructions;
    m_instructions = copy;
}

void KyFotoKit::setFoto(const KyFoto &source)
{
    m_source = source;
}

bool KyFotoKit::isNeutral() const
{
    return m_instructions->isNeutral();
}
