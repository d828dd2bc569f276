#include "KyColorSelectionAction.h"

#include <QPixmap>
#include <QToolButton>

KyColorSelectionAction::KyColorSelectionAction(const QString &text, QObject *parent)
    : QWidgetAction(parent)
    , m_color(Qt::black)
{
    setText(text);
}

KyColorSelectionAction::~KyColorSelectionAction() = default;

QColor KyColorSelectionAction::currentColor() const
{
    return m_color;
}

void KyColorSelectionAction::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    for (const QPointer<QToolButton> &button : qAsConst(m_buttons)) {
        if (button)
            showColor(button);
    }
}

QWidget *KyColorSelectionAction::createWidget(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setToolTip(text());
    showColor(button);
    connect(button, &QToolButton::clicked, this, [this] { emit colorButtonTriggered(m_color); });
    m_buttons.append(button);
    return button;
}

void KyColorSelectionAction::showColor(QToolButton *button) const
{
    QPixmap swatch(16, 16);
    swatch.fill(m_color);
    button->setIcon(QIcon(swatch));
    button->setProperty("color", m_color);
}
