#include "KyArticleVariants.h"
#include "KyArticleVariantsList.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QJsonArray>
#include <QSet>

namespace {

KyArticleVariants variantsOf(const QList<QPair<QString, QString>> &pairs)
{
    KyArticleVariants variants;
    for (const auto &pair : pairs)
        variants.insert(pair.first, pair.second);
    return variants;
}

QSet<QString> partsOf(const QString &text, QChar separator)
{
    const QStringList parts = text.split(separator);
    return QSet<QString>(parts.cbegin(), parts.cend());
}

} // namespace

TEST(KyArticleVariantsTest, SinglePairTextForm)
{
    struct Case {
        QString text;
        QList<QPair<QString, QString>> pairs;
    };
    const Case cases[] = {
        {"key:value", {{"key", "value"}}},
        {"key|value", {{"key", "value"}}},
        {"key+value", {{"key", "value"}}},
        {" Key : Value ", {{" Key ", " Value "}}},
        {"key:", {{"key", ""}}},
        {":value", {{"", "value"}}},
        {"a:b:c", {}},
        {"a+b|c", {}},
        {"novalue", {}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(KyArticleVariants(c.text), variantsOf(c.pairs));
    }
}

TEST(KyArticleVariantsTest, KeyValueConstructorNeedsBothTexts)
{
    EXPECT_EQ(KyArticleVariants("alcolor", "black"), variantsOf({{"alcolor", "black"}}));
    EXPECT_FALSE(KyArticleVariants("alcolor", "").isValid());
    EXPECT_FALSE(KyArticleVariants("", "black").isValid());
    EXPECT_EQ(KyArticleVariants::blackZDQGiftBox(), variantsOf({{"giftboxcolor", "black"}}));
}

TEST(KyArticleVariantsTest, XmlElementFormIsTrimmedAndKeepsEmptyTexts)
{
    QDomDocument document;
    QDomElement element = document.createElement("variant");
    element.setAttribute("key", "  alcolor ");
    element.setAttribute("value", " red ");
    EXPECT_EQ(KyArticleVariants(element), variantsOf({{"alcolor", "red"}}));

    QDomElement bare = document.createElement("variant");
    const KyArticleVariants empty(bare);
    EXPECT_TRUE(empty.isValid());
    EXPECT_EQ(empty, variantsOf({{"", ""}}));
}

TEST(KyArticleVariantsTest, JsonFormStripsThePrefix)
{
    const QJsonArray array = {"form_parameter-alcolor:black", "nocolon", "boxstyle:wood", "a:b:c", 17,
                              "form_parameter-alcolor:white"};
    EXPECT_EQ(KyArticleVariants(array), variantsOf({{"alcolor", "white"}, {"boxstyle", "wood"}}));
    EXPECT_FALSE(KyArticleVariants(QJsonArray{"form_parameter-alcolor"}).isValid());
}

TEST(KyArticleVariantsTest, ProjectFileFormReading)
{
    EXPECT_EQ(KyArticleVariants::createFromPBD("x:z,,y|1,x:y,bad,a:b:c,"),
              variantsOf({{"x", "y"}, {"y", "1"}}));
    EXPECT_FALSE(KyArticleVariants::createFromPBD("").isValid());
}

TEST(KyArticleVariantsTest, TextFormsOfCompoundPairs)
{
    const KyArticleVariants variants = variantsOf({{"alcolor", "black"}, {"a;b", "1;2"}});

    EXPECT_EQ(partsOf(variants.toPBD(), ','), (QSet<QString>{"alcolor:black", "a;b:1;2"}));
    EXPECT_EQ(KyArticleVariants::createFromPBD(variants.toPBD()), variants);

    const QString orderText = variants.toOrderTxt();
    EXPECT_TRUE(orderText == "alcolor:black;a:1;b:2" || orderText == "a:1;b:2;alcolor:black") << qPrintable(orderText);

    EXPECT_EQ(variants.toOSRP(), variantsOf({{"alcolor", "black"}, {"a", "1"}, {"b", "2"}}));
}

TEST(KyArticleVariantsTest, MismatchedCompoundPairsStayOutOfProduction)
{
    const KyArticleVariants variants = variantsOf({{"a;b", "1"}, {"c;;d", ";3;4;"}});
    EXPECT_EQ(partsOf(variants.toPBD(), ','), (QSet<QString>{"a;b:1", "c;;d:;3;4;"}));
    EXPECT_EQ(variants.toOrderTxt(), "c:3;d:4");
    EXPECT_EQ(variants.toOSRP(), variantsOf({{"c", "3"}, {"d", "4"}}));
}

TEST(KyArticleVariantsTest, ProjectFileFormOmitsEmptyTexts)
{
    const KyArticleVariants variants = variantsOf({{"alcolor", ""}, {"", "x"}, {"boxstyle", "wood"}});
    EXPECT_EQ(variants.keys().size(), 3);
    EXPECT_EQ(variants.toPBD(), "boxstyle:wood");
}

TEST(KyArticleVariantsTest, InsertReplacesAndMerges)
{
    KyArticleVariants variants = variantsOf({{"a", "1"}, {"b", "2"}});
    const KyArticleVariants copy = variants;
    variants.insert(variantsOf({{"b", "3"}, {"c", "4"}}));
    EXPECT_EQ(variants, variantsOf({{"a", "1"}, {"b", "3"}, {"c", "4"}}));
    EXPECT_EQ(copy, variantsOf({{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(variants.value("b"), "3");
    EXPECT_EQ(variants.value("z", "fallback"), "fallback");
}

TEST(KyArticleVariantsTest, KeysAreSortedByCodeUnits)
{
    const KyArticleVariants variants = variantsOf({{"b", "1"}, {"a", "2"}, {"B", "3"}, {"_", "4"}});
    EXPECT_EQ(variants.keys(), (QStringList{"B", "_", "a", "b"}));
    QStringList values = variants.values();
    values.sort();
    EXPECT_EQ(values, (QStringList{"1", "2", "3", "4"}));
}

TEST(KyArticleVariantsTest, NamedKeys)
{
    EXPECT_TRUE(KyArticleVariants("alcolor", "red").hasCoverColor());
    EXPECT_FALSE(KyArticleVariants("alcolor", "red").hasFlyLeafColor());
    EXPECT_TRUE(KyArticleVariants("flyleafcolor", "red").hasFlyLeafColor());
    EXPECT_TRUE(variantsOf({{"alcolor", ""}}).hasCoverColor());
    EXPECT_EQ(KyArticleVariants::coverFotoKeyName(), "coverphoto");
    EXPECT_EQ(KyArticleVariants::pictureBoxKeyName(), "boxstyle");
}

TEST(KyArticleVariantsTest, ContainsAndContainsAtLeastOne)
{
    const KyArticleVariants own = variantsOf({{"a", "1"}, {"b", "2"}});
    struct Case {
        const char *name;
        KyArticleVariants own;
        KyArticleVariants other;
        bool contains;
        bool containsAtLeastOne;
    };
    const Case cases[] = {
        {"subset", own, variantsOf({{"a", "1"}}), true, true},
        {"equal", own, own, true, true},
        {"one value differs", own, variantsOf({{"a", "1"}, {"b", "9"}}), false, true},
        {"superset", own, variantsOf({{"a", "1"}, {"b", "2"}, {"c", "3"}}), false, true},
        {"disjoint", own, variantsOf({{"a", "7"}}), false, false},
        {"missing key with empty value", own, variantsOf({{"z", ""}}), true, false},
        {"empty own value matches missing key", variantsOf({{"z", ""}}), variantsOf({{"a", "1"}}), false, true},
        {"other empty", own, KyArticleVariants(), true, true},
        {"own empty", KyArticleVariants(), own, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.own.contains(c.other), c.contains);
        EXPECT_EQ(c.own.containsAtLeastOne(c.other), c.containsAtLeastOne);
    }
}

TEST(KyArticleVariantsTest, HashAgreesWithEquality)
{
    QList<QPair<QString, QString>> pairs;
    for (int i = 0; i < 40; ++i)
        pairs.append({QStringLiteral("key%1").arg(i), QStringLiteral("value%1").arg(i)});
    const KyArticleVariants forward = variantsOf(pairs);
    // Keys sharing a bucket iterate in insertion order, so some other
    // insertion order walks the set differently; an order-dependent hash
    // would show there. The hash seed changes per run, so look for one.
    KyArticleVariants backward;
    QList<QPair<QString, QString>> reordered(pairs.crbegin(), pairs.crend());
    for (int attempt = 0; attempt < pairs.size(); ++attempt) {
        backward = variantsOf(reordered);
        if (forward.values() != backward.values())
            break;
        reordered.move(0, reordered.size() - 1);
    }
    ASSERT_NE(forward.values(), backward.values()) << "no insertion order walked the set differently";

    EXPECT_EQ(forward, backward);
    EXPECT_EQ(forward.hash(), backward.hash());
    EXPECT_EQ(qHash(forward, 5), qHash(backward, 5));

    // Keys and values play different parts.
    EXPECT_NE(KyArticleVariants("a", "b").hash(), KyArticleVariants("b", "a").hash());
    EXPECT_NE(variantsOf({{"a", "1"}, {"b", "2"}}).hash(), variantsOf({{"a", "2"}, {"b", "1"}}).hash());
    EXPECT_EQ(KyArticleVariants().hash(), 0u);

    const QSet<KyArticleVariants> set = {forward, backward, KyArticleVariants("a", "b")};
    EXPECT_EQ(set.size(), 2);
}

TEST(KyArticleVariantsTest, DebugOutputIsSortedByKey)
{
    QString text;
    QDebug(&text) << variantsOf({{"b", "2"}, {"a", "1"}});
    EXPECT_EQ(text.trimmed(), "\"a = 1; b = 2\"");
}

TEST(KyArticleVariantsListTest, ContainsBoxStyle)
{
    KyArticleVariantsList list;
    list << variantsOf({{"boxstyle", "wood"}, {"alcolor", "red"}}) << variantsOf({{"boxstyle", "linen"}});
    EXPECT_TRUE(list.containsBoxStyle(KyArticleVariants("boxstyle", "linen")));
    EXPECT_TRUE(list.containsBoxStyle(KyArticleVariants("boxstyle", "wood")));
    EXPECT_FALSE(list.containsBoxStyle(KyArticleVariants("boxstyle", "metal")));
    EXPECT_FALSE(KyArticleVariantsList().containsBoxStyle(KyArticleVariants()));
}
