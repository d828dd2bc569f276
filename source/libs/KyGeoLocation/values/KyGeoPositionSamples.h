#pragma once

#include "KyGeoPosition.h"
#include "KySingleton.h"
#include "kygeolocation_export.h"

#include <QHash>
#include <QString>

enum KyGeoPositionSamplesEnum {
    KyGeoPositionSampleOldenburg = 0,
    KyGeoPositionSampleBremen = 1,
    KyGeoPositionSampleWellington = 2,
    KyGeoPositionSampleSydney = 3,
    KyGeoPositionSampleNewYork = 4,
    KyGeoPositionSampleLosAngeles = 5,
    KyGeoPositionSampleHonolulu = 6,
    KyGeoPositionSamplePolynesia = 7,
    KyGeoPositionSampleGreenwich = 8,
    KyGeoPositionSampleWindhoek = 9,
    KyGeoPositionSampleHelsinki = 10,
    KyGeoPositionSampleGibraltar = 11,
    KyGeoPositionSamplePassau = 12,
};

// Named reference positions around the world, for tests and demonstrations.
class KYGEOLOCATION_EXPORT KyGeoPositionSamples : public KySingleton<KyGeoPositionSamples>
{
    friend class KySingleton<KyGeoPositionSamples>;

public:
    virtual ~KyGeoPositionSamples();

    // An invalid position, unset coordinates and an empty name for a value
    // without an entry.
    KyGeoPosition position(KyGeoPositionSamplesEnum sample) const;
    KyLatitude latitude(KyGeoPositionSamplesEnum sample) const;
    KyLongitude longitude(KyGeoPositionSamplesEnum sample) const;
    // Not translated.
    QString name(KyGeoPositionSamplesEnum sample) const;

protected:
    KyGeoPositionSamples();

private:
    struct Sample
    {
        QString name;
        KyGeoPosition position;
    };
    QHash<int, Sample> m_samples;
};
