#include "KyGeoPositionList.h"

KyGeoPositionList::~KyGeoPositionList() = default;

KyGeoPosition KyGeoPositionList::average() const
{
    KyGeoPosition sum = KyGeoPosition::null();
    for (const KyGeoPosition &position : *this)
        sum += position;
    return sum / double(size());
}

KyGeoPositionRect KyGeoPositionList::boundingBox() const
{
    KyGeoPositionRect box;
    for (const KyGeoPosition &position : *this)
        box.expandTo(position);
    return box;
}

KyGeoPosition KyGeoPositionList::center() const
{
    return boundingBox().center();
}

KyLatitudeList KyGeoPositionList::latitudes() const
{
    KyLatitudeList result;
    result.reserve(size());
    for (const KyGeoPosition &position : *this)
        result.append(position.latitude());
    return result;
}

KyLongitudeList KyGeoPositionList::longitudes() const
{
    KyLongitudeList result;
    result.reserve(size());
    for (const KyGeoPosition &position : *this)
        result.append(position.longitude());
    return result;
}

QPainterPath KyGeoPositionList::toPainterPath() const
{
    QPainterPath path;
    if (isEmpty())
        return path;
    path.moveTo(first().toPointF());
    for (int i = 1; i < size(); ++i)
        path.lineTo(at(i).toPointF());
    return path;
}

KyGeoPositionList KyGeoPositionList::filterStrayPositions(double factor, bool keepFar, int minimumCount) const
{
    if (size() < minimumCount)
        return *this;
    const KyGeoPosition average = this->average();
    const KyGeoPosition centre = center();
    KyGeoPositionList result;
    for (const KyGeoPosition &position : *this) {
        if ((position.distance(average) > factor * position.distance(centre)) == keepFar)
            result.append(position);
    }
    return result;
}
