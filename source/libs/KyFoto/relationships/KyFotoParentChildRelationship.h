#pragma once

#include "KyFoto.h"
#include "KyFotoRelationshipNature.h"
#include "KySharedRecord.h"
#include "kyfoto_export.h"

#include <QList>

class KyFotoParentChildRelationshipImpl;
class KyFotoSafeContainer;
class QDebug;

// One link from a photo to a photo made from it, within the safe container
// the child lives in (none for links that belong to no project). Implicitly
// shared; the frame numbers travel with the link but mean nothing to the
// photo model itself.
class KYFOTO_EXPORT KyFotoParentChildRelationship
{
public:
    KyFotoParentChildRelationship();
    KyFotoParentChildRelationship(const KyFoto &parent, const KyFoto &child, const KyFotoRelationshipNature &nature,
                                  const KyFotoSafeContainer *safeContainer);
    KyFotoParentChildRelationship(const KyFotoParentChildRelationship &other);
    KyFotoParentChildRelationship(KyFotoParentChildRelationship &&other) noexcept;
    KyFotoParentChildRelationship &operator=(const KyFotoParentChildRelationship &other);
    KyFotoParentChildRelationship &operator=(KyFotoParentChildRelationship &&other) noexcept;
    virtual ~KyFotoParentChildRelationship();

    KyFoto parent() const;
    KyFoto child() const;
    KyFotoRelationshipNature nature() const;
    // Exact equality, not a mask test.
    bool natureIs(const KyFotoRelationshipNature &nature) const;
    void setNature(const KyFotoRelationshipNature &nature);
    QList<qint32> frames() const;
    void setFrames(const QList<qint32> &frames);
    const KyFotoSafeContainer *safeContainer() const;

    // A known nature between two different valid photos.
    bool isValid() const;
    bool operator==(const KyFotoParentChildRelationship &other) const;
    bool operator!=(const KyFotoParentChildRelationship &other) const { return !operator==(other); }

private:
    KySharedRecord<KyFotoParentChildRelationshipImpl> d;
};

KYFOTO_EXPORT QDebug operator<<(QDebug stream, const KyFotoParentChildRelationship &relationship);
