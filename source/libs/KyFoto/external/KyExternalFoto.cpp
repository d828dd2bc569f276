#include "KyExternalFoto.h"

KyExternalFoto::KyExternalFoto(const QString &fileName, const QString &fileNameFast)
    : m_fileName(fileName)
    , m_fileNameFast(fileNameFast)
{
}

KyExternalFoto::~KyExternalFoto() = default;
