#include "KyFontFamilyAction.h"

#include <QComboBox>
#include <QFontDatabase>

KyFontFamilyAction::KyFontFamilyAction(QObject *parent)
    : QWidgetAction(parent)
{
}

KyFontFamilyAction::~KyFontFamilyAction() = default;

void KyFontFamilyAction::setFontFamily(const QString &family)
{
    for (const QPointer<QComboBox> &box : qAsConst(m_boxes)) {
        if (box)
            box->setCurrentIndex(box->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

QWidget *KyFontFamilyAction::createWidget(QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->addItems(QFontDatabase().families());
    box->setCurrentIndex(-1);
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, box](int index) {
        if (index >= 0)
            emit fontFamilyChanged(box->itemText(index));
    });
    m_boxes.append(box);
    return box;
}
