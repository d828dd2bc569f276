#include "KyFotoFilterAbstract.h"

KyFotoFilterAbstract::KyFotoFilterAbstract(KyFotoFilterType type)
    : m_type(type)
{
}

KyFotoFilterAbstract::~KyFotoFilterAbstract() = default;

int KyFotoFilterAbstract::minRating() const
{
    return 0;
}

bool KyFotoFilterAbstract::usedFotos() const
{
    return false;
}

QString KyFotoFilterAbstract::fileNamePattern() const
{
    return QString();
}

QString KyFotoFilterAbstract::cameraPattern() const
{
    return QString();
}

bool KyFotoFilterAbstract::operator==(const KyFotoFilterAbstract &other) const
{
    return m_type == other.m_type && minRating() == other.minRating() && usedFotos() == other.usedFotos()
        && fileNamePattern() == other.fileNamePattern() && cameraPattern() == other.cameraPattern();
}
