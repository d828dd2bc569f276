#include "KyDateRangeConstraint.h"

#include "KyXMLParser.h"

#include <limits>

namespace {

// Offsets come from product files; one that leaves the int range gives an
// invalid date instead of an overflow.
QDate firstOfJanuary(int year, int offset)
{
    const qint64 shifted = qint64(year) + offset;
    if (shifted < std::numeric_limits<int>::min() || shifted > std::numeric_limits<int>::max())
        return QDate();
    return QDate(int(shifted), 1, 1);
}

} // namespace

KyDateRangeConstraint::KyDateRangeConstraint(const QDomElement &constraintElement)
    : m_enforce(KyXMLParser::boolAttribute(constraintElement, QStringLiteral("isEnforced"), false))
    , m_minimumFromCurrentYear(KyXMLParser::intAttribute(constraintElement, QStringLiteral("minimumFromCurrentYear"), 0))
    , m_maximumFromCurrentYear(KyXMLParser::intAttribute(constraintElement, QStringLiteral("maximumFromCurrentYear"), 0))
{
}

KyDateRangeConstraint::~KyDateRangeConstraint() = default;

KyDateRange KyDateRangeConstraint::allowedDateRange() const
{
    const int year = QDate::currentDate().year();
    return KyDateRange(firstOfJanuary(year, m_minimumFromCurrentYear), firstOfJanuary(year, m_maximumFromCurrentYear));
}

QDate KyDateRangeConstraint::minimumAllowedDateSince(const QDate &date) const
{
    return m_enforce ? allowedDateRange().minimum() : date;
}

QDate KyDateRangeConstraint::maximumAllowedDate(const QDate &date) const
{
    return m_enforce ? allowedDateRange().maximum() : date;
}
