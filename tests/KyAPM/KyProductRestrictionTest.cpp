#include "KyAPMDataBase.h"
#include "KyProductAbstract.h"
#include "KyProductRestriction.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <functional>

namespace {

QDomElement filterElement(QDomDocument &document, const char *children = "")
{
    document.setContent(QByteArray("<filter>") + children + "</filter>");
    return document.documentElement();
}

QStringList childrenOf(const QDomElement &element)
{
    QStringList result;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        result.append(child.tagName() + QLatin1Char('=') + child.text());
    return result;
}

KyProductRestriction everyPart()
{
    KyProductRestriction r;
    r.addArticleClass(KyArticleClassCalendar);
    r.addArticleClass(KyArticleClassBook);
    r.addOrientations(KyOrientation(KyOrientationEnum(KyOrientationLandscape | KyOrientationPortrait)));
    r.setAllowedCoverTypes(KyCoverType(KyCoverTypeEnum(KyCoverTypeHardcover | KyCoverTypeSoftcover)));
    r.setMinimumSize(KySpaceMagnitude600, false);
    r.addAllowedPageBinding(KyPageBindingSpiral);
    return r;
}

} // namespace

TEST(KyProductRestriction, writesWhatTheTemplateFilterReads)
{
    QDomDocument document;
    QDomElement filter = filterElement(document);
    everyPart().toTemplates2Format(filter);
    EXPECT_EQ(childrenOf(filter), QStringList({
                                      QStringLiteral("type=book"),
                                      QStringLiteral("type=calendar"),
                                      QStringLiteral("orientation=portrait"),
                                      QStringLiteral("orientation=landscape"),
                                      QStringLiteral("binding=HARDCOVER, SOFTCOVER"),
                                      QStringLiteral("minimum_size=600cm2"),
                                      QStringLiteral("pageBinding=spiral"),
                                  }));
    EXPECT_EQ(everyPart().describe(), QStringLiteral("type: book; type: calendar; orientation: portrait; "
                                                     "orientation: landscape; binding: HARDCOVER, SOFTCOVER; "
                                                     "minimum_size: 600cm2; pageBinding: spiral"));

    // Nothing restricted, nothing written.
    QDomElement empty = filterElement(document);
    KyProductRestriction().toTemplates2Format(empty);
    EXPECT_TRUE(childrenOf(empty).isEmpty());
    EXPECT_TRUE(KyProductRestriction().describe().isEmpty());
}

TEST(KyProductRestriction, templateFormRoundTrips)
{
    struct Row
    {
        const char *name;
        std::function<KyProductRestriction()> make;
    };
    const Row rows[] = {
        {"empty", [] { return KyProductRestriction(); }},
        {"everyPart", everyPart},
        {"onlyMinimumSize",
         [] {
             KyProductRestriction r;
             r.setMinimumSize(KySpaceMagnitude1200, true);
             return r;
         }},
        {"slimOrientationsAndTwoBindings",
         [] {
             KyProductRestriction r;
             r.addOrientations(KyOrientation(KyOrientationEnum(KyOrientationPortraitSlim | KyOrientationSquare)));
             r.addAllowedPageBinding(KyPageBinding(KyPageBindingEnum(KyPageBindingLayFlat | KyPageBindingGlue)));
             return r;
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const KyProductRestriction original = row.make();
        QDomDocument document;
        QDomElement filter = filterElement(document);
        original.toTemplates2Format(filter);
        const KyProductRestriction read = KyProductRestriction::fromTemplates2Format(filter);
        EXPECT_TRUE(read == original) << qPrintable(read.describe()) << " / " << qPrintable(original.describe());
        EXPECT_EQ(read.hashValue(), original.hashValue());
    }
}

TEST(KyProductRestriction, readerSkipsEmptyAndForeignChildrenAndKeepsTheLargerSize)
{
    QDomDocument document;
    const KyProductRestriction read = KyProductRestriction::fromTemplates2Format(
        filterElement(document, "<type></type><theme>x</theme><TYPE>card</TYPE>"
                                "<minimum_size>A3</minimum_size><minimum_size>A5</minimum_size>"));
    EXPECT_EQ(read.articleClasses(), KyEmptyMeansAllSet<KyArticleClass>({KyArticleClass(KyArticleClassCard)}));
    EXPECT_TRUE(read.minimumSize() == KySpaceMagnitude1200);
    EXPECT_TRUE(read.orientations().isEmpty());
}

TEST(KyProductRestriction, matchesCatalogueProducts)
{
    ASSERT_TRUE(KyAPMDataBase::instance()->load(KyTest::dataFile(QStringLiteral("apm/catalogue.xml"))));
    const auto restrict = [](const char *children) {
        QDomDocument document;
        return KyProductRestriction::fromTemplates2Format(filterElement(document, children));
    };
    struct Row
    {
        const char *name;
        const char *filter;
        int articleId;
        bool expected;
    };
    const Row rows[] = {
        {"emptyMatchesBook", "", 1001, true},
        {"emptyMatchesPrint", "", 1030, true},
        {"bookIsBook", "<type>book</type>", 1001, true},
        {"calendarIsNoBook", "<type>book</type>", 1002, false},
        {"combinedClassMatchesOneBit", "<type>calendar</type>", 1002, true},
        {"secondClassEntry", "<type>card</type><type>book</type>", 1005, true},
        {"landscapeBook", "<orientation>landscape</orientation>", 1005, true},
        {"portraitBookIsNoLandscape", "<orientation>landscape</orientation>", 1001, false},
        {"squareBox", "<orientation>square</orientation>", 1020, true},
        {"softcover", "<binding>SOFTCOVER</binding>", 1004, true},
        {"hardcoverIsNoSoftcover", "<binding>SOFTCOVER</binding>", 1001, false},
        {"spiralCalendar", "<pageBinding>spiral</pageBinding>", 1002, true},
        {"gluedBookIsNoSpiral", "<pageBinding>spiral</pageBinding>", 1001, false},
        {"sizeEqualToMinimum", "<minimum_size>A4</minimum_size>", 1001, true},
        {"sizeAboveMinimum", "<minimum_size>A4</minimum_size>", 1002, true},
        {"sizeBelowMinimum", "<minimum_size>A4</minimum_size>", 1005, false},
        {"noSizeFailsMinimum", "<minimum_size>A4</minimum_size>", 1030, false},
        {"allPartsMustHold", "<type>book</type><orientation>landscape</orientation>", 1001, false},
        {"allPartsHold", "<type>book</type><orientation>landscape</orientation>", 1005, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const KyProductAbstract *product = KyAPMDataBase::instance()->productAbstract(KyArticleId(row.articleId));
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(restrict(row.filter).matches(product), row.expected);
    }
    EXPECT_FALSE(KyProductRestriction().matches(nullptr));
}

TEST(KyProductRestriction, changesAreReportedAndEqualityIgnoresOrder)
{
    KyProductRestriction a;
    EXPECT_TRUE(a.restrictsNothing());
    EXPECT_TRUE(a.addArticleClass(KyArticleClassBook));
    EXPECT_FALSE(a.addArticleClass(KyArticleClassBook));
    EXPECT_FALSE(a.addArticleClass(KyArticleClass()));
    EXPECT_TRUE(a.addOrientations(KyOrientationPortrait));
    EXPECT_FALSE(a.addOrientations(KyOrientationPortrait));
    EXPECT_TRUE(a.setMinimumSize(KySpaceMagnitude600, true));
    // Only ever raised when asked so; lowered otherwise.
    EXPECT_FALSE(a.setMinimumSize(KySpaceMagnitude310, true));
    EXPECT_TRUE(a.minimumSize() == KySpaceMagnitude600);
    EXPECT_TRUE(a.restrictsAnything());
    EXPECT_TRUE(a.isValid());

    KyProductRestriction b;
    b.setMinimumSize(KySpaceMagnitude600, false);
    b.addOrientations(KyOrientationPortrait);
    b.addArticleClass(KyArticleClassBook);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.hashValue(), b.hashValue());

    const KyProductRestriction copy = b;
    EXPECT_TRUE(b.setMinimumSize(KySpaceMagnitude310, false));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(copy == a) << "a copy does not see later changes";

    KyProductRestriction united;
    united.addOrientations(KyOrientationLandscape);
    united += a;
    EXPECT_TRUE(united.effectiveOrientation()
                == KyOrientation(KyOrientationEnum(KyOrientationPortrait | KyOrientationLandscape)));
    EXPECT_TRUE(united.minimumSize() == KySpaceMagnitude600);
    EXPECT_EQ(united.articleClasses(), a.articleClasses());
}

TEST(KyProductRestriction, orientationDecidesTheDefaultRatio)
{
    struct Row
    {
        const char *name;
        KyOrientationEnum orientations;
        double ratio;
    };
    const Row rows[] = {
        {"unrestricted", KyOrientationNone, 1.0},
        {"portrait", KyOrientationPortrait, 0.75},
        {"landscape", KyOrientationLandscape, 4.0 / 3.0},
        {"portraitSlim", KyOrientationPortraitSlim, 0.5},
        {"landscapeSlim", KyOrientationLandscapeSlim, 2.0},
        {"square", KyOrientationSquare, 1.0},
        {"undecided", KyOrientationEnum(KyOrientationPortrait | KyOrientationLandscape), 1.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        KyProductRestriction r;
        r.addOrientations(row.orientations);
        EXPECT_DOUBLE_EQ(r.defaultWidthHeightRatio(), row.ratio);
        EXPECT_TRUE(r.effectiveOrientation()
                    == (row.orientations == KyOrientationNone ? KyOrientation(KyOrientationAll)
                                                              : KyOrientation(row.orientations)));
    }
}
