#include "KyDateRange.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace {

const QString startMember = QStringLiteral("startDate");
const QString endMember = QStringLiteral("endDate");

QString describeDay(const QDate &day, bool withYear)
{
    return day.toString(withYear ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd.MM."));
}

} // namespace

KyDateRange::KyDateRange(const QDate &minimum, const QDate &maximum)
    : KyRange<QDate>(minimum, maximum)
{
}

KyDateRange::KyDateRange(const KyRange<QDate> &range)
    : KyRange<QDate>(range.minimum(), range.maximum())
{
}

bool KyDateRange::isValid() const
{
    return m_minimum.isValid() && m_maximum.isValid() && m_minimum <= m_maximum;
}

bool KyDateRange::contains(const QDate &date) const
{
    return isValid() && date.isValid() && KyRange<QDate>::contains(date);
}

QDate KyDateRange::begin() const
{
    return m_minimum;
}

QDate KyDateRange::end() const
{
    return m_maximum.addDays(1);
}

void KyDateRange::toJson(QJsonObject &object) const
{
    if (m_minimum.isValid())
        object.insert(startMember, m_minimum.toString(Qt::ISODate));
    if (m_maximum.isValid())
        object.insert(endMember, m_maximum.toString(Qt::ISODate));
}

KyDateRange KyDateRange::fromJson(const QJsonObject &object)
{
    return KyDateRange(QDate::fromString(object.value(startMember).toString(), Qt::ISODate),
                       QDate::fromString(object.value(endMember).toString(), Qt::ISODate));
}

QString KyDateRange::dateDescription(const QDate &reference) const
{
    if (!isValid())
        return QString();
    if (m_minimum == m_maximum) {
        if (m_minimum == reference)
            return QCoreApplication::translate("KyDateRange", "Heute");
        if (m_minimum == reference.addDays(-1))
            return QCoreApplication::translate("KyDateRange", "Gestern");
    }
    const bool withYear = m_minimum.year() != reference.year() || m_maximum.year() != reference.year();
    if (m_minimum == m_maximum)
        return describeDay(m_minimum, withYear);
    return describeDay(m_minimum, withYear) + QStringLiteral(" - ") + describeDay(m_maximum, withYear);
}
