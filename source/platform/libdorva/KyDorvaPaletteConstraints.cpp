#include "KyDorvaPaletteConstraints.h"

#include <QColor>

#include <algorithm>

namespace {

// Saturation and value come from 8-bit channels; without a little slack a
// colour written with the bound itself could fall just outside.
constexpr double kSlack = 1e-6;

} // namespace

KyDorvaPaletteConstraints::KyDorvaPaletteConstraints(int maxColors, double minSaturation, double maxSaturation,
                                                     double minValue, double maxValue)
    : m_maxColors(maxColors)
    , m_minSaturation(minSaturation)
    , m_maxSaturation(maxSaturation)
    , m_minValue(minValue)
    , m_maxValue(maxValue)
{
}

KyDorvaPaletteConstraints KyDorvaPaletteConstraints::brightColors(int maxColors)
{
    return KyDorvaPaletteConstraints(maxColors, 0.15, 0.75, 0.80, 0.95);
}

KyDorvaPaletteConstraints KyDorvaPaletteConstraints::darkColors(int maxColors)
{
    return KyDorvaPaletteConstraints(maxColors, 0.0, 0.30, 0.0, 0.50);
}

bool KyDorvaPaletteConstraints::accepts(const QColor &color) const
{
    const QColor hsv = color.toHsv();
    const double saturation = hsv.hsvSaturationF();
    const double value = hsv.valueF();
    return saturation >= m_minSaturation - kSlack && saturation <= m_maxSaturation + kSlack
        && value >= m_minValue - kSlack && value <= m_maxValue + kSlack;
}

QColor KyDorvaPaletteConstraints::clamped(const QColor &color) const
{
    const QColor hsv = color.toHsv();
    const double saturation = std::clamp(hsv.hsvSaturationF(), m_minSaturation, m_maxSaturation);
    const double value = std::clamp(hsv.valueF(), m_minValue, m_maxValue);
    // A grey has no hue (-1) and stays grey whatever the saturation.
    return QColor::fromHsvF(hsv.hsvHueF(), saturation, value).toRgb();
}
