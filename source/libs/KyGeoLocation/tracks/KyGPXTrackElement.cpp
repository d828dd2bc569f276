#include "KyGPXTrackElement.h"

#include "KyXMLParser.h"

#include <cmath>

namespace {
// Digits kept after the decimal point of a tuple coordinate.
constexpr int keptDecimals = 7;
} // namespace

KyGPXTrackElement::~KyGPXTrackElement() = default;

bool KyGPXTrackElement::isSinglePoint() const
{
    return allPoints().size() == 1;
}

KyGeoPositionRect KyGPXTrackElement::boundingBox() const
{
    return allPoints().boundingBox();
}

KyRange<QDateTime> KyGPXTrackElement::timeFrame() const
{
    const QDateTime unset;
    KyRange<QDateTime> range(unset, unset);
    for (const QDateTime &stamp : allTimeStamps()) {
        if (range.minimum() == unset && range.maximum() == unset) {
            range.setMinimum(stamp);
            range.setMaximum(stamp);
        } else if (range.maximum() < stamp) {
            range.setMaximum(stamp);
        } else if (stamp < range.minimum()) {
            range.setMinimum(stamp);
        }
    }
    return range;
}

double KyGPXTrackElement::safeDouble(const QString &text)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    const QString kept = dot < 0 ? text.left(keptDecimals) : text.left(dot + 1 + keptDecimals);
    return KyXMLParser::finiteReal(kept, 0.0);
}

double KyGPXTrackElement::coordinate(double degrees, double defaultValue)
{
    return std::isfinite(degrees) && std::abs(degrees) <= 360.0 ? degrees : defaultValue;
}
