#include "KyDesignElementIDSet.h"

#include "KyTestSupport.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

KyDesignElementIDSet idSet(std::initializer_list<int> values)
{
    KyDesignElementIDSet set;
    for (int value : values)
        set.insert(KyDesignElementID(value));
    return set;
}

TEST(KyDesignElementIDSetTest, ParsesCommaSeparatedText)
{
    struct Case
    {
        const char *text;
        KyDesignElementIDSet expected;
    };
    const Case cases[] = {
        {"3,5,3", idSet({3, 5})}, {" 7 , -2", idSet({7, -2})},
        // Nothing judges validity: an unreadable entry counts as id 0; blank
        // entries are no ids, so an empty set's empty text reads back empty.
        {"", idSet({})}, {"4,,x", idSet({4, 0})}, {"4, ,5", idSet({4, 5})}, {"1;2", idSet({0})}, {"8,12abc", idSet({8, 0})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KyDesignElementIDSet::parse(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(KyDesignElementIDSetTest, TextFormsFollowTheSetAndMaskOnRequest)
{
    EXPECT_EQ(idSet({-3}).toCSV(true), QStringLiteral("1226557"));
    EXPECT_EQ(idSet({-3}).toCSV(false), QStringLiteral("-3"));
    EXPECT_EQ(idSet({}).toCSV(false), QString());

    const KyDesignElementIDSet set = idSet({12, -4, 905});
    const QString csv = set.toCSV(false);
    EXPECT_FALSE(csv.contains(QLatin1Char(' ')));
    EXPECT_EQ(KyDesignElementIDSet::parse(csv), set);
    EXPECT_EQ(KyDesignElementIDSet::parse(set.toCSV(true)), idSet({12, 1226558, 905}));
    EXPECT_EQ(KyDesignElementIDSet(KyDesignElementID(9)), idSet({9}));
}

TEST(KyDesignElementIDSetTest, GuessesIdsFromDigitRunsInNames)
{
    struct Case
    {
        QSet<QString> names;
        KyDesignElementIDSet expected;
    };
    const Case cases[] = {
        {{QStringLiteral("bg_0012_v3")}, idSet({12, 3})},
        {{QStringLiteral("plain")}, idSet({})},
        {{QStringLiteral("a1b22"), QStringLiteral("33-44")}, idSet({1, 22, 33, 44})},
        {{QStringLiteral("x99999999999y5")}, idSet({5})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringList(c.names.values()).join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(KyDesignElementIDSet::guessDesignElementIDs(c.names), c.expected);
    }
}

TEST(KyDesignElementIDSetTest, LoadsOnlyValidIdsOfTheRightElements)
{
    struct Case
    {
        const char *file;
        KyDesignElementIDSet expected;
    };
    const Case cases[] = {
        {"designElementIds.xml", idSet({7, 4711})},
        {"designElementIds-truncated.xml", idSet({})},
        {"designElementIds-wrongRoot.xml", idSet({-12})},
        {"missing.xml", idSet({})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        KyDesignElementIDSet set = idSet({1, 2});
        KyTest::MessageCapture capture;
        set.load(QFileInfo(KyTest::dataFile(QStringLiteral("modelbase/designvalues/") + QLatin1String(c.file))));
        EXPECT_EQ(set, c.expected);
    }
}

TEST(KyDesignElementIDSetTest, SaveAndLoadRoundTripUnmasked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QFileInfo file(dir.filePath(QStringLiteral("designElementIDs.xml")));
    const KyDesignElementIDSet set = idSet({4711, 212, -6});
    ASSERT_TRUE(set.save(file));

    QFile raw(file.filePath());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&raw));
    const QDomElement root = document.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("designElementIds"));
    KyDesignElementIDSet written;
    int children = 0;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        EXPECT_EQ(child.tagName(), QStringLiteral("designElementId"));
        written.insert(KyDesignElementID(child.text().toInt()));
        ++children;
    }
    EXPECT_EQ(children, 3);
    EXPECT_EQ(written, set);

    KyDesignElementIDSet loaded;
    loaded.load(file);
    EXPECT_EQ(loaded, set);
}

TEST(KyDesignElementIDSetTest, SaveReportsAnUnwritableTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    KyTest::MessageCapture capture;
    EXPECT_FALSE(idSet({1}).save(QFileInfo(dir.filePath(QStringLiteral("no/such/folder/ids.xml")))));
}

} // namespace
