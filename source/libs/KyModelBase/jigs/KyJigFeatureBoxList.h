#pragma once

#include "KyJigFeatureBox.h"
#include "kymodelbase_export.h"

#include <QList>

class QFont;
class QPainter;
class QPoint;
class QString;

// A row of feature icons in painting order, left to right.
class KYMODELBASE_EXPORT KyJigFeatureBoxList : public QList<KyJigFeatureBox>
{
public:
    static constexpr int iconSize = 24;
    static constexpr int gap = 4;

    using QList<KyJigFeatureBox>::QList;

    // One icon per set bit, lowest bit first, from the rectangle's top-left corner.
    static KyJigFeatureBoxList build(const QRect &rect, const KyJigFeature &features);

    // The empty feature when no box holds the point.
    KyJigFeature findFeatureHere(const QPoint &point) const;
    void paint(QPainter &painter) const;
    // Right of the icons, vertically centred on them.
    void paintTextLeftOfTheIcons(QPainter &painter, const QString &text, const QFont &font) const;
    QRect rect() const;

protected:
    QRect occupiedRectByIcons() const;
};
