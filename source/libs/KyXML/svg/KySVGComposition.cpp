#include "KySVGComposition.h"

KySVGComposition::KySVGComposition(const QDomDocument &sourceSVG)
    : m_sourceSVG(sourceSVG)
{
}

void KySVGComposition::setColorReplacements(const KyColorReplacementInstructions &instructions)
{
    m_colorReplacements = instructions;
}
