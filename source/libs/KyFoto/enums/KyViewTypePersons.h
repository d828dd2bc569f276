#pragma once

#include "KyEnumWrapper.h"
#include "kyfoto_export.h"

#include <QMetaType>

// How the photo browser marks the persons recognised in photos. One choice
// at a time: consecutive numbers, not bits.
enum KyViewTypePersonsEnum : qint32 {
    VIEW_TYPE_PERSONS_NONE = 0,
    VIEW_TYPE_PERSONS_SHOW_NO_PERSONS = 1,
    VIEW_TYPE_PERSONS_SHOW_ALL_PERSONS = 2,
    VIEW_TYPE_PERSONS_SHOW_SELECTED_PERSONS = 3,
    VIEW_TYPE_PERSONS_SHOW_FACE_ONLY = 4,
    VIEW_TYPE_PERSONS_SHOW_ALL_COVERED_PERSONS = 5,
};

extern template class KYFOTO_EXPORT KyEnumWrapper<KyViewTypePersonsEnum>;

class KYFOTO_EXPORT KyViewTypePersons : public KyEnumWrapper<KyViewTypePersonsEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyViewTypePersons, KyViewTypePersonsEnum)

    // Whether persons are drawn whole, all of them or the chosen ones.
    bool showAllOrSelected() const;

protected:
    void fillTable(Table *table) const override;
};

Q_DECLARE_METATYPE(KyViewTypePersons)
