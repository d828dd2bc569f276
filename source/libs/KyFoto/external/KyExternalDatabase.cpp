#include "KyExternalDatabase.h"

KyExternalDatabase::~KyExternalDatabase() = default;
