#include "KyOrderId.h"
#include "KyOrderIdList.h"
#include "KyOrderProjectInfo.h"

#include <gtest/gtest.h>

#include <QDataStream>

TEST(KyOrderIdTest, NullTextMeansNoOrder)
{
    EXPECT_FALSE(KyOrderId().isValid());
    KyOrderId empty(QLatin1String(""));
    EXPECT_TRUE(empty.isValid());
    empty.clear();
    EXPECT_FALSE(empty.isValid());
    EXPECT_FALSE(KyOrderId(QString()).isValid());
}

TEST(KyOrderIdTest, HyphenReplacement)
{
    const KyOrderId id("a-b-c");
    EXPECT_EQ(id.toString(true), "a_b_c");
    EXPECT_EQ(id.toString(false), "a-b-c");
    EXPECT_EQ(id.toString(true), "a_b_c");
    EXPECT_TRUE(KyOrderId().toString(true).isNull());
}

TEST(KyOrderIdTest, ComparesTexts)
{
    const KyOrderId lower("A-10"), upper("A-9"), small("a-1");
    EXPECT_TRUE(lower < upper);
    EXPECT_TRUE(upper < small);
    EXPECT_TRUE(lower <= KyOrderId("A-10"));
    EXPECT_TRUE(small > lower);
    EXPECT_TRUE(small >= small);
    EXPECT_NE(KyOrderId("x"), KyOrderId("X"));
    EXPECT_EQ(KyOrderId("x"), KyOrderId("x"));
}

TEST(KyOrderIdTest, ListTextSkipsInvalidIds)
{
    EXPECT_EQ((KyOrderIdList{KyOrderId("1-a"), KyOrderId(), KyOrderId("2-b")}).toString(), "1-a,2-b");
    EXPECT_EQ((KyOrderIdList{KyOrderId(), KyOrderId()}).toString(), "");
    EXPECT_EQ((KyOrderIdList{KyOrderId(""), KyOrderId("x")}).toString(), ",x");
}

TEST(KyOrderProjectInfoTest, Validity)
{
    struct Case {
        const char *name;
        KyOrderProjectInfo info;
        bool valid;
    };
    const Case cases[] = {
        {"complete", KyOrderProjectInfo("token", KyOrderId("o-1"), 0), true},
        {"empty but present token", KyOrderProjectInfo("", KyOrderId("o-1"), 3), true},
        {"negative position", KyOrderProjectInfo("token", KyOrderId("o-1"), -1), false},
        {"no order", KyOrderProjectInfo("token", KyOrderId(), 0), false},
        {"null token", KyOrderProjectInfo(QString(), KyOrderId("o-1"), 0), false},
        {"default", KyOrderProjectInfo(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.info.isValid(), c.valid);
        EXPECT_FALSE(c.info.deleteProjectInfo());
    }
}

TEST(KyOrderProjectInfoTest, DeletingInstance)
{
    KyOrderProjectInfo info = KyOrderProjectInfo::createDeletingProjetInfo();
    EXPECT_TRUE(info.deleteProjectInfo());
    EXPECT_FALSE(info.isValid());
    EXPECT_FALSE(info.orderId().isValid());
    EXPECT_TRUE(info.osrpSession().isNull());
    EXPECT_EQ(info.orderPosition(), 0);
    info.setOrderId(KyOrderId("o-2"));
    EXPECT_EQ(info.orderId(), KyOrderId("o-2"));
    EXPECT_TRUE(info.deleteProjectInfo());
}

TEST(KyOrderProjectInfoTest, StreamsIdPositionAndToken)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << KyOrderProjectInfo("session", KyOrderId("o-1-2"), 7) << KyOrderId("x-y");
    }
    QDataStream in(bytes);
    QString orderId, session, single;
    qint32 position = 0;
    in >> orderId >> position >> session >> single;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(orderId, "o-1-2");
    EXPECT_EQ(position, 7);
    EXPECT_EQ(session, "session");
    EXPECT_EQ(single, "x-y");

    QString text;
    QDebug(&text) << KyOrderProjectInfo("session", KyOrderId("o-1"), 2);
    EXPECT_EQ(text.trimmed(), "\"o-1\" 2 \"session\"");
}
