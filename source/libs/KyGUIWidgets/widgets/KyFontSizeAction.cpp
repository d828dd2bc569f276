#include "KyFontSizeAction.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QIntValidator>
#include <QSignalBlocker>

KyFontSizeAction::KyFontSizeAction(QObject *parent)
    : QWidgetAction(parent)
{
}

KyFontSizeAction::~KyFontSizeAction() = default;

KyIntRange KyFontSizeAction::fontSizeRange() const
{
    return m_range;
}

void KyFontSizeAction::setFontSizeRange(const KyIntRange &range)
{
    if (range.isNull())
        return;
    m_range = range;
    for (const QPointer<QComboBox> &box : qAsConst(m_boxes)) {
        if (box)
            fillSizes(box);
    }
}

void KyFontSizeAction::setFontSize(int size)
{
    const QString shown =
        size == NoSize ? QString() : QString::number(qBound(m_range.minimum(), size, m_range.maximum()));
    for (const QPointer<QComboBox> &box : qAsConst(m_boxes)) {
        if (box)
            box->setEditText(shown);
    }
}

QWidget *KyFontSizeAction::createWidget(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    fillSizes(box);
    connect(box, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (ok)
            emit fontSizeChanged(size);
    });
    m_boxes.append(box);
    return box;
}

void KyFontSizeAction::fillSizes(QComboBox *box) const
{
    // Refilling is no choice of the user's.
    const QSignalBlocker blocker(box);
    const QString shown = box->currentText();
    box->clear();
    for (int size : QFontDatabase::standardSizes()) {
        if (size >= m_range.minimum() && size <= m_range.maximum())
            box->addItem(QString::number(size));
    }
    box->setValidator(new QIntValidator(m_range.minimum(), m_range.maximum(), box));
    box->setEditText(shown);
}
