#include "KyArticle.h"
#include "KyArticleTestCatalogue.h"
#include "KyCoverType.h"
#include "KyFotoBookShape.h"
#include "KyPaperType.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

KyArticle textsArticle(int id)
{
    return KyArticle::createFromArticleId(KyArticleId(id));
}

class KyArticleTextsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(KyArticleFixtures::useTestCatalogue()); }

    QDomElement newElement() { return document.appendChild(document.createElement(QStringLiteral("project"))).toElement(); }

    QDomDocument document;
};

TEST_F(KyArticleTextsTest, ProjectAttributesOfACatalogueArticle)
{
    QDomElement element = newElement();
    textsArticle(1003).toPbd(element);
    EXPECT_EQ(element.attribute(QStringLiteral("art_id")), QStringLiteral("1003"));
    EXPECT_EQ(element.attribute(QStringLiteral("productname")), QStringLiteral("FB22"));
    EXPECT_EQ(element.attribute(QStringLiteral("article_name")), QStringLiteral("Buch%20Gr%C3%BCn"));
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("id")));

    QDomElement idOnly = newElement();
    textsArticle(1003).toIdAttribute(idOnly);
    EXPECT_EQ(idOnly.attribute(QStringLiteral("id")), QStringLiteral("1003"));
    EXPECT_EQ(idOnly.attributes().count(), 1);
}

TEST_F(KyArticleTextsTest, DefaultArticleWritesNoIdAndWarns)
{
    KyTest::MessageCapture messages;
    QDomElement element = newElement();
    KyArticle().toPbd(element);
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("art_id")));
    EXPECT_EQ(element.attribute(QStringLiteral("productname")), QStringLiteral("UNKNOWN"));
    EXPECT_TRUE(element.hasAttribute(QStringLiteral("article_name")));
    EXPECT_TRUE(element.attribute(QStringLiteral("article_name")).isEmpty());
    EXPECT_EQ(messages.warnings(),
              QStringList{QStringLiteral("Konnte keine ArtikelId-Schreiben, weil der Artikel nicht existiert")});
}

TEST_F(KyArticleTextsTest, VisibleNameFallsBackToTheOrderTextName)
{
    EXPECT_EQ(textsArticle(1003).visibleName(), QStringLiteral("Buch Grün"));
    EXPECT_EQ(textsArticle(1002).visibleName(), QStringLiteral("Fotobuch mit vielen Produktionsseiten"))
        << "no editor name: the name";
    EXPECT_EQ(KyArticle::createFromProductType(KyProductType(QStringLiteral("KD99"))).visibleName(),
              QStringLiteral("KD99"));
}

TEST_F(KyArticleTextsTest, LongDescriptionNeedsTheExactClass)
{
    EXPECT_TRUE(textsArticle(2002).longDescription().startsWith(QStringLiteral("In dieser leinenbespannten Geschenkbox")));
    EXPECT_TRUE(textsArticle(1004).longDescription().startsWith(QStringLiteral("Ideale Ergänzung")));
    EXPECT_TRUE(textsArticle(2003).longDescription().isEmpty()) << "gift box combined with envelope";
    EXPECT_TRUE(textsArticle(1001).longDescription().isEmpty()) << "book";
}

TEST_F(KyArticleTextsTest, PriceListCategory)
{
    const KyArticle layFlat = textsArticle(1001);
    const QString shape =
        KyFotoBookShape::createFromArticleProperties(KySpaceMagnitude(QStringLiteral("A4")), layFlat.orientation())
            .completeDescription();
    const QString cover = KyCoverType(QStringLiteral("HARDCOVER")).humanReadableName();
    EXPECT_EQ(layFlat.priceListCategory(), shape + QLatin1Char('/') + cover + QStringLiteral(", ")
                                               + KyPaperType(QStringLiteral("indigo")).humanReadableName()
                                               + QStringLiteral(" mit Lay-Flat-Bindung"));
    const KyArticle glued = textsArticle(1002);
    EXPECT_EQ(glued.priceListCategory(),
              KyFotoBookShape::createFromArticleProperties(KySpaceMagnitude(QStringLiteral("A4")), glued.orientation())
                      .completeDescription()
                  + QLatin1Char('/') + cover + QStringLiteral(", ")
                  + KyPaperType(QStringLiteral("fotopaper")).humanReadableName());
    EXPECT_EQ(textsArticle(1004).priceListCategory(), QStringLiteral("Schuber")) << "not a book";
}

TEST_F(KyArticleTextsTest, FotoBookSizeDescriptionFollowsSizeAndOrientation)
{
    const struct
    {
        const char *name;
        KyArticle article;
        const char *description;
    } cases[] = {
        {"a4Landscape", article(1001), "Groß Panorama"},
        {"smallPortraitBooklet", article(6004), "Kids"},
        {"noSizeOfItsOwn", article(1004), ""},
        {"defaultArticle", KyArticle(), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.article.fotoBookSizeDescription(), QString::fromUtf8(c.description));
    }
}

TEST_F(KyArticleTextsTest, PreAssembledArticlesHaveTextsOfTheirOwn)
{
    EXPECT_TRUE(textsArticle(61210).longDescription().startsWith(QStringLiteral("Die Schatzkiste")));
    EXPECT_TRUE(textsArticle(61220).longDescription().startsWith(QStringLiteral("&#x2022; Passend für Hoch-")));
    EXPECT_TRUE(textsArticle(1009).longDescription().isEmpty()) << "another pre-assembled article";
}

TEST_F(KyArticleTextsTest, DecodedNameComesFromTheOrderTextName)
{
    const KyDecodedArticleName decoded = KyArticle::createFromOrderTxtName(QStringLiteral("KD30")).decodedName();
    EXPECT_EQ(decoded.genus(), QStringLiteral("KD"));
    EXPECT_EQ(decoded.kind(), QStringLiteral("30"));
    EXPECT_TRUE(KyArticle().decodedName().genus().isEmpty()) << "UNKNOWN has no digits";
}

} // namespace
