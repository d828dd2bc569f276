#include "KyOrderId.h"

KyOrderId::KyOrderId(const QString &id)
    : m_id(id)
{
}

KyOrderId::~KyOrderId() = default;

QString KyOrderId::toString(bool replaceHyphens) const
{
    if (!replaceHyphens)
        return m_id;
    QString result = m_id;
    return result.replace(QLatin1Char('-'), QLatin1Char('_'));
}

QDataStream &operator<<(QDataStream &stream, const KyOrderId &id)
{
    return stream << id.toString();
}

QDebug operator<<(QDebug debug, const KyOrderId &id)
{
    return debug << id.toString();
}
