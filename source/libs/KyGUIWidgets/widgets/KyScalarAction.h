#pragma once

#include "kyguiwidgets_export.h"

#include <QList>
#include <QPointer>
#include <QWidgetAction>

class QDoubleSpinBox;

// A factor chooser of the ribbon (the line height): spin boxes showing a
// percent value as a factor, reporting the value in percent.
class KYGUIWIDGETS_EXPORT KyScalarAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit KyScalarAction(const QString &text, QObject *parent = nullptr);
    ~KyScalarAction() override;

    void setPercentValue(int percent);
    // The boxes' range becomes percent / 100 to 100; reports nothing.
    void setMinimumPercent(int percent);

signals:
    void percentValueChanged(int percent);

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    QList<QPointer<QDoubleSpinBox>> m_boxes;
};
