#include "KyFotoRetrieverData.h"

KyFotoRetrieverData::~KyFotoRetrieverData() = default;
