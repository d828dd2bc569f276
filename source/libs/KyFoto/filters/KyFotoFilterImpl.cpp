#include "KyFotoFilterImpl.h"

#include "KyFoto.h"
#include "KyFotoFilterAbstract.h"

KyFotoFilterImpl::KyFotoFilterImpl(const KyFotoFilterAbstract &filter)
    : m_filter(filter.clone())
{
}

KyFotoFilterImpl::~KyFotoFilterImpl() = default;

bool KyFotoFilterImpl::isFotoValid(const KyFoto &foto) const
{
    return m_filter->isFotoValid(foto);
}

QList<KyFoto> KyFotoFilterImpl::apply(const QList<KyFoto> &fotos) const
{
    QList<KyFoto> passed;
    passed.reserve(fotos.size());
    for (const KyFoto &foto : fotos) {
        if (m_filter->isFotoValid(foto))
            passed.append(foto);
    }
    return passed;
}

int KyFotoFilterImpl::countValidFotos(const QList<KyFoto> &fotos) const
{
    int count = 0;
    for (const KyFoto &foto : fotos) {
        if (m_filter->isFotoValid(foto))
            ++count;
    }
    return count;
}

int KyFotoFilterImpl::countInvalidFotos(const QList<KyFoto> &fotos) const
{
    return fotos.size() - countValidFotos(fotos);
}

KyFotoFilterType KyFotoFilterImpl::type() const
{
    return m_filter->type();
}

int KyFotoFilterImpl::minRating() const
{
    return m_filter->minRating();
}

bool KyFotoFilterImpl::usedFotos() const
{
    return m_filter->usedFotos();
}

QString KyFotoFilterImpl::fileNamePattern() const
{
    return m_filter->fileNamePattern();
}

QString KyFotoFilterImpl::cameraPattern() const
{
    return m_filter->cameraPattern();
}
