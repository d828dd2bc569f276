#pragma once

#include "kyguiwidgets_export.h"

#include <QList>
#include <QPointer>
#include <QWidgetAction>

class QComboBox;

// The font family chooser of the ribbon: every box it creates lists the
// installed families and reports the user's choice.
class KYGUIWIDGETS_EXPORT KyFontFamilyAction : public QWidgetAction
{
    Q_OBJECT

public:
    explicit KyFontFamilyAction(QObject *parent = nullptr);
    ~KyFontFamilyAction() override;

    // Every box selects the entry spelt exactly so (case-sensitive); without
    // one it selects nothing.
    void setFontFamily(const QString &family);

signals:
    void fontFamilyChanged(const QString &family);

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    QList<QPointer<QComboBox>> m_boxes;
};
