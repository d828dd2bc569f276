#include "KyDistanceUnit.h"

#include <QCoreApplication>

template class KyEnumWrapper<KyDistanceUnitEnum>;

QString KyDistanceUnit::humanReadableName() const
{
    switch (value()) {
    case KyDistanceUnitBase:
        return QCoreApplication::translate("KyDistanceUnit", "1/10 mm");
    case KyDistanceUnitMillimetre:
        return QCoreApplication::translate("KyDistanceUnit", "mm");
    case KyDistanceUnitInch:
        return QCoreApplication::translate("KyDistanceUnit", "Zoll");
    case KyDistanceUnitCentimetre:
        return QCoreApplication::translate("KyDistanceUnit", "cm");
    case KyDistanceUnitPoint:
        return QCoreApplication::translate("KyDistanceUnit", "pt");
    case KyDistanceUnitNone:
        break;
    }
    return QString();
}

void KyDistanceUnit::fillTable(Table *table) const
{
    table->insert(QStringLiteral("none"), KyDistanceUnitNone);
    table->insert(QStringLiteral("1/10mm"), KyDistanceUnitBase);
    table->insert(QStringLiteral("mm"), KyDistanceUnitMillimetre);
    table->insert(QStringLiteral("in"), KyDistanceUnitInch);
    table->insert(QStringLiteral("cm"), KyDistanceUnitCentimetre);
    table->insert(QStringLiteral("pt"), KyDistanceUnitPoint);
    table->setDefaultValue(KyDistanceUnitNone);
}
