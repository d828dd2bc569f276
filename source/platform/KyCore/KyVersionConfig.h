#pragma once

#include "kycore_export.h"
#include "KySingleton.h"

#include <QString>

// The version texts the program reports about itself, in files it writes
// and to servers.
class KYCORE_EXPORT KyVersionConfig : public KySingleton<KyVersionConfig>
{
    friend class KySingleton<KyVersionConfig>;

public:
    // The host program's version (QCoreApplication::applicationVersion),
    // "0.0.0" when it set none.
    QString versionString() const;
    // The version followed by the platform it was built for, so that a
    // document or a server log tells which build wrote it.
    QString extendedClientVersion() const;

protected:
    KyVersionConfig();
};
