#include "KyLatitudeList.h"

KyLatitudeList::~KyLatitudeList() = default;

KyLatitude KyLatitudeList::average() const
{
    KyLatitude sum(0.0);
    for (const KyLatitude &latitude : *this)
        sum += latitude;
    return sum / double(size());
}

KyLatitude KyLatitudeList::northernBound() const
{
    if (isEmpty())
        return KyLatitude();
    KyLatitude bound = first();
    for (const KyLatitude &latitude : *this) {
        if (latitude > bound)
            bound = latitude;
    }
    return bound;
}

KyLatitude KyLatitudeList::southernBound() const
{
    if (isEmpty())
        return KyLatitude();
    KyLatitude bound = first();
    for (const KyLatitude &latitude : *this) {
        if (latitude < bound)
            bound = latitude;
    }
    return bound;
}

KyRange<KyLatitude> KyLatitudeList::range() const
{
    return KyRange<KyLatitude>(southernBound(), northernBound());
}
