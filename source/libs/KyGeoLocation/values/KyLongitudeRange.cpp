#include "KyLongitudeRange.h"

#include <QDebug>
#include <QUrl>
#include <QUrlQuery>
#include <QVarLengthArray>

template class KyRange<KyLongitude>;

namespace {

using PlainRange = KyRange<KyLongitude>;

// A range across the date line as the two plain ranges it covers.
QVarLengthArray<PlainRange, 2> plainPieces(const PlainRange &range)
{
    QVarLengthArray<PlainRange, 2> pieces;
    if (range.minimum() > range.maximum()) {
        pieces.append(PlainRange(range.minimum(), KyLongitude::dateLine()));
        pieces.append(PlainRange(KyLongitude::inverseDateLine(), range.maximum()));
    } else {
        pieces.append(PlainRange(range.minimum(), range.maximum()));
    }
    return pieces;
}

} // namespace

KyLongitudeRange::KyLongitudeRange(const KyLongitude &west, const KyLongitude &east)
    : KyRange<KyLongitude>(west, east)
{
}

KyLongitudeRange::KyLongitudeRange(const KyRange<KyLongitude> &range)
    : KyRange<KyLongitude>(range.minimum(), range.maximum())
{
}

KyLongitudeRange::~KyLongitudeRange() = default;

bool KyLongitudeRange::isValid() const
{
    return m_minimum.isInValidRange() && m_maximum.isInValidRange();
}

bool KyLongitudeRange::coversNoMoreThanHalfOfTheEarth() const
{
    return m_maximum.isEastOf(m_minimum) || m_maximum == m_minimum;
}

bool KyLongitudeRange::contains(const KyLongitude &value) const
{
    if (!crossesDateLine())
        return m_minimum <= value && m_maximum >= value;
    // The gap between the ends does not cross; the ends themselves belong to
    // the range although the tolerant gap contains them as well.
    const PlainRange gap(m_maximum, m_minimum);
    if (!gap.PlainRange::contains(value))
        return true;
    return value == m_minimum || value == m_maximum;
}

KyLongitude KyLongitudeRange::center() const
{
    if (!(m_maximum < m_minimum))
        return (m_minimum + m_maximum) / 2.0;
    const KyLongitude centre = (m_minimum + (m_maximum + KyLongitude(360.0))) / 2.0;
    if (centre > KyLongitude::dateLine())
        return centre - KyLongitude(360.0);
    return centre;
}

void KyLongitudeRange::expandTo(const KyLongitude &value)
{
    if (!crossesDateLine()) {
        PlainRange::expandTo(value);
        return;
    }
    if (contains(value))
        return;
    if (value.isInEasternHemisphere())
        m_minimum = value;
    else
        m_maximum = value;
}

bool KyLongitudeRange::intersects(const KyRange<KyLongitude> &other) const
{
    // The template's rule holds for plain ranges only.
    for (const PlainRange &mine : plainPieces(*this)) {
        for (const PlainRange &theirs : plainPieces(other)) {
            if (mine.PlainRange::intersects(theirs))
                return true;
        }
    }
    return false;
}

void KyLongitudeRange::blowUp(const KyLongitude &amount)
{
    m_minimum = (m_minimum - amount).bounded();
    m_maximum = (m_maximum + amount).bounded();
}

KyLongitudeRange KyLongitudeRange::spawn(const KyLongitude &a, const KyLongitude &b)
{
    if (a.isWestOf(b))
        return KyLongitudeRange(a, b);
    return KyLongitudeRange(b, a);
}

KyLongitudeRange KyLongitudeRange::parse(const QString &west, const QString &east)
{
    return KyLongitudeRange(KyLongitude::parse(west), KyLongitude::parse(east));
}

KyLongitudeRange KyLongitudeRange::parse(const QUrlQuery &query)
{
    return parse(query.queryItemValue(QStringLiteral("longitude_min"), QUrl::FullyDecoded),
                 query.queryItemValue(QStringLiteral("longitude_max"), QUrl::FullyDecoded));
}

void KyLongitudeRange::writeTo(QUrlQuery &query) const
{
    m_maximum.writeTo(query, QStringLiteral("longitude_max"));
    m_minimum.writeTo(query, QStringLiteral("longitude_min"));
}

QString KyLongitudeRange::toString(bool nautical) const
{
    return m_minimum.toString(nautical) + QStringLiteral(" - ") + m_maximum.toString(nautical);
}

QDebug operator<<(QDebug debug, const KyLongitudeRange &range)
{
    debug << QStringLiteral("%1 - %2").arg(range.west().toString(false), range.east().toString(false));
    return debug;
}
