#pragma once

#include "KyColorReplacementInstructions.h"
#include "kyxml_export.h"

#include <QDomDocument>

// An SVG drawing and the colour replacements its next rendering applies.
class KYXML_EXPORT KySVGComposition
{
public:
    KySVGComposition() = default;
    explicit KySVGComposition(const QDomDocument &sourceSVG);

    QDomDocument sourceSVG() const { return m_sourceSVG; }
    KyColorReplacementInstructions colorReplacements() const { return m_colorReplacements; }
    void setColorReplacements(const KyColorReplacementInstructions &instructions);

private:
    QDomDocument m_sourceSVG;
    KyColorReplacementInstructions m_colorReplacements;
};
