#include "KyClipartConfigurationImpl.h"

#include "KySpotColor.h"
#include "KyXMLParser.h"

bool KyClipartConfigurationImpl::spotColorEnabledFromXml(const QDomElement &element)
{
    if (!element.hasAttribute(KySpotColor::ATTRIBUTE_NAME_APPLY))
        return true;
    return KyXMLParser::boolAttribute(element, KySpotColor::ATTRIBUTE_NAME_APPLY, false);
}
