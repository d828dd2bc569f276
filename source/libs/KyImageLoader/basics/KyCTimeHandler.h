#pragma once

#include "kyimageloader_export.h"

#include <QDateTime>
#include <QString>

// Reads and writes creation times on one platform. The base knows no
// platform: it reads an invalid time and writes nothing, which every caller
// tolerates. Handlers have no state and may run in parallel.
class KYIMAGELOADER_EXPORT KyCTimeHandler
{
public:
    KyCTimeHandler() = default;
    virtual ~KyCTimeHandler();

    // The handler of this platform, made on first use and kept until exit.
    static KyCTimeHandler *instance();

    virtual QDateTime readCTime(const QString &path) const;
    virtual void writeCTime(const QString &path, const QDateTime &time) const;
};
