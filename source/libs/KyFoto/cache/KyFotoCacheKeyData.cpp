#include "KyFotoCacheKeyData.h"

KyFotoCacheKeyData::~KyFotoCacheKeyData() = default;
