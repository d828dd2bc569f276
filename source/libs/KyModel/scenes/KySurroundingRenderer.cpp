#include "KySurroundingRenderer.h"

KySurroundingRenderer::~KySurroundingRenderer() = default;
