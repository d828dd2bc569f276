#pragma once

#include "KyGPXTrackEditOptions.h"
#include "kygeolocation_export.h"

#include <QHash>
#include <QStyledItemDelegate>

class KyGPXTrackMultiFunctionDelegateWidget;
class QAbstractItemView;

// Turns every row of a view into a persistent editor with the row's name and
// the buttons of the edit options; the buttons' clicks come out as signals
// with the row.
class KYGEOLOCATION_EXPORT KyGPXTrackMultiFunctionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    KyGPXTrackMultiFunctionDelegate(QAbstractItemView *view, KyGPXTrackEditOptions options);
    ~KyGPXTrackMultiFunctionDelegate() override;

    // Paints nothing itself: it opens the row's editor, which shows the row.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    // Makes the row blink when its editor is open.
    void animate(int row);

signals:
    void editItem(int row);
    void deleteItem(int row);
    void addItem(int row);
    void zoomToItem(int row);

private:
    QAbstractItemView *const m_view;
    const KyGPXTrackEditOptions m_options;
    KyGPXTrackMultiFunctionDelegateWidget *const m_template;
    // The view owns the editors; the delegate only finds them by row.
    mutable QHash<int, KyGPXTrackMultiFunctionDelegateWidget *> m_editors;
};
