#include "KyAPMArticleConditions.h"

#include <QDomElement>

KyAPMArticleConditions KyAPMArticleConditions::fromXml(const QDomElement &definition)
{
    KyAPMArticleConditions conditions;
    conditions.m_geoMapsIncluded = definition.attribute(QStringLiteral("geoMapsIncluded")) == QLatin1String("true");
    return conditions;
}
