#include "KyMemento.h"

KyMemento::~KyMemento() = default;
