#include "KyMemento.h"

KyMemento::~KyMemento() = default;

bool KyMemento::isPage() const
{
    return false;
}
