#include "KyModelTestDocument.h"

#include "KyMoveSinglePageDialog.h"
#include "KyScene.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

using namespace KyModelFixtures;

namespace {

class KyMoveSinglePageDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(useTestCatalogue());
        ASSERT_NO_FATAL_FAILURE(build(true));
    }

    // 24 inner pages. The cover joins the first spread as its left page, so
    // that the inner pages pair as 2-3, 4-5, ... and 24 stands alone; without
    // it they pair as 1-2, ..., 23-24.
    void build(bool withCover)
    {
        m_dialog.reset();
        m_model.reset(newModel(BookArticle));
        KyPageList pages;
        if (withCover)
            pages += newPages(m_model.get(), KyPageTypeFullCover, 1);
        pages += newPages(m_model.get(), KyPageTypeNormalPage, 24);
        m_model->appendPages(pages);
        ASSERT_EQ(m_model->countNormalPages(), 24u);
    }

    void TearDown() override
    {
        m_dialog.reset();
        m_model.reset();
    }

    // The spread whose left page carries the number, or whose right page
    // does when left is false.
    KyScene *sceneWith(int number, bool left) const
    {
        for (KyScene *scene : m_model->allScenes()) {
            KyPage *page = left ? scene->leftPage() : scene->rightPage();
            if (page && page->userVisiblePageNumber() == number)
                return scene;
        }
        return nullptr;
    }

    void open(KyScene *scene)
    {
        m_dialog = std::make_unique<KyMoveSinglePageDialog>(nullptr, scene);
        const QList<QSpinBox *> boxes = m_dialog->findChildren<QSpinBox *>(QStringLiteral("pageChoice"));
        ASSERT_EQ(boxes.size(), 2);
        m_from = boxes.at(0);
        m_to = boxes.at(1);
        m_ok = m_dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
        ASSERT_NE(m_ok, nullptr);
    }

    std::unique_ptr<TestModel> m_model;
    std::unique_ptr<KyMoveSinglePageDialog> m_dialog;
    QSpinBox *m_from = nullptr;
    QSpinBox *m_to = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace

TEST_F(KyMoveSinglePageDialogTest, OffersTheSpreadsPagesAndAcceptsOnlyTwoDifferentPages)
{
    KyScene *scene = sceneWith(4, true);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->rightPage()->userVisiblePageNumber(), 5);
    ASSERT_NO_FATAL_FAILURE(open(scene));

    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Einzelseite verschieben"));
    EXPECT_EQ(m_dialog->objectName(), QStringLiteral("MoveSinglePageDialog"));
    EXPECT_TRUE(m_dialog->isModal());
    EXPECT_FALSE(m_dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QStringList labels;
    for (QLabel *label : m_dialog->findChildren<QLabel *>())
        labels << label->text();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Bewege"), QStringLiteral("nach")}));
    EXPECT_EQ(m_from->prefix(), QStringLiteral("Seite "));
    EXPECT_EQ(m_from->minimum(), 1);
    EXPECT_EQ(m_to->maximum(), 24);

    EXPECT_EQ(m_from->value(), 4);
    EXPECT_EQ(m_to->value(), 5);
    EXPECT_TRUE(m_ok->isEnabled());
    EXPECT_EQ(m_dialog->sourcePage(), scene->leftPage());
    EXPECT_EQ(m_dialog->targetPage(), scene->rightPage());

    m_to->setValue(4);
    EXPECT_FALSE(m_ok->isEnabled());
    EXPECT_FALSE(m_dialog->hasSomeSelection());

    m_to->setValue(17);
    EXPECT_TRUE(m_ok->isEnabled());
    KyPage *target = m_dialog->targetPage();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->isType(KyPageType(KyPageTypeNormalPage)));
    EXPECT_EQ(target->userVisiblePageNumber(), 17);

    // Moving the source onto the target again leaves nothing to move.
    m_from->setValue(17);
    EXPECT_FALSE(m_ok->isEnabled());
}

// Both boxes start on pages that exist and can be moved.
TEST_F(KyMoveSinglePageDialogTest, StartValuesStayInsideTheNormalPages)
{
    struct Row
    {
        const char *name;
        bool withCover;
        // The spread is found by the number of its right page.
        int rightNumber;
        int from;
        int to;
        bool acceptable;
    } rows[] = {
        // The last spread ends on page 24 of 24: the pages before it.
        {"lastSpread", false, 24, 22, 23, true},
        // The first normal page shares its spread with the cover.
        {"unnumberedLeftPage", true, 1, 1, 2, true},
        // A last spread of one page offers that page's predecessor twice:
        // the user has to pick a target first.
        {"singlePageLastSpread", true, 24, 23, 23, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(build(row.withCover));
        KyScene *scene = sceneWith(row.rightNumber, false);
        ASSERT_NE(scene, nullptr);
        ASSERT_NO_FATAL_FAILURE(open(scene));
        EXPECT_EQ(m_from->value(), row.from);
        EXPECT_EQ(m_to->value(), row.to);
        EXPECT_EQ(m_ok->isEnabled(), row.acceptable);
        ASSERT_NE(m_dialog->sourcePage(), nullptr);
        EXPECT_EQ(m_dialog->sourcePage()->userVisiblePageNumber(), row.from);
    }
}

TEST_F(KyMoveSinglePageDialogTest, WithoutANormalPageThereIsNothingToMove)
{
    // A document of covers only: the boxes still hold a valid number, but no
    // page answers to it.
    std::unique_ptr<TestModel> covers(newModel(BookArticle));
    covers->appendPages(newPages(covers.get(), KyPageTypeFullCover, 1));
    ASSERT_EQ(covers->countNormalPages(), 0u);
    ASSERT_NO_FATAL_FAILURE(open(covers->firstScene()));
    EXPECT_EQ(m_from->value(), 1);
    EXPECT_EQ(m_dialog->sourcePage(), nullptr);
    EXPECT_EQ(m_dialog->targetPage(), nullptr);
    EXPECT_FALSE(m_ok->isEnabled());
    m_dialog.reset();

    // No spread at all.
    ASSERT_NO_FATAL_FAILURE(open(nullptr));
    EXPECT_EQ(m_dialog->sourcePage(), nullptr);
    EXPECT_FALSE(m_ok->isEnabled());
}
