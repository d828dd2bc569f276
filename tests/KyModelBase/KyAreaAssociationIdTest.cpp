#include "KyAreaAssociationIdList.h"

#include "KyTestSupport.h"

#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const KyAreaAssociationId kFirst(QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
const KyAreaAssociationId kSecond(QStringLiteral("66666666-7777-8888-9999-aaaaaaaaaaaa"));

QDomElement loadFixture(const char *name, QDomDocument &document)
{
    QFile file(KyTest::dataFile(QStringLiteral("modelbase/designvalues/") + QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(document.setContent(&file));
    return document.documentElement();
}

TEST(KyAreaAssociationIdTest, AttributeRoundTripAndNullId)
{
    QDomDocument document;
    QDomElement area = document.createElement(QStringLiteral("area"));
    KyAreaAssociationId().writeToXmlAttribute(area);
    EXPECT_FALSE(area.hasAttribute(QStringLiteral("association")));
    EXPECT_TRUE(KyAreaAssociationId::createFromXml(area).isNull());

    const KyAreaAssociationId created = KyAreaAssociationId::createAssociationId();
    EXPECT_FALSE(created.isNull());
    EXPECT_EQ(created.toString().size(), 38);
    EXPECT_TRUE(created.toString().startsWith(QLatin1Char('{')));
    EXPECT_NE(created, KyAreaAssociationId::createAssociationId());
    created.writeToXmlAttribute(area);
    EXPECT_EQ(area.attribute(QStringLiteral("association")), created.toString());
    EXPECT_EQ(KyAreaAssociationId::createFromXml(area), created);

    struct Case
    {
        const char *text;
        bool isNull;
    };
    const Case cases[] = {{"{0d1c2b3a-4f5e-6d7c-8b9a-a1b2c3d4e5f6}", false},
                          {"0d1c2b3a-4f5e-6d7c-8b9a-a1b2c3d4e5f6", false},
                          {"not-a-uuid", true},
                          {"", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const KyAreaAssociationId id(QString::fromLatin1(c.text));
        EXPECT_EQ(id.isNull(), c.isNull);
        if (!c.isNull) {
            EXPECT_EQ(id.toString(), QStringLiteral("{0d1c2b3a-4f5e-6d7c-8b9a-a1b2c3d4e5f6}"));
        }
    }
}

TEST(KyAreaAssociationIdListTest, ReadsTheFixtureLaterEntriesWin)
{
    QDomDocument document;
    const QDomElement area = loadFixture("associations.xml", document);
    EXPECT_EQ(KyAreaAssociationId::createFromXml(area).toString(),
              QStringLiteral("{0d1c2b3a-4f5e-6d7c-8b9a-a1b2c3d4e5f6}"));
    const KyAreaAssociationIdList list = KyAreaAssociationIdList::createFromXml(area);
    EXPECT_EQ(list.linkIds().size(), 2);
    EXPECT_EQ(list.linkedGeoPosition(kFirst), KyGeoPosition(1.0, 2.0));
    EXPECT_TRUE(list.contains(kSecond));
    EXPECT_FALSE(list.linkedGeoPosition(kSecond).isValid());
    EXPECT_FALSE(list.linkedGeoPosition(KyAreaAssociationId::createAssociationId()).isValid());
    EXPECT_FALSE(list.contains(KyAreaAssociationId()));
}

TEST(KyAreaAssociationIdListTest, ReadsTheMalformedFixtureLeniently)
{
    QDomDocument document;
    const QDomElement area = loadFixture("associations-malformed.xml", document);
    EXPECT_TRUE(KyAreaAssociationId::createFromXml(area).isNull());
    const KyAreaAssociationIdList list = KyAreaAssociationIdList::createFromXml(area);
    EXPECT_EQ(list.linkIds().size(), 2);
    EXPECT_TRUE(list.contains(KyAreaAssociationId()));
    EXPECT_TRUE(list.contains(kSecond));
    EXPECT_FALSE(list.contains(kFirst));
    EXPECT_FALSE(list.linkedGeoPosition(kSecond).isValid());

    EXPECT_EQ(KyAreaAssociationIdList::createFromXml(document.createElement(QStringLiteral("area"))),
              KyAreaAssociationIdList());
}

TEST(KyAreaAssociationIdListTest, WriteRoundTrip)
{
    KyAreaAssociationIdList list;
    list.append(kFirst, KyGeoPosition(0.0, 0.0));
    list.append(kFirst, KyGeoPosition(48.137, 11.575));
    list.append(kSecond, KyGeoPosition());

    QDomDocument document;
    QDomElement area = document.createElement(QStringLiteral("area"));
    document.appendChild(area);
    KyAreaAssociationIdList().writeToXmlElement(area);
    EXPECT_TRUE(area.firstChildElement(QStringLiteral("associations")).isNull());

    list.writeToXmlElement(area);
    const QDomElement associations = area.firstChildElement(QStringLiteral("associations"));
    ASSERT_FALSE(associations.isNull());
    int entries = 0;
    for (QDomElement entry = associations.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        ++entries;
        EXPECT_EQ(entry.tagName(), QStringLiteral("association"));
        const bool isSecond = entry.text() == kSecond.toString();
        EXPECT_TRUE(isSecond || entry.text() == kFirst.toString()) << entry.text().toStdString();
        EXPECT_EQ(entry.hasAttribute(QStringLiteral("latitude")), !isSecond);
        EXPECT_EQ(entry.hasAttribute(QStringLiteral("longitude")), !isSecond);
    }
    EXPECT_EQ(entries, 2);

    // Through text, as a project file would carry it.
    QDomDocument reread;
    ASSERT_TRUE(reread.setContent(document.toString()));
    const KyAreaAssociationIdList back = KyAreaAssociationIdList::createFromXml(reread.documentElement());
    EXPECT_EQ(back.linkIds().size(), 2);
    EXPECT_EQ(back.linkedGeoPosition(kFirst), KyGeoPosition(48.137, 11.575));
    // An invalid position reads back invalid, though not as the default value.
    EXPECT_TRUE(back.contains(kSecond));
    EXPECT_FALSE(back.linkedGeoPosition(kSecond).isValid());
}

} // namespace
