#include "KyPreferencesBox.h"

KyPreferencesBox::KyPreferencesBox(QWidget *parent, const QString &title, const KyPreferencesType &type)
    : QGroupBox(title, parent)
    , KyPreferencesItem(type)
{
}

KyPreferencesBox::~KyPreferencesBox() = default;

void KyPreferencesBox::readFromConfig()
{
}

void KyPreferencesBox::writeToConfig()
{
}

QWidget *KyPreferencesBox::stackItemWidget()
{
    return this;
}

QWidget *KyPreferencesBox::extractWidgetForWelcomeWizard()
{
    return this;
}
