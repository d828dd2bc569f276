#pragma once

#include "kycore_export.h"

#include <QString>

// The identity of one client installation, as the order server knows it.
// 0 stands for an installation that has none yet.
class KYCORE_EXPORT KyClientId
{
public:
    KyClientId() = default;
    explicit KyClientId(int id)
        : m_id(id)
    {
    }

    int toInt() const { return m_id; }
    bool isValid() const { return m_id != 0; }
    QString toString() const;

    bool operator==(const KyClientId &other) const { return m_id == other.m_id; }
    bool operator!=(const KyClientId &other) const { return m_id != other.m_id; }

private:
    int m_id = 0;
};
