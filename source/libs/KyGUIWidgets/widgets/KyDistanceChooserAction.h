#pragma once

#include "KyDistance.h"
#include "kyguiwidgets_export.h"

#include <QList>
#include <QPointer>
#include <QWidgetAction>

class QDoubleSpinBox;

// A length chooser of the ribbon (outline width, padding, letter spacing):
// spin boxes in millimetres, reporting the distance entered.
class KYGUIWIDGETS_EXPORT KyDistanceChooserAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit KyDistanceChooserAction(const QString &text, QObject *parent = nullptr);
    ~KyDistanceChooserAction() override;

    // Only boxes showing another distance are changed.
    void setDistance(const KyDistance &distance);

signals:
    void distanceChanged(const KyDistance &distance);

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    QList<QPointer<QDoubleSpinBox>> m_boxes;
};
