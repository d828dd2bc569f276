#include "KyArticleTestCatalogue.h"
#include "KyArticleVariationComboBox.h"
#include "KyArticleVariationListModel.h"
#include "KyTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

constexpr KyProductComparationCriterionEnum kComboSizeCriterion =
    KyProductComparationCriterionEnum(COMPARE_COVER_TYPE | COMPARE_PAPER_TYPE | COMPARE_PAGE_COUNT);

KyArticle comboArticle(int id)
{
    return KyArticle::createFromArticleId(KyArticleId(id));
}

class KyArticleVariationComboBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue());
        QObject::connect(&m_box, &KyArticleVariationComboBox::articleChanged,
                         [this](const KyArticle &chosen) { m_reported << chosen; });
    }

    KyArticleVariationComboBox m_box{KyProductComparationCriterion(kComboSizeCriterion)};
    QList<KyArticle> m_reported;
};

TEST_F(KyArticleVariationComboBoxTest, ShowsTheVariationsAndSelectsTheArticle)
{
    EXPECT_EQ(m_box.count(), 0);

    m_box.setArticle(comboArticle(5003));
    ASSERT_EQ(m_box.count(), 3);
    EXPECT_EQ(m_box.currentText(), QStringLiteral("A5"));
    EXPECT_EQ(m_box.itemText(1), QStringLiteral("A4"));
    EXPECT_TRUE(m_box.isEnabled());

    m_box.setArticle(comboArticle(5001));
    EXPECT_EQ(m_box.currentText(), QStringLiteral("A4"));
    // Rows the box selects itself are no choice of the user's.
    EXPECT_TRUE(m_reported.isEmpty());
}

TEST_F(KyArticleVariationComboBoxTest, ReportsTheArticleTheUserChooses)
{
    m_box.setArticle(comboArticle(5001));
    emit m_box.activated(2);
    ASSERT_EQ(m_reported.size(), 1);
    EXPECT_EQ(m_reported.first(), comboArticle(5003));
}

TEST_F(KyArticleVariationComboBoxTest, EnabledOnlyWithAChoiceAndNotDisabledByHand)
{
    struct Step
    {
        const char *name;
        bool manuallyDisabled;
        int articleId;
        int expectedCount;
        bool expectedEnabled;
    };
    const Step steps[] = {
        {"several sizes", false, 5001, 3, true},
        {"nothing else compatible", false, 5007, 1, false},
        {"disabled by hand", true, 5002, 3, false},
        {"enabled by hand again", false, 5003, 3, true},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        m_box.setManualyDisabled(step.manuallyDisabled);
        m_box.setArticle(comboArticle(step.articleId));
        EXPECT_EQ(m_box.count(), step.expectedCount);
        EXPECT_EQ(m_box.isEnabled(), step.expectedEnabled);
    }
}

TEST_F(KyArticleVariationComboBoxTest, ConstraintReachesTheModel)
{
    m_box.setArticle(comboArticle(5001));
    m_box.addConstraint(KyEmptyMeansAllSet<KyArticle>{comboArticle(5002), comboArticle(5004)});
    EXPECT_EQ(m_box.count(), 3);
    EXPECT_EQ(m_box.findText(QStringLiteral("A5")), -1);
    EXPECT_NE(m_box.findText(QStringLiteral("A3 (Quadratbuch A3 Extra)")), -1);
}

TEST(KyArticleVariationComboBoxOwnershipTest, TheModelGoesWithTheBox)
{
    auto box = std::make_unique<KyArticleVariationComboBox>(KyProductComparationCriterion(COMPARE_PIECE_COUNT));
    const QPointer<QAbstractItemModel> model = box->model();
    ASSERT_TRUE(qobject_cast<KyArticleVariationListModel *>(model.data()));
    box.reset();
    EXPECT_TRUE(model.isNull());
}

TEST(KyArticleVariationComboBoxOwnershipTest, ACriterionWithoutModelFailsClearly)
{
    ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue());
    KyTest::MessageCapture messages;
    KyArticleVariationComboBox box{KyProductComparationCriterion(COMPARE_SIZE)};
    const QStringList warnings = messages.warnings();
    EXPECT_TRUE(std::any_of(warnings.cbegin(), warnings.cend(),
                            [](const QString &warning) { return warning.contains(QStringLiteral("criterion 4")); }))
        << warnings.join(QLatin1Char('\n')).toStdString();

    int reported = 0;
    QObject::connect(&box, &KyArticleVariationComboBox::articleChanged, [&reported] { ++reported; });
    box.setArticle(comboArticle(5001));
    box.addConstraint(KyEmptyMeansAllSet<KyArticle>{comboArticle(5002)});
    emit box.activated(0);
    EXPECT_EQ(box.count(), 0);
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(reported, 0);
}

} // namespace
