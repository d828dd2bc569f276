#include "KyPenStyle.h"

template class KyEnumWrapper<KyPenStyleEnum>;

namespace {
const QString attributeName = QStringLiteral("penStyle");
}

KyPenStyle::KyPenStyle()
    : KyEnumWrapper<KyPenStyleEnum>(KyPenStyleSolidLine)
{
}

KyPenStyle::KyPenStyle(KyPenStyleEnum value)
    : KyEnumWrapper<KyPenStyleEnum>(value)
{
}

KyPenStyle::KyPenStyle(Qt::PenStyle style)
    : KyEnumWrapper<KyPenStyleEnum>(style >= Qt::NoPen && style <= Qt::DashDotDotLine
                                        ? static_cast<KyPenStyleEnum>(style)
                                        : KyPenStyleSolidLine)
{
}

Qt::PenStyle KyPenStyle::qtPenStyle() const
{
    return static_cast<Qt::PenStyle>(value());
}

void KyPenStyle::toXml(QDomElement &element) const
{
    element.setAttribute(attributeName, encode());
}

KyPenStyle KyPenStyle::fromXml(const QDomElement &element)
{
    KyPenStyle style;
    if (element.hasAttribute(attributeName))
        style.setValue(style.decodeOneElement(element.attribute(attributeName)));
    return style;
}

void KyPenStyle::fillTable(Table *table) const
{
    table->insert(QStringLiteral("none"), KyPenStyleNoPen);
    table->insert(QStringLiteral("solid"), KyPenStyleSolidLine);
    table->insert(QStringLiteral("dash"), KyPenStyleDashLine);
    table->insert(QStringLiteral("dot"), KyPenStyleDotLine);
    table->insert(QStringLiteral("dashdot"), KyPenStyleDashDotLine);
    table->insert(QStringLiteral("dashdotdot"), KyPenStyleDashDotDotLine);
    table->setDefaultValue(KyPenStyleSolidLine);
    table->setDefaultString(QStringLiteral("solid"));
}
