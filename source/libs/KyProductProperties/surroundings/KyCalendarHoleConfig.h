#pragma once

#include "kyproductproperties_export.h"

#include <QDomElement>

// The round hanging hole of a calendar: its diameter and how far its centre
// lies from the page edge. Drawn at the horizontal centre of the page.
class KYPRODUCTPROPERTIES_EXPORT KyCalendarHoleConfig
{
public:
    KyCalendarHoleConfig() = default;
    // The "hole" element; a null element reads like one without attributes.
    explicit KyCalendarHoleConfig(const QDomElement &element);
    KyCalendarHoleConfig(const KyCalendarHoleConfig &) = default;
    KyCalendarHoleConfig &operator=(const KyCalendarHoleConfig &) = default;
    virtual ~KyCalendarHoleConfig();

    int diameter() const { return m_diameter; }
    int distanceY() const { return m_distanceY; }
    bool hasHole() const { return m_diameter != 0 && m_distanceY != 0; }

    bool operator==(const KyCalendarHoleConfig &other) const;
    bool operator!=(const KyCalendarHoleConfig &other) const { return !operator==(other); }
    // By diameter, then by distance.
    bool operator<(const KyCalendarHoleConfig &other) const;

private:
    int m_diameter = 0;
    int m_distanceY = 0;
};
