#include "KyAreaTextType.h"

template class KyEnumWrapper<KyAreaTextTypeEnum>;

void KyAreaTextType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("normal"), KyAreaTextTypeNormal);
    table->insert(QStringLiteral("headline"), KyAreaTextTypeHeadline);
    table->insert(QStringLiteral("back_cover"), KyAreaTextTypeBackCover);
    table->insert(QStringLiteral("front_cover"), KyAreaTextTypeFrontCover);
    table->insert(QStringLiteral("spine"), KyAreaTextTypeSpine);
    table->insert(QStringLiteral("title"), KyAreaTextTypeTitle);
    table->insert(QStringLiteral("content"), KyAreaTextTypeContent);
    table->insert(QStringLiteral("caption"), KyAreaTextTypeCaption);
    table->insert(QStringLiteral("preview"), KyAreaTextTypePreview);
    for (int i = 1; i <= 10; ++i)
        table->insert(QStringLiteral("normal%1").arg(i), KyAreaTextTypeEnum(KyAreaTextTypeNormal1 << (i - 1)));
}
