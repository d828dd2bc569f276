#include "KyScalarAction.h"

#include <QDoubleSpinBox>
#include <QSignalBlocker>

KyScalarAction::KyScalarAction(const QString &text, QObject *parent)
    : QWidgetAction(parent)
{
    setText(text);
}

KyScalarAction::~KyScalarAction() = default;

void KyScalarAction::setPercentValue(int percent)
{
    for (const QPointer<QDoubleSpinBox> &box : qAsConst(m_boxes)) {
        if (box)
            box->setValue(percent / 100.0);
    }
}

void KyScalarAction::setMinimumPercent(int percent)
{
    // Narrowing the range may move the value, which is no user's choice.
    const QSignalBlocker blocker(this);
    for (const QPointer<QDoubleSpinBox> &box : qAsConst(m_boxes)) {
        if (box)
            box->setRange(percent / 100.0, 100.0);
    }
}

QWidget *KyScalarAction::createWidget(QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setDecimals(2);
    box->setSingleStep(0.1);
    box->setRange(0.0, 100.0);
    box->setToolTip(text());
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { emit percentValueChanged(qRound(value * 100.0)); });
    m_boxes.append(box);
    return box;
}
