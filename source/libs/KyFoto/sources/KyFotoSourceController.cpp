#include "KyFotoSourceController.h"

KyFotoSourceController::~KyFotoSourceController() = default;
