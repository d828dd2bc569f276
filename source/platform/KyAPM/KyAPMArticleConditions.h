#pragma once

#include "kyapm_export.h"

class QDomElement;

// Further conditions of an article definition.
class KYAPM_EXPORT KyAPMArticleConditions
{
public:
    KyAPMArticleConditions() = default;
    // The "definition" element's attribute "geoMapsIncluded" (absent: false).
    static KyAPMArticleConditions fromXml(const QDomElement &definition);

    // Maps may be placed without buying the map add-on.
    bool geoMapsIncluded() const { return m_geoMapsIncluded; }
    void setGeoMapsIncluded(bool included) { m_geoMapsIncluded = included; }

    bool operator==(const KyAPMArticleConditions &other) const { return m_geoMapsIncluded == other.m_geoMapsIncluded; }
    bool operator!=(const KyAPMArticleConditions &other) const { return !operator==(other); }

private:
    bool m_geoMapsIncluded = false;
};
