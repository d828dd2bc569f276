#pragma once

#include "KyOrderId.h"
#include "kyproductbase_export.h"

#include <QDataStream>
#include <QDebug>
#include <QString>

// Ties a cloud project to the order it belongs to: the order-server session,
// the order and the project's position in it. The instance from
// createDeletingProjetInfo asks for the project's order data to be removed.
class KYPRODUCTBASE_EXPORT KyOrderProjectInfo
{
public:
    KyOrderProjectInfo() = default;
    KyOrderProjectInfo(const QString &osrpSession, const KyOrderId &orderId, int orderPosition);
    KyOrderProjectInfo(const KyOrderProjectInfo &) = default;
    KyOrderProjectInfo(KyOrderProjectInfo &&) noexcept = default;
    KyOrderProjectInfo &operator=(const KyOrderProjectInfo &) = default;
    KyOrderProjectInfo &operator=(KyOrderProjectInfo &&) noexcept = default;
    virtual ~KyOrderProjectInfo();

    static KyOrderProjectInfo createDeletingProjetInfo();

    QString osrpSession() const { return m_osrpSession; }
    KyOrderId orderId() const { return m_orderId; }
    int orderPosition() const { return m_orderPosition; }
    bool deleteProjectInfo() const { return m_deleteProjectInfo; }
    void setOrderId(const KyOrderId &orderId);

    bool isValid() const;

private:
    QString m_osrpSession;
    KyOrderId m_orderId;
    qint32 m_orderPosition = 0;
    bool m_deleteProjectInfo = false;
};

// Order id, position, session token.
KYPRODUCTBASE_EXPORT QDataStream &operator<<(QDataStream &stream, const KyOrderProjectInfo &info);
KYPRODUCTBASE_EXPORT QDebug operator<<(QDebug debug, const KyOrderProjectInfo &info);
