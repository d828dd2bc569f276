#pragma once

#include "KyMetaData.h"
#include "KySingleton.h"
#include "kyimageloader_export.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

#include <list>

class QFileInfo;

// The process-wide cache of metadata by absolute file path, so that a
// file's metadata is parsed once. It keeps at most capacity() files and
// drops the least recently asked one first.
//
// Lookups hand out copies (one reference count each), never pointers into
// the cache: a value stays usable however soon it is invalidated or
// dropped. Files are parsed outside the lock, so two threads asking for the
// same new file may both parse it; both get a usable value. A value parsed
// while the file was invalidated, or the cache cleared, is handed out but
// not kept, so the next request reads the changed file.
class KYIMAGELOADER_EXPORT KyMetaDataCache : public KySingleton<KyMetaDataCache>
{
    friend class KySingleton<KyMetaDataCache>;

public:
    static const int defaultCapacity = 2000;

    virtual ~KyMetaDataCache();

    KyMetaData metaData(const QFileInfo &file);
    // Reads from the bytes when the file is not cached yet.
    KyMetaData metaData(const QFileInfo &file, const QByteArray &bytes);
    bool contains(const QFileInfo &file) const;
    void invalidate(const QFileInfo &file);
    void clear();

    int capacity() const;
    // At least one; a smaller capacity drops the oldest entries at once.
    void setCapacity(int capacity);
    int count() const;

protected:
    KyMetaDataCache();

    // Marks the entry as the most recently used one.
    bool retrieve(const QString &key, KyMetaData *value);
    // Replaces an existing entry of the key, unless an invalidation or a
    // clearing happened since generation was taken.
    void insert(const QString &key, const KyMetaData &value, quint64 generation);
    quint64 generation() const;
    static QString key(const QFileInfo &file);

private:
    template <class Read>
    KyMetaData lookUpOrRead(const QFileInfo &file, Read read);
    // Called with the lock held; returns the values dropped, which the
    // caller destroys after unlocking.
    std::list<KyMetaData> evictOverCapacity();

    struct Entry
    {
        KyMetaData value;
        std::list<QString>::iterator recency;
    };

    mutable QMutex m_lock;
    QHash<QString, Entry> m_entries;
    // Most recently used first.
    std::list<QString> m_recency;
    int m_capacity = defaultCapacity;
    quint64 m_generation = 0;
};
