#pragma once

#include "KyGeoArc.h"
#include "KyGeoPosition.h"
#include "KyGeoPositionRect.h"
#include "KyRange.h"

#include <ostream>

// Readable failure messages for the geographic values: GoogleTest looks these
// up next to the printed type.

inline void PrintTo(const KyGeoArc &arc, std::ostream *os)
{
    *os << arc.decimalDegrees();
}

template <typename T>
void PrintTo(const KyRange<T> &range, std::ostream *os)
{
    *os << range.minimum().decimalDegrees() << " … " << range.maximum().decimalDegrees();
}

inline void PrintTo(const KyGeoPosition &position, std::ostream *os)
{
    *os << "(" << position.latitude().decimalDegrees() << ", " << position.longitude().decimalDegrees() << ")";
}

inline void PrintTo(const KyGeoPositionRect &rect, std::ostream *os)
{
    *os << "lat " << rect.south().decimalDegrees() << " … " << rect.north().decimalDegrees() << ", lon "
        << rect.west().decimalDegrees() << " … " << rect.east().decimalDegrees();
}
