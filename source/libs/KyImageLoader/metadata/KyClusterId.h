#pragma once

#include "kyimageloader_export.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

class QDataStream;
class QDebug;

// The id of one cluster (one person, or a node of the cluster tree) of the
// face databases. Besides the null id -1 three negative ids are reserved for
// the unnamed faces, the root of the tree and the images without faces; code
// asks for them through the named queries, never by number.
class KYIMAGELOADER_EXPORT KyClusterId
{
public:
    KyClusterId() = default;
    KyClusterId(int id) : m_id(id) {}

    static KyClusterId null() { return KyClusterId(); }
    static KyClusterId unnamedClusterId() { return KyClusterId(UNNAMED); }
    static KyClusterId rootClusterId() { return KyClusterId(ROOT); }
    static KyClusterId noFacesClusterId() { return KyClusterId(NO_FACES); }

    int id() const { return m_id; }
    bool isValid() const { return m_id >= 0 || m_id == UNNAMED || m_id == ROOT || m_id == NO_FACES; }
    bool isNull() const { return m_id == -1; }
    bool isUnnamedId() const { return m_id == UNNAMED; }
    bool isNoFacesId() const { return m_id == NO_FACES; }

    bool operator==(const KyClusterId &other) const { return m_id == other.m_id; }
    bool operator!=(const KyClusterId &other) const { return m_id != other.m_id; }
    bool operator<(const KyClusterId &other) const { return m_id < other.m_id; }
    bool operator<=(const KyClusterId &other) const { return m_id <= other.m_id; }
    bool operator>(const KyClusterId &other) const { return m_id > other.m_id; }
    bool operator>=(const KyClusterId &other) const { return m_id >= other.m_id; }

    QString toString() const { return QString::number(m_id); }
    // Item models of the face tree carry cluster ids in their data roles.
    QVariant toVariant() const;

    // Writes the decimal text as a QString, the form the face database's
    // stored streams hold; there is no reading counterpart.
    QDataStream &operator<<(QDataStream &stream) const;

private:
    enum : int { UNNAMED = -100, ROOT = -200, NO_FACES = -300 };
    int m_id = -1;
};

Q_DECLARE_METATYPE(KyClusterId)

inline uint qHash(const KyClusterId &id, uint seed = 0) noexcept
{
    return uint(id.id()) ^ seed;
}

KYIMAGELOADER_EXPORT QDebug operator<<(QDebug debug, const KyClusterId &id);
