#include "KyMementoList.h"

KyMementoList::KyMementoList(const QList<KyMemento *> &mementos)
    : QList<KyMemento *>(mementos)
{
}

KyMementoList::~KyMementoList() = default;
