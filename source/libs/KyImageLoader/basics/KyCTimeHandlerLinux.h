#pragma once

#include "KyCTimeHandler.h"
#include "kyimageloader_export.h"

#include <QByteArray>

// Linux file systems keep a birth time but offer no call to set it. A
// creation time that is carried over is therefore kept beside the file, in
// the extended attribute "user.ky.creationtime" (ISO 8601 UTC with
// milliseconds), and reading prefers it to the birth time. The file's
// contents and its last-modification time are left alone. Where the file
// system takes no user attributes, writing does nothing and reading falls
// back to the birth time.
class KYIMAGELOADER_EXPORT KyCTimeHandlerLinux : public KyCTimeHandler
{
public:
    static const char *const attributeName;

    QDateTime readCTime(const QString &path) const override;
    void writeCTime(const QString &path, const QDateTime &time) const override;

    // Only what this handler wrote: invalid when the attribute is missing
    // or holds no time.
    static QDateTime readCarriedTime(const QString &path);
};
