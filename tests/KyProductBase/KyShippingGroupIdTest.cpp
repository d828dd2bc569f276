#include "KyShippingGroupId.h"
#include "KyShippingGroupIdList.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDomDocument>
#include <QJsonObject>

TEST(KyShippingGroupIdTest, NullIsMinusOneAndZeroIsCombinedTransfer)
{
    EXPECT_EQ(KyShippingGroupId().id(), -1);
    EXPECT_EQ(KyShippingGroupId(), KyShippingGroupId::null());
    EXPECT_FALSE(KyShippingGroupId().isValid());
    EXPECT_FALSE(KyShippingGroupId().isCombinedTransfer());
    EXPECT_TRUE(KyShippingGroupId(0).isValid());
    EXPECT_TRUE(KyShippingGroupId(0).isCombinedTransfer());
    EXPECT_TRUE(KyShippingGroupId(18).isValid());
    EXPECT_FALSE(KyShippingGroupId(18).isCombinedTransfer());
    EXPECT_EQ(KyShippingGroupId::defaultKey(), "id");
    EXPECT_EQ(KyShippingGroupId::SHIPPING_GROUP_ID_KEY, "id");
}

TEST(KyShippingGroupIdTest, ReadsXml)
{
    QDomDocument document;
    QDomElement element = document.createElement("group");
    document.appendChild(element);
    EXPECT_EQ(KyShippingGroupId(element).id(), -1);
    EXPECT_EQ(KyShippingGroupId(element.attributes()).id(), -1);

    element.setAttribute("id", "0");
    element.setAttribute("shipping", "3");
    EXPECT_TRUE(KyShippingGroupId(element).isCombinedTransfer());
    EXPECT_TRUE(KyShippingGroupId(element.attributes()).isCombinedTransfer());
    EXPECT_EQ(KyShippingGroupId(element, "shipping").id(), 3);
    EXPECT_EQ(KyShippingGroupId(element.attributes(), "shipping").id(), 3);
    EXPECT_EQ(KyShippingGroupId(element, "absent").id(), -1);

    KyShippingGroupId(12).toXML(element);
    EXPECT_EQ(element.attribute("id"), "12");
    EXPECT_EQ(KyShippingGroupId(element).id(), 12);
}

TEST(KyShippingGroupIdTest, ReadsJson)
{
    EXPECT_EQ(KyShippingGroupId(QJsonObject()).id(), -1);
    EXPECT_EQ(KyShippingGroupId(QJsonObject{{"id", "4"}}).id(), -1);
    QJsonObject object;
    KyShippingGroupId(0).toJSON(object);
    EXPECT_TRUE(object.value("id").isDouble());
    EXPECT_TRUE(KyShippingGroupId(object).isCombinedTransfer());
}

TEST(KyShippingGroupIdTest, CreateFromText)
{
    struct Case {
        QString text;
        int expected;
    };
    const Case cases[] = {
        {"", -1}, {"abc", -1}, {"1x", -1}, {"2.5", -1}, {"0", 0}, {"18", 18}, {"-1", -1}, {"-5", -5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(KyShippingGroupId::createFrom(c.text).id(), c.expected);
    }
}

TEST(KyShippingGroupIdTest, TextForms)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << KyShippingGroupId();
    }
    QDataStream in(bytes);
    QString text;
    in >> text;
    EXPECT_EQ(text, "-1");

    QString debugText;
    QDebug(&debugText) << KyShippingGroupId(3);
    EXPECT_EQ(debugText.trimmed(), "\"3\"");
    EXPECT_TRUE(KyShippingGroupId(3) == 3);
    EXPECT_TRUE(KyShippingGroupId(-1) < KyShippingGroupId(0));
}

TEST(KyShippingGroupIdListTest, FromIntegersInOrder)
{
    const KyShippingGroupIdList list(QList<int>{3, -1, 0});
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(0).id(), 3);
    EXPECT_FALSE(list.at(1).isValid());
    EXPECT_TRUE(list.at(2).isCombinedTransfer());
}

TEST(KyShippingGroupIdListTest, FilterKeepsOrDropsEqualMembers)
{
    const KyShippingGroupIdList list(QList<int>{1, 3, 1, 2});
    EXPECT_EQ(list.filter(KyShippingGroupId(1), false), KyShippingGroupIdList(QList<int>{3, 2}));
    EXPECT_EQ(list.filter(KyShippingGroupId(1), true), KyShippingGroupIdList(QList<int>{1, 1}));
    EXPECT_EQ(list.filter(KyShippingGroupId(7), false), list);
    EXPECT_TRUE(list.filter(KyShippingGroupId(7), true).isEmpty());
}
