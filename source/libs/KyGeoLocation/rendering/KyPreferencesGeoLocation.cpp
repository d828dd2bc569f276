#include "KyPreferencesGeoLocation.h"

#include "KyGeoLocationSettings.h"

#include <QCheckBox>
#include <QVBoxLayout>

KyPreferencesGeoLocation::KyPreferencesGeoLocation(QWidget *parent)
    : KyPreferencesBox(parent, tr("Landkarten"), KyPreferencesType())
    , m_instantlyAddLocations(new QCheckBox(this))
{
    setObjectName(QStringLiteral("GeoLocationGroupBox"));
    auto *layout = new QVBoxLayout(this);
    m_instantlyAddLocations->setText(
        tr("Wenn man ein Suchergebnis anklickt, soll es direkt in die Liste der Orte eingefügt werden.", "CHECKBOX"));
    m_instantlyAddLocations->setToolTip(
        tr("Alternativ wird hierfür ein Knopf angeboten, der explizit benutzt werden muss."));
    m_instantlyAddLocations->setObjectName(QStringLiteral("myInstantlyAddLocations"));
    layout->addWidget(m_instantlyAddLocations);
}

KyPreferencesGeoLocation::~KyPreferencesGeoLocation() = default;

void KyPreferencesGeoLocation::writeToConfig()
{
    KyGeoLocationSettings *settings = KyGeoLocationSettings::instance();
    settings->setInstantlyAddLocations(m_instantlyAddLocations->isChecked());
    settings->saveSettings();
}

void KyPreferencesGeoLocation::readFromConfig()
{
    m_instantlyAddLocations->setChecked(KyGeoLocationSettings::instance()->instantlyAddLocations());
}
