#pragma once

#include "KyFotoFilterType.h"
#include "kyfoto_export.h"

#include <QList>
#include <QString>

#include <memory>

class KyFoto;
class KyFotoFilterAbstract;
class KyFotoFilterImpl;

// A photo filter as a value: copies share one record that is never changed
// after construction, so a copy costs one reference count.
class KYFOTO_EXPORT KyFotoFilter
{
public:
    // Lets every photo through.
    KyFotoFilter();
    // Keeps a clone; the caller's filter object is never kept.
    explicit KyFotoFilter(const KyFotoFilterAbstract &filter);
    KyFotoFilter(const KyFotoFilter &other);
    KyFotoFilter(KyFotoFilter &&other) noexcept;
    KyFotoFilter &operator=(const KyFotoFilter &other);
    KyFotoFilter &operator=(KyFotoFilter &&other) noexcept;
    virtual ~KyFotoFilter();

    bool isFotoValid(const KyFoto &foto) const;
    // The photos that pass, in their order.
    QList<KyFoto> apply(const QList<KyFoto> &fotos) const;
    int countValidFotos(const QList<KyFoto> &fotos) const;
    int countInvalidFotos(const QList<KyFoto> &fotos) const;

    KyFotoFilterType type() const;
    int minRating() const;
    bool usedFotos() const;
    QString fileNamePattern() const;
    QString cameraPattern() const;

    // Equal when sharing a record, or else when the filter objects are equal.
    bool operator==(const KyFotoFilter &other) const;
    bool operator!=(const KyFotoFilter &other) const { return !operator==(other); }

private:
    // Never null, a moved-from handle included.
    std::shared_ptr<const KyFotoFilterImpl> d;
};
