#include "KySurroundingType.h"

template class KyEnumWrapper<KySurroundingTypeEnum>;

KySurroundingType::~KySurroundingType() = default;

void KySurroundingType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("BOOK"), KySurroundingTypeBook);
    table->insert(QStringLiteral("PHOTOPAPERBOOK"), KySurroundingTypePhotoPaperBook);
    table->insert(QStringLiteral("GIFT"), KySurroundingTypeGift);
    table->insert(QStringLiteral("BORDER"), KySurroundingTypeBorder);
    table->insert(QStringLiteral("CALENDAR"), KySurroundingTypeCalendar);
    table->insert(QStringLiteral("FRAME"), KySurroundingTypeFrame);
    table->insert(QStringLiteral("FRAME_COMBINED"), KySurroundingTypeFrameCombined);
    table->insert(QStringLiteral("COLLEGEBLOCK"), KySurroundingTypeCollegeBlock);
    table->insert(QStringLiteral("KIDS"), KySurroundingTypeKids);
    table->insert(QStringLiteral("NOTEBOOK"), KySurroundingTypeNotebook);
    table->insert(QStringLiteral("ADVENTCALENDAR"), KySurroundingTypeAdventCalendar);
    table->insert(QStringLiteral("TILED"), KySurroundingTypeTiled);
    table->insert(QStringLiteral("VARIANT_TEMPLATE"), KySurroundingTypeVariantTemplate);
    table->insert(QStringLiteral("SLIPCASE"), KySurroundingTypeSlipcase);
}
