#include "KyCalendarHoleConfig.h"

#include "KyXMLParser.h"

#include <tuple>

KyCalendarHoleConfig::KyCalendarHoleConfig(const QDomElement &element)
    : m_diameter(KyXMLParser::intAttribute(element, QStringLiteral("diameter"), 0))
    , m_distanceY(KyXMLParser::intAttribute(element, QStringLiteral("distanceY"), 0))
{
}

KyCalendarHoleConfig::~KyCalendarHoleConfig() = default;

bool KyCalendarHoleConfig::operator==(const KyCalendarHoleConfig &other) const
{
    return m_diameter == other.m_diameter && m_distanceY == other.m_distanceY;
}

bool KyCalendarHoleConfig::operator<(const KyCalendarHoleConfig &other) const
{
    return std::tie(m_diameter, m_distanceY) < std::tie(other.m_diameter, other.m_distanceY);
}
