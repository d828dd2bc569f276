#pragma once

#include "KyEnumWrapper.h"
#include "kycore_export.h"

#include <Qt>

// Qt's alignment flags as a keyword enumeration; the values are Qt's own, so
// Qt::Alignment(value()) gives the flags.
enum KyAlignmentEnum : qint32 {
    KyAlignmentNone = 0,
    KyAlignmentLeft = Qt::AlignLeft,
    KyAlignmentRight = Qt::AlignRight,
    KyAlignmentHCenter = Qt::AlignHCenter,
    KyAlignmentJustify = Qt::AlignJustify,
    KyAlignmentAbsolute = Qt::AlignAbsolute,
    KyAlignmentTop = Qt::AlignTop,
    KyAlignmentBottom = Qt::AlignBottom,
    KyAlignmentVCenter = Qt::AlignVCenter,
    KyAlignmentBaseline = Qt::AlignBaseline,
    KyAlignmentCenter = Qt::AlignCenter,
};

extern template class KYCORE_EXPORT KyEnumWrapper<KyAlignmentEnum>;

class KYCORE_EXPORT KyAlignment : public KyEnumWrapper<KyAlignmentEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyAlignment, KyAlignmentEnum)
    explicit KyAlignment(Qt::Alignment alignment) : KyEnumWrapper<KyAlignmentEnum>(KyAlignmentEnum(int(alignment))) {}

    Qt::Alignment toQt() const { return Qt::Alignment(int(value())); }

protected:
    void fillTable(Table *table) const override;
};
