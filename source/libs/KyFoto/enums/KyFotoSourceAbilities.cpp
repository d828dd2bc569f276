#include "KyFotoSourceAbilities.h"

#include <QtGlobal>

template class KyEnumWrapper<KyFotoSourceAbilitiesEnum>;

void KyFotoSourceAbilities::fillTable(Table *) const
{
    qFatal("KyFotoSourceAbilities::fillTable(KyEnumToStringTable<ENUM> * theTable) const wird nicht gef\xC3\xBCllt!");
}
