#pragma once

#include "KyDesignElementID.h"
#include "KyJigType.h"
#include "KySharedRecord.h"
#include "kymodelbase_export.h"

#include <QDomElement>
#include <QString>

class KyJigKeyImpl;
class QDebug;

// The persistent identity of a design element: its kind, its id and its
// name. The file it was read from is carried along for messages only and
// takes no part in comparing or hashing.
class KYMODELBASE_EXPORT KyJigKey
{
public:
    KyJigKey();
    KyJigKey(const QString &sourceFile, const QString &name, const KyJigType &type, const KyDesignElementID &id);
    explicit KyJigKey(const QDomElement &element);
    KyJigKey(const KyJigKey &other);
    KyJigKey(KyJigKey &&other) noexcept;
    KyJigKey &operator=(const KyJigKey &other);
    KyJigKey &operator=(KyJigKey &&other) noexcept;
    ~KyJigKey();

    void swap(KyJigKey &other) noexcept { d.swap(other.d); }

    void toXML(QDomElement &element) const;

    QString sourceFile() const;
    QString name() const;
    KyJigType type() const;
    KyDesignElementID id() const;

    // The id, one blank, the kind's keyword.
    QString toString() const;
    // The id when it is valid, otherwise the name's hash.
    uint hashValue() const;
    // False only for the null key: no id, no kind and no name.
    bool isValid() const;

    bool operator==(const KyJigKey &other) const;
    bool operator!=(const KyJigKey &other) const { return !operator==(other); }

private:
    KySharedRecord<KyJigKeyImpl> d;
};

Q_DECLARE_SHARED(KyJigKey)

inline uint qHash(const KyJigKey &key, uint seed = 0) noexcept
{
    return key.hashValue() ^ seed;
}

KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyJigKey &key);
