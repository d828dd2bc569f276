#pragma once

#include "KyIntRange.h"
#include "kyguiwidgets_export.h"

#include <QList>
#include <QPointer>
#include <QWidgetAction>

class QComboBox;

// The font size chooser of the ribbon: editable boxes of point sizes within
// the allowed range, reporting every size entered.
class KYGUIWIDGETS_EXPORT KyFontSizeAction : public QWidgetAction
{
    Q_OBJECT

public:
    // Shown as an empty entry: the selection mixes sizes.
    static constexpr int NoSize = 2147483647;

    explicit KyFontSizeAction(QObject *parent = nullptr);
    ~KyFontSizeAction() override;

    KyIntRange fontSizeRange() const;
    // A null range leaves the boxes as they are.
    void setFontSizeRange(const KyIntRange &range);
    // Clamped into the range; NoSize empties the entry.
    void setFontSize(int size);

signals:
    void fontSizeChanged(int size);

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    void fillSizes(QComboBox *box) const;

    KyIntRange m_range{1, 999};
    QList<QPointer<QComboBox>> m_boxes;
};
