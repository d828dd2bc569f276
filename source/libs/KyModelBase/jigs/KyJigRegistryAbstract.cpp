#include "KyJigRegistryAbstract.h"

KyJigRegistryAbstract::~KyJigRegistryAbstract() = default;
