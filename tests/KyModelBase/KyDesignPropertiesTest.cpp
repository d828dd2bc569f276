#include "KyDesignPropertiesList.h"

#include "KyTestSupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

const KyJigType kBackground(KyJigTypeBackground);
const KyJigType kLayout(KyJigTypeLayout);

KyDesignProperties background(int id, const QString &hue = QString(), const QString &fading = QString())
{
    KyDesignProperties properties(kBackground, KyDesignElementID(id));
    if (!hue.isNull())
        properties.insert(PROPERTY_KEY_HUE, hue);
    if (!fading.isNull())
        properties.insert(PROPERTY_KEY_FADING, fading);
    return properties;
}

QList<QPair<QString, QString>> propertyPairs(const QDomElement &properties)
{
    QList<QPair<QString, QString>> pairs;
    for (QDomElement p = properties.firstChildElement(); !p.isNull(); p = p.nextSiblingElement()) {
        EXPECT_EQ(p.tagName(), QStringLiteral("property"));
        pairs.append(qMakePair(p.attribute(QStringLiteral("name")), p.attribute(QStringLiteral("value"))));
    }
    return pairs;
}

TEST(KyDesignPropertiesTest, InsertMasksNegativeWholeNumbersUnderAnyKey)
{
    struct Case
    {
        KyDesignPropertyKey key;
        const char *text;
        const char *stored;
    };
    const Case cases[] = {
        {PROPERTY_KEY_ID, "-5", "1226557"}, {PROPERTY_KEY_HUE, "-20", "1226558"},
        {PROPERTY_KEY_HUE, "-", "-"},       {PROPERTY_KEY_VARIANT, "-abc", "-abc"},
        {PROPERTY_KEY_ID, "5", "5"},        {PROPERTY_KEY_FADING, "-1.5", "-1.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        KyDesignProperties properties(kBackground);
        properties.insert(c.key, QString::fromLatin1(c.text));
        EXPECT_EQ(properties.value(c.key), QString::fromLatin1(c.stored));
    }
    EXPECT_EQ(KyDesignProperties(kLayout, KyDesignElementID(-8)).value(PROPERTY_KEY_ID), QStringLiteral("1226558"));
}

TEST(KyDesignPropertiesTest, IdQueries)
{
    KyDesignProperties none(kBackground, KyDesignElementID());
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(none.hasValidDesignElementID());
    KyDesignPropertiesList list;
    list.addDesignProperties(none);
    EXPECT_TRUE(list.isEmpty());

    KyDesignProperties two(kBackground);
    two.insert(PROPERTY_KEY_ID, QStringLiteral("12,13"));
    EXPECT_EQ(two.elementID().id(), 0);
    EXPECT_EQ(two.elementIDs(), KyDesignElementIDSet::parse(QStringLiteral("12,13")));
    EXPECT_TRUE(background(4711).hasValidDesignElementID());
    EXPECT_EQ(background(4711).elementID().id(), 4711);

    EXPECT_EQ(KyDesignProperties(QStringLiteral("background")).designElementType(), kBackground);
    EXPECT_EQ(background(1, QStringLiteral("30")), background(1, QStringLiteral("30")));
    EXPECT_NE(background(1, QStringLiteral("30")), background(1, QStringLiteral("31")));
    KyDesignProperties otherKind = background(1);
    otherKind.setDesignElementType(kLayout);
    EXPECT_NE(otherKind, background(1));
}

TEST(KyDesignPropertiesTest, OrderTextInKeyOrderAndListSeparators)
{
    KyDesignProperties backwards(kBackground);
    backwards.insert(PROPERTY_KEY_FADING, QStringLiteral("10"));
    backwards.insert(PROPERTY_KEY_HUE, QStringLiteral("30"));
    backwards.insertDesignElementID(KyDesignElementID(4711));
    EXPECT_EQ(backwards.buildOrderTxt(), QStringLiteral("background:4711|hue:30|fading:10"));

    KyDesignProperties layout(kLayout, KyDesignElementID(905));
    layout.insert(PROPERTY_KEY_MODIFIED, QStringLiteral("false"));
    KyDesignProperties unnamed(KyJigType(KyJigTypeFrame), KyDesignElementID(3));
    KyDesignPropertiesList list;
    list << background(4711) << unnamed << layout;
    KyTest::MessageCapture capture;
    EXPECT_EQ(list.buildOrderTxt(), QStringLiteral("background:4711;;layout:905|modified:false"));
    EXPECT_TRUE(capture.warnings().contains(QStringLiteral("name is Empty. key=1")));
}

TEST(KyDesignPropertiesTest, OrderTextLeavesOutValuesThatWouldForgeFields)
{
    const char *const forging[] = {"1|hue:99", "1;template:5", "x:y", "30\nlayout:1", "30\r", "a\u2028b"};
    for (const char *text : forging) {
        SCOPED_TRACE(text);
        KyDesignProperties properties = background(4711);
        properties.insert(PROPERTY_KEY_HUE, QString::fromUtf8(text));
        properties.insert(PROPERTY_KEY_FADING, QStringLiteral("10"));
        KyTest::MessageCapture capture;
        EXPECT_EQ(properties.buildOrderTxt(), QStringLiteral("background:4711|fading:10"));
        EXPECT_EQ(capture.warnings().size(), 1);
        // The order server gets the value as an XML attribute, which needs no dropping.
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("properties"));
        EXPECT_TRUE(properties.buildOSRPXML(0, parent));
        EXPECT_TRUE(propertyPairs(parent).contains(qMakePair(QStringLiteral("hue"), QString::fromUtf8(text))));
    }
    KyDesignProperties ids{KyJigType(KyJigTypeContent)};
    ids.insert(PROPERTY_KEY_ID, QStringLiteral("12,13"));
    ids.insert(PROPERTY_KEY_STYLESHEET, QStringLiteral("Warm tones (2)"));
    EXPECT_EQ(ids.buildOrderTxt(), QStringLiteral("template:12,13|stylesheet:Warm tones (2)"));
}

TEST(KyDesignPropertiesTest, OrderServerFormOfOneValue)
{
    KyDesignProperties style(KyJigType(KyJigTypeStylesV2), KyDesignElementID(77));
    style.insert(PROPERTY_KEY_STYLE_VARIANT, QStringLiteral("blue"));
    {
        KyTest::MessageCapture capture;
        EXPECT_EQ(style.buildOrderTxt(), QStringLiteral("style:77"));
        EXPECT_TRUE(capture.warnings().contains(QStringLiteral("name is Empty. key=256")));
    }
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("properties"));
    EXPECT_TRUE(style.buildOSRPXML(0, parent));
    const QList<QPair<QString, QString>> expectedStyle = {{QStringLiteral("style"), QStringLiteral("77")},
                                                          {QStringLiteral("variant"), QStringLiteral("blue")}};
    EXPECT_EQ(propertyPairs(parent), expectedStyle);

    KyDesignProperties spot = background(10);
    spot.insert(PROPERTY_KEY_SPOTID, QStringLiteral("5"));
    spot.insert(PROPERTY_KEY_SPOTCOLOR, QStringLiteral("gold"));
    spot.insert(PROPERTY_KEY_MODIFIED, QStringLiteral("true"));
    spot.insert(PROPERTY_KEY_FADING, QString());
    QDomElement spotParent = document.createElement(QStringLiteral("properties"));
    KyTest::MessageCapture capture;
    EXPECT_FALSE(spot.buildOSRPXML(3, spotParent));
    const QList<QPair<QString, QString>> expectedSpot = {{QStringLiteral("background"), QStringLiteral("10")},
                                                         {QStringLiteral("spotcolor"), QStringLiteral("gold")},
                                                         {QStringLiteral("spotid"), QStringLiteral("5")}};
    EXPECT_EQ(propertyPairs(spotParent), expectedSpot);
    EXPECT_TRUE(capture.warnings().contains(QStringLiteral("name is Empty. theGroupId=3. key=2")));
    EXPECT_TRUE(capture.warnings().contains(QStringLiteral("name is Empty. theGroupId=3. key=8")));
    EXPECT_EQ(spot.buildOrderTxt(), QStringLiteral("background:10|fading:"));
}

TEST(KyDesignPropertiesListTest, OrderServerFormSharesOnePropertiesElement)
{
    KyDesignProperties layout(kLayout, KyDesignElementID(905));
    layout.insert(PROPERTY_KEY_MODIFIED, QStringLiteral("false"));
    KyDesignPropertiesList list;
    list << background(4711, QStringLiteral("30")) << layout;

    QDomDocument document;
    QDomElement request = document.createElement(QStringLiteral("request"));
    KyDesignPropertiesList().buildOSRPXML(request);
    EXPECT_TRUE(request.firstChildElement().isNull());

    QDomElement existing = document.createElement(QStringLiteral("properties"));
    request.appendChild(existing);
    list.buildOSRPXML(request);
    EXPECT_EQ(request.elementsByTagName(QStringLiteral("properties")).size(), 1);
    const QList<QPair<QString, QString>> expected = {
        {QStringLiteral("background"), QStringLiteral("4711")},
        {QStringLiteral("hue"), QStringLiteral("30")},
        {QStringLiteral("layout"), QStringLiteral("905")},
        {QStringLiteral("modified"), QStringLiteral("false")},
    };
    EXPECT_EQ(propertyPairs(existing), expected);

    KyDesignPropertiesList broken;
    broken << KyDesignProperties(KyJigType(KyJigTypeFrame), KyDesignElementID(1)) << background(2);
    QDomElement fresh = document.createElement(QStringLiteral("request"));
    KyTest::MessageCapture capture;
    broken.buildOSRPXML(fresh);
    EXPECT_TRUE(capture.warnings().contains(QStringLiteral("error at groupId=0")));
    EXPECT_FALSE(capture.warnings().contains(QStringLiteral("error at groupId=1")));
    EXPECT_EQ(propertyPairs(fresh.firstChildElement(QStringLiteral("properties"))).size(), 1);
}

TEST(KyDesignPropertiesListTest, IdsAndGroupingByKind)
{
    KyDesignProperties combined(KyJigType(static_cast<KyJigTypeEnum>(KyJigTypeBackground | KyJigTypeClipart)),
                                KyDesignElementID(20));
    KyDesignPropertiesList list;
    list << background(10) << combined << KyDesignProperties(kLayout, KyDesignElementID(30)) << background(11);

    EXPECT_EQ(list.elementIDs(kBackground), KyDesignElementIDSet::parse(QStringLiteral("10,20,11")));
    EXPECT_EQ(list.elementIDs(KyJigType(KyJigTypeClipart)), KyDesignElementIDSet(KyDesignElementID(20)));
    EXPECT_TRUE(list.containsType(kLayout));
    EXPECT_FALSE(list.containsType(KyJigType(KyJigTypeTheme)));

    const auto map = list.designStylePropertiesMap();
    EXPECT_EQ(map.size(), 4);
    const QList<KyDesignProperties> backgrounds = map.values(kBackground);
    ASSERT_EQ(backgrounds.size(), 2);
    EXPECT_EQ(backgrounds.at(0).elementID().id(), 10);
    EXPECT_EQ(backgrounds.at(1).elementID().id(), 11);
}

} // namespace
