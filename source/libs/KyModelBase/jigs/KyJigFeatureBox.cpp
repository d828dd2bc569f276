#include "KyJigFeatureBox.h"

#include <QPainter>
#include <QPoint>

KyJigFeatureBox::KyJigFeatureBox(const QRect &rect, const KyJigFeature &feature)
    : m_rect(rect)
    , m_feature(feature)
{
}

bool KyJigFeatureBox::contains(const QPoint &point) const
{
    return m_rect.contains(point, false);
}

void KyJigFeatureBox::paint(QPainter &painter) const
{
    painter.drawImage(m_rect, m_feature.symbol());
}

bool KyJigFeatureBox::operator==(const KyJigFeatureBox &other) const
{
    return m_feature == other.m_feature && m_rect == other.m_rect;
}
