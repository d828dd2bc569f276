#pragma once

#include "KyBackgroundJob.h"
#include "kyfoto_export.h"

#include <QAtomicInt>
#include <QSharedData>
#include <QString>
#include <QUrl>

class KyExternalId;
class KyFotoKey;
class KyFotoKit;
class KyFotoRetriever;
class KyFotoSourceAbilities;
class KyMediaFormat;
class KyMediaFormatList;
class KyVideoFrameIndex;

// The shared record of a photo handle: an owned clone of the key, its hash
// taken once, and the natural-sort string made on first request.
class KYFOTO_EXPORT KyFotoImpl : public QSharedData
{
public:
    // Keeps a clone; the caller's key is never kept.
    explicit KyFotoImpl(const KyFotoKey &key);
    KyFotoImpl(const KyFotoImpl &other);
    KyFotoImpl &operator=(const KyFotoImpl &) = delete;
    ~KyFotoImpl();

    const KyFotoKey &key() const { return *m_key; }
    unsigned int hash() const { return m_hash; }

    QString sortString() const;
    bool isValid() const;
    bool isLocalFile() const;
    QUrl url() const;
    QString description() const;
    QString descriptionFast() const;
    QString filenameHint() const;
    QString fileExtensionHint() const;
    KyMediaFormat mediaFormat() const;
    KyMediaFormatList convertableFileFormats() const;
    KyVideoFrameIndex frameIndex() const;
    KyFotoSourceAbilities abilities() const;
    KyResourceIDSet resources() const;
    KyExternalId externalId() const;
    KyFotoKit createKit() const;
    KyFotoRetriever createRetriever() const;

    bool operator==(const KyFotoImpl &other) const;
    bool operator!=(const KyFotoImpl &other) const { return !operator==(other); }
    // The keys' own order, which is not the handle's order by URL.
    bool operator<(const KyFotoImpl &other) const;

    // The natural-sort form of a key's sort string: the name behind the last
    // "/", without its last extension, every run of digits widened or cut to
    // sixteen digits, in lower case.
    static QString createSortString(const QString &keySortString);

private:
    const KyFotoKey *m_key;
    const unsigned int m_hash;
    // Written once under a process-wide lock; the flag publishes it.
    mutable QString m_sortString;
    mutable QAtomicInt m_sortStringReady;
};
