#include "KyAutoDecorationConfigWidget.h"

#include "KyModelBaseSettings.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

KyAutoDecorationConfigWidget::KyAutoDecorationConfigWidget(QWidget *parent)
    : QWidget(parent)
    , m_buttons(new QButtonGroup(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    for (KyAutoDecorationConfigEnum choice :
         {KyAutoDecorationConfigStyle, KyAutoDecorationConfigUser, KyAutoDecorationConfigOff})
        layout->addWidget(createRadioButton(KyAutoDecorationConfig(choice), this));
    connect(m_buttons, &QButtonGroup::idClicked, this,
            &KyAutoDecorationConfigWidget::configChanged);
}

KyAutoDecorationConfigWidget::~KyAutoDecorationConfigWidget() = default;

void KyAutoDecorationConfigWidget::configChanged(int value)
{
    KyModelBaseSettings *settings = KyModelBaseSettings::instance();
    settings->setCurrentAutoDecorationConfig(KyAutoDecorationConfig(KyAutoDecorationConfigEnum(value)));
    settings->saveSettings();
}

QRadioButton *KyAutoDecorationConfigWidget::createRadioButton(const KyAutoDecorationConfig &choice, QWidget *parent)
{
    QRadioButton *button = choice.createRadioButton(parent);
    m_buttons->addButton(button, int(choice.value()));
    if (KyModelBaseSettings::instance()->currentAutoDecorationConfig() == choice)
        button->setChecked(true);
    return button;
}
