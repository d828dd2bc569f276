#include "KyPageOrganizationCalculator.h"

// Out of line so the vtable is emitted once, in this library.
KyPageOrganizationCalculator::~KyPageOrganizationCalculator() = default;
