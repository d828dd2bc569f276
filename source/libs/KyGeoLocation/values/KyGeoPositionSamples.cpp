#include "KyGeoPositionSamples.h"

KyGeoPositionSamples::KyGeoPositionSamples()
{
    const auto add = [this](KyGeoPositionSamplesEnum sample, const char *name, double latitude, double longitude) {
        m_samples.insert(sample, Sample{QString::fromLatin1(name), KyGeoPosition(latitude, longitude)});
    };
    add(KyGeoPositionSampleOldenburg, "Oldenburg", 53.14118, 8.21467);
    add(KyGeoPositionSampleBremen, "Bremen", 53.0792962, 8.806422);
    add(KyGeoPositionSampleWellington, "Wellington", -41.28646, 174.772996908);
    add(KyGeoPositionSampleSydney, "Sydney", -33.865143, 151.2099);
    add(KyGeoPositionSampleNewYork, "New York", 40.73061, -73.935242);
    add(KyGeoPositionSampleLosAngeles, "LA", 34.052235, -118.243683);
    add(KyGeoPositionSampleHonolulu, "Honolulu", 21.315603, -157.858093);
    add(KyGeoPositionSamplePolynesia, "Polynesien", -17.679742, -149.3729275);
    add(KyGeoPositionSampleGreenwich, "Greenich", 51.507351, 0.0);
    add(KyGeoPositionSampleWindhoek, "Windhoek", -22.5631, 17.0786);
    add(KyGeoPositionSampleHelsinki, "Helsinki", 60.169471, 24.929667);
    add(KyGeoPositionSampleGibraltar, "Gibraltar", 36.140751, -5.353585);
    add(KyGeoPositionSamplePassau, "Passau", 48.5667364, 13.4319466);
}

KyGeoPositionSamples::~KyGeoPositionSamples() = default;

KyGeoPosition KyGeoPositionSamples::position(KyGeoPositionSamplesEnum sample) const
{
    return m_samples.value(sample).position;
}

KyLatitude KyGeoPositionSamples::latitude(KyGeoPositionSamplesEnum sample) const
{
    return position(sample).latitude();
}

KyLongitude KyGeoPositionSamples::longitude(KyGeoPositionSamplesEnum sample) const
{
    return position(sample).longitude();
}

QString KyGeoPositionSamples::name(KyGeoPositionSamplesEnum sample) const
{
    return m_samples.value(sample).name;
}
