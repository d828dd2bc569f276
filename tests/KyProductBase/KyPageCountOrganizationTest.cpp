#include "KyPageCountOrganization.h"
#include "KyPageCountOrganizationListModel.h"
#include "KyPageOrganizationManager.h"

#include <QDomDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Internal linkage, found by argument-dependent look-up: gtest prints the dump.
static void PrintTo(const KyPageCountOrganization &organization, std::ostream *out)
{
    *out << organization.dump().toStdString();
}

namespace {

KyPageCountOrganization fromXml(const char *xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QString::fromUtf8(xml))) << xml;
    return KyPageCountOrganization::createFromProductsXML(document.documentElement());
}

KyPageCountOrganization pictureBoxFromXml(const char *xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(QString::fromUtf8(xml))) << xml;
    return KyPageCountOrganization::createFromProductsXMLForPictureBox(document.documentElement());
}

KyPageCountOrganization organization(int minimum, int maximum, int increment)
{
    return KyPageCountOrganization(KyIntRange(minimum, maximum), increment);
}

const char *const kBookXml = R"(<product pages="24" max_pages="96" page_step="4"/>)";

TEST(KyPageCountOrganizationTest, ReadsTheProductAttributes)
{
    struct ReadCase {
        const char *name;
        KyPageCountOrganization read;
        KyPageCountOrganization expected;
    };
    const ReadCase cases[] = {
        {"book", fromXml(kBookXml), organization(24, 96, 4)},
        {"no attributes", fromXml("<product/>"), organization(1, 1, 0)},
        {"maximum defaults to minimum", fromXml(R"(<product pages="12"/>)"), organization(12, 12, 0)},
        {"pieces multiply the range", fromXml(R"(<product pieces="2" pages="12" max_pages="48" page_step="2"/>)"),
         organization(24, 96, 2)},
        {"malformed minimum reads as 0", fromXml(R"(<product pages="many" max_pages="0"/>)"), organization(0, 0, 0)},
        {"picture box without attributes", pictureBoxFromXml("<product/>"), organization(1, 30, 1)},
        {"picture box maximum follows minimum", pictureBoxFromXml(R"(<product pages="5" pieces="3"/>)"),
         organization(5, 34, 1)},
        {"picture box", pictureBoxFromXml(R"(<product pages="2" max_pages="10" page_step="2"/>)"),
         organization(2, 10, 2)},
        {"advent calendar", KyPageCountOrganization::createForAdventCalendarWithDoorBackPrint(),
         organization(25, 25, 0)},
        {"card with inserted photo", KyPageCountOrganization::createForCardWithInsertedFoto(), organization(3, 3, 0)},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read, c.expected) << qPrintable(c.read.dump());
    }
}

struct QueryCase {
    const char *name;
    KyPageCountOrganization organization;
    std::function<int(const KyPageCountOrganization &)> query;
    int expected;
};

TEST(KyPageCountOrganizationTest, AnswersPageCountQuestions)
{
    using O = const KyPageCountOrganization &;
    const KyPageCountOrganization books = fromXml(kBookXml);
    const KyPageCountOrganization single = fromXml("<product/>");
    const KyPageCountOrganization ragged = organization(20, 30, 4);
    const QueryCase cases[] = {
        {"book packages", books, [](O o) { return o.numberOfPackages(); }, 19},
        {"book count of 30", books, [](O o) { return o.countPackages(30); }, 1},
        {"book count of minimum", books, [](O o) { return o.countPackages(24); }, 0},
        {"book count below minimum", books, [](O o) { return o.countPackages(10); }, 0},
        {"book count of maximum", books, [](O o) { return o.countPackages(96); }, 18},
        {"book constrain up to a package", books, [](O o) { return o.constrain(25); }, 28},
        {"book constrain on a package", books, [](O o) { return o.constrain(28); }, 28},
        {"book constrain above range", books, [](O o) { return o.constrain(200); }, 96},
        {"book constrain below range", books, [](O o) { return o.constrain(10); }, 24},
        {"book 26 not allowed", books, [](O o) { return int(o.isValidPageCount(26)); }, 0},
        {"book 28 allowed", books, [](O o) { return int(o.isValidPageCount(28)); }, 1},
        {"book 100 not allowed", books, [](O o) { return int(o.isValidPageCount(100)); }, 0},
        {"book two more packages", books, [](O o) { return o.pagesWithNExtraPackages(2); }, 32},
        {"book valid", books, [](O o) { return int(o.isValid()); }, 1},
        {"book consistent", books, [](O o) { return int(o.isConsistent()); }, 1},
        {"book not one page", books, [](O o) { return int(o.isOnePageProduct()); }, 0},
        {"book in range", books, [](O o) { return int(o.inRange(96)); }, 1},
        {"single valid", single, [](O o) { return int(o.isValid()); }, 1},
        {"single one page", single, [](O o) { return int(o.isOnePageProduct()); }, 1},
        {"single packages", single, [](O o) { return o.numberOfPackages(); }, 1},
        {"single constrain", single, [](O o) { return o.constrain(5); }, 1},
        {"single count", single, [](O o) { return o.countPackages(5); }, 0},
        {"fixed count constrain inside", organization(5, 5, 0), [](O o) { return o.constrain(5); }, 5},
        {"ragged valid", ragged, [](O o) { return int(o.isValid()); }, 1},
        {"ragged not consistent", ragged, [](O o) { return int(o.isConsistent()); }, 0},
        {"ragged constrain passes maximum", ragged, [](O o) { return o.constrain(29); }, 32},
        {"zero range not valid", organization(0, 0, 0), [](O o) { return int(o.isValid()); }, 0},
        {"range without step not valid", organization(5, 9, 0), [](O o) { return int(o.isValid()); }, 0},
        {"reversed range not valid", organization(9, 5, 2), [](O o) { return int(o.isValid()); }, 0},
        {"default not valid", KyPageCountOrganization(), [](O o) { return int(o.isValid()); }, 0},
    };
    for (const QueryCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.query(c.organization), c.expected);
    }
}

TEST(KyPageCountOrganizationTest, Derivations)
{
    const KyPageCountOrganization books = organization(24, 96, 4);

    EXPECT_EQ(books.clone(true), organization(24, 24, 4));
    EXPECT_EQ(books.clone(false), books);
    EXPECT_EQ(books.adaptedTo(30), organization(32, 96, 4));
    EXPECT_EQ(books.adaptedTo(24), books);
    EXPECT_EQ(books.adaptedTo(10), books);

    KyPageCountOrganization shifted = books;
    EXPECT_EQ(shifted -= 30, books) << "a minimum of -6 is no page count";
    EXPECT_EQ(shifted, books);
    EXPECT_EQ(shifted -= 24, books) << "nor is 0";
    EXPECT_EQ(shifted -= 4, organization(20, 92, 4));
    EXPECT_EQ(shifted, organization(20, 92, 4));

    EXPECT_NE(books, organization(24, 96, 2));
    EXPECT_NE(books, organization(24, 92, 4));
    EXPECT_EQ(books.dump(), QStringLiteral("min: 24; max: 96; increment: 4"));
}

TEST(KyPageCountOrganizationListModelTest, OneRowPerAllowedCount)
{
    KyPageCountOrganizationListModel pages(false);
    EXPECT_EQ(pages.rowCount(), 1) << "the default organization has one count";

    QSignalSpy reset(&pages, &QAbstractItemModel::modelReset);
    pages.setPageOrganization(organization(24, 96, 4));
    EXPECT_EQ(reset.count(), 1);

    ASSERT_EQ(pages.rowCount(), 19);
    const QAbstractItemModel &model = pages;
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.rowCount(pages.index(0)), 0);
    EXPECT_FALSE(model.parent(pages.index(3)).isValid());
    EXPECT_EQ(pages.data(pages.index(0)).toString(), QStringLiteral("24 Seiten"));
    EXPECT_EQ(pages.data(pages.index(18)).toString(), QStringLiteral("96 Seiten"));
    EXPECT_FALSE(pages.data(pages.index(0), Qt::EditRole).isValid());
    EXPECT_FALSE(pages.data(QModelIndex()).isValid());
    EXPECT_EQ(pages.pagesAtIndex(2), 32);
    EXPECT_EQ(pages.indexForPages(32), 2);
    EXPECT_EQ(pages.lowestValue(), 24);
    EXPECT_EQ(pages.highestValue(), 96);

    KyPageCountOrganizationListModel photos(true);
    photos.setPageOrganization(organization(24, 96, 4));
    EXPECT_EQ(photos.data(photos.index(1)).toString(), QStringLiteral("28 Fotos"));
}

// Counts its calls and reports its destruction, so the tests see when the
// manager asks it and when it lets it go.
class CountingCalculator : public KyPageOrganizationCalculator
{
public:
    CountingCalculator(int increment, int *calls, bool *destroyed)
        : m_increment(increment)
        , m_calls(calls)
        , m_destroyed(destroyed)
    {
    }
    ~CountingCalculator() override { *m_destroyed = true; }

    KyPageCountOrganization calculate(const KyProductType &productType) override
    {
        ++*m_calls;
        const int pages = productType.toString().size();
        return KyPageCountOrganization(KyIntRange(pages, pages * 10), m_increment);
    }

private:
    int m_increment;
    int *m_calls;
    bool *m_destroyed;
};

// The manager is process-wide: every test starts and ends without a calculator.
class KyPageOrganizationManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { manager()->setCalculator(nullptr); }
    void TearDown() override { manager()->setCalculator(nullptr); }
    static KyPageOrganizationManager *manager() { return KyPageOrganizationManager::instance(); }
};

TEST_F(KyPageOrganizationManagerTest, WithoutCalculatorGivesTheInvalidDefault)
{
    const KyPageCountOrganization found = manager()->pageCountOrganzation(KyProductType(QStringLiteral("POSTER")));
    EXPECT_FALSE(found.isValid());
    EXPECT_EQ(found, KyPageCountOrganization());
}

TEST_F(KyPageOrganizationManagerTest, CachesPerProductTypeUntilCleared)
{
    int calls = 0;
    bool destroyed = false;
    manager()->setCalculator(new CountingCalculator(2, &calls, &destroyed));
    const KyProductType poster(QStringLiteral("POSTER"));
    const KyProductType card(QStringLiteral("CARD"));

    EXPECT_EQ(manager()->pageCountOrganzation(poster), organization(6, 60, 2));
    EXPECT_EQ(manager()->pageCountOrganzation(poster), organization(6, 60, 2));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager()->pageCountOrganzation(card), organization(4, 40, 2));
    EXPECT_EQ(calls, 2);

    manager()->clearCache();
    manager()->pageCountOrganzation(poster);
    EXPECT_EQ(calls, 3);

    int newCalls = 0;
    bool newDestroyed = false;
    manager()->setCalculator(new CountingCalculator(3, &newCalls, &newDestroyed));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(manager()->pageCountOrganzation(poster), organization(6, 60, 3)) << "the cache went with the old one";
    EXPECT_EQ(newCalls, 1);

    EXPECT_TRUE(QMetaObject::invokeMethod(manager(), "clearCache"));
    manager()->pageCountOrganzation(poster);
    EXPECT_EQ(newCalls, 2);

    manager()->setCalculator(nullptr);
    EXPECT_TRUE(newDestroyed);
    EXPECT_FALSE(manager()->pageCountOrganzation(poster).isValid());
}

// A manager of its own, to reach the protected calculator call.
class DirectManager : public KyPageOrganizationManager
{
public:
    using KyPageOrganizationManager::createPageOrganization;
};

TEST(KyPageOrganizationManagerDirectTest, CreateAsksTheCalculatorEveryTime)
{
    DirectManager direct;
    const KyProductType poster(QStringLiteral("POSTER"));
    const auto withoutCalculator = direct.createPageOrganization(poster);
    ASSERT_NE(withoutCalculator, nullptr);
    EXPECT_FALSE(withoutCalculator->isValid());

    int calls = 0;
    bool destroyed = false;
    direct.setCalculator(new CountingCalculator(2, &calls, &destroyed));
    EXPECT_EQ(*direct.createPageOrganization(poster), organization(6, 60, 2));
    EXPECT_EQ(*direct.createPageOrganization(poster), organization(6, 60, 2));
    EXPECT_EQ(calls, 2);
}

} // namespace
