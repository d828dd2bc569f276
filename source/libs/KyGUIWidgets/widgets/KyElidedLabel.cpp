#include "KyElidedLabel.h"

#include <QPainter>
#include <QTimer>

KyElidedLabel::KyElidedLabel(QWidget *parent)
    : QLabel(parent)
    , m_elideTimer(new QTimer(this))
{
    // A resize is often one of many while the user drags; elide once after.
    m_elideTimer->setSingleShot(true);
    m_elideTimer->setInterval(25);
    connect(m_elideTimer, &QTimer::timeout, this, &KyElidedLabel::elide);
}

KyElidedLabel::~KyElidedLabel() = default;

QString KyElidedLabel::fullText() const
{
    return m_fullText;
}

void KyElidedLabel::setFullText(const QString &text)
{
    m_fullText = text;
    setToolTip(text);
    elide();
}

void KyElidedLabel::setType(Qt::TextElideMode mode)
{
    m_mode = mode;
    elide();
}

Qt::TextElideMode KyElidedLabel::type() const
{
    return m_mode;
}

void KyElidedLabel::setAnimationState(int state)
{
    m_animationState = state;
}

int KyElidedLabel::animationState() const
{
    return m_animationState;
}

void KyElidedLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_animationState == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(127, 127, 127, m_animationState / 2));
}

void KyElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    m_elideTimer->start();
}

void KyElidedLabel::elide()
{
    setText(fontMetrics().elidedText(m_fullText, m_mode, width()));
}
