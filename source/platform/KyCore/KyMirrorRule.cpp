#include "KyMirrorRule.h"

#include <QDomElement>

template class KyEnumWrapper<KyMirrorRuleEnum>;

KyMirrorRule KyMirrorRule::combine(const KyMirrorRule &a, const KyMirrorRule &b)
{
    return KyMirrorRule(KyMirrorRuleEnum(qint32(a.value()) ^ qint32(b.value())));
}

KyMirrorRule KyMirrorRule::fromXml(const QDomElement &element, const QString &attributeName)
{
    return KyMirrorRule(element.attribute(attributeName));
}

void KyMirrorRule::toXml(QDomElement &element, const QString &attributeName) const
{
    if (isNull())
        element.removeAttribute(attributeName);
    else
        element.setAttribute(attributeName, encodeCSV());
}

void KyMirrorRule::fillTable(Table *table) const
{
    table->insert(QStringLiteral("none"), KyMirrorRuleNone);
    table->insert(QStringLiteral("vertical"), KyMirrorRuleVertical);
    table->insert(QStringLiteral("horizontal"), KyMirrorRuleHorizontal);
    table->insert(QStringLiteral("reverse_rotation"), KyMirrorRuleReverseRotation);
    table->insert(QStringLiteral("vertical_position"), KyMirrorRuleVerticalPositionOnly);
    table->insert(QStringLiteral("horizontal_position"), KyMirrorRuleHorizontalPositionOnly);
    table->insert(QStringLiteral("swap_size"), KyMirrorRuleSwapSize);
    table->setDefaultValue(KyMirrorRuleNone);
}
