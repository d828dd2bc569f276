#pragma once

#include "kyxml_export.h"

#include <QString>

// One named string value of a small parameter set.
//
// Text form: escaped key, "=", escaped value. Backslash, ",", "=" and "/" are
// escaped with a backslash so that pairs can be joined by "," into one
// attribute and read back unchanged.
class KYXML_EXPORT KyKeyValuePair
{
public:
    KyKeyValuePair();
    KyKeyValuePair(const QString &key, const QString &value);
    KyKeyValuePair(const KyKeyValuePair &other);
    KyKeyValuePair(KyKeyValuePair &&other) noexcept;
    KyKeyValuePair &operator=(const KyKeyValuePair &other);
    KyKeyValuePair &operator=(KyKeyValuePair &&other) noexcept;
    virtual ~KyKeyValuePair();

    QString key() const { return m_key; }
    QString value() const { return m_value; }
    void setKey(const QString &key) { m_key = key; }
    void setValue(const QString &value) { m_value = value; }
    bool isValid() const { return !m_key.isEmpty(); }

    bool operator==(const KyKeyValuePair &other) const;
    bool operator!=(const KyKeyValuePair &other) const { return !(*this == other); }
    // By key, then by value.
    bool operator<(const KyKeyValuePair &other) const;

    // The key alone: pairs differing only in value collide, operator== tells
    // them apart.
    uint hashValue() const;

    QString serializeCSV() const;
    // Splits at the first unescaped "="; without one the result is invalid
    // and a warning is logged.
    static KyKeyValuePair deserializeCSV(const QString &text);

protected:
    QString escaped(const QString &text) const;
    static QString unEscaped(const QString &text);

private:
    QString m_key;
    QString m_value;
};

KYXML_EXPORT uint qHash(const KyKeyValuePair &pair, uint seed = 0);
