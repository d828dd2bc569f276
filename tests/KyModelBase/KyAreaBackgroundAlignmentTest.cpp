#include "KyAreaBackgroundAlignment.h"

#include "KyPageContext.h"
#include "KyTestSupport.h"

#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class KyAreaBackgroundAlignmentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QFile file(KyTest::dataFile(QStringLiteral("modelbase/areavalues/background-alignment.xml")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(m_document.setContent(&file));
    }

    QDomElement background(const QString &name) const
    {
        for (QDomElement e = m_document.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement()) {
            if (e.attribute(QStringLiteral("name")) == name)
                return e;
        }
        ADD_FAILURE() << "no fixture " << name.toStdString();
        return {};
    }

    QDomDocument m_document;
};

const KyPageContext kLeftPage{KyPageType(KyPageTypeNormalPage), KyPageAlignment(KyPageAlignmentLeft)};
const KyPageContext kRightPage{KyPageType(KyPageTypeNormalPage), KyPageAlignment(KyPageAlignmentRight)};
const KyPageContext kMiddlePage{KyPageType(KyPageTypeNormalPage), KyPageAlignment(KyPageAlignmentMiddle)};

TEST_F(KyAreaBackgroundAlignmentTest, ReadsTheStoredValueAndTheDefaultForAnythingElse)
{
    struct Case
    {
        const char *fixture;
        int expected;
    };
    const Case cases[] = {
        {"left", 1}, {"right", 3}, {"full", 4}, {"padded", 3},
        // Absent, empty or unknown text is the centre, whatever the page says.
        {"absent", 2}, {"empty", 2}, {"word", 2}, {"outOfRange", 2}, {"negative", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        const QDomElement element = background(QString::fromLatin1(c.fixture));
        EXPECT_EQ(int(KyAreaBackgroundAlignment::fromPbd(element, kLeftPage, false).value()), c.expected);
    }
}

TEST_F(KyAreaBackgroundAlignmentTest, StoredZeroIsTakenFromThePage)
{
    const QDomElement zero = background(QStringLiteral("zero"));
    struct Case
    {
        const char *page;
        KyPageContext context;
        int expected;
    };
    const Case cases[] = {
        {"left", kLeftPage, 1},
        {"right", kRightPage, 3},
        {"middle", kMiddlePage, 2},
        {"fullCover", KyPageContext(KyPageType(KyPageTypeFullCover), KyPageAlignment(KyPageAlignmentLeft)), 4},
        {"calendarCover",
         KyPageContext(KyPageType(KyPageTypeCalendarCoverBack), KyPageAlignment(KyPageAlignmentRight)), 4},
        {"spine", KyPageContext(KyPageType(KyPageTypeSpine), KyPageAlignment(KyPageAlignmentMiddle)), 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(int(KyAreaBackgroundAlignment::fromPbd(zero, c.context, false).value()), c.expected);
    }
}

TEST_F(KyAreaBackgroundAlignmentTest, FullBackgroundArticlesAlwaysGiveFull)
{
    for (const char *fixture : {"left", "zero", "absent"}) {
        SCOPED_TRACE(fixture);
        EXPECT_EQ(KyAreaBackgroundAlignment::fromPbd(background(QString::fromLatin1(fixture)), kRightPage, true)
                      .value(),
                  KyAreaBackgroundAlignmentFull);
    }
}

TEST_F(KyAreaBackgroundAlignmentTest, RoundTripsThroughTheAttribute)
{
    for (int value = 1; value <= 4; ++value) {
        SCOPED_TRACE(value);
        QDomElement element = m_document.createElement(QStringLiteral("background"));
        KyAreaBackgroundAlignment(KyAreaBackgroundAlignmentEnum(value)).toPbd(element);
        EXPECT_EQ(element.attribute(QStringLiteral("alignment")), QString::number(value));
        EXPECT_EQ(int(KyAreaBackgroundAlignment::fromPbd(element, kMiddlePage, false).value()), value);
    }
    QDomElement element = m_document.createElement(QStringLiteral("background"));
    KyAreaBackgroundAlignment(KyAreaBackgroundAlignmentEnum(9)).toPbd(element);
    EXPECT_EQ(element.attribute(QStringLiteral("alignment")), QStringLiteral("2"));
}

TEST(KyAreaBackgroundAlignmentOrderTextTest, GivesTheLetterOfThePlacement)
{
    const std::pair<int, char> cases[] = {{0, 'C'}, {1, 'L'}, {2, 'C'}, {3, 'R'}, {4, 'F'}, {5, 'C'}, {-1, 'C'}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(KyAreaBackgroundAlignment(KyAreaBackgroundAlignmentEnum(c.first)).toOrderTxtChar(),
                  QLatin1Char(c.second));
    }
}

} // namespace
