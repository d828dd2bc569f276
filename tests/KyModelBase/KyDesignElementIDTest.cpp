#include "KyDesignElementID.h"

#include <QDataStream>
#include <QDomDocument>
#include <QJsonDocument>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(KyDesignElementIDTest, MasksUserIdsForTheOrderServer)
{
    struct Case
    {
        int id;
        int masked;
    };
    const Case cases[] = {
        {-1, 1226557}, {-2, 1226558}, {-1226557, 1226557}, {-4, 1226558}, {-2147483647 - 1, 1226558},
        {0, 0},        {201, 201},    {212, 212},          {4711, 4711},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const KyDesignElementID id(c.id);
        EXPECT_EQ(id.idWhenUsedForOsrpOrWritingOrderPbd(), c.masked);
        EXPECT_EQ(id.toStringWhenUsedForOsrpOrWritingOrderPbd(), QString::number(c.masked));
        EXPECT_EQ(id.toString(), QString::number(c.id));
        EXPECT_EQ(id.isCreatedByUser(), c.id < 0);
        EXPECT_EQ(id.isValid(), c.id != 0);
    }
}

TEST(KyDesignElementIDTest, NamedIdsAndComparisons)
{
    EXPECT_TRUE(KyDesignElementID::theWhiteBackground().isTheWhiteBackground());
    EXPECT_TRUE(KyDesignElementID::theBlackBackground().isTheBlackBackground());
    EXPECT_FALSE(KyDesignElementID(201).isTheBlackBackground());
    EXPECT_EQ(KyDesignElementID::theWhiteBackground(), 201);
    EXPECT_EQ(KyDesignElementID::theBlackBackground(), 212);
    EXPECT_FALSE(KyDesignElementID::null().isValid());
    EXPECT_EQ(KyDesignElementID::defaultKey(), QStringLiteral("designElementId"));

    const KyDesignElementID five(5);
    EXPECT_TRUE(five < KyDesignElementID(6) && five < 6);
    EXPECT_TRUE(five <= 5 && five >= 5 && five > 4 && five != 4 && five == 5);
    EXPECT_FALSE(five > KyDesignElementID(5) || five >= 6 || five <= 4);
    EXPECT_EQ(qHash(KyDesignElementID(0x1234), 0xff), uint(0x1234 ^ 0xff));
}

TEST(KyDesignElementIDTest, EpochPairIsNegativeEvenThenOddAroundTheTime)
{
    struct Case
    {
        const char *name;
        qint64 seconds;
        int first; // 0: only the parity and sign rules are checked
    };
    const Case cases[] = {
        {"even", 1700000000, -1700000000},
        {"odd", 1700000001, -1700000000},
        {"second to last before 2038", 2147483646, -2147483646},
        {"last second before 2038", 2147483647, -2147483646},
        {"2038", qint64(1) << 31, 0},
        {"2106", qint64(1) << 32, 0},
        {"far future", qint64(1) << 40, 0},
        {"epoch start", 0, 0},
        {"before 1970", -5, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto pair = KyDesignElementID::userCreatedDesignElementIDsForTime(c.seconds);
        if (c.first != 0) {
            EXPECT_EQ(pair.first.id(), c.first);
        }
        EXPECT_LT(pair.first.id(), 0);
        EXPECT_LT(pair.second.id(), 0);
        EXPECT_EQ(pair.first.id() % 2, 0);
        EXPECT_NE(pair.second.id() % 2, 0);
        EXPECT_EQ(pair.second.id(), pair.first.id() - 1);
        // Both must mask to the right server id, which only holds for negatives.
        EXPECT_EQ(pair.first.idWhenUsedForOsrpOrWritingOrderPbd(), 1226558);
        EXPECT_EQ(pair.second.idWhenUsedForOsrpOrWritingOrderPbd(), 1226557);
    }
    // Neighbouring seconds after 2038 still give different styles.
    const qint64 t = (qint64(1) << 31) + 10;
    EXPECT_NE(KyDesignElementID::userCreatedDesignElementIDsForTime(t).first,
              KyDesignElementID::userCreatedDesignElementIDsForTime(t + 2).first);
}

TEST(KyDesignElementIDTest, PairsMadeInOneSecondDoNotCollide)
{
    QSet<KyDesignElementID> seen;
    for (int i = 0; i < 20; ++i) {
        const auto pair = KyDesignElementID::userCreatedDesignElementIDsBasedOnEpoch();
        EXPECT_LT(pair.first.id(), 0);
        EXPECT_EQ(pair.first.id() % 2, 0);
        EXPECT_EQ(pair.second.id(), pair.first.id() - 1);
        EXPECT_FALSE(seen.contains(pair.first)) << pair.first.id();
        EXPECT_FALSE(seen.contains(pair.second)) << pair.second.id();
        seen.insert(pair.first);
        seen.insert(pair.second);
    }
}

TEST(KyDesignElementIDTest, XmlAttributeForms)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("area"));
    KyDesignElementID(-4).toXML(element, true);
    EXPECT_EQ(element.attribute(QStringLiteral("designElementId")), QStringLiteral("1226558"));
    KyDesignElementID(-4).toXML(element, false);
    EXPECT_EQ(element.attribute(QStringLiteral("designElementId")), QStringLiteral("-4"));
    KyDesignElementID(-3).toXML(element, QStringLiteral("layoutId"), true);
    EXPECT_EQ(element.attribute(QStringLiteral("layoutId")), QStringLiteral("1226557"));

    struct Case
    {
        const char *text; // nullptr: attribute absent
        int expected;
    };
    const Case cases[] = {{nullptr, 0}, {" 42 ", 42}, {"-7", -7}, {"", 0}, {"12abc", 0}, {"1.5", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "absent");
        QDomElement probe = document.createElement(QStringLiteral("probe"));
        if (c.text) {
            probe.setAttribute(QStringLiteral("designElementId"), QString::fromLatin1(c.text));
            probe.setAttribute(QStringLiteral("other"), QString::fromLatin1(c.text));
        }
        EXPECT_EQ(KyDesignElementID::fromXmlAttribute(probe).id(), c.expected);
        EXPECT_EQ(KyDesignElementID::fromXmlAttribute(probe.attributes()).id(), c.expected);
        EXPECT_EQ(KyDesignElementID::fromXmlAttribute(probe, QStringLiteral("other")).id(), c.expected);
        EXPECT_EQ(KyDesignElementID::fromXmlAttribute(probe.attributes(), QStringLiteral("other")).id(),
                  c.expected);
    }
}

TEST(KyDesignElementIDTest, XmlTextRoundTripNeverMasks)
{
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("ids"));
    document.appendChild(parent);
    KyDesignElementID(-6).toXMLText(parent);
    const QDomElement child = parent.firstChildElement();
    EXPECT_EQ(child.tagName(), QStringLiteral("designElementId"));
    EXPECT_EQ(child.text(), QStringLiteral("-6"));
    EXPECT_EQ(KyDesignElementID::fromXmlText(child), KyDesignElementID(-6));

    QDomElement notANumber = document.createElement(QStringLiteral("designElementId"));
    notANumber.appendChild(document.createTextNode(QStringLiteral("abc")));
    EXPECT_EQ(KyDesignElementID::fromXmlText(notANumber).id(), 0);
    QDomElement otherName = document.createElement(QStringLiteral("id"));
    otherName.appendChild(document.createTextNode(QStringLiteral("17")));
    EXPECT_EQ(KyDesignElementID::fromXmlText(otherName).id(), 0);
}

TEST(KyDesignElementIDTest, JsonRoundTripAndNonNumbers)
{
    QJsonObject object;
    KyDesignElementID(-8).toJSON(object);
    EXPECT_TRUE(object.value(QStringLiteral("designElementId")).isDouble());
    EXPECT_EQ(KyDesignElementID::fromJson(object).id(), -8);

    const char *const others[] = {"{}", R"({"designElementId":"12"})", R"({"designElementId":null})",
                                  R"({"designElementId":1.5})"};
    for (const char *json : others) {
        SCOPED_TRACE(json);
        EXPECT_EQ(KyDesignElementID::fromJson(QJsonDocument::fromJson(json).object()).id(), 0);
    }
}

TEST(KyDesignElementIDTest, StreamsTheDecimalText)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << KyDesignElementID(-42);
    }
    QDataStream in(bytes);
    QString text;
    in >> text;
    EXPECT_EQ(text, QStringLiteral("-42"));
}

} // namespace
