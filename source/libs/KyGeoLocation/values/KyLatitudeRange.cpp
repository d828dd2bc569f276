#include "KyLatitudeRange.h"

#include <QDebug>
#include <QUrl>
#include <QUrlQuery>

template class KyRange<KyLatitude>;

KyLatitudeRange::KyLatitudeRange(const KyLatitude &south, const KyLatitude &north)
    : KyRange<KyLatitude>(south, north)
{
}

KyLatitudeRange::KyLatitudeRange(const KyRange<KyLatitude> &range)
    : KyRange<KyLatitude>(range.minimum(), range.maximum())
{
}

KyLatitudeRange::~KyLatitudeRange() = default;

bool KyLatitudeRange::isValid() const
{
    return m_maximum >= m_minimum && m_minimum.isInValidRange() && m_maximum.isInValidRange();
}

void KyLatitudeRange::blowUp(const KyLatitude &amount)
{
    m_maximum = (m_maximum + amount).bounded();
    m_minimum = (m_minimum - amount).bounded();
}

KyLatitudeRange KyLatitudeRange::spawn(const KyLatitude &a, const KyLatitude &b)
{
    if (a > b)
        return KyLatitudeRange(b, a);
    return KyLatitudeRange(a, b);
}

KyLatitudeRange KyLatitudeRange::parse(const QString &south, const QString &north)
{
    return KyLatitudeRange(KyLatitude::parse(south), KyLatitude::parse(north));
}

KyLatitudeRange KyLatitudeRange::parse(const QUrlQuery &query)
{
    return parse(query.queryItemValue(QStringLiteral("latitude_min"), QUrl::FullyDecoded),
                 query.queryItemValue(QStringLiteral("latitude_max"), QUrl::FullyDecoded));
}

void KyLatitudeRange::writeTo(QUrlQuery &query) const
{
    m_maximum.writeTo(query, QStringLiteral("latitude_max"));
    m_minimum.writeTo(query, QStringLiteral("latitude_min"));
}

QString KyLatitudeRange::toString(bool nautical) const
{
    return m_minimum.toString(nautical) + QStringLiteral(" - ") + m_maximum.toString(nautical);
}

QDebug operator<<(QDebug debug, const KyLatitudeRange &range)
{
    debug << QStringLiteral("%1 - %2").arg(range.south().toString(false), range.north().toString(false));
    return debug;
}
