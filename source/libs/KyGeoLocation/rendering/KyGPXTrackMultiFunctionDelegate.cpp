#include "KyGPXTrackMultiFunctionDelegate.h"

#include "KyGPXTrackMultiFunctionDelegateWidget.h"

#include <QAbstractItemView>

KyGPXTrackMultiFunctionDelegate::KyGPXTrackMultiFunctionDelegate(QAbstractItemView *view, KyGPXTrackEditOptions options)
    : QStyledItemDelegate(view)
    , m_view(view)
    , m_options(options)
    , m_template(new KyGPXTrackMultiFunctionDelegateWidget(QModelIndex(), options, view))
{
    m_template->hide();
}

KyGPXTrackMultiFunctionDelegate::~KyGPXTrackMultiFunctionDelegate() = default;

void KyGPXTrackMultiFunctionDelegate::paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    if (index.data(Qt::EditRole).isValid())
        m_view->openPersistentEditor(index);
}

QSize KyGPXTrackMultiFunctionDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_template->sizeHint();
}

QWidget *KyGPXTrackMultiFunctionDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                       const QModelIndex &index) const
{
    using Widget = KyGPXTrackMultiFunctionDelegateWidget;
    auto *editor = new Widget(index, m_options, parent);
    connect(editor, &Widget::editItem, this, &KyGPXTrackMultiFunctionDelegate::editItem);
    connect(editor, &Widget::addItem, this, &KyGPXTrackMultiFunctionDelegate::addItem);
    // A handler may remove the row or move the view, which must wait until
    // the button has finished its click.
    connect(editor, &Widget::deleteItem, this, &KyGPXTrackMultiFunctionDelegate::deleteItem, Qt::QueuedConnection);
    connect(editor, &Widget::zoomToItem, this, &KyGPXTrackMultiFunctionDelegate::zoomToItem, Qt::QueuedConnection);
    m_editors.insert(index.row(), editor);
    return editor;
}

void KyGPXTrackMultiFunctionDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    using Widget = KyGPXTrackMultiFunctionDelegateWidget;
    Widget *known = m_editors.value(index.row());
    m_editors.remove(index.row());
    if (known) {
        disconnect(known, &Widget::editItem, this, &KyGPXTrackMultiFunctionDelegate::editItem);
        disconnect(known, &Widget::deleteItem, this, &KyGPXTrackMultiFunctionDelegate::deleteItem);
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void KyGPXTrackMultiFunctionDelegate::animate(int row)
{
    if (KyGPXTrackMultiFunctionDelegateWidget *editor = m_editors.value(row))
        editor->startAnimation();
}
