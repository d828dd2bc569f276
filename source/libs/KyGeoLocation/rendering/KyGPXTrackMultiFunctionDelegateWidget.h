#pragma once

#include "KyGPXTrackEditOptions.h"
#include "kygeolocation_export.h"

#include <QModelIndex>
#include <QRecursiveMutex>
#include <QWidget>

class KyBlinkAnimation;
class KyElidedLabel;
class QToolButton;

// The editor of one row of a track or place list: the row's name, elided,
// and the buttons the edit options ask for. Its label follows the model's
// changes of its row, and it can blink to point the user at the row.
class KYGEOLOCATION_EXPORT KyGPXTrackMultiFunctionDelegateWidget : public QWidget
{
    Q_OBJECT

public:
    // An invalid index gives the row -1: a template that only answers sizes.
    KyGPXTrackMultiFunctionDelegateWidget(const QModelIndex &index, KyGPXTrackEditOptions options, QWidget *parent);
    ~KyGPXTrackMultiFunctionDelegateWidget() override;

    int row() const;
    KyElidedLabel *label() const;
    void startAnimation();

signals:
    void editItem(int row);
    void deleteItem(int row);
    void addItem(int row);
    void zoomToItem(int row);

public slots:
    void onEditEventRequested();
    void onDeleteEventRequested();
    void onZoomEventRequested();
    void onAddEventRequested();
    void modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void animate(int value);

protected:
    void setupUi(const QModelIndex &index, KyGPXTrackEditOptions options);
    QToolButton *createEditButton(const QString &name);
    QToolButton *createDeleteButton(const QString &name);
    QToolButton *createZoomToButton(const QString &name);
    QToolButton *createAddButton(const QString &name);
    KyElidedLabel *createTextLabel(const QString &text);

private:
    QToolButton *createButton(const QString &iconId, const QString &toolTip, void (KyGPXTrackMultiFunctionDelegateWidget::*slot)());

    KyElidedLabel *m_label = nullptr;
    const int m_row;
    const QAbstractItemModel *m_model = nullptr;
    // Keeps starting the blinking, stopping it on delete and the teardown
    // apart: start and stop skip their work while another holds it.
    QRecursiveMutex m_animationMutex;
    KyBlinkAnimation *m_animation = nullptr;
};
