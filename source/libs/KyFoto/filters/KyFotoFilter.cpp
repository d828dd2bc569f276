#include "KyFotoFilter.h"

#include "KyFoto.h"
#include "KyFotoFilterAbstract.h"
#include "KyFotoFilterImpl.h"
#include "KyFotoFilterNone.h"

namespace {

const std::shared_ptr<const KyFotoFilterImpl> &kyFotoFilterNoneRecord()
{
    static const std::shared_ptr<const KyFotoFilterImpl> record =
        std::make_shared<const KyFotoFilterImpl>(KyFotoFilterNone());
    return record;
}

} // namespace

KyFotoFilter::KyFotoFilter()
    : d(std::make_shared<const KyFotoFilterImpl>(KyFotoFilterNone()))
{
}

KyFotoFilter::KyFotoFilter(const KyFotoFilterAbstract &filter)
    : d(std::make_shared<const KyFotoFilterImpl>(filter))
{
}

KyFotoFilter::KyFotoFilter(const KyFotoFilter &other) = default;

KyFotoFilter::KyFotoFilter(KyFotoFilter &&other) noexcept
    : d(kyFotoFilterNoneRecord())
{
    d.swap(other.d);
}

KyFotoFilter &KyFotoFilter::operator=(const KyFotoFilter &other) = default;

KyFotoFilter &KyFotoFilter::operator=(KyFotoFilter &&other) noexcept
{
    if (this != &other) {
        d = std::move(other.d);
        other.d = kyFotoFilterNoneRecord();
    }
    return *this;
}

KyFotoFilter::~KyFotoFilter() = default;

bool KyFotoFilter::isFotoValid(const KyFoto &foto) const
{
    return d->isFotoValid(foto);
}

QList<KyFoto> KyFotoFilter::apply(const QList<KyFoto> &fotos) const
{
    return d->apply(fotos);
}

int KyFotoFilter::countValidFotos(const QList<KyFoto> &fotos) const
{
    return d->countValidFotos(fotos);
}

int KyFotoFilter::countInvalidFotos(const QList<KyFoto> &fotos) const
{
    return d->countInvalidFotos(fotos);
}

KyFotoFilterType KyFotoFilter::type() const
{
    return d->type();
}

int KyFotoFilter::minRating() const
{
    return d->minRating();
}

bool KyFotoFilter::usedFotos() const
{
    return d->usedFotos();
}

QString KyFotoFilter::fileNamePattern() const
{
    return d->fileNamePattern();
}

QString KyFotoFilter::cameraPattern() const
{
    return d->cameraPattern();
}

bool KyFotoFilter::operator==(const KyFotoFilter &other) const
{
    return d == other.d || d->filter() == other.d->filter();
}
