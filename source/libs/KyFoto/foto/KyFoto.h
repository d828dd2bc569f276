#pragma once

#include "KyBackgroundJob.h"
#include "KySharedRecord.h"
#include "kyfoto_export.h"

#include <QFileInfo>
#include <QMetaType>
#include <QString>
#include <QUrl>

class KyExternalId;
class KyFotoImpl;
class KyFotoKey;
class KyFotoKit;
class KyFotoRetriever;
class KyFotoSourceAbilities;
class KyMediaDescriptor;
class KyMediaFormat;
class KyMediaFormatList;
class KyVideoFrameIndex;
class QDebug;
class QMimeData;

// The value that names one photo everywhere in the suite. It knows only the
// photo's identity, held by its key; the content comes from KyFotoAccess.
// Copies share one record that is never changed, so two handles sharing a
// record stay equal, and copying costs one atomic count.
class KYFOTO_EXPORT KyFoto
{
public:
    // The null photo.
    KyFoto() noexcept;
    explicit KyFoto(const KyFotoKey &key);
    explicit KyFoto(const KyMediaDescriptor &medium);
    // A still image, not a video frame.
    explicit KyFoto(const QFileInfo &file);
    KyFoto(const KyFoto &other) noexcept;
    // The moved-from handle is the null photo.
    KyFoto(KyFoto &&other) noexcept;
    KyFoto &operator=(const KyFoto &other) noexcept;
    KyFoto &operator=(KyFoto &&other) noexcept;
    ~KyFoto();

    // One process-wide handle that every default-constructed photo shares.
    static const KyFoto &null();

    bool operator==(const KyFoto &other) const;
    bool operator!=(const KyFoto &other) const { return !operator==(other); }
    // By the URLs' string forms only: photos whose URLs read alike are
    // equivalent for sorting even when they are not equal.
    bool operator<(const KyFoto &other) const;
    // Taken from the key once, when the record was built.
    unsigned int hash() const;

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

    // Empty when the URL is no local-file URL.
    QString localFilePath() const;
    QFileInfo localFileInfo() const;
    // Natural-sort form of the photo's name, made on the first request.
    QString sortString() const;
    // The caller owns the result; its URL list holds the photo's URL.
    QMimeData *createMimeData() const;

    // Whether both handles share one record.
    bool isSharedWith(const KyFoto &other) const { return d.constData() == other.d.constData(); }

private:
    KyExplicitlySharedRecord<KyFotoImpl> d;
};

KYFOTO_EXPORT uint qHash(const KyFoto &foto, uint seed = 0) noexcept;
KYFOTO_EXPORT QDebug operator<<(QDebug stream, const KyFoto &foto);

Q_DECLARE_METATYPE(KyFoto)
