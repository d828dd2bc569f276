#include "KyConfiguredArticleVariant.h"
#include "KyConfiguredArticleVariantList.h"
#include "KyNamedColor.h"
#include "KySpotColor.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QSet>

namespace {

// A gift box offered in two box styles, three cover photos and a gift-box
// colour, with the "form" elements a product file may get wrong.
const char productXml[] = R"(
<product name="BOX1">
  <forms>
    <form key="boxstyle" key_name="Box" value="red" value_name="Rot" editor_name="Rote Box"
          preview="red.png" color="#ff0000"/>
    <form key="boxstyle" key_name="Box" value="blue" value_name="Blau" editor_name="Blaue Box" color="blue"/>
    <form key="coverphoto" key_name="Cover" value="front" value_name="Vorne" editor_name="Vorne"
          not_accountable="yes"/>
    <form key="coverphoto" key_name="Cover" value="back" value_name="Hinten" editor_name="Hinten"/>
    <form key="coverphoto" key_name="Cover" value="side" value_name="Seite" editor_name="Seite"/>
    <form key="" value="nokey"/>
    <form key="novalue"/>
    <form key=" giftboxcolor " key_name=" Farbe " value=" black " value_name="Schwarz" color="no colour"/>
  </forms>
  <forms>
    <form key="ignored" value="only the first forms element counts"/>
  </forms>
</product>)";

QDomElement parse(QDomDocument &document, const QString &xml)
{
    EXPECT_TRUE(document.setContent(xml));
    return document.documentElement();
}

QStringList pairsOf(const KyConfiguredArticleVariantList &list)
{
    QStringList pairs;
    for (const KyConfiguredArticleVariant &variant : list)
        pairs << variant.toString();
    return pairs;
}

QStringList sortedParts(const QString &text, QChar separator)
{
    QStringList parts = text.split(separator);
    parts.sort();
    return parts;
}

class KyConfiguredArticleVariantListTest : public ::testing::Test
{
protected:
    void SetUp() override { offered = KyConfiguredArticleVariantList(parse(document, QString::fromUtf8(productXml))); }

    QDomDocument document;
    KyConfiguredArticleVariantList offered;
};

} // namespace

TEST_F(KyConfiguredArticleVariantListTest, ReadsTheValidFormsOfTheFirstFormsElement)
{
    EXPECT_EQ(pairsOf(offered), QStringList({"boxstyle:red", "boxstyle:blue", "coverphoto:front", "coverphoto:back",
                                             "coverphoto:side", "giftboxcolor:black"}));

    const KyConfiguredArticleVariant &red = offered.at(0);
    EXPECT_EQ(red.keyName(), "Box");
    EXPECT_EQ(red.visibleName(), "Rot");
    EXPECT_EQ(red.editorName(), "Rote Box");
    EXPECT_EQ(red.preview(), "red.png");
    EXPECT_EQ(red.color(), QColor(Qt::red));
    EXPECT_FALSE(red.isDefault()) << "a form without \"preselected\" is not preselected";
    EXPECT_FALSE(red.isNotAccountable());

    EXPECT_EQ(offered.at(1).color(), QColor(Qt::blue));
    EXPECT_TRUE(offered.at(2).isNotAccountable());

    const KyConfiguredArticleVariant &gift = offered.at(5);
    EXPECT_EQ(gift.keyName(), "Farbe") << "texts are trimmed";
    EXPECT_FALSE(gift.color().isValid());
    EXPECT_FALSE(offered.at(3).color().isValid());
}

TEST(KyConfiguredArticleVariantTest, ReadsTheFlagsOfAForm)
{
    QDomDocument document;
    const KyConfiguredArticleVariant variant(
        parse(document, "<form key=\"k\" value=\"v\" preselected=\"true\" not_accountable=\"1\"/>"));
    EXPECT_TRUE(variant.isDefault());
    EXPECT_TRUE(variant.isNotAccountable());
    EXPECT_TRUE(KyConfiguredArticleVariant(QStringLiteral("k"), QStringLiteral("v")).isDefault());
    EXPECT_TRUE(KyConfiguredArticleVariant(QStringLiteral("k:v")).isDefault());
}

TEST(KyConfiguredArticleVariantTest, KeyColonValueTextNeedsExactlyOneColon)
{
    struct Case {
        const char *text;
        bool valid;
        QString key, value;
    };
    const Case cases[] = {
        {"a:b", true, "a", "b"},
        {" a : b", true, " a ", " b"},
        {"a:b:c", false, "", ""},
        {"ab", false, "", ""},
        {":b", false, "", "b"},
        {"a:", false, "a", ""},
        {"", false, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const KyConfiguredArticleVariant variant{QString::fromLatin1(c.text)};
        EXPECT_EQ(variant.isValid(), c.valid);
        EXPECT_EQ(variant.key(), c.key);
        EXPECT_EQ(variant.value(), c.value);
        EXPECT_EQ(variant.toString(), c.valid ? QString::fromLatin1(c.text) : QString());
        EXPECT_EQ(variant.toArticleVariants().isValid(), c.valid);
    }
}

TEST_F(KyConfiguredArticleVariantListTest, EqualVariantsHashAlike)
{
    // The same choice described differently by the two variant sources.
    const KyConfiguredArticleVariant fromFile = offered.at(0);
    const KyConfiguredArticleVariant fromCatalogue(QStringLiteral("boxstyle"), QStringLiteral("red"));
    ASSERT_NE(fromFile.visibleName(), fromCatalogue.visibleName());

    EXPECT_EQ(fromFile, fromCatalogue);
    EXPECT_EQ(qHash(fromFile), qHash(fromCatalogue));
    EXPECT_EQ(qHash(fromFile, 99u), qHash(fromCatalogue, 99u));
    EXPECT_EQ(QSet<KyConfiguredArticleVariant>({fromFile, fromCatalogue}).size(), 1);

    const KyConfiguredArticleVariant swapped(QStringLiteral("red"), QStringLiteral("boxstyle"));
    EXPECT_NE(fromFile, swapped);
    EXPECT_NE(fromFile, KyConfiguredArticleVariant(QStringLiteral("boxstyle"), QStringLiteral("Red")));
    EXPECT_EQ(QSet<KyConfiguredArticleVariant>({fromFile, swapped, offered.at(1)}).size(), 3);
}

TEST_F(KyConfiguredArticleVariantListTest, DescribeShowsKeyNameSwatchAndValueName)
{
    EXPECT_EQ(offered.at(0).describe(),
              QStringLiteral("Box: %1 Rot").arg(KyNamedColor::renderColorPreviewHTML(QColor(Qt::red))));
    EXPECT_EQ(offered.at(3).describe(), "Cover: Hinten") << "without a colour the blanks collapse";
    EXPECT_EQ(KyConfiguredArticleVariant(QStringLiteral("k:v")).describe(), QString());
}

TEST_F(KyConfiguredArticleVariantListTest, MergeTakesPreviewAndColourIntoACopyOnly)
{
    const KyConfiguredArticleVariant original(QStringLiteral("boxstyle"), QStringLiteral("red"));
    KyConfiguredArticleVariant merged = original;
    merged.merge(offered.at(1));

    EXPECT_EQ(merged.preview(), offered.at(1).preview());
    EXPECT_EQ(merged.color(), QColor(Qt::blue));
    EXPECT_EQ(merged.value(), "red");
    EXPECT_EQ(merged.editorName(), QString());
    EXPECT_TRUE(merged.isDefault());
    EXPECT_FALSE(original.color().isValid()) << "merging detaches from the shared record";
}

TEST(KyConfiguredArticleVariantTest, MatchesASpotColourByItsKeyword)
{
    const KyConfiguredArticleVariant gold(QStringLiteral("finish"), KySpotColor(KySpotColorGold).encode());
    EXPECT_TRUE(gold.isSpotColor(KySpotColor(KySpotColorGold)));
    EXPECT_FALSE(gold.isSpotColor(KySpotColor(KySpotColorSilver)));
}

TEST(KyConfiguredArticleVariantListExpansionTest, CompoundVariantsExpandByPosition)
{
    struct Case {
        const char *name;
        QString key, value;
        QStringList expanded;
    };
    const Case cases[] = {
        {"plain", "k", "v", {"k:v"}},
        {"two parts", "a;b", "1;2", {"a:1", "b:2"}},
        {"part counts differ", "a;b", "1", {}},
        {"empty parts are dropped", "a;;b;", ";1;2", {"a:1", "b:2"}},
        {"nothing but separators", ";", ";", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyConfiguredArticleVariant reduced(c.key, c.value);
        EXPECT_EQ(pairsOf(KyConfiguredArticleVariantList::createForProduction(reduced)), c.expanded);
        EXPECT_EQ(pairsOf(KyConfiguredArticleVariantList::createFromReduced(reduced)), c.expanded);
        EXPECT_EQ(KyConfiguredArticleVariantList(reduced).joinForOrderTxt(), c.expanded.join(QLatin1Char(';')));
    }
}

TEST(KyConfiguredArticleVariantListFormsTest, ProjectFileOrderTextAndOrderServerForms)
{
    KyConfiguredArticleVariantList chosen;
    chosen << KyConfiguredArticleVariant(QStringLiteral("k"), QStringLiteral("v"))
           << KyConfiguredArticleVariant(QStringLiteral("a;b"), QStringLiteral("1;2"))
           << KyConfiguredArticleVariant(QStringLiteral("x;y"), QStringLiteral("9"));

    EXPECT_EQ(chosen.joinForOrderTxt(), "k:v;a:1;b:2") << "the mismatched x;y gives nothing";

    const KyArticleVariants selection = chosen.defaultVariants();
    // The project file keeps compound pairs whole, in no fixed order.
    EXPECT_EQ(sortedParts(selection.toPBD(), QLatin1Char(',')), QStringList({"a;b:1;2", "k:v", "x;y:9"}));
    EXPECT_EQ(sortedParts(selection.toOrderTxt(), QLatin1Char(';')), QStringList({"a:1", "b:2", "k:v"}));
    const KyArticleVariants production = selection.toOSRP();
    EXPECT_EQ(production.keys(), QStringList({"a", "b", "k"}));
    EXPECT_EQ(production.value(QStringLiteral("b")), "2");

    // Reading the project-file form back gives the same choices.
    const KyConfiguredArticleVariantList reread = KyConfiguredArticleVariantList::createFromCSV(selection.toPBD());
    EXPECT_TRUE(reread.contains(chosen));
    EXPECT_TRUE(chosen.contains(reread));
    EXPECT_EQ(KyConfiguredArticleVariantList().joinForOrderTxt(), QString());
}

TEST(KyConfiguredArticleVariantListCsvTest, CreateFromCsvKeepsOnlyValidParts)
{
    EXPECT_EQ(pairsOf(KyConfiguredArticleVariantList::createFromCSV(QStringLiteral("a:1,,b,c:3:4, d:4"))),
              QStringList({"a:1", " d:4"}));
    EXPECT_TRUE(KyConfiguredArticleVariantList(KyConfiguredArticleVariant(QStringLiteral("a:"))).isEmpty());
}

TEST_F(KyConfiguredArticleVariantListTest, DefaultVariantsPreferPreselectedElseFirstPerKey)
{
    const KyArticleVariants firstPerKey = offered.defaultVariants();
    EXPECT_EQ(firstPerKey.keys(), QStringList({"boxstyle", "coverphoto", "giftboxcolor"}));
    EXPECT_EQ(firstPerKey.value(QStringLiteral("boxstyle")), "red");
    EXPECT_EQ(firstPerKey.value(QStringLiteral("coverphoto")), "front");

    QDomDocument document;
    const KyConfiguredArticleVariantList preselected(parse(document, R"(
        <product><forms>
          <form key="boxstyle" value="red"/>
          <form key="boxstyle" value="blue" preselected="true"/>
          <form key="coverphoto" value="front"/>
          <form key="boxstyle" value="green" preselected="true"/>
        </forms></product>)"));
    const KyArticleVariants chosen = preselected.defaultVariants();
    EXPECT_EQ(chosen.keys(), QStringList({"boxstyle"})) << "keys without a preselected element stay unset";
    EXPECT_EQ(chosen.value(QStringLiteral("boxstyle")), "green") << "a later preselected element wins";

    EXPECT_FALSE(KyConfiguredArticleVariantList().defaultVariants().isValid());
}

TEST_F(KyConfiguredArticleVariantListTest, PossibleBoxStylesCombineBoxesWithCoverPhotos)
{
    const KyArticleVariantsList styles = offered.possibleBoxStyles();
    QStringList written;
    for (const KyArticleVariants &style : styles)
        written << style.value(QStringLiteral("boxstyle")) + QLatin1Char('/') + style.value(QStringLiteral("coverphoto"));
    EXPECT_EQ(written, QStringList({"red/front", "red/back", "red/side", "blue/front", "blue/back", "blue/side"}));
    EXPECT_EQ(styles.at(0).keys(), QStringList({"boxstyle", "coverphoto"}));

    const KyConfiguredArticleVariantList boxesOnly = offered.filter(QStringLiteral("boxstyle"));
    const KyArticleVariantsList plain = boxesOnly.possibleBoxStyles();
    ASSERT_EQ(plain.size(), 2);
    EXPECT_EQ(plain.at(1), KyArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("blue")));
    EXPECT_TRUE(offered.filter(QStringLiteral("coverphoto")).possibleBoxStyles().isEmpty());
}

TEST_F(KyConfiguredArticleVariantListTest, ContainmentAndIntersection)
{
    const KyConfiguredArticleVariant red(QStringLiteral("boxstyle:red"));
    const KyConfiguredArticleVariant green(QStringLiteral("boxstyle:green"));
    const KyConfiguredArticleVariantList redAndGreen = KyConfiguredArticleVariantList::createFromCSV(
        QStringLiteral("boxstyle:red,boxstyle:green"));
    const KyConfiguredArticleVariantList empty;

    EXPECT_TRUE(offered.contains(red));
    EXPECT_FALSE(offered.contains(green));
    EXPECT_FALSE(offered.contains(redAndGreen));
    EXPECT_TRUE(offered.contains(empty));
    EXPECT_TRUE(offered.containsAtLeastOne(redAndGreen));
    EXPECT_FALSE(KyConfiguredArticleVariantList(green).containsAtLeastOne(KyConfiguredArticleVariantList(red)));
    EXPECT_TRUE(empty.containsAtLeastOne(redAndGreen));
    EXPECT_TRUE(redAndGreen.containsAtLeastOne(empty));

    KyArticleVariants wanted(QStringLiteral("boxstyle"), QStringLiteral("blue"));
    wanted.insert(QStringLiteral("coverphoto"), QStringLiteral("side"));
    EXPECT_TRUE(offered.contains(wanted));
    wanted.insert(QStringLiteral("coverphoto"), QStringLiteral("top"));
    EXPECT_FALSE(offered.contains(wanted));
    EXPECT_TRUE(offered.contains(KyArticleVariants()));
    EXPECT_FALSE(empty.contains(KyArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("red"))));

    KyConfiguredArticleVariantList kept = redAndGreen;
    kept << red;
    kept.intersect(offered, true);
    EXPECT_EQ(pairsOf(kept), QStringList({"boxstyle:red", "boxstyle:red"})) << "duplicates stay";

    KyConfiguredArticleVariantList takesOther;
    takesOther.intersect(redAndGreen, true);
    EXPECT_EQ(takesOther, redAndGreen);
    KyConfiguredArticleVariantList staysEmpty;
    staysEmpty.intersect(redAndGreen, false);
    EXPECT_TRUE(staysEmpty.isEmpty());
}

TEST_F(KyConfiguredArticleVariantListTest, LookUpsGiveTheFirstMatchOrAnEmptyVariant)
{
    EXPECT_EQ(pairsOf(offered.filter(QStringLiteral("coverphoto"))),
              QStringList({"coverphoto:front", "coverphoto:back", "coverphoto:side"}));
    EXPECT_EQ(offered.keys(), QStringList({"boxstyle", "coverphoto", "giftboxcolor"}));
    EXPECT_EQ(offered.variantByKey(QStringLiteral("coverphoto")).value(), "front");
    EXPECT_EQ(offered.variantByValue(QStringLiteral("blue")).key(), "boxstyle");
    EXPECT_EQ(offered.notAccountableVariant().value(), "front");
    EXPECT_FALSE(offered.variantByKey(QStringLiteral("paper")).isValid());
    EXPECT_FALSE(offered.variantByValue(QStringLiteral("green")).isValid());
    EXPECT_FALSE(offered.filter(QStringLiteral("boxstyle")).notAccountableVariant().isValid());

    KyArticleVariants selection(QStringLiteral("coverphoto"), QStringLiteral("side"));
    selection.insert(QStringLiteral("boxstyle"), QStringLiteral("blue"));
    EXPECT_EQ(offered.variant(selection).toString(), "boxstyle:blue");
    EXPECT_FALSE(offered.variant(KyArticleVariants(QStringLiteral("boxstyle"), QStringLiteral("green"))).isValid());
    EXPECT_EQ(offered.editorNames(selection), QStringList({"Blaue Box", "Seite"}));
    EXPECT_EQ(offered.visibleNames(selection), QStringList({"Box: Blau", "Cover: Seite"}));
}

TEST(KyConfiguredArticleVariantDebugTest, WritesKeyAndValueOfEveryElement)
{
    KyConfiguredArticleVariantList list = KyConfiguredArticleVariantList::createFromCSV(QStringLiteral("a:1,b:2"));
    QString text;
    QDebug(&text) << list;
    EXPECT_EQ(text.trimmed(), "KyConfiguredArticleVariantList: [0: KyConfiguredArticleVariant: key: a value: 1 "
                              "1: KyConfiguredArticleVariant: key: b value: 2  ]");
}
