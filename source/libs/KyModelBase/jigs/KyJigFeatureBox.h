#pragma once

#include "KyJigFeature.h"
#include "kymodelbase_export.h"

#include <QRect>

class QPainter;
class QPoint;

// One feature icon's place on a thumbnail.
class KYMODELBASE_EXPORT KyJigFeatureBox
{
public:
    KyJigFeatureBox() = default;
    KyJigFeatureBox(const QRect &rect, const KyJigFeature &feature);

    QRect rect() const { return m_rect; }
    KyJigFeature feature() const { return m_feature; }

    // The border belongs to the box.
    bool contains(const QPoint &point) const;
    void paint(QPainter &painter) const;

    bool operator==(const KyJigFeatureBox &other) const;
    bool operator!=(const KyJigFeatureBox &other) const { return !operator==(other); }

private:
    QRect m_rect;
    KyJigFeature m_feature;
};
