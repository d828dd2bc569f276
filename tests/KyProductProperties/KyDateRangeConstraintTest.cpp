#include "KyDateRangeConstraint.h"

#include "KyElementFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(KyDateRangeConstraintTest, ReadsTheConstraint)
{
    const int year = QDate::currentDate().year();
    struct Case {
        const char *xml;
        bool enforce;
        QDate minimum;
        QDate maximum;
    };
    const Case cases[] = {
        {R"(<dateRangeConstraint isEnforced="true" minimumFromCurrentYear="0" maximumFromCurrentYear="2"/>)", true,
         QDate(year, 1, 1), QDate(year + 2, 1, 1)},
        {R"(<dateRangeConstraint isEnforced="yes" minimumFromCurrentYear="-1" maximumFromCurrentYear="1"/>)", true,
         QDate(year - 1, 1, 1), QDate(year + 1, 1, 1)},
        {R"(<dateRangeConstraint minimumFromCurrentYear="1" maximumFromCurrentYear="3"/>)", false, QDate(year + 1, 1, 1),
         QDate(year + 3, 1, 1)},
        {R"(<dateRangeConstraint isEnforced="maybe" minimumFromCurrentYear="soon" maximumFromCurrentYear=""/>)", false,
         QDate(year, 1, 1), QDate(year, 1, 1)},
        // An offset too large for an int falls back to 0; one at the edge of
        // the int range gives no date rather than an overflow.
        {R"(<dateRangeConstraint isEnforced="true" maximumFromCurrentYear="99999999999"/>)", true, QDate(year, 1, 1),
         QDate(year, 1, 1)},
        {R"(<dateRangeConstraint isEnforced="true" maximumFromCurrentYear="2147483647"/>)", true, QDate(year, 1, 1),
         QDate()},
    };
    const QDate chosen(2031, 5, 17);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        const KyDateRangeConstraint constraint(parseElement(QString::fromLatin1(c.xml)));
        EXPECT_EQ(constraint.enforce(), c.enforce);
        EXPECT_EQ(constraint.allowedDateRange().minimum(), c.minimum);
        EXPECT_EQ(constraint.allowedDateRange().maximum(), c.maximum);
        EXPECT_EQ(constraint.minimumAllowedDateSince(chosen), c.enforce ? c.minimum : chosen);
        EXPECT_EQ(constraint.maximumAllowedDate(chosen), c.enforce ? c.maximum : chosen);
    }
}

TEST(KyDateRangeConstraintTest, DefaultIsNotEnforced)
{
    const int year = QDate::currentDate().year();
    for (const KyDateRangeConstraint &constraint : {KyDateRangeConstraint(), KyDateRangeConstraint(QDomElement())}) {
        EXPECT_FALSE(constraint.enforce());
        EXPECT_EQ(constraint.allowedDateRange(), KyDateRange(QDate(year, 1, 1), QDate(year, 1, 1)));
        EXPECT_EQ(constraint.maximumAllowedDate(QDate(2000, 2, 29)), QDate(2000, 2, 29));
        EXPECT_EQ(constraint.minimumAllowedDateSince(QDate()), QDate());
    }
}

} // namespace
