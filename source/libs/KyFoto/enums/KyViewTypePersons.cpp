#include "KyViewTypePersons.h"

template class KyEnumWrapper<KyViewTypePersonsEnum>;

namespace {

// The browser hands the choice through queued signals and properties.
const int kyViewTypePersonsMetaType = qRegisterMetaType<KyViewTypePersons>("KyViewTypePersons");

} // namespace

bool KyViewTypePersons::showAllOrSelected() const
{
    return value() == VIEW_TYPE_PERSONS_SHOW_ALL_PERSONS || value() == VIEW_TYPE_PERSONS_SHOW_SELECTED_PERSONS;
}

void KyViewTypePersons::fillTable(Table *table) const
{
    table->insert(QStringLiteral("show no persons"), VIEW_TYPE_PERSONS_SHOW_NO_PERSONS);
    table->insert(QStringLiteral("show all persons"), VIEW_TYPE_PERSONS_SHOW_ALL_PERSONS);
    table->insert(QStringLiteral("show selected persons"), VIEW_TYPE_PERSONS_SHOW_SELECTED_PERSONS);
    table->insert(QStringLiteral("show face only"), VIEW_TYPE_PERSONS_SHOW_FACE_ONLY);
    table->insert(QStringLiteral("show all covered persons"), VIEW_TYPE_PERSONS_SHOW_ALL_COVERED_PERSONS);
}
