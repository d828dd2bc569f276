#include "KyTextGrowthStrategy.h"

#include <QDomElement>

template class KyEnumWrapper<KyTextGrowthStrategyEnum>;

namespace {

const QString kAttributeName = QStringLiteral("growthStrategy");

} // namespace

KyTextGrowthStrategy::KyTextGrowthStrategy()
    : KyEnumWrapper<KyTextGrowthStrategyEnum>(TextGrowthVertical)
{
}

KyTextGrowthStrategy::KyTextGrowthStrategy(KyTextGrowthStrategyEnum value)
    : KyEnumWrapper<KyTextGrowthStrategyEnum>(value)
{
}

KyTextGrowthStrategy::KyTextGrowthStrategy(const QDomElement &element)
    : KyEnumWrapper<KyTextGrowthStrategyEnum>(TextGrowthVertical)
{
    if (element.hasAttribute(kAttributeName))
        setValue(element.attribute(kAttributeName));
}

bool KyTextGrowthStrategy::isDefault() const
{
    return (qint32(value()) & ~qint32(TextGrowthVertical)) == 0;
}

void KyTextGrowthStrategy::toXml(QDomElement &element) const
{
    if (!isDefault())
        element.setAttribute(kAttributeName, encode());
}

void KyTextGrowthStrategy::fillTable(Table *table) const
{
    // The empty keyword comes first so that vertical growth, the default,
    // is written as nothing.
    table->insert(QString(), TextGrowthVertical);
    table->insert(QStringLiteral("fixed"), TextGrowthFixed);
    table->insert(QStringLiteral("noGrowth"), TextGrowthFixed);
    table->insert(QStringLiteral("none"), TextGrowthFixed);
    table->insert(QStringLiteral("shrinkText"), TextGrowthFixed);
    table->insert(QStringLiteral("horizontal"), TextGrowthHorizontal);
    table->insert(QStringLiteral("vertical"), TextGrowthVertical);
    table->insert(QStringLiteral("client"), TextGrowthVertical);
    table->insert(QStringLiteral("clientDefault"), TextGrowthVertical);
    table->setDefaultValue(TextGrowthVertical);
}
