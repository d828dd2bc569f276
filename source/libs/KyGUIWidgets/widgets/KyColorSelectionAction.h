#pragma once

#include "kyguiwidgets_export.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidgetAction>

class QToolButton;

// A colour choice in the ribbon: every button it creates shows the current
// colour, and clicking one reports that colour.
class KYGUIWIDGETS_EXPORT KyColorSelectionAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit KyColorSelectionAction(const QString &text, QObject *parent = nullptr);
    ~KyColorSelectionAction() override;

    QColor currentColor() const;
    // Shows the colour on every button; an equal colour changes nothing.
    void setColor(const QColor &color);

signals:
    void colorButtonTriggered(const QColor &color);

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    void showColor(QToolButton *button) const;

    QColor m_color;
    QList<QPointer<QToolButton>> m_buttons;
};
