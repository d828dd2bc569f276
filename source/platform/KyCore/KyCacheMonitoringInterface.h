#pragma once

#include "kycore_export.h"

#include <QObject>

// What a cache monitor sees of a cache: its size and a way to empty it.
//
// Sizes are in whatever unit the cache counts its cost in (documents, bytes,
// pixels); only the ratio of current to maximum means the same everywhere.
class KYCORE_EXPORT KyCacheMonitoringInterface : public QObject
{
    Q_OBJECT

public:
    explicit KyCacheMonitoringInterface(QObject *parent = nullptr);
    ~KyCacheMonitoringInterface() override;

    virtual long maximumCacheSize() const = 0;
    virtual long currentCacheSize() const = 0;
    virtual bool isEmpty() const = 0;
    virtual void clearCache() = 0;
};
