#include "KyExternalRemoteDatabase.h"

KyExternalRemoteDatabase::~KyExternalRemoteDatabase() = default;
