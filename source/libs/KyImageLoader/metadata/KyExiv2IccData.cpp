#include "KyExiv2IccData.h"

KyExiv2IccData::KyExiv2IccData(const QByteArray &bytes)
{
    setBytes(bytes);
}

void KyExiv2IccData::setBytes(const QByteArray &bytes)
{
    m_bytes = QByteArray(bytes.constData(), bytes.size());
}
