#pragma once

#include "KyFotoFilterType.h"
#include "kyfoto_export.h"

#include <QList>
#include <QString>

#include <memory>

class KyFoto;
class KyFotoFilterAbstract;

// The record that the copies of one filter handle share. It owns its own
// clone of the filter object and never changes it, so copies can be read
// from any thread without locking.
class KYFOTO_EXPORT KyFotoFilterImpl
{
public:
    explicit KyFotoFilterImpl(const KyFotoFilterAbstract &filter);
    KyFotoFilterImpl(const KyFotoFilterImpl &) = delete;
    KyFotoFilterImpl &operator=(const KyFotoFilterImpl &) = delete;
    ~KyFotoFilterImpl();

    bool isFotoValid(const KyFoto &foto) const;
    QList<KyFoto> apply(const QList<KyFoto> &fotos) const;
    int countValidFotos(const QList<KyFoto> &fotos) const;
    int countInvalidFotos(const QList<KyFoto> &fotos) const;

    KyFotoFilterType type() const;
    int minRating() const;
    bool usedFotos() const;
    QString fileNamePattern() const;
    QString cameraPattern() const;

    const KyFotoFilterAbstract &filter() const { return *m_filter; }

private:
    std::unique_ptr<const KyFotoFilterAbstract> m_filter;
};
