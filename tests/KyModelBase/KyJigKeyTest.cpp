#include "KyJigKey.h"
#include "KyTestSupport.h"

#include <QDomDocument>
#include <QHash>

#include <gtest/gtest.h>

namespace {

KyJigKey clipart(int id, const QString &name, const QString &source = QString())
{
    return KyJigKey(source, name, KyJigType(KyJigTypeClipart), KyDesignElementID(id));
}

TEST(KyJigKeyTest, ElementWithoutAttributesGivesTheNullKey)
{
    QDomDocument document;
    const KyJigKey key(document.createElement(QStringLiteral("key")));
    EXPECT_FALSE(key.isValid());
    EXPECT_EQ(key, KyJigKey());
    EXPECT_EQ(key.id(), KyDesignElementID(0));
    EXPECT_EQ(key.type(), KyJigType());
    EXPECT_TRUE(key.name().isEmpty());
    // Any one field makes a key valid.
    EXPECT_TRUE(clipart(0, QString()).isValid());
    EXPECT_TRUE(KyJigKey(QString(), QStringLiteral("n"), KyJigType(), 0).isValid());
    EXPECT_TRUE(KyJigKey(QString(), QString(), KyJigType(), 5).isValid());
}

TEST(KyJigKeyTest, ComparesAndHashesWithoutTheSourceFile)
{
    const struct
    {
        const char *name;
        KyJigKey a;
        KyJigKey b;
        bool equal;
    } cases[] = {
        {"sourceDiffers", clipart(5, QStringLiteral("x"), QStringLiteral("/a.xml")),
         clipart(5, QStringLiteral("x"), QStringLiteral("/b.xml")), true},
        {"nameDiffers", clipart(5, QStringLiteral("x")), clipart(5, QStringLiteral("y")), false},
        {"idDiffers", clipart(5, QStringLiteral("x")), clipart(6, QStringLiteral("x")), false},
        {"typeDiffers", clipart(5, QStringLiteral("x")),
         KyJigKey(QString(), QStringLiteral("x"), KyJigType(KyJigTypeBackground), 5), false},
        {"noIdNamesDiffer", clipart(0, QStringLiteral("x")), clipart(0, QStringLiteral("y")), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        if (c.equal) {
            EXPECT_EQ(qHash(c.a), qHash(c.b));
        }
    }
    EXPECT_EQ(clipart(5, QStringLiteral("x")).hashValue(), 5u);
    EXPECT_EQ(clipart(0, QStringLiteral("x")).hashValue(), qHash(QStringLiteral("x"), 0));

    QHash<KyJigKey, int> table;
    table.insert(clipart(5, QStringLiteral("x"), QStringLiteral("/a.xml")), 1);
    table.insert(clipart(5, QStringLiteral("x"), QStringLiteral("/b.xml")), 2);
    EXPECT_EQ(table.size(), 1);
    EXPECT_EQ(table.value(clipart(5, QStringLiteral("x"))), 2);
}

TEST(KyJigKeyTest, WritesItselfAndReadsBack)
{
    const KyJigKey key(QStringLiteral("/content/star.xml"), QStringLiteral("star"), KyJigType(KyJigTypeClipart), 123);
    EXPECT_EQ(key.toString(), QStringLiteral("123 clipart"));

    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("key"));
    key.toXML(element);
    EXPECT_EQ(element.attribute(QStringLiteral("designElementType")), QStringLiteral("clipart"));
    EXPECT_EQ(element.attribute(QStringLiteral("designId")), QStringLiteral("123"));
    EXPECT_EQ(element.attribute(QStringLiteral("name")), QStringLiteral("star"));
    EXPECT_EQ(element.attribute(QStringLiteral("sourceFile")), QStringLiteral("/content/star.xml"));

    const KyJigKey read(element);
    EXPECT_EQ(read, key);
    EXPECT_EQ(read.sourceFile(), key.sourceFile());
}

TEST(KyJigKeyTest, MalformedAttributesReadAsUnknownKindAndNoId)
{
    QFile file(KyTest::dataFile(QStringLiteral("modelbase/jigs/jigkey-malformed.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    const KyJigKey key(document.documentElement());
    EXPECT_EQ(key.id(), KyDesignElementID(0));
    EXPECT_EQ(key.type(), KyJigType());
    EXPECT_EQ(key.name(), QStringLiteral("odd"));
    EXPECT_TRUE(key.isValid());
}

} // namespace
