#pragma once

#include "KyBackgroundJob.h"
#include "kyfoto_export.h"

#include <QString>
#include <QUrl>

class KyExternalId;
class KyFotoKit;
class KyFotoRetriever;
class KyFotoRetrieverInterface;
class KyFotoSourceAbilities;
class KyMediaFormat;
class KyMediaFormatList;
class KyVideoFrameIndex;

// The identity of one photo. A KyFoto owns one clone of its key and forwards
// identity, addressing, naming hints and capabilities to it. Keys are values:
// they never change after construction, so any thread may read them.
class KYFOTO_EXPORT KyFotoKey
{
public:
    KyFotoKey() = default;
    KyFotoKey(const KyFotoKey &) = default;
    KyFotoKey &operator=(const KyFotoKey &) = default;
    virtual ~KyFotoKey();

    // The URL's display string for local files and "photokit" URLs, else the
    // description.
    virtual QString sortString() const;
    virtual KyFotoSourceAbilities abilities() const;
    virtual QUrl url() const = 0;
    virtual QString description() const = 0;
    virtual QString descriptionFast() const;
    virtual KyResourceIDSet resources() const = 0;
    virtual QString filenameHint() const = 0;
    virtual QString fileExtensionHint() const;
    virtual KyMediaFormatList convertableFileFormats() const = 0;
    virtual KyMediaFormat mediaFormat() const = 0;
    virtual bool isLocalFile() const = 0;
    virtual KyVideoFrameIndex frameIndex() const;
    // The caller owns the result.
    virtual KyFotoKey *clone() const = 0;
    // By frame index, then by the resource sets in their sorted order.
    virtual bool operator<(const KyFotoKey &other) const;
    // Equal hashes, URLs, frame indexes and resource sets, tested in this
    // order so that most unequal keys part at the hash.
    virtual bool operator==(const KyFotoKey &other) const;
    virtual bool operator!=(const KyFotoKey &other) const;
    virtual unsigned int hash() const = 0;
    virtual bool isValid() const;
    virtual KyExternalId externalId() const;
    virtual KyFotoKit createKit() const;

    KyFotoRetriever createRetriever() const;

    // Any consistent total order serves: the sorted members compared in turn.
    static bool resourcesLess(const KyResourceIDSet &left, const KyResourceIDSet &right);

protected:
    // The caller owns the result.
    virtual KyFotoRetrieverInterface *createRetrieverInterface() const = 0;
};
