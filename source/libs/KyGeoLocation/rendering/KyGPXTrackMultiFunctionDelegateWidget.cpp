#include "KyGPXTrackMultiFunctionDelegateWidget.h"

#include "KyBlinkAnimation.h"
#include "KyElidedLabel.h"
#include "KyIconRegistry.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QToolButton>

KyGPXTrackMultiFunctionDelegateWidget::KyGPXTrackMultiFunctionDelegateWidget(const QModelIndex &index, KyGPXTrackEditOptions options,
                                                                             QWidget *parent)
    : QWidget(parent)
    , m_row(index.row())
    , m_model(index.model())
    , m_animation(new KyBlinkAnimation(this))
{
    setupUi(index, options);
    if (m_model)
        connect(m_model, &QAbstractItemModel::dataChanged, this, &KyGPXTrackMultiFunctionDelegateWidget::modelDataChanged);
    connect(m_animation, &KyBlinkAnimation::blink, this, &KyGPXTrackMultiFunctionDelegateWidget::animate);
}

KyGPXTrackMultiFunctionDelegateWidget::~KyGPXTrackMultiFunctionDelegateWidget()
{
    QMutexLocker locker(&m_animationMutex);
    m_animation->stop();
    disconnect(m_animation, &KyBlinkAnimation::blink, this, &KyGPXTrackMultiFunctionDelegateWidget::animate);
    m_animation = nullptr;
}

int KyGPXTrackMultiFunctionDelegateWidget::row() const
{
    return m_row;
}

KyElidedLabel *KyGPXTrackMultiFunctionDelegateWidget::label() const
{
    return m_label;
}

void KyGPXTrackMultiFunctionDelegateWidget::setupUi(const QModelIndex &index, KyGPXTrackEditOptions options)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(2, 2, 2, 2);
    const QString name = index.data(Qt::DisplayRole).toString();
    layout->addWidget(createTextLabel(name), 1);
    if (options & TrackEditEdit)
        layout->addWidget(createEditButton(name), 0);
    if (options & TrackEditDelete)
        layout->addWidget(createDeleteButton(name), 0);
    if (options & TrackEditZoomTo)
        layout->addWidget(createZoomToButton(name), 0);
    if (options & TrackEditAdd)
        layout->addWidget(createAddButton(name), 0);
}

QToolButton *KyGPXTrackMultiFunctionDelegateWidget::createButton(const QString &iconId, const QString &toolTip,
                                                                 void (KyGPXTrackMultiFunctionDelegateWidget::*slot)())
{
    auto *button = new QToolButton(this);
    KyIconRegistry::instance()->setIcon(button, iconId);
    button->setToolTip(toolTip);
    connect(button, &QToolButton::clicked, this, slot);
    return button;
}

QToolButton *KyGPXTrackMultiFunctionDelegateWidget::createEditButton(const QString &name)
{
    return createButton(QStringLiteral("ico_editListItem"), tr("%1 bearbeiten").arg(name),
                        &KyGPXTrackMultiFunctionDelegateWidget::onEditEventRequested);
}

QToolButton *KyGPXTrackMultiFunctionDelegateWidget::createDeleteButton(const QString &name)
{
    return createButton(QStringLiteral("ico_deleteListItem"), tr("%1 löschen").arg(name),
                        &KyGPXTrackMultiFunctionDelegateWidget::onDeleteEventRequested);
}

QToolButton *KyGPXTrackMultiFunctionDelegateWidget::createZoomToButton(const QString &name)
{
    return createButton(QStringLiteral("ico_fit_map"), tr("<b>Zoome auf</b> %1").arg(name),
                        &KyGPXTrackMultiFunctionDelegateWidget::onZoomEventRequested);
}

QToolButton *KyGPXTrackMultiFunctionDelegateWidget::createAddButton(const QString &name)
{
    return createButton(QStringLiteral("ico_add_route"), tr("<b>Markiere</b> %1").arg(name),
                        &KyGPXTrackMultiFunctionDelegateWidget::onAddEventRequested);
}

KyElidedLabel *KyGPXTrackMultiFunctionDelegateWidget::createTextLabel(const QString &text)
{
    m_label = new KyElidedLabel(this);
    m_label->setFullText(text);
    m_label->setWordWrap(true);
    return m_label;
}

void KyGPXTrackMultiFunctionDelegateWidget::onEditEventRequested()
{
    emit editItem(m_row);
}

void KyGPXTrackMultiFunctionDelegateWidget::onDeleteEventRequested()
{
    if (m_animationMutex.try_lock()) {
        if (m_animation)
            m_animation->stop();
        m_animationMutex.unlock();
    }
    emit deleteItem(m_row);
}

void KyGPXTrackMultiFunctionDelegateWidget::onZoomEventRequested()
{
    emit zoomToItem(m_row);
}

void KyGPXTrackMultiFunctionDelegateWidget::onAddEventRequested()
{
    emit addItem(m_row);
}

void KyGPXTrackMultiFunctionDelegateWidget::modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (topLeft.row() > m_row || m_row > bottomRight.row() || !m_model)
        return;
    m_label->setFullText(m_model->data(m_model->index(m_row, 0), Qt::DisplayRole).toString());
    update();
}

void KyGPXTrackMultiFunctionDelegateWidget::startAnimation()
{
    if (!m_animationMutex.try_lock())
        return;
    if (m_animation)
        m_animation->start();
    m_animationMutex.unlock();
}

void KyGPXTrackMultiFunctionDelegateWidget::animate(int value)
{
    m_label->setAnimationState(value);
    m_label->repaint();
}
