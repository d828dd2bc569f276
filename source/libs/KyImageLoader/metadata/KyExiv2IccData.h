#pragma once

#include <QByteArray>

// The ICC colour profile of a photo, empty when it has none.
class KyExiv2IccData
{
public:
    KyExiv2IccData() = default;
    explicit KyExiv2IccData(const QByteArray &bytes);

    bool isEmpty() const { return m_bytes.isEmpty(); }
    QByteArray bytes() const { return m_bytes; }
    // A deep copy, so that the caller's buffer can change afterwards.
    void setBytes(const QByteArray &bytes);

private:
    QByteArray m_bytes;
};
