#include "KyPageConstraint.h"

#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QThread>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace {

QSet<KyPageType> pageTypeSet(std::initializer_list<KyPageTypeEnum> types)
{
    QSet<KyPageType> set;
    for (KyPageTypeEnum type : types)
        set.insert(KyPageType(type));
    return set;
}

QSet<KyPageAlignment> alignmentSet(std::initializer_list<KyPageAlignmentEnum> alignments)
{
    QSet<KyPageAlignment> set;
    for (KyPageAlignmentEnum alignment : alignments)
        set.insert(KyPageAlignment(alignment));
    return set;
}

TEST(KyPageConstraintTest, ValuesAreSplitIntoBits)
{
    const KyPageConstraint cover{KyPageType(KyPageTypeCover)};
    EXPECT_EQ(cover.pageTypes().size(), 10);
    EXPECT_TRUE(cover.pageTypes().contains(KyPageType(KyPageTypeSpine)));
    EXPECT_FALSE(cover.pageTypes().contains(KyPageType(KyPageTypeCover)));
    EXPECT_TRUE(cover.intendedAlignments().isEmpty());

    const KyPageConstraint card(KyPageType(KyPageTypeNormalCardFront),
                                KyPageAlignment(KyPageAlignmentEnum(KyPageAlignmentLeft | KyPageAlignmentTop)));
    EXPECT_EQ(card.pageTypes(), pageTypeSet({KyPageTypeCardFront, KyPageTypeNormalPage}));
    EXPECT_EQ(card.intendedAlignments(), alignmentSet({KyPageAlignmentLeft, KyPageAlignmentTop}));

    const KyPageConstraint fromContext{KyPageContext(KyPageType(KyPageTypeSpine), KyPageAlignment(KyPageAlignmentMiddle))};
    EXPECT_EQ(fromContext.pageTypes(), pageTypeSet({KyPageTypeSpine}));
    EXPECT_EQ(fromContext.intendedAlignments(), alignmentSet({KyPageAlignmentMiddle}));

    // Zero and negative values have no bits.
    KyPageConstraint constraint;
    constraint.addPageType(KyPageType(KyPageTypeNone));
    constraint.addPageType(KyPageType(KyPageTypeEnum(-8)));
    constraint.addIntendedAlignment(KyPageAlignment(KyPageAlignmentNone));
    EXPECT_TRUE(constraint.pageTypes().isEmpty());
    EXPECT_TRUE(constraint.intendedAlignments().isEmpty());

    constraint.addPageType(KyPageType(KyPageTypeSpine));
    constraint.addPageType(KyPageType(KyPageTypeNormalCardBack));
    EXPECT_EQ(constraint.pageTypes(), pageTypeSet({KyPageTypeSpine, KyPageTypeCardBack, KyPageTypeNormalPage}));
    constraint.setPageTypes(KyPageType(KyPageTypeEmptyPage));
    EXPECT_EQ(constraint.pageTypes(), pageTypeSet({KyPageTypeEmptyPage}));
    constraint.addIntendedAlignment(KyPageAlignment(KyPageAlignmentLeft));
    constraint.setIntendedAlignment(KyPageAlignment(KyPageAlignmentRight));
    EXPECT_EQ(constraint.intendedAlignments(), alignmentSet({KyPageAlignmentRight}));
}

TEST(KyPageConstraintTest, PageTypeQueries)
{
    const KyPageConstraint unrestricted;
    const KyPageConstraint cover{KyPageType(KyPageTypeCover)};
    const KyPageConstraint normal{KyPageType(KyPageTypeNormalPage)};
    struct Case {
        const char *name;
        const KyPageConstraint &constraint;
        qint32 pageType;
        bool isPageType;
        bool sharesPageType;
    };
    const Case cases[] = {
        {"unrestricted, page type 0", unrestricted, 0, false, false},
        {"unrestricted, single bit", unrestricted, KyPageTypeSpine, true, false},
        {"unrestricted, combination", unrestricted, KyPageTypeCover, true, false},
        {"unrestricted, no positive bits", unrestricted, -4, true, false},
        {"cover, page type 0", cover, 0, false, false},
        {"cover, one of its bits", cover, KyPageTypeLeather, true, true},
        {"cover, another bit", cover, KyPageTypeNormalPage, false, false},
        {"cover, partly inside", cover, KyPageTypeNormalPage | KyPageTypeSpine, true, true},
        {"cover, no positive bits", cover, -4, true, false},
        {"normal, normal card front", normal, KyPageTypeNormalCardFront, true, true},
        {"normal, card front", normal, KyPageTypeCardFront, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.constraint.isPageType(KyPageType(KyPageTypeEnum(c.pageType))), c.isPageType);
        EXPECT_EQ(c.constraint.sharesPageType(KyPageType(KyPageTypeEnum(c.pageType))), c.sharesPageType);
    }
}

TEST(KyPageConstraintTest, MatchingIsSymmetric)
{
    struct Case {
        const char *name;
        KyPageConstraint first;
        KyPageConstraint second;
        bool matches;
        const char *difference;
    };
    const KyPageType spine(KyPageTypeSpine);
    const KyPageType normal(KyPageTypeNormalPage);
    const KyPageType cover(KyPageTypeCover);
    const KyPageAlignment left(KyPageAlignmentLeft);
    const KyPageAlignment right(KyPageAlignmentRight);
    const Case cases[] = {
        {"default and default", KyPageConstraint(), KyPageConstraint(), true, "Page Constraints Okay"},
        {"default and restricted", KyPageConstraint(), KyPageConstraint(spine, left), true, "Page Constraints Okay"},
        {"common page type", KyPageConstraint(cover), KyPageConstraint(spine), true, "Page Constraints Okay"},
        {"disjoint page types", KyPageConstraint(spine), KyPageConstraint(normal), false,
         "Page Constraints differ: PageType: 0, Alignment 1"},
        {"disjoint alignments", KyPageConstraint(spine, left), KyPageConstraint(cover, right), false,
         "Page Constraints differ: PageType: 1, Alignment 0"},
        {"both disjoint", KyPageConstraint(spine, left), KyPageConstraint(normal, right), false,
         "Page Constraints differ: PageType: 0, Alignment 0"},
        {"one alignment set empty", KyPageConstraint(normal, left), KyPageConstraint(normal), true,
         "Page Constraints Okay"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.first.matches(c.second), c.matches);
        EXPECT_EQ(c.second.matches(c.first), c.matches);
        EXPECT_EQ(c.first.describeDifference(c.second), QString::fromLatin1(c.difference));
        EXPECT_EQ(c.second.describeDifference(c.first), QString::fromLatin1(c.difference));
    }
}

TEST(KyPageConstraintTest, EqualityComparesTheSets)
{
    const KyPageConstraint a{KyPageType(KyPageTypeNormalCardFront), KyPageAlignment(KyPageAlignmentLeft)};
    KyPageConstraint b;
    b.addPageType(KyPageType(KyPageTypeNormalPage));
    b.addPageType(KyPageType(KyPageTypeCardFront));
    b.addIntendedAlignment(KyPageAlignment(KyPageAlignmentLeft));
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == a);
    b.addIntendedAlignment(KyPageAlignment(KyPageAlignmentRight));
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(KyPageConstraint() == a);
}

TEST(KyPageConstraintTest, CopiesAreIndependent)
{
    const KyPageConstraint original{KyPageType(KyPageTypeSpine)};
    KyPageConstraint copy = original;
    copy.addPageType(KyPageType(KyPageTypeNormalPage));
    copy.setIntendedAlignment(KyPageAlignment(KyPageAlignmentTop));
    EXPECT_EQ(original.pageTypes(), pageTypeSet({KyPageTypeSpine}));
    EXPECT_TRUE(original.intendedAlignments().isEmpty());
    EXPECT_EQ(copy.pageTypes(), pageTypeSet({KyPageTypeSpine, KyPageTypeNormalPage}));

    // Default-constructed constraints share one record; changing one must not
    // change the others.
    KyPageConstraint first;
    const KyPageConstraint second;
    first.addPageType(KyPageType(KyPageTypeSpine));
    EXPECT_TRUE(second.pageTypes().isEmpty());
    EXPECT_TRUE(KyPageConstraint().pageTypes().isEmpty());
}

// A moved-from constraint is the empty constraint and stays fully usable.
TEST(KyPageConstraintTest, MovedFromConstraintStaysUsable)
{
    const KyPageType spine(KyPageTypeSpine);
    KyPageConstraint source(spine, KyPageAlignment(KyPageAlignmentMiddle));
    KyPageConstraint moved(std::move(source));
    EXPECT_EQ(moved.pageTypes(), pageTypeSet({KyPageTypeSpine}));

    EXPECT_TRUE(source == KyPageConstraint());
    EXPECT_TRUE(source.isPageType(KyPageType(KyPageTypeNormalPage)));
    EXPECT_FALSE(source.sharesPageType(spine));
    EXPECT_TRUE(source.matches(moved));
    EXPECT_EQ(moved.describeDifference(source), "Page Constraints Okay");
    EXPECT_EQ(source.describe(), "SeitenTypen: {} Alignment {}");
    source.addPageType(KyPageType(KyPageTypeNormalPage));
    EXPECT_EQ(source.pageTypes(), pageTypeSet({KyPageTypeNormalPage}));
    EXPECT_EQ(moved.pageTypes(), pageTypeSet({KyPageTypeSpine}));
    EXPECT_TRUE(KyPageConstraint().pageTypes().isEmpty()) << "the shared empty record was not changed";

    KyPageConstraint target{KyPageType(KyPageTypeLeather)};
    target = std::move(source);
    EXPECT_EQ(target.pageTypes(), pageTypeSet({KyPageTypeNormalPage}));
    EXPECT_TRUE(source.pageTypes().isEmpty());
    source.setIntendedAlignment(KyPageAlignment(KyPageAlignmentLeft));
    EXPECT_EQ(source.intendedAlignments(), alignmentSet({KyPageAlignmentLeft}));
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("template"));
    source.toXml(element);
    EXPECT_EQ(element.childNodes().size(), 1);
}

TEST(KyPageConstraintTest, DescriptionListsKeywordsInAscendingOrder)
{
    EXPECT_EQ(KyPageConstraint().describe(), "SeitenTypen: {} Alignment {}");
    const KyPageConstraint constraint(KyPageType(KyPageTypeEnum(KyPageTypeNormalPage | KyPageTypeSpine | KyPageTypeLeather)),
                                      KyPageAlignment(KyPageAlignmentEnum(KyPageAlignmentCenter | KyPageAlignmentLeft)));
    EXPECT_EQ(constraint.describe(), "SeitenTypen: {spine, normalpage, leather} Alignment {left, center}");
}

TEST(KyPageConstraintTest, WritesOneElementPerMember)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("template"));
    KyPageConstraint constraint;
    constraint.addPageType(KyPageType(QStringLiteral("normal")));
    constraint.addPageType(KyPageType(QStringLiteral("spine")));
    constraint.toXml(element);

    QStringList written;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        written << child.tagName() + QLatin1Char('=') + child.text();
    EXPECT_EQ(written, QStringList({"pagetype=spine", "pagetype=normalpage"}));

    QDomElement withAlignments = document.createElement(QStringLiteral("template"));
    KyPageConstraint(KyPageType(KyPageTypeCardBack), KyPageAlignment(KyPageAlignmentEnum(KyPageAlignmentBottom | KyPageAlignmentRight)))
        .toXml(withAlignments);
    written.clear();
    for (QDomElement child = withAlignments.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        written << child.tagName() + QLatin1Char('=') + child.text();
    EXPECT_EQ(written, QStringList({"pagetype=cardback", "intendedAlignment=right", "intendedAlignment=bottom"}));

    QDomElement empty = document.createElement(QStringLiteral("template"));
    KyPageConstraint().toXml(empty);
    EXPECT_FALSE(empty.hasChildNodes());
}

TEST(KyPageConstraintTest, CopiesAreReadFromSeveralThreads)
{
    const KyPageConstraint shared{KyPageType(KyPageTypeCover), KyPageAlignment(KyPageAlignmentLeft)};
    std::atomic<int> failures{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back(QThread::create([&shared, &failures] {
            for (int i = 0; i < 2000; ++i) {
                const KyPageConstraint copy = shared;
                if (!copy.isPageType(KyPageType(KyPageTypeSpine)) || copy.sharesPageType(KyPageType(KyPageTypeNormalPage))
                    || !(copy == shared))
                    ++failures;
            }
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        thread->wait();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace
