#include "KyAreaPositioningParameters.h"

KyAreaPositioningParameters::KyAreaPositioningParameters() = default;

KyAreaPositioningParameters::~KyAreaPositioningParameters() = default;
