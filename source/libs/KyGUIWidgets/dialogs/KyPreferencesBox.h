#pragma once

#include "KyPreferencesItem.h"
#include "kyguiwidgets_export.h"

#include <QGroupBox>

// A titled group of settings that is one item of the preferences dialog.
// Subclasses fill the box and override readFromConfig and writeToConfig.
class KYGUIWIDGETS_EXPORT KyPreferencesBox : public QGroupBox, public KyPreferencesItem
{
    Q_OBJECT

public:
    KyPreferencesBox(QWidget *parent, const QString &title, const KyPreferencesType &type);
    ~KyPreferencesBox() override;

    void readFromConfig() override;
    void writeToConfig() override;
    QWidget *stackItemWidget() override;
    // The welcome wizard shows some boxes on its own pages.
    virtual QWidget *extractWidgetForWelcomeWizard();
};
