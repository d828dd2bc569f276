#pragma once

#include "KyExternalDatabase.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

// The cameras and phones attached to the machine. Windows reaches them
// through its portable-device interface, which this platform lacks: here
// the store accepts the URLs of its scheme "wpd" and has no device attached,
// so it lists nothing and reports its photos as gone.
class KYFOTO_EXPORT KyWindowsPortableDeviceDatabase : public KyExternalDatabase,
                                                      public KySingleton<KyWindowsPortableDeviceDatabase>
{
    friend class KySingleton<KyWindowsPortableDeviceDatabase>;

public:
    ~KyWindowsPortableDeviceDatabase() override;

    KyExternalFoto findExternalFoto(const KyExternalId &id) const override;
    QString filenameHint(const KyExternalId &id, const QSize &size) const override;
    KyMediaFormatList convertableFileFormats(const KyExternalId &id) const override;
    KyMediaFormat mediaFormat(const KyExternalId &id) const override;
    KyFotoRetrieverInterface *createRetrieverInterface(const KyExternalId &id) const override;
    bool canHandle(const QUrl &url) const override;
    KyExternalService service() const override;

protected:
    KyWindowsPortableDeviceDatabase() = default;
};
