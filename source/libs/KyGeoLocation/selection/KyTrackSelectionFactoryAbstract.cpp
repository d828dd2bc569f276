#include "KyTrackSelectionFactoryAbstract.h"

KyTrackSelectionFactoryAbstract::~KyTrackSelectionFactoryAbstract() = default;
