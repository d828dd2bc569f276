#include "KyDecorationFixtures.h"
#include "KyShadowConfig.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

using KyDecorationFixtures::load;
using KyDecorationFixtures::parse;

struct Expected
{
    bool enabled;
    double distance;
    int angle;
    int intensity;
    double blur;
    double overhangInMillimetres;
};

void expectShadow(const KyShadowConfig &shadow, const Expected &e)
{
    EXPECT_EQ(shadow.enabled(), e.enabled);
    EXPECT_DOUBLE_EQ(shadow.distance().value(), e.distance);
    EXPECT_EQ(shadow.angle().degrees(), e.angle);
    EXPECT_EQ(shadow.intensity(), e.intensity);
    EXPECT_DOUBLE_EQ(shadow.blur().value(), e.blur);
    EXPECT_DOUBLE_EQ(shadow.overhangInUnit(KyDistanceUnitMillimetre), e.overhangInMillimetres);
}

QDomElement appendArea(QDomDocument &document)
{
    QDomElement area = document.createElement(QStringLiteral("area"));
    document.appendChild(area);
    return area;
}

TEST(KyShadowConfigTest, ReadersAndTheirDefaults)
{
    struct Case
    {
        const char *name;
        const char *xml;
        KyShadowConfig (*read)(const QDomElement &);
        Expected expected;
    };
    const Case cases[] = {
        {"version 3 area switched off", "<area shadowEnabled='0' shadowDistance='90'/>",
         &KyShadowConfig::createFromPBDV3, {false, 50, 135, 128, 5, 4}},
        {"version 3 area switched on", "<area shadowEnabled='1'/>", &KyShadowConfig::createFromPBDV3,
         {true, 50, 125, 128, 5, 6}},
        {"version 3 child wins over the area", "<area shadowEnabled='0'><shadow shadowEnabled='yes' shadowAngle='44.5'/></area>",
         &KyShadowConfig::createFromPBDV3, {true, 50, 45, 128, 5, 6}},
        {"template element without attributes", "<shadow/>", &KyShadowConfig::createFromXML,
         {false, 20, 135, 128, 4, 6}},
        {"template element name plays no part", "<drop enabled='1' distance='12' angle='-90'/>",
         &KyShadowConfig::createFromXML, {true, 12, 270, 128, 4, 6}},
        {"document without shadow child", "<area shadowEnabled='1'/>", &KyShadowConfig::createFromPBD,
         {false, 50, 135, 128, 5, 4}},
        {"document child without attributes", "<area><shadow/></area>", &KyShadowConfig::createFromPBD,
         {false, 50, 125, 128, 5, 6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QDomDocument document = parse(QString::fromLatin1(c.xml));
        expectShadow(c.read(document.documentElement()), c.expected);
    }
    EXPECT_EQ(KyShadowConfig::createFromXML(QDomElement()), KyShadowConfig::NoShadow);
}

TEST(KyShadowConfigTest, DocumentFixtureRoundTrips)
{
    const QDomDocument document = load(QStringLiteral("shadow.xml"));
    const KyShadowConfig shadow = KyShadowConfig::createFromPBD(document.documentElement());
    expectShadow(shadow, {true, 35, 90, 200, 7, 3.5});

    QDomDocument out;
    QDomElement area = appendArea(out);
    shadow.toPBD(area);
    const QMap<QString, QString> expected = {
        {QStringLiteral("shadowEnabled"), QStringLiteral("1")}, {QStringLiteral("shadowDistance"), QStringLiteral("35")},
        {QStringLiteral("shadowAngle"), QStringLiteral("90")}, {QStringLiteral("shadowIntensity"), QStringLiteral("200")},
        {QStringLiteral("shadowBlurNew"), QStringLiteral("7")}, {QStringLiteral("shadowWidthInMM"), QStringLiteral("3.5")},
    };
    EXPECT_EQ(KyDecorationFixtures::attributes(area.firstChildElement(QStringLiteral("shadow"))), expected);
    EXPECT_EQ(KyShadowConfig::createFromPBD(area), shadow);
}

TEST(KyShadowConfigTest, TemplateFixtureRoundTripsAlsoWhenDisabled)
{
    const QDomDocument document = load(QStringLiteral("shadow-template.xml"));
    KyShadowConfig shadow = KyShadowConfig::createFromXML(
        document.documentElement().firstChildElement(QStringLiteral("shadow")));
    expectShadow(shadow, {true, 30, 45, 64, 10, 2.5});
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        shadow.setEnabled(enabled);
        QDomDocument out;
        QDomElement decoration = appendArea(out);
        const QDomElement written = shadow.buildXML(decoration);
        EXPECT_EQ(written.attribute(QStringLiteral("enabled")), enabled ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(KyShadowConfig::createFromXML(written), shadow);
    }
}

TEST(KyShadowConfigTest, DisabledWritesNothingAndNegativeDistanceWritesOff)
{
    KyShadowConfig shadow(false, KyDistance(30), KyAngle(10), 100, KyDistance(3), KyDistance(20));
    QDomDocument out;
    QDomElement area = appendArea(out);
    shadow.toPBD(area);
    EXPECT_FALSE(area.hasChildNodes());
    EXPECT_EQ(KyShadowConfig::createFromPBD(area), KyShadowConfig::NoShadow);

    shadow.setEnabled(true);
    shadow.setDistance(KyDistance(-5));
    EXPECT_FALSE(shadow.isValid());
    shadow.toPBD(area);
    EXPECT_EQ(area.firstChildElement().attribute(QStringLiteral("shadowEnabled")), QStringLiteral("0"));
}

TEST(KyShadowConfigTest, MalformedFixtureFallsBackToDefaults)
{
    const QDomDocument document = load(QStringLiteral("shadow-malformed.xml"));
    const KyShadowConfig shadow = KyShadowConfig::createFromPBD(document.documentElement());
    // A word that is no boolean gives the default; unreadable numbers read
    // as 0, a blank one as the default.
    EXPECT_FALSE(shadow.enabled());
    EXPECT_EQ(shadow.angle().degrees(), 0);
    EXPECT_EQ(shadow.intensity(), 0);
    EXPECT_DOUBLE_EQ(shadow.distance().value(), 0);
    EXPECT_DOUBLE_EQ(shadow.blur().value(), 5);
}

TEST(KyShadowConfigTest, IntensityPercentRoundTrip)
{
    struct Case
    {
        double percent;
        int intensity;
        int backInPercent;
    };
    const Case cases[] = {{50, 128, 50}, {100, 255, 100}, {0, 0, 0}, {20, 51, 20}, {33, 85, 33}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.percent);
        KyShadowConfig shadow;
        shadow.setIntensityInPercent(c.percent);
        EXPECT_EQ(shadow.intensity(), c.intensity);
        EXPECT_EQ(shadow.intensityInPercent(), c.backInPercent);
    }
    EXPECT_EQ(KyShadowConfig::NoShadow.intensity(), 128);
}

TEST(KyShadowConfigTest, LegacyConversions)
{
    EXPECT_DOUBLE_EQ(KyShadowConfig::adjustOldBlurFactorToNewBlurFactor(8), 2.5);
    EXPECT_DOUBLE_EQ(KyShadowConfig::adjustOldScaleFactorToNewShadowWidthInMM(110, QSizeF(1000, 500)), 7.5);
    EXPECT_DOUBLE_EQ(KyShadowConfig::adjustOldScaleFactorToNewShadowWidthInMM(110, QSizeF()), 2);
    EXPECT_DOUBLE_EQ(KyShadowConfig::adjustOldScaleFactorToNewShadowWidthInMM(500, QSizeF(1000, 500)), 20);
    for (double percent : {0.0, 50.0, 100.0}) {
        SCOPED_TRACE(percent);
        EXPECT_DOUBLE_EQ(KyShadowConfig::adjustOldScaleFactorToNewShadowWidthInMM(percent, QSizeF(1000, 500)), 0);
        EXPECT_DOUBLE_EQ(KyShadowConfig::adjustOldScaleFactorToNewShadowWidthInMM(percent, QSizeF()), 0);
    }
}

TEST(KyShadowConfigTest, GeometryFollowsTheAngle)
{
    const QRectF area(0, 0, 100, 50);
    KyShadowConfig shadow(true, KyDistance(10), KyAngle(135), 128, KyDistance(), KyDistance(7));
    const QRectF lowerRight = shadow.expandedPosition(area);
    EXPECT_NEAR(lowerRight.right(), 100 + 7.0711, 1e-3);
    EXPECT_NEAR(lowerRight.bottom(), 50 + 7.0711, 1e-3);
    EXPECT_DOUBLE_EQ(lowerRight.top(), 0);
    EXPECT_DOUBLE_EQ(lowerRight.left(), 0);

    shadow.setAngle(KyAngle(0));
    EXPECT_EQ(shadow.expandedPosition(area), QRectF(0, -10, 100, 60));
    shadow.setAngle(KyAngle(270));
    EXPECT_EQ(shadow.expandedPosition(area), QRectF(-10, 0, 110, 50));

    // 1 mm at 90 degrees, ten units per millimetre: straight to the right.
    shadow.setAngle(KyAngle(90));
    const QPointF offset = shadow.calcOffset(10);
    EXPECT_NEAR(offset.x(), 10, 1e-9);
    EXPECT_NEAR(offset.y(), 0, 1e-9);
    EXPECT_EQ(shadow.extraOverhangSize(), QSizeF(7, 7));
}

TEST(KyShadowConfigTest, ScaleApplyAndSameAspects)
{
    KyShadowConfig shadow(true, KyDistance(10), KyAngle(135), 128, KyDistance(3), KyDistance(7));
    shadow.scale(2);
    EXPECT_DOUBLE_EQ(shadow.distance().value(), 20);
    EXPECT_DOUBLE_EQ(shadow.overhang().value(), 14);
    EXPECT_DOUBLE_EQ(shadow.blur().value(), 3);

    KyShadowConfig target = shadow;
    EXPECT_TRUE(target.apply(KyShadowConfig(false, KyDistance(4), KyAngle(0), -1, KyDistance(1), KyDistance(2))));
    expectShadow(target, {false, 4, 135, 128, 1, 0.2});

    KyShadowConfig nearer = shadow;
    nearer.setDistance(KyDistance(5));
    KyShadowConfig farther = shadow;
    farther.setDistance(KyDistance(50));
    KyShadowConfig darker = shadow;
    darker.setIntensity(250);
    EXPECT_TRUE(shadow.changesOnlyTheSameAspects(nearer, farther));
    EXPECT_FALSE(shadow.changesOnlyTheSameAspects(nearer, darker));
    EXPECT_TRUE(shadow.fuzzyCompare(KyShadowConfig(true, KyDistance(2, KyDistanceUnitMillimetre), KyAngle(135),
                                                   128, KyDistance(3), KyDistance(14))));
}

TEST(KyShadowConfigTest, LogAndCopyOnWrite)
{
    const KyShadowConfig shadow(true, KyDistance(12.5), KyAngle(135), 100, KyDistance(3), KyDistance(15));
    const QMap<QString, QString> log = shadow.asLogHash();
    EXPECT_EQ(log.value(QStringLiteral("shadow.enabled")), QStringLiteral("1"));
    EXPECT_EQ(log.value(QStringLiteral("shadow.distance")), QStringLiteral("12.5"));
    EXPECT_EQ(log.value(QStringLiteral("shadow.angle")), QStringLiteral("135"));
    EXPECT_EQ(log.value(QStringLiteral("shadow.intensity")), QStringLiteral("100"));
    EXPECT_EQ(log.value(QStringLiteral("shadow.blur")), QStringLiteral("3"));
    EXPECT_EQ(log.value(QStringLiteral("shadow.shadowWidthInMM")), QStringLiteral("1.5"));

    KyShadowConfig copy;
    copy.setEnabled(true);
    EXPECT_FALSE(KyShadowConfig::NoShadow.enabled());
    KyShadowConfig second = shadow;
    second.setAngle(KyAngle(10));
    EXPECT_EQ(shadow.angle().degrees(), 135);
}

} // namespace
