#pragma once

#include <QHash>
#include <QSharedData>
#include <QString>

class KyNativeMetaData;

// The record that the copies of one metadata value share. It owns its
// native object; a copy of the record clones it, so two records never
// share one.
class KyFotoMetaDataImpl : public QSharedData
{
public:
    // A fresh in-memory native object.
    KyFotoMetaDataImpl();
    // Takes ownership; null gives a fresh in-memory object.
    explicit KyFotoMetaDataImpl(KyNativeMetaData *native);
    KyFotoMetaDataImpl(const KyFotoMetaDataImpl &other);
    KyFotoMetaDataImpl &operator=(const KyFotoMetaDataImpl &) = delete;
    virtual ~KyFotoMetaDataImpl();

    virtual QHash<QString, QString> rawMetaData() const;

    KyNativeMetaData &native() { return *m_native; }
    const KyNativeMetaData &native() const { return *m_native; }

private:
    KyNativeMetaData *m_native;
};
