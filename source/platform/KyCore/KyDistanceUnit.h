#pragma once

#include "KyEnumWrapper.h"
#include "kycore_export.h"

#include <QString>

// Units a length can be given in.
//
// The base unit is the unit of page geometry: product files, article sizes
// and the document model hold lengths as whole numbers of it (the article
// catalogue calls it a print pixel). One base unit is 1/10 mm: whole tenths
// of a millimetre are finer than a printer or a cutting machine can place an
// edge, so whole numbers carry enough precision, and every other unit except
// the point is a whole number of them (1 mm = 10, 1 cm = 100, 1 inch = 254).
enum KyDistanceUnitEnum : qint32 {
    KyDistanceUnitNone = 0,
    KyDistanceUnitBase = 1,
    KyDistanceUnitMillimetre = 2,
    KyDistanceUnitInch = 4,
    KyDistanceUnitCentimetre = 8,
    // The typographic (PostScript) point, 1/72 inch.
    KyDistanceUnitPoint = 16,
};

extern template class KYCORE_EXPORT KyEnumWrapper<KyDistanceUnitEnum>;

class KYCORE_EXPORT KyDistanceUnit : public KyEnumWrapper<KyDistanceUnitEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyDistanceUnit, KyDistanceUnitEnum)

    // The short label shown after a number ("mm", "cm", "Zoll");
    // the empty text for no unit or a combination of units.
    QString humanReadableName() const;

protected:
    void fillTable(Table *table) const override;
};
