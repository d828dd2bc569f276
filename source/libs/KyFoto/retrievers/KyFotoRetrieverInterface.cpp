#include "KyFotoRetrieverInterface.h"

KyFotoRetrieverInterface::~KyFotoRetrieverInterface() = default;
