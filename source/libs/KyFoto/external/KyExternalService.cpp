#include "KyExternalService.h"

KyExternalService::KyExternalService(const QString &visibleName)
    : m_visibleName(visibleName)
{
}
