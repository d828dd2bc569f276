#pragma once

#include "libdorva_export.h"

class QColor;

// Which colours one part of a palette may hold: at most a number of colours
// whose HSV saturation and value lie within the bounds (all in 0 to 1).
class LIBDORVA_EXPORT KyDorvaPaletteConstraints
{
public:
    KyDorvaPaletteConstraints(int maxColors, double minSaturation, double maxSaturation, double minValue,
                              double maxValue);

    // Light, gently coloured backgrounds.
    static KyDorvaPaletteConstraints brightColors(int maxColors);
    // Dark, nearly grey backgrounds.
    static KyDorvaPaletteConstraints darkColors(int maxColors);

    int maxColors() const { return m_maxColors; }
    double minSaturation() const { return m_minSaturation; }
    double maxSaturation() const { return m_maxSaturation; }
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }

    bool accepts(const QColor &color) const;
    // The colour with its saturation and value moved into the bounds; the hue stays.
    QColor clamped(const QColor &color) const;

private:
    int m_maxColors;
    double m_minSaturation;
    double m_maxSaturation;
    double m_minValue;
    double m_maxValue;
};
