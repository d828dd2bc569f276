#include "KyAbstractAddOnList.h"
#include "KyArticle.h"
#include "KyArticleTestCatalogue.h"

#include <QJsonObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// "code" or "code[key=value]"; empty for an invalid add-on.
QString describe(const KyAbstractAddOn &addOn)
{
    if (!addOn.isValid())
        return QString();
    QString text = addOn.priceClass().toString();
    const KyArticleVariants variants = addOn.variants();
    for (const QString &key : variants.keys())
        text += QStringLiteral("[%1=%2]").arg(key, variants.value(key));
    return text;
}

QString describe(const KyAbstractAddOnList &list)
{
    QStringList parts;
    for (const KyAbstractAddOn &addOn : list)
        parts.append(describe(addOn));
    return parts.join(QLatin1Char(' '));
}

struct TextCase {
    const char *name;
    const char *text;
    const char *addOns;
};

const TextCase textCases[] = {
    {"repeated add-on", "A|B|A", "A B"},
    {"different variants are different add-ons", "A,k:v|A", "A[k=v] A"},
    {"same variants repeated", "A,k:v|A,k+v", "A[k=v]"},
    {"empty entries", "|A||B|", "A B"},
    {"entry without price class", ",k:v|B", "B"},
    {"third part ignored", "A,k:v,x:y", "A[k=v]"},
    {"empty variant part", "A,", "A"},
    {"blanks are kept", " A|A", " A A"},
    {"nothing", "", ""},
};

TEST(KyAbstractAddOnListTest, TextForm)
{
    for (const TextCase &c : textCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(KyAbstractAddOnList::createFromString(QString::fromLatin1(c.text))),
                  QString::fromLatin1(c.addOns));
    }
}

TEST(KyAbstractAddOnListTest, StartScreenSources)
{
    EXPECT_EQ(describe(KyAbstractAddOnList::createFromStartScreenJson(
                  QJsonObject{{QStringLiteral("addons"), QStringLiteral("RG01|FR50,frame:black")}})),
              QStringLiteral("RG01 FR50[frame=black]"));
    EXPECT_TRUE(KyAbstractAddOnList::createFromStartScreenJson(QJsonObject{{QStringLiteral("addons"), 5}}).isEmpty());
    EXPECT_TRUE(KyAbstractAddOnList::createFromStartScreenJson(QJsonObject{}).isEmpty());

    EXPECT_EQ(describe(KyAbstractAddOnList::createFromStartScreenUrl(
                  QUrlQuery(QStringLiteral("mode=photo&addons=RG01%7CFR50,frame:oak")))),
              QStringLiteral("RG01 FR50[frame=oak]"));
    EXPECT_TRUE(KyAbstractAddOnList::createFromStartScreenUrl(QUrlQuery(QStringLiteral("mode=photo"))).isEmpty());
}

TEST(KyAbstractAddOnListTest, PriceClassesAndEquality)
{
    const KyAbstractAddOnList list = KyAbstractAddOnList::createFromString(QStringLiteral("A,k:v|A|B"));
    EXPECT_EQ(list.priceClasses(), KyPriceClassSet(QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    KyAbstractAddOn addOn(QStringLiteral("A"));
    EXPECT_NE(addOn, list.first());
    addOn.setVariants(KyArticleVariants(QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(addOn, list.first());
    EXPECT_EQ(qHash(addOn, 7), qHash(list.first(), 7));
    EXPECT_FALSE(KyAbstractAddOn().isValid());
}

class KyAbstractAddOnLookupTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }
};

// The wall picture 7020 offers the frames FR50 (24.99, black or oak), FR51
// (24.99) and FR52 (19.99), the glass RG01 and the videos VI50 (1.99), VI51
// (2.99) and VI53 (no price).
struct LookupCase {
    const char *name;
    const char *text;
    const char *frame;
    const char *video;
};

const LookupCase lookupCases[] = {
    {"dearest frame", "FR52|FR50", "FR50", ""},
    {"equal prices: the later wins", "FR50|FR51", "FR51", ""},
    {"equal prices, other order", "FR51|FR50", "FR50", ""},
    {"variant not offered", "FR50,frame:red|FR52", "FR52", ""},
    {"variant offered", "FR50,frame:oak|FR52", "FR50[frame=oak]", ""},
    {"frame without variants asked for one", "FR52,frame:black", "", ""},
    {"glass is no frame", "RG01", "", ""},
    {"dearest video", "VI50|VI51|FR52", "FR52", "VI51"},
    {"unpriced video counts as free", "VI53", "", "VI53"},
    {"priced video beats an unpriced one", "VI50|VI53", "", "VI50"},
    {"not an add-on of the product", "XX01", "", ""},
};

TEST_F(KyAbstractAddOnLookupTest, FrameAndVideoOfAProduct)
{
    const KyArticle product = KyArticle::createFromArticleId(KyArticleId(7020));
    for (const LookupCase &c : lookupCases) {
        SCOPED_TRACE(c.name);
        const KyAbstractAddOnList list = KyAbstractAddOnList::createFromString(QString::fromLatin1(c.text));
        EXPECT_EQ(describe(list.frameAddOn(product)), QString::fromLatin1(c.frame));
        EXPECT_EQ(describe(list.videoAddOn(product)), QString::fromLatin1(c.video));
    }
}

TEST_F(KyAbstractAddOnLookupTest, DependentFrame)
{
    const KyArticle product = KyArticle::createFromArticleId(KyArticleId(7020));
    EXPECT_EQ(KyAbstractAddOnList::createFromString(QStringLiteral("FR52|FR50|VI51"))
                  .findDependendFrame(product)
                  .articleId()
                  .id(),
              7110);
    EXPECT_FALSE(KyAbstractAddOnList::createFromString(QStringLiteral("VI51|RG01")).findDependendFrame(product).isValid());
    EXPECT_FALSE(KyAbstractAddOnList::createFromString(QStringLiteral("FR50"))
                     .findDependendFrame(KyArticle::createFromArticleId(KyArticleId(7001)))
                     .isValid())
        << "the frame belongs to another product";
}

} // namespace
