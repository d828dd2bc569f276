#include "KyArticleClass.h"
#include "KyArticleClassList.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <algorithm>
#include <limits>
#include <random>

TEST(KyArticleClassTest, GroupsAndCombinationsEncode)
{
    struct Case {
        qint64 value;
        QString encoded;
        QString csv;
    };
    const Case cases[] = {
        {0x38000, "photo", "foto, premiumfoto, posterfoto"},
        {0x40000, "expressFee", "expressFee"},
        {0x3, "", "book, normal_calendar"},
        {0x0, "none", ""},
        {0x6, "calendar", "normal_calendar, agenda"},
        // Bits without a keyword write the empty text in a list.
        {0x20000001, "", "book, "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::number(c.value, 16).toStdString());
        const KyArticleClass articleClass(static_cast<KyArticleClassEnum>(c.value));
        EXPECT_EQ(articleClass.encode(), c.encoded);
        EXPECT_EQ(articleClass.encodeCSV(), c.csv);
    }
}

TEST(KyArticleClassTest, TextConstructorOrsTheKeywords)
{
    struct Case {
        QString text;
        qint64 expected;
    };
    const Case cases[] = {
        {"book,calendar", 0x7},
        {" Book , CALENDAR ", 0x7},
        {"book,bogus", 0x1},
        {"PHOTO", 0x38000},
        {"add_on,pre_assembled", 0xFFFFC00000},
        {"", 0x0},
        {"unknown", 0x0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        KyTest::MessageCapture capture;
        EXPECT_EQ(qint64(KyArticleClass(c.text).value()), c.expected);
        EXPECT_TRUE(capture.warnings().isEmpty());
    }
}

TEST(KyArticleClassTest, UndecodableSingleKeywordWarnsAndGivesNone)
{
    KyTest::MessageCapture capture;
    EXPECT_EQ(KyArticleClass().decodeOneElement("bogus"), KyArticleClassNone);
    ASSERT_EQ(capture.warnings().size(), 1);
    EXPECT_TRUE(capture.warnings().first().contains("KyArticleClassEnum"));
}

TEST(KyArticleClassTest, GroupsHoldTheirBits)
{
    // The gift group starts at art print: canvas is wall decor, not a gift.
    EXPECT_FALSE(KyArticleClass(KyArticleClassGift).matches(KyArticleClassCanvas));
    EXPECT_TRUE(KyArticleClass(KyArticleClassGift).containsAll(KyArticleClassPuzzle));
    EXPECT_FALSE(KyArticleClass(KyArticleClassAddOn).matches(KyArticleClassPreAssembled));
    EXPECT_TRUE(KyArticleClass(KyArticleClassAddOn).containsAll(KyArticleClassFlyLeafColor));
    EXPECT_TRUE(KyArticleClass(KyArticleClassPrintfun).containsAll(KyArticleClassSlipcase));
    EXPECT_FALSE(KyArticleClass(KyArticleClassPrintfun).matches(KyArticleClassPhoto));
    EXPECT_EQ(KyArticleClass(KyArticleClassFee).countBits(), 4);
    EXPECT_EQ(KyArticleClass(KyArticleClassArticle).countBits(), 18);
    // 64 bits: bit 31 is an ordinary positive bit.
    EXPECT_EQ(KyArticleClass(KyArticleClassWallholderAddOn).countBits(), 1);
    EXPECT_TRUE(KyArticleClass(KyArticleClassBook) < KyArticleClass(KyArticleClassWallholderAddOn));
}

TEST(KyArticleClassTest, MaxAmountAndPhotoPrints)
{
    constexpr int unlimited = std::numeric_limits<qint32>::max();
    struct Case {
        qint64 value;
        int maxAmount;
        bool canModifyABK;
    };
    const Case cases[] = {
        {KyArticleClassBook, unlimited, false},
        {KyArticleClassSlipcase, 1, false},
        {KyArticleClassGiftBoxAddOn, 1, false},
        {KyArticleClassAddOnBit29, 1, false},
        {KyArticleClassSpotColorAddOn, 1, false},
        {0x4000000000, 1, false},
        {KyArticleClassVideoAddOn, unlimited, false},
        {KyArticleClassPreAssembled, unlimited, false},
        {KyArticleClassBook | KyArticleClassEnvelopeAddOn, 1, false},
        {KyArticleClassFoto, unlimited, true},
        {KyArticleClassPosterFoto | KyArticleClassCard, unlimited, true},
        {KyArticleClassNone, unlimited, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::number(c.value, 16).toStdString());
        const KyArticleClass articleClass(static_cast<KyArticleClassEnum>(c.value));
        EXPECT_EQ(articleClass.maxAmount(), c.maxAmount);
        EXPECT_EQ(articleClass.canModifyABK(), c.canModifyABK);
    }
}

TEST(KyArticleClassTest, ShippingGroupsOfPhotoPrints)
{
    struct Case {
        qint64 value;
        int group;
    };
    const Case cases[] = {
        {KyArticleClassFoto, 1},
        {KyArticleClassPremiumFoto, 18},
        {KyArticleClassPosterFoto, 3},
        {KyArticleClassPhoto, -1},
        {KyArticleClassFoto | KyArticleClassBook, -1},
        {KyArticleClassBook, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::number(c.value, 16).toStdString());
        const KyArticleClass articleClass(static_cast<KyArticleClassEnum>(c.value));
        EXPECT_EQ(articleClass.shippingGroup().id(), c.group);
        if (c.group != -1) {
            EXPECT_EQ(KyArticleClass::createFromShippingGroupId(KyShippingGroupId(c.group)), articleClass);
        }
    }
    for (int group : {-1, 0, 2, 17, 19})
        EXPECT_TRUE(KyArticleClass::createFromShippingGroupId(KyShippingGroupId(group)).isNull()) << group;
}

TEST(KyArticleClassTest, ShopCartOrder)
{
    const QList<KyArticleClassEnum> listed = {
        KyArticleClassPagePackageAddOn, KyArticleClassSpotColorAddOn, KyArticleClassMattCoverAddOn,
        KyArticleClassGiftBoxAddOn, KyArticleClassFlyLeafColor, KyArticleClassVideoAddOn,
        KyArticleClassLocrMapAddOn, KyArticleClassDesignAddOn, KyArticleClassFrameAddOn,
        KyArticleClassFrameConstruction, KyArticleClassAddOnBit29, KyArticleClassWallholderAddOn,
        KyArticleClassAddOnBit30, KyArticleClassGiftWrapAddOn, KyArticleClassEnvelopeAddOn,
        KyArticleClassSlipcase,
    };
    const QList<KyArticleClassEnum> unlisted = {KyArticleClassBook, KyArticleClassAddOn, KyArticleClassNone};

    QList<KyArticleClassEnum> shuffled = listed + unlisted;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    std::stable_sort(shuffled.begin(), shuffled.end(), &KyArticleClass::lessThanShopCart);
    EXPECT_EQ(shuffled.mid(unlisted.size()), listed);

    for (KyArticleClassEnum a : unlisted) {
        EXPECT_TRUE(KyArticleClass::lessThanShopCart(a, KyArticleClassPagePackageAddOn));
        EXPECT_FALSE(KyArticleClass::lessThanShopCart(KyArticleClassPagePackageAddOn, a));
        for (KyArticleClassEnum b : unlisted)
            EXPECT_FALSE(KyArticleClass::lessThanShopCart(a, b));
    }
    EXPECT_TRUE(KyArticleClass::lessThanShopCart(KyArticleClassPagePackageAddOn, KyArticleClassSlipcase));
    EXPECT_FALSE(KyArticleClass::lessThanShopCart(KyArticleClassSlipcase, KyArticleClassPagePackageAddOn));
    EXPECT_FALSE(KyArticleClass::lessThanShopCart(KyArticleClassSlipcase, KyArticleClassSlipcase));
}

TEST(KyArticleClassTest, ProductGroupNamesFirstRuleWins)
{
    struct Case {
        qint64 value;
        QString humanReadable;
        QString category;
    };
    const Case cases[] = {
        {KyArticleClassBook | KyArticleClassDeko, "VEMO PIXBAND", "book"},
        {KyArticleClassBook | KyArticleClassFoto, "VEMO PIXBAND", "book"},
        {KyArticleClassPremiumFoto | KyArticleClassCanvas, "Fotos & mehr", "prints"},
        {KyArticleClassCanvas, "Poster & Wandbilder", "walldecor"},
        {KyArticleClassDeko | KyArticleClassAgenda, "Poster & Wandbilder", "walldecor"},
        {KyArticleClassAgenda | KyArticleClassCard, "VEMO KALENDER", "calendar"},
        {KyArticleClassNormalCalendar, "VEMO KALENDER", "calendar"},
        {KyArticleClassCard, QString::fromUtf8("Grußkarten"), "card"},
        {KyArticleClassPuzzle, "Fotogeschenke", "other"},
        {KyArticleClassNone, "Fotogeschenke", "other"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::number(c.value, 16).toStdString());
        const KyArticleClass articleClass(static_cast<KyArticleClassEnum>(c.value));
        EXPECT_EQ(articleClass.toHumanReadable(), c.humanReadable);
        EXPECT_EQ(articleClass.toPHProjectCategory(), c.category);
    }
}

TEST(KyArticleClassTest, StartPageIdsByExactValue)
{
    struct Case {
        qint64 value;
        QVariant expected;
    };
    const Case cases[] = {
        {KyArticleClassBook, QStringLiteral("photobook")},
        {KyArticleClassCalendar, QStringLiteral("calendar")},
        {KyArticleClassCard, QStringLiteral("card")},
        {KyArticleClassDeko, QStringLiteral("deko")},
        {KyArticleClassGift, QStringLiteral("gift")},
        {KyArticleClassPhoto, QStringLiteral("foto")},
        {KyArticleClassAgenda, 1},
        {KyArticleClassFoto, 1},
        {KyArticleClassBook | KyArticleClassCard, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::number(c.value, 16).toStdString());
        const QVariant id = KyArticleClass(static_cast<KyArticleClassEnum>(c.value)).toStartPageId();
        EXPECT_EQ(id.userType(), c.expected.userType());
        EXPECT_EQ(id, c.expected);
    }
}

TEST(KyArticleClassTest, Templates2FormatWritesOneTypePerBit)
{
    struct Case {
        qint64 value;
        QStringList types;
    };
    const Case cases[] = {
        {KyArticleClassCalendar, {"agenda", "normal_calendar"}},
        {KyArticleClassBook, {"book"}},
        {KyArticleClassPhoto, {"foto", "posterfoto", "premiumfoto"}},
        {KyArticleClassPrintfun, {}},
        {KyArticleClassNone, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::number(c.value, 16).toStdString());
        QDomDocument document;
        QDomElement parent = document.createElement("template");
        document.appendChild(parent);
        KyArticleClass(static_cast<KyArticleClassEnum>(c.value)).toTemplates2Format(parent);
        QStringList written;
        for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            EXPECT_EQ(child.tagName(), "type");
            written << child.text();
        }
        written.sort();
        EXPECT_EQ(written, c.types);
    }
}

TEST(KyArticleClassTest, DebugOutput)
{
    QString text;
    QDebug(&text) << KyArticleClass(KyArticleClassPhoto);
    EXPECT_EQ(text.trimmed(), "Articleclass: \"photo\"");
}

TEST(KyArticleClassListTest, ParseDropsUnknownAndEmptyParts)
{
    KyTest::MessageCapture capture;
    const KyArticleClassList list = KyArticleClassList::parseArticleClasses("book,,nonsense, CARD ,book,none");
    EXPECT_EQ(list, (KyArticleClassList() << KyArticleClassBook << KyArticleClassCard << KyArticleClassBook));
    EXPECT_TRUE(capture.warnings().isEmpty());
    EXPECT_TRUE(KyArticleClassList::parseArticleClasses("").isEmpty());
}

TEST(KyArticleClassListTest, FilterKeepsMembersSharingABit)
{
    KyArticleClassList list;
    list << KyArticleClassAgenda << KyArticleClassBook << KyArticleClassNormalCalendar << KyArticleClassNone;
    EXPECT_EQ(list.filter(KyArticleClass(KyArticleClassCalendar)),
              (KyArticleClassList() << KyArticleClassAgenda << KyArticleClassNormalCalendar));
    EXPECT_TRUE(list.filter(KyArticleClass(KyArticleClassNone)).isEmpty());
}
