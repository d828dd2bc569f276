#pragma once

#include "KyPreferencesBox.h"
#include "kygeolocation_export.h"

class QCheckBox;

// The maps box of the preferences dialog: whether a clicked place-search
// result goes straight into the list of places.
class KYGEOLOCATION_EXPORT KyPreferencesGeoLocation : public KyPreferencesBox
{
    Q_OBJECT

public:
    explicit KyPreferencesGeoLocation(QWidget *parent = nullptr);
    ~KyPreferencesGeoLocation() override;

    void writeToConfig() override;
    void readFromConfig() override;

private:
    QCheckBox *const m_instantlyAddLocations;
};
