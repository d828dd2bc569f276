#pragma once

#include "KyFaceId.h"
#include "kyimageloader_export.h"

#include <QSet>
#include <QString>

extern template class KYIMAGELOADER_EXPORT QSet<KyFaceId>;

// A set of face ids.
class KYIMAGELOADER_EXPORT KyFaceIds : public QSet<KyFaceId>
{
public:
    KyFaceIds() = default;
    KyFaceIds(const QSet<KyFaceId> &ids);
    KyFaceIds(const KyFaceIds &) = default;
    KyFaceIds(KyFaceIds &&) noexcept = default;
    KyFaceIds &operator=(const KyFaceIds &) = default;
    KyFaceIds &operator=(KyFaceIds &&) noexcept = default;

    // "4, 9, 12": sorted, so that the text does not depend on hash order.
    QString toString() const;
};
