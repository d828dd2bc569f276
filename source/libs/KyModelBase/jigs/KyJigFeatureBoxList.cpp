#include "KyJigFeatureBoxList.h"

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QString>

KyJigFeatureBoxList KyJigFeatureBoxList::build(const QRect &rect, const KyJigFeature &features)
{
    KyJigFeatureBoxList boxes;
    QRect box(rect.topLeft(), QSize(iconSize, iconSize));
    for (KyJigFeatureEnum bit : features.splitToBitsSorted()) {
        boxes.append(KyJigFeatureBox(box, KyJigFeature(bit)));
        box.translate(iconSize + gap, 0);
    }
    return boxes;
}

KyJigFeature KyJigFeatureBoxList::findFeatureHere(const QPoint &point) const
{
    for (const KyJigFeatureBox &box : *this) {
        if (box.contains(point))
            return box.feature();
    }
    return KyJigFeature();
}

void KyJigFeatureBoxList::paint(QPainter &painter) const
{
    for (const KyJigFeatureBox &box : *this)
        box.paint(painter);
}

void KyJigFeatureBoxList::paintTextLeftOfTheIcons(QPainter &painter, const QString &text, const QFont &font) const
{
    const QRect icons = occupiedRectByIcons();
    const QRect textRect(icons.topRight() + QPoint(gap, -gap / 2), QSize(1000, icons.height()));
    painter.save();
    painter.setFont(font);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

QRect KyJigFeatureBoxList::rect() const
{
    return occupiedRectByIcons();
}

QRect KyJigFeatureBoxList::occupiedRectByIcons() const
{
    if (isEmpty())
        return QRect();
    return QRect(first().rect().topLeft(), last().rect().bottomRight());
}
