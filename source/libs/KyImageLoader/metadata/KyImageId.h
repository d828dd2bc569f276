#pragma once

#include "kyimageloader_export.h"

#include <QString>

class QDataStream;
class QDebug;

// The id of one image record of the face databases. A class of its own so that
// ids of different records cannot be mixed up; -1 is the null id and the
// databases hand out ids from 0 on.
class KYIMAGELOADER_EXPORT KyImageId
{
public:
    KyImageId() = default;
    KyImageId(int id) : m_id(id) {}

    static KyImageId null() { return KyImageId(); }

    int id() const { return m_id; }
    bool isValid() const { return m_id >= 0; }

    bool operator==(const KyImageId &other) const { return m_id == other.m_id; }
    bool operator!=(const KyImageId &other) const { return m_id != other.m_id; }
    bool operator<(const KyImageId &other) const { return m_id < other.m_id; }
    bool operator<=(const KyImageId &other) const { return m_id <= other.m_id; }
    bool operator>(const KyImageId &other) const { return m_id > other.m_id; }
    bool operator>=(const KyImageId &other) const { return m_id >= other.m_id; }

    QString toString() const { return QString::number(m_id); }

    // Writes the decimal text as a QString, the form the face database's
    // stored streams hold; there is no reading counterpart.
    QDataStream &operator<<(QDataStream &stream) const;

private:
    int m_id = -1;
};

inline uint qHash(const KyImageId &id, uint seed = 0) noexcept
{
    return uint(id.id()) ^ seed;
}

KYIMAGELOADER_EXPORT QDebug operator<<(QDebug debug, const KyImageId &id);
