#include "KyProductChecker.h"

KyProductChecker::~KyProductChecker() = default;
