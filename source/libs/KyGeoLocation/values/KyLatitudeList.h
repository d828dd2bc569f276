#pragma once

#include "KyLatitude.h"
#include "KyLatitudeRange.h"
#include "kygeolocation_export.h"

#include <QList>

class KYGEOLOCATION_EXPORT KyLatitudeList : public QList<KyLatitude>
{
public:
    using QList<KyLatitude>::QList;
    KyLatitudeList() = default;
    KyLatitudeList(const KyLatitudeList &) = default;
    KyLatitudeList(KyLatitudeList &&) = default;
    KyLatitudeList &operator=(const KyLatitudeList &) = default;
    KyLatitudeList &operator=(KyLatitudeList &&) = default;
    virtual ~KyLatitudeList();

    // Unset for an empty list.
    KyLatitude average() const;
    KyLatitude northernBound() const;
    KyLatitude southernBound() const;
    KyRange<KyLatitude> range() const;
};
