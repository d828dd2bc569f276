#include "KyJigStatus.h"

template class KyEnumWrapper<KyJigStatusEnum>;

namespace {
const QString statusAttribute = QStringLiteral("status");
}

KyJigStatus::KyJigStatus(const QDomElement &element)
{
    setValue(element.attribute(statusAttribute));
}

void KyJigStatus::writeToXML(QDomElement &element) const
{
    element.setAttribute(statusAttribute, encodeCSV());
}

bool KyJigStatus::hasStatus(const KyJigStatus &other) const
{
    return value() == other.value() || matches(other);
}

bool KyJigStatus::isFavorite() const
{
    return value() == KyJigStatusFavourite;
}

bool KyJigStatus::isRecycleBin() const
{
    return value() == KyJigStatusRecycleBin;
}

bool KyJigStatus::isActive() const
{
    return matches(KyJigStatusEnum(KyJigStatusNone | KyJigStatusFavourite));
}

void KyJigStatus::fillTable(Table *table) const
{
    table->insert(QStringLiteral("none"), KyJigStatusNone);
    table->insert(QStringLiteral("favourite"), KyJigStatusFavourite);
    table->insert(QStringLiteral("recycle_bin"), KyJigStatusRecycleBin);
    table->insert(QStringLiteral("deleted"), KyJigStatusDeleted);
    table->insert(QStringLiteral("toBeDeleted"), KyJigStatusToBeDeleted);
    table->insert(QStringLiteral("hidden"), KyJigStatusHidden);
    table->setDefaultString(QStringLiteral("unknown"));
    table->setDefaultValue(KyJigStatusNone);
}
