#include "KyArticleId.h"
#include "KyArticleIdSet.h"
#include "KyCatalogueCodes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QDomDocument>
#include <QJsonObject>

#include <functional>

namespace {

QDomElement elementWith(QDomDocument &document, const QList<QPair<QString, QString>> &attributes)
{
    QDomElement element = document.createElement(QStringLiteral("article"));
    document.appendChild(element);
    for (const auto &attribute : attributes)
        element.setAttribute(attribute.first, attribute.second);
    return element;
}

} // namespace

TEST(KyArticleIdTest, ValidOnlyAboveZero)
{
    EXPECT_FALSE(KyArticleId().isValid());
    EXPECT_EQ(KyArticleId::null(), KyArticleId(0));
    EXPECT_FALSE(KyArticleId(-3).isValid());
    EXPECT_TRUE(KyArticleId(1).isValid());
}

TEST(KyArticleIdTest, FindIdPrefersAPositiveArtId)
{
    struct Case {
        const char *name;
        QList<QPair<QString, QString>> attributes;
        int expected;
    };
    const Case cases[] = {
        {"art_id zero falls back to id", {{"art_id", "0"}, {"id", "17"}}, 17},
        {"art_id negative falls back to id", {{"art_id", "-4"}, {"id", "17"}}, 17},
        {"art_id wins", {{"art_id", "5"}, {"id", "17"}}, 5},
        {"only id", {{"id", "9"}}, 9},
        {"neither", {}, 0},
        {"malformed art_id", {{"art_id", "x"}, {"id", "3"}}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDomDocument document;
        EXPECT_EQ(KyArticleId::findId(elementWith(document, c.attributes)).id(), c.expected);
    }
}

TEST(KyArticleIdTest, EachReaderReadsItsOwnAttribute)
{
    using ElementReader = std::function<KyArticleId(const QDomElement &)>;
    using MapReader = std::function<KyArticleId(const QDomNamedNodeMap &)>;
    struct Case {
        QString attribute;
        ElementReader fromElement;
        MapReader fromMap;
    };
    const Case cases[] = {
        {"id", [](const QDomElement &e) { return KyArticleId::fromIdAttribute(e); },
         [](const QDomNamedNodeMap &m) { return KyArticleId::fromIdAttribute(m); }},
        {"art_id", [](const QDomElement &e) { return KyArticleId::fromArtIdAttribute(e); },
         [](const QDomNamedNodeMap &m) { return KyArticleId::fromArtIdAttribute(m); }},
        {"article_id", [](const QDomElement &e) { return KyArticleId::fromArticleIdAttribute(e); },
         [](const QDomNamedNodeMap &m) { return KyArticleId::fromArticleIdAttribute(m); }},
    };
    const QStringList names = {"id", "art_id", "article_id"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attribute.toStdString());
        QDomDocument document;
        QList<QPair<QString, QString>> attributes;
        // Every other name holds a different number, so reading the wrong one shows.
        for (int i = 0; i < names.size(); ++i)
            attributes.append({names.at(i), names.at(i) == c.attribute ? "42" : QString::number(100 + i)});
        const QDomElement element = elementWith(document, attributes);
        EXPECT_EQ(c.fromElement(element).id(), 42);
        EXPECT_EQ(c.fromMap(element.attributes()).id(), 42);

        QDomDocument emptyDocument;
        const QDomElement empty = elementWith(emptyDocument, {});
        EXPECT_FALSE(c.fromElement(empty).isValid());
        EXPECT_EQ(c.fromMap(empty.attributes()), KyArticleId::null());
    }
}

TEST(KyArticleIdTest, WritesReadBack)
{
    QDomDocument document;
    QDomElement element = elementWith(document, {});
    KyArticleId(31).toIdAttribute(element);
    KyArticleId(77).toArtIdAttribute(element);
    EXPECT_EQ(element.attribute("id"), "31");
    EXPECT_EQ(element.attribute("art_id"), "77");
    EXPECT_EQ(KyArticleId::findId(element).id(), 77);

    QDomElement child = KyArticleId(123).createSubElement(element, "addon");
    EXPECT_EQ(child.tagName(), "addon");
    EXPECT_EQ(child.parentNode(), element);
    EXPECT_EQ(element.lastChildElement("addon"), child);
    EXPECT_EQ(child.attribute("id"), "123");
    EXPECT_EQ(KyArticleId::fromIdAttribute(child).id(), 123);
}

TEST(KyArticleIdTest, JsonMembers)
{
    QJsonObject object;
    KyArticleId(55).toJSON(object);
    EXPECT_TRUE(object.value("id").isDouble());
    EXPECT_EQ(KyArticleId(object).id(), 55);

    object.insert("parent", 8);
    object.insert("text", "12");
    EXPECT_EQ(KyArticleId(object, "parent").id(), 8);
    EXPECT_EQ(KyArticleId(object, "text").id(), 0);
    EXPECT_EQ(KyArticleId(object, "missing").id(), 0);
    EXPECT_EQ(KyArticleId(QJsonObject()).id(), 0);
}

TEST(KyArticleIdTest, ComparesAsSignedIntegers)
{
    const KyArticleId minus(-2), five(5), alsoFive(5);
    EXPECT_TRUE(minus < five);
    EXPECT_TRUE(five > minus);
    EXPECT_TRUE(five <= alsoFive);
    EXPECT_TRUE(five >= alsoFive);
    EXPECT_FALSE(five < alsoFive);
    EXPECT_TRUE(five == 5);
    EXPECT_TRUE(five != 6);
    EXPECT_TRUE(five != minus);
}

TEST(KyArticleIdTest, TextForms)
{
    EXPECT_EQ(KyArticleId(-7).toString(), "-7");

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << KyArticleId(4711);
    }
    QDataStream in(bytes);
    QString text;
    in >> text;
    EXPECT_EQ(text, "4711");
    EXPECT_TRUE(in.atEnd());

    QString debugText;
    QDebug(&debugText) << KyArticleId(12);
    EXPECT_EQ(debugText.trimmed(), "\"12\"");
}

TEST(KyArticleIdTest, SpecialArticlesAreTheCatalogueLists)
{
    struct Case {
        const char *name;
        QList<int> ids;
        int expectedCount;
        bool (KyArticleId::*test)() const;
    };
    const Case cases[] = {
        {"advent calendars", KyCatalogueCodes::adventCalendarsWithDoorBackPrint(), 4,
         &KyArticleId::isAdventCalendarWithDoorBackPrint},
        {"card with photo", KyCatalogueCodes::cardsWithInsertedFoto(), 1, &KyArticleId::isCardWithInsertedFoto},
        {"fixed-length photos", KyCatalogueCodes::fotosWithoutVariableLength(), 3,
         &KyArticleId::isFotoWithoutVariableLength},
    };
    QList<int> allIds;
    for (const Case &c : cases)
        allIds << c.ids;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ids.size(), c.expectedCount);
        for (int id : allIds)
            EXPECT_EQ((KyArticleId(id).*c.test)(), c.ids.contains(id)) << id;
        EXPECT_FALSE((KyArticleId::null().*c.test)());
    }
    const QList<int> photos = KyCatalogueCodes::fotosWithoutVariableLength();
    EXPECT_EQ(photos.at(1), photos.at(0) + 1);
    EXPECT_EQ(photos.at(2), photos.at(0) + 2);
}

TEST(KyArticleIdSetTest, Extends)
{
    struct Case {
        const char *name;
        QList<int> own;
        QList<int> other;
        bool expected;
    };
    const Case cases[] = {
        {"superset", {1, 2, 3}, {1, 2}, true},
        {"equal", {1, 2}, {2, 1}, true},
        {"smaller", {1}, {1, 2}, false},
        {"same size, one differs", {1, 2}, {2, 3}, false},
        {"bigger, one missing", {1, 2, 3}, {3, 4}, false},
        {"empty extends empty", {}, {}, true},
        {"anything extends empty", {5}, {}, true},
    };
    auto setOf = [](const QList<int> &ids) {
        KyArticleIdSet set;
        for (int id : ids)
            set.insert(KyArticleId(id));
        return set;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(setOf(c.own).extends(setOf(c.other)), c.expected);
    }
}

TEST(KyArticleIdSetTest, HashesByIdAndSeed)
{
    EXPECT_EQ(qHash(KyArticleId(5), 0), 5u);
    EXPECT_EQ(qHash(KyArticleId(5), 3), 6u);
    KyArticleIdSet set(QSet<KyArticleId>{KyArticleId(5), KyArticleId(5), KyArticleId(6)});
    EXPECT_EQ(set.size(), 2);
}
