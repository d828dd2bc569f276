#pragma once

#include "KyImageId.h"
#include "kyimageloader_export.h"

#include <QList>
#include <QStringList>

extern template class KYIMAGELOADER_EXPORT QList<KyImageId>;

// An ordered list of image ids; duplicates allowed.
class KYIMAGELOADER_EXPORT KyImageIds : public QList<KyImageId>
{
public:
    KyImageIds() = default;
    KyImageIds(const KyImageId &id) { append(id); }
    KyImageIds(const KyImageIds &) = default;
    KyImageIds(KyImageIds &&) noexcept = default;
    KyImageIds &operator=(const KyImageIds &) = default;
    KyImageIds &operator=(KyImageIds &&) noexcept = default;

    // "3,17,42": the face database puts it between the parentheses of SQL
    // "in" conditions, so no blanks and nothing but decimal integers.
    QString toSqlIdList() const;
    QStringList toStringList() const;
};
