#include "KyAreaBackgroundAlignment.h"

#include "KyPageContext.h"

#include <QDomElement>

template class KyEnumWrapper<KyAreaBackgroundAlignmentEnum>;

namespace {
const QString kAlignmentAttribute = QStringLiteral("alignment");
}

KyAreaBackgroundAlignment KyAreaBackgroundAlignment::fromPbd(const QDomElement &element,
                                                             const KyPageContext &pageContext,
                                                             bool fullBackgroundOnEachPage)
{
    if (fullBackgroundOnEachPage)
        return KyAreaBackgroundAlignment(KyAreaBackgroundAlignmentFull);
    const KyAreaBackgroundAlignment stored(element.attribute(kAlignmentAttribute).trimmed());
    if (stored.isValid())
        return stored;
    if (pageContext.pageType().matches(KyPageTypeCover))
        return KyAreaBackgroundAlignment(KyAreaBackgroundAlignmentFull);
    if (pageContext.alignment() == KyPageAlignmentLeft)
        return KyAreaBackgroundAlignment(KyAreaBackgroundAlignmentLeft);
    if (pageContext.alignment() == KyPageAlignmentRight)
        return KyAreaBackgroundAlignment(KyAreaBackgroundAlignmentRight);
    return KyAreaBackgroundAlignment(KyAreaBackgroundAlignmentCenter);
}

void KyAreaBackgroundAlignment::toPbd(QDomElement &element) const
{
    element.setAttribute(kAlignmentAttribute, encode());
}

QChar KyAreaBackgroundAlignment::toOrderTxtChar() const
{
    switch (value()) {
    case KyAreaBackgroundAlignmentLeft:
        return QLatin1Char('L');
    case KyAreaBackgroundAlignmentRight:
        return QLatin1Char('R');
    case KyAreaBackgroundAlignmentFull:
        return QLatin1Char('F');
    default:
        return QLatin1Char('C');
    }
}

void KyAreaBackgroundAlignment::fillTable(Table *table) const
{
    table->insert(QStringLiteral("0"), KyAreaBackgroundAlignmentNotSet);
    table->insert(QStringLiteral("1"), KyAreaBackgroundAlignmentLeft);
    table->insert(QStringLiteral("2"), KyAreaBackgroundAlignmentCenter);
    table->insert(QStringLiteral("3"), KyAreaBackgroundAlignmentRight);
    table->insert(QStringLiteral("4"), KyAreaBackgroundAlignmentFull);
    table->setDefaultValue(KyAreaBackgroundAlignmentCenter);
    table->setDefaultString(QStringLiteral("2"));
}
