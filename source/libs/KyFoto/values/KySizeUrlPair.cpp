#include "KySizeUrlPair.h"

#include <tuple>

KySizeUrlPair::KySizeUrlPair() = default;

KySizeUrlPair::KySizeUrlPair(const QSize &size, const QUrl &url, const KyMediaFormat &format)
    : m_size(size)
    , m_url(url)
    , m_format(format)
{
}

KySizeUrlPair::~KySizeUrlPair() = default;

bool KySizeUrlPair::isValid() const
{
    return m_size.isValid() && m_url.isValid();
}

bool KySizeUrlPair::operator==(const KySizeUrlPair &other) const
{
    return width() == other.width() && height() == other.height() && m_url == other.m_url
           && m_format == other.m_format;
}

bool KySizeUrlPair::operator<(const KySizeUrlPair &other) const
{
    return std::make_tuple(width(), height()) < std::make_tuple(other.width(), other.height());
}

bool KySizeUrlPair::isLessThan(const KySizeUrlPair &a, const KySizeUrlPair &b)
{
    if (a.width() != b.width())
        return a.width() < b.width();
    if (a.height() != b.height())
        return a.height() < b.height();
    return a.urlToString() < b.urlToString();
}

bool KySizeUrlPair::isMoreThan(const KySizeUrlPair &a, const KySizeUrlPair &b)
{
    return isLessThan(b, a);
}
