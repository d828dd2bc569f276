#pragma once

#include "KyAutoDecorationConfig.h"
#include "kymodelbase_export.h"

#include <QWidget>

class QButtonGroup;
class QRadioButton;

// One radio button per automatic decoration choice, bound straight to the
// model-base settings: a click is stored and saved at once, there is no
// apply step.
class KYMODELBASE_EXPORT KyAutoDecorationConfigWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KyAutoDecorationConfigWidget(QWidget *parent = nullptr);
    ~KyAutoDecorationConfigWidget() override;

public slots:
    void configChanged(int value);

protected:
    // Adds the button to the group under the choice's value and selects it
    // when it is the current choice.
    QRadioButton *createRadioButton(const KyAutoDecorationConfig &choice, QWidget *parent);

private:
    QButtonGroup *const m_buttons;
};
