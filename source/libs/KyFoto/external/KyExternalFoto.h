#pragma once

#include "kyfoto_export.h"

#include <QString>

// What an outside store tells about one of its photos. Only the names are
// carried so far; the online-service library fills in the rest of the
// record when it lands.
class KYFOTO_EXPORT KyExternalFoto
{
public:
    KyExternalFoto() = default;
    KyExternalFoto(const QString &fileName, const QString &fileNameFast);
    virtual ~KyExternalFoto();

    QString fileName() const { return m_fileName; }
    // The name as far as the store knows it without asking the service.
    QString fileNameFast() const { return m_fileNameFast; }

private:
    QString m_fileName;
    QString m_fileNameFast;
};
