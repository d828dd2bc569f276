#include "KyDecorationFixtures.h"
#include "KyOutlineConfig.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

using KyDecorationFixtures::load;
using KyDecorationFixtures::parse;

TEST(KyOutlineConfigTest, ReadsOutlineElementsAndTextFormatAttributes)
{
    struct Case
    {
        const char *name;
        const char *xml;
        double width;
        QColor color;
    };
    const Case cases[] = {
        {"switched-off outline reads no width but its colour", "<outline enabled='no' width='5' color='#ff0000'/>",
         0, QColor(Qt::red)},
        {"outline element defaults to on", "<outline width='5'/>", 5, QColor(Qt::transparent)},
        {"text format with outline child", "<format outlinewidth='9'><outline width='3' color='#0000ff'/></format>",
         3, QColor(Qt::blue)},
        {"inactive legacy outline", "<format outlineactive='0' outlinewidth='8'/>", 0, QColor(Qt::transparent)},
        {"hasOutline overrides outlineactive", "<format outlineactive='0' hasOutline='1' outlinewidth='8'/>", 8,
         QColor(Qt::transparent)},
        {"legacy outline on by default", "<format outlinewidth='8' outlinecolor='#00ff00'/>", 8, QColor(Qt::green)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QDomDocument document = parse(QString::fromLatin1(c.xml));
        const KyOutlineConfig outline(document.documentElement());
        EXPECT_DOUBLE_EQ(outline.width().value(), c.width);
        EXPECT_EQ(outline.color().rgba(), c.color.rgba());
    }
    EXPECT_TRUE(KyOutlineConfig(QDomElement()).isNull());
}

TEST(KyOutlineConfigTest, FixturesReadAsExpected)
{
    const QDomDocument modern = load(QStringLiteral("outline.xml"));
    const KyOutlineConfig fromChild(modern.documentElement());
    EXPECT_EQ(fromChild, KyOutlineConfig(QColor(Qt::blue), KyDistance(14.5)));

    const QDomDocument legacy = load(QStringLiteral("outline-legacy.xml"));
    EXPECT_EQ(KyOutlineConfig(legacy.documentElement()), KyOutlineConfig(QColor(Qt::green), KyDistance(12)));

    const QDomDocument malformed = load(QStringLiteral("outline-malformed.xml"));
    const KyOutlineConfig broken(malformed.documentElement());
    // "nope" is no boolean word, so the outline stays on; an unreadable width is 0.
    EXPECT_TRUE(broken.width().isNull());
    EXPECT_FALSE(broken.enabled());
    EXPECT_EQ(broken.createPen().style(), Qt::NoPen);
}

TEST(KyOutlineConfigTest, PenRoundsHalvesAwayFromZeroAndNeedsAVisibleColour)
{
    struct Case
    {
        double width;
        QColor color;
        Qt::PenStyle style;
        int penWidth;
    };
    const Case cases[] = {
        {14.5, QColor(Qt::red), Qt::SolidLine, 15},
        {14.4, QColor(Qt::red), Qt::SolidLine, 14},
        {0.5, QColor(Qt::red), Qt::SolidLine, 1},
        {14.5, QColor(Qt::transparent), Qt::NoPen, 0},
        {14.5, QColor(), Qt::NoPen, 0},
        {0, QColor(Qt::red), Qt::NoPen, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        SCOPED_TRACE(c.color.name(QColor::HexArgb).toStdString());
        const QPen pen = KyOutlineConfig(c.color, KyDistance(c.width)).createPen();
        EXPECT_EQ(pen.style(), c.style);
        EXPECT_EQ(pen.width(), c.penWidth);
        if (c.style == Qt::SolidLine) {
            EXPECT_EQ(pen.color(), c.color);
        }
    }
    // Present by width alone, though the pen draws nothing.
    EXPECT_TRUE(KyOutlineConfig(QColor(Qt::transparent), KyDistance(3)).hasOutline());
}

TEST(KyOutlineConfigTest, WrittenOutlineReadsBackSwitchedOn)
{
    const KyOutlineConfig cases[] = {
        KyOutlineConfig(QColor(255, 0, 0, 128), KyDistance(14.5)),
        KyOutlineConfig(QColor(Qt::transparent), KyDistance(7)),
        KyOutlineConfig(),
    };
    for (const KyOutlineConfig &outline : cases) {
        SCOPED_TRACE(outline.color().name(QColor::HexArgb).toStdString());
        QDomDocument document;
        QDomElement format = document.createElement(QStringLiteral("format"));
        document.appendChild(format);
        const QDomElement written = outline.buildXML(format);
        EXPECT_FALSE(written.hasAttribute(QStringLiteral("enabled")));
        EXPECT_EQ(written.hasAttribute(QStringLiteral("color")), outline.color().alpha() != 0);
        EXPECT_EQ(KyOutlineConfig(format), outline);
    }
    QDomDocument document;
    QDomElement format = document.createElement(QStringLiteral("format"));
    EXPECT_EQ(KyOutlineConfig(QColor(255, 0, 0, 128), KyDistance(1)).buildXML(format).attribute(QStringLiteral("color")),
              QStringLiteral("#80ff0000"));
}

TEST(KyOutlineConfigTest, ToGrayWeighsChannels)
{
    const KyOutlineConfig red(QColor(255, 0, 0), KyDistance(4));
    const KyOutlineConfig gray = red.toGray();
    EXPECT_EQ(gray.color(), QColor(87, 87, 87));
    EXPECT_DOUBLE_EQ(gray.width().value(), 4);
    EXPECT_EQ(KyOutlineConfig(QColor(Qt::white), KyDistance(1)).toGray().color(), QColor(Qt::white));
    EXPECT_EQ(KyOutlineConfig(QColor(0, 0, 255, 40), KyDistance(1)).toGray().color(), QColor(39, 39, 39, 40));
}

TEST(KyOutlineConfigTest, NullnessAndCopyOnWrite)
{
    EXPECT_TRUE(KyOutlineConfig().isNull());
    EXPECT_TRUE(KyOutlineConfig(QColor(Qt::transparent), KyDistance()).isNull());
    KyOutlineConfig copy;
    copy.setWidth(KyDistance(2));
    EXPECT_FALSE(copy.isNull());
    EXPECT_TRUE(KyOutlineConfig::NoOutline.isNull());
    EXPECT_NE(copy, KyOutlineConfig::NoOutline);
}

} // namespace
