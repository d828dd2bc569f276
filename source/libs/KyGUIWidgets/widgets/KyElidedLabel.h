#pragma once

#include "kyguiwidgets_export.h"

#include <QLabel>

class QTimer;

// A label that shows as much of a long text as fits and the whole text as
// its tool tip. A non-zero animation state greys it over, for blinking.
class KYGUIWIDGETS_EXPORT KyElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit KyElidedLabel(QWidget *parent = nullptr);
    ~KyElidedLabel() override;

    QString fullText() const;
    void setFullText(const QString &text);
    void setType(Qt::TextElideMode mode);
    Qt::TextElideMode type() const;
    void setAnimationState(int state);
    int animationState() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString m_fullText;
    Qt::TextElideMode m_mode = Qt::ElideRight;
    int m_animationState = 0;
    QTimer *const m_elideTimer;
};
