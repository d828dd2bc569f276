#pragma once

#include "kycore_export.h"

#include <QObject>

class QVariantAnimation;

// Makes something blink a few times to draw the eye to it, then stops by
// itself. While it runs, blink() carries values from 1 to 255 around the
// neutral value 128; when it ends or is stopped, blink(0) tells the receiver
// to show the thing plainly again.
class KYCORE_EXPORT KyBlinkAnimation : public QObject
{
    Q_OBJECT

public:
    explicit KyBlinkAnimation(QObject *parent = nullptr);
    ~KyBlinkAnimation() override;

    // Starts from the beginning, also when already running.
    void start();
    void stop();
    bool isRunning() const;
    // Above 0 while running, 0 otherwise.
    int animationValue() const;

signals:
    void blink(int value);

private:
    QVariantAnimation *const m_animation;
};
