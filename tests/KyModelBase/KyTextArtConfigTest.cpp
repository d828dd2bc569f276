#include "KyTextArtConfig.h"

#include <QDomDocument>

#include "KyTestSupport.h"

#include <gtest/gtest.h>

namespace {

using KyTest::parseXml;

TEST(KyTextArtConfigTest, ReadsTheFirstTextArtChildOfADecoration)
{
    struct Case
    {
        const char *name;
        const char *xml;
        bool active;
        int angle;
        bool direction;
    };
    const Case cases[] = {
        {"no text-art child gives NoTextArt", "<decoration alpha='0.5'/>", false, 0, true},
        {"element without attributes", "<decoration><kytextart/></decoration>", false, 180, true},
        {"all attributes", "<decoration><kytextart direction='0' widthAngle='90' enabled='1'/></decoration>", true,
         90, false},
        {"only the first child counts",
         "<decoration><kytextart enabled='1' widthAngle='45'/><kytextart enabled='0' widthAngle='10'/></decoration>",
         true, 45, true},
        {"angles are brought into 0 to 359", "<decoration><kytextart enabled='yes' widthAngle='-90.4'/></decoration>",
         true, 270, true},
        {"an angle beyond a full turn", "<decoration><kytextart enabled='on' widthAngle='400'/></decoration>", true, 40,
         true},
        {"no boolean word keeps the defaults",
         "<decoration><kytextart enabled='maybe' direction='sometimes'/></decoration>", false, 180, true},
        {"unreadable angle reads as 0", "<decoration><kytextart enabled='1' widthAngle='wide'/></decoration>", true, 0,
         true},
        {"a grandchild is not looked for", "<decoration><frame><kytextart enabled='1'/></frame></decoration>", false, 0,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QDomDocument document = parseXml(QString::fromLatin1(c.xml));
        const KyTextArtConfig config = KyTextArtConfig::createFromPbd(document.documentElement());
        EXPECT_EQ(config.isActive(), c.active);
        EXPECT_EQ(config.angle().degrees(), c.angle);
        EXPECT_EQ(config.direction(), c.direction);
    }
}

TEST(KyTextArtConfigTest, AnActiveSettingIsWrittenAndReadBackEqual)
{
    const KyTextArtConfig config(true, KyAngle(90), false);
    QDomDocument document;
    QDomElement decoration = document.createElement(QStringLiteral("decoration"));
    document.appendChild(decoration);
    config.toPbd(decoration);

    const QDomElement written = decoration.firstChildElement(QStringLiteral("kytextart"));
    ASSERT_FALSE(written.isNull());
    const QDomNamedNodeMap attributes = written.attributes();
    ASSERT_EQ(attributes.count(), 3);
    EXPECT_EQ(written.attribute(QStringLiteral("direction")), QStringLiteral("0"));
    EXPECT_EQ(written.attribute(QStringLiteral("widthAngle")), QStringLiteral("90"));
    EXPECT_EQ(written.attribute(QStringLiteral("enabled")), QStringLiteral("1"));

    EXPECT_EQ(KyTextArtConfig::createFromPbd(decoration), config);
    EXPECT_EQ(KyTextArtConfig(written.attributes()), config);
}

TEST(KyTextArtConfigTest, AnInactiveSettingWritesNothing)
{
    const KyTextArtConfig settings[] = {KyTextArtConfig(), KyTextArtConfig(false, KyAngle(30), false)};
    for (const KyTextArtConfig &config : settings) {
        QDomDocument document;
        QDomElement decoration = document.createElement(QStringLiteral("decoration"));
        document.appendChild(decoration);
        config.toPbd(decoration);
        EXPECT_FALSE(decoration.hasChildNodes());
    }
}

TEST(KyTextArtConfigTest, EqualityLooksAtAllThreeFields)
{
    const KyTextArtConfig base(true, KyAngle(120), true);
    EXPECT_TRUE(base == KyTextArtConfig(true, KyAngle(120), true));
    EXPECT_FALSE(base != KyTextArtConfig(true, KyAngle(120), true));
    EXPECT_NE(base, KyTextArtConfig(false, KyAngle(120), true));
    EXPECT_NE(base, KyTextArtConfig(true, KyAngle(121), true));
    EXPECT_NE(base, KyTextArtConfig(true, KyAngle(120), false));
    EXPECT_EQ(KyTextArtConfig(), KyTextArtConfig::NoTextArt);
    EXPECT_EQ(KyTextArtConfig(), KyTextArtConfig(false, KyAngle(0), true));
}

TEST(KyTextArtConfigTest, ApplyReportsWhetherAnythingChanged)
{
    KyTextArtConfig config(true, KyAngle(120), true);
    const KyTextArtConfig copy = config;
    EXPECT_FALSE(config.apply(KyTextArtConfig(true, KyAngle(120), true)));
    EXPECT_EQ(config, copy);

    EXPECT_TRUE(config.apply(KyTextArtConfig(true, KyAngle(200), true)));
    EXPECT_EQ(config, KyTextArtConfig(true, KyAngle(200), true));
    EXPECT_EQ(copy.angle().degrees(), 120) << "the copy shared the record before apply";

    EXPECT_TRUE(config.apply(KyTextArtConfig::NoTextArt));
    EXPECT_EQ(config, KyTextArtConfig::NoTextArt);
}

TEST(KyTextArtConfigTest, SettersLeaveCopiesAlone)
{
    KyTextArtConfig original(true, KyAngle(60), true);
    KyTextArtConfig copy = original;
    copy.setAngle(KyAngle(75));
    copy.setDirection(false);
    EXPECT_EQ(original, KyTextArtConfig(true, KyAngle(60), true));

    KyTextArtConfig fromDefault;
    fromDefault.setActive(true);
    EXPECT_FALSE(KyTextArtConfig::NoTextArt.isActive());
    EXPECT_FALSE(KyTextArtConfig().isActive());
    EXPECT_TRUE(fromDefault.isActive());
}

} // namespace
