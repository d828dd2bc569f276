#include "KyProductAlignmentStyle.h"

template class KyEnumWrapper<KyProductAlignmentStyleEnum>;

KyProductAlignmentStyle::~KyProductAlignmentStyle() = default;

bool KyProductAlignmentStyle::hasOnlySinglePages() const
{
    switch (value()) {
    case KyProductAlignmentStyleCard:
    case KyProductAlignmentStyleCollegeBlock:
    case KyProductAlignmentStyleFotoAdventCalendar:
        return true;
    default:
        return false;
    }
}

void KyProductAlignmentStyle::expandToKeyword(const QString &keywords)
{
    expandTo(decodeCSV(keywords));
}

void KyProductAlignmentStyle::fillTable(Table *table) const
{
    table->insert(QStringLiteral("normal"), KyProductAlignmentStyleNormal);
    table->insert(QStringLiteral("card"), KyProductAlignmentStyleCard);
    table->insert(QStringLiteral("vario_card"), KyProductAlignmentStyleVarioCard);
    table->insert(QStringLiteral("collegeblock"), KyProductAlignmentStyleCollegeBlock);
    table->insert(QStringLiteral("foto_advent_calendar"), KyProductAlignmentStyleFotoAdventCalendar);
    table->setDefaultValue(KyProductAlignmentStyleNormal);
}
