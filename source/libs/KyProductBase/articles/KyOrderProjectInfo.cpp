#include "KyOrderProjectInfo.h"

KyOrderProjectInfo::KyOrderProjectInfo(const QString &osrpSession, const KyOrderId &orderId, int orderPosition)
    : m_osrpSession(osrpSession)
    , m_orderId(orderId)
    , m_orderPosition(orderPosition)
{
}

KyOrderProjectInfo::~KyOrderProjectInfo() = default;

KyOrderProjectInfo KyOrderProjectInfo::createDeletingProjetInfo()
{
    KyOrderProjectInfo info;
    info.m_deleteProjectInfo = true;
    return info;
}

void KyOrderProjectInfo::setOrderId(const KyOrderId &orderId)
{
    m_orderId = orderId;
}

bool KyOrderProjectInfo::isValid() const
{
    return m_orderId.isValid() && m_orderPosition >= 0 && !m_osrpSession.isNull();
}

QDataStream &operator<<(QDataStream &stream, const KyOrderProjectInfo &info)
{
    return stream << info.orderId().toString() << qint32(info.orderPosition()) << info.osrpSession();
}

QDebug operator<<(QDebug debug, const KyOrderProjectInfo &info)
{
    return debug << info.orderId() << info.orderPosition() << info.osrpSession();
}
