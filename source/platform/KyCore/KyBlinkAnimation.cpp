#include "KyBlinkAnimation.h"

#include <QVariantAnimation>

namespace {
constexpr int neutralValue = 128;
constexpr int cycleMilliseconds = 600;
constexpr int cycles = 3;
} // namespace

KyBlinkAnimation::KyBlinkAnimation(QObject *parent)
    : QObject(parent)
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setDuration(cycleMilliseconds);
    m_animation->setLoopCount(cycles);
    m_animation->setStartValue(neutralValue);
    m_animation->setKeyValueAt(0.25, 255);
    m_animation->setKeyValueAt(0.75, 1);
    m_animation->setEndValue(neutralValue);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_animation->state() == QAbstractAnimation::Running)
            emit blink(value.toInt());
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] { emit blink(0); });
}

KyBlinkAnimation::~KyBlinkAnimation() = default;

void KyBlinkAnimation::start()
{
    m_animation->stop();
    m_animation->start();
}

void KyBlinkAnimation::stop()
{
    if (m_animation->state() == QAbstractAnimation::Stopped)
        return;
    m_animation->stop();
    emit blink(0);
}

bool KyBlinkAnimation::isRunning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

int KyBlinkAnimation::animationValue() const
{
    return isRunning() ? m_animation->currentValue().toInt() : 0;
}
