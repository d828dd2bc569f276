#include "KyFotoContainerInterface.h"

KyFotoContainerInterface::~KyFotoContainerInterface() = default;
