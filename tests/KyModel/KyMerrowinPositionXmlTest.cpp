#include "KyMerrowinPosition.h"
#include "KyPage.h"
#include "KyScene.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two pages of 2000 x 1500 side by side; positions are read for the second.
class KyMerrowinPositionXmlFixture
{
protected:
    KyMerrowinPositionXmlFixture()
    {
        scene->addPages(KyPageList({new KyPage(KyPageTypeNormalPage, QSize(2000, 1500)),
                                    new KyPage(KyPageTypeNormalPage, QSize(2000, 1500))}));
    }
    KyPage *first() const { return scene->pages().at(0); }
    KyPage *second() const { return scene->pages().at(1); }

    KyMerrowinPosition readArea(const QString &areaXml) const
    {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(areaXml)) << areaXml.toStdString();
        return KyMerrowinPosition::fromXml(document.documentElement(), second());
    }

    std::unique_ptr<KyScene> scene = std::make_unique<KyScene>(true);
};

class KyMerrowinPositionXmlTest : public KyMerrowinPositionXmlFixture, public ::testing::Test
{
};

struct PositionXmlRow
{
    const char *name;
    const char *attributes;   // of the element "position"; null for none
    bool valid;
    int zPosition;
    int degrees;
};

class KyMerrowinPositionXmlReadTest : public KyMerrowinPositionXmlFixture,
                                      public ::testing::TestWithParam<PositionXmlRow>
{
};

} // namespace

TEST_F(KyMerrowinPositionXmlTest, WrittenPositionsReadBackOnTheFirstPageOfTheSpread)
{
    const KyMerrowinPosition written(second(), KyRotatedRect(QRectF(10.123456789, -20, 300, 200.5), KyAngle(45)), 3);
    QDomDocument document;
    QDomElement area = document.createElement(QStringLiteral("area"));
    document.appendChild(area);
    written.toXml(area);

    const QDomElement element = area.firstChildElement(QStringLiteral("position"));
    ASSERT_FALSE(element.isNull());
    EXPECT_EQ(element.attribute(QStringLiteral("left")), QStringLiteral("10.1235"));
    EXPECT_EQ(element.attribute(QStringLiteral("top")), QStringLiteral("-20"));
    EXPECT_EQ(element.attribute(QStringLiteral("width")), QStringLiteral("300"));
    EXPECT_EQ(element.attribute(QStringLiteral("height")), QStringLiteral("200.5"));
    EXPECT_EQ(element.attribute(QStringLiteral("rotation")), QStringLiteral("45"));
    EXPECT_EQ(element.attribute(QStringLiteral("zposition")), QStringLiteral("3"));

    const KyMerrowinPosition read = KyMerrowinPosition::fromXml(area, second());
    EXPECT_EQ(read.page(), first());
    EXPECT_NEAR(read.rectF().left(), 2010.1235, 1e-9);
    EXPECT_EQ(read.rectF().top(), -20);
    EXPECT_EQ(read.size(), QSizeF(300, 200.5));
    EXPECT_EQ(read.rotation(), KyAngle(45));
    EXPECT_EQ(read.zPosition(), 3);

    // A negative size is written turned around.
    QDomElement flipped = document.createElement(QStringLiteral("area"));
    KyMerrowinPosition(first(), KyRotatedRect(QRectF(100, 100, -40, 30)), 1).toXml(flipped);
    EXPECT_EQ(KyMerrowinPosition::fromXml(flipped, first()).rectF(), QRectF(60, 100, 40, 30));
}

TEST_P(KyMerrowinPositionXmlReadTest, ReadsOrRejects)
{
    const PositionXmlRow &row = GetParam();
    const QString xml = row.attributes
        ? QStringLiteral("<area><position %1/></area>").arg(QString::fromLatin1(row.attributes))
        : QStringLiteral("<area><cutout left=\"1\" top=\"1\" width=\"5\" height=\"5\"/></area>");
    const KyMerrowinPosition read = readArea(xml);
    EXPECT_EQ(read.isValid(), row.valid);
    if (!row.valid) {
        EXPECT_EQ(read, KyMerrowinPosition());
        return;
    }
    EXPECT_EQ(read.page(), first());
    EXPECT_EQ(read.zPosition(), row.zPosition);
    EXPECT_EQ(read.rotation(), KyAngle(row.degrees));
    EXPECT_EQ(read.size(), QSizeF(100, 50));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, KyMerrowinPositionXmlReadTest,
    ::testing::Values(
        PositionXmlRow{"plain", R"(left="1" top="2" width="100" height="50")", true, 1, 0},
        PositionXmlRow{"zTruncatedDown", R"(left="1" top="2" width="100" height="50" zposition="2.9")", true, 2, 0},
        PositionXmlRow{"negativeZTruncatedUp", R"(left="1" top="2" width="100" height="50" zposition="-2.9")", true, -2,
                       0},
        PositionXmlRow{"negativeRotationWrapped", R"(left="1" top="2" width="100" height="50" rotation="-90")", true, 1,
                       270},
        PositionXmlRow{"rotationRounded", R"(left="1" top="2" width="100" height="50" rotation="359.6")", true, 1, 0},
        PositionXmlRow{"noPositionElement", nullptr, false, 0, 0},
        PositionXmlRow{"zeroWidth", R"(left="1" top="2" width="0" height="50")", false, 0, 0},
        PositionXmlRow{"nanLeft", R"(left="nan" top="2" width="100" height="50")", false, 0, 0},
        PositionXmlRow{"infWidth", R"(left="1" top="2" width="inf" height="50")", false, 0, 0},
        PositionXmlRow{"minusInfTop", R"(left="1" top="-INF" width="100" height="50")", false, 0, 0},
        PositionXmlRow{"overflowingHeight", R"(left="1" top="2" width="100" height="1e999")", false, 0, 0},
        PositionXmlRow{"nanRotation", R"(left="1" top="2" width="100" height="50" rotation="NaN")", false, 0, 0},
        PositionXmlRow{"infZ", R"(left="1" top="2" width="100" height="50" zposition="inf")", false, 0, 0},
        PositionXmlRow{"zBeyondInt", R"(left="1" top="2" width="100" height="50" zposition="1e20")", false, 0, 0},
        PositionXmlRow{"edgesTooFarApart", R"(left="-1e308" right="1e308" top="2" height="50")", false, 0, 0}),
    [](const ::testing::TestParamInfo<PositionXmlRow> &info) { return std::string(info.param.name); });
