#pragma once

#include "kyfoto_export.h"

#include <QString>

// The online service an outside store belongs to, as the photo model names
// it. So far its visible name only; the online-service library fills in
// the rest.
class KYFOTO_EXPORT KyExternalService
{
public:
    KyExternalService() = default;
    explicit KyExternalService(const QString &visibleName);

    QString visibleName() const { return m_visibleName; }

private:
    QString m_visibleName;
};
