#include "KyGPXTrackConfiguration.h"
#include "KyGPXTrackDisplayOptions.h"
#include "KyGPXTrackStyleList.h"

#include "KyGPXTrackTestSupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using KyGPXTest::Xml;

QString childText(const QDomElement &element, const char *name)
{
    const QDomElement child = element.firstChildElement(QString::fromUtf8(name));
    return child.isNull() ? QStringLiteral("<missing>") : child.text();
}

TEST(KyGPXTrackConfigurationTest, defaultValueIsWrittenAsDocumentedAndReadsBackEqual)
{
    const KyGPXTrackConfiguration original = KyGPXTrackConfiguration::defaultValue();
    const QString text = original.serialize();

    const Xml xml(text);
    const QDomElement root = xml.root();
    EXPECT_EQ(root.tagName(), QStringLiteral("config"));
    EXPECT_EQ(childText(root, "pensize"), QStringLiteral("10"));
    EXPECT_EQ(childText(root, "color"), QStringLiteral("#ffff9100"));
    EXPECT_EQ(childText(root, "fillcolor"), QStringLiteral("#50fca404"));
    EXPECT_EQ(childText(root, "halosize"), QStringLiteral("0"));
    EXPECT_EQ(childText(root, "displayOptions"), QStringLiteral("stroke"));
    EXPECT_EQ(childText(root, "markerShape"), QStringLiteral("disk"));
    EXPECT_EQ(childText(root, "trackShape"), QStringLiteral("auto"));
    EXPECT_EQ(root.attribute(QStringLiteral("smoothing")), QStringLiteral("100"));
    EXPECT_EQ(root.attribute(QStringLiteral("smoothingSteps")), QStringLiteral("1"));

    EXPECT_EQ(KyGPXTrackConfiguration::deserialize(text), original);
}

TEST(KyGPXTrackConfigurationTest, everyFieldSurvivesTheTextForm)
{
    const KyGPXTrackConfiguration configuration(
        QColor(10, 20, 30, 40), KyDistance(25), QColor(200, 100, 50, 7), KyDistance(33),
        KyGPXTrackDisplayOptions(static_cast<KyGPXTrackDisplayOptionsEnum>(TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL)),
        KyGPXMarkerShape(MARKER_SHAPE_STAR12), KyGPXTrackShape(TRACK_SHAPE_POLYGON), KyPenStyle(KyPenStyleDashDotLine),
        42, 5);
    const KyGPXTrackConfiguration read = KyGPXTrackConfiguration::deserialize(configuration.serialize());
    EXPECT_EQ(read, configuration);
    EXPECT_EQ(read.penStyle().qtPenStyle(), Qt::DashDotLine);
    EXPECT_EQ(read.smoothingSteps(), 5);
}

struct ReadCase
{
    const char *name;
    const char *xml;
    std::function<void(const KyGPXTrackConfiguration &)> check;
};

const std::vector<ReadCase> readCases = {
    {"emptyElementGivesTheDefaults", "<config/>",
     [](const KyGPXTrackConfiguration &c) {
         EXPECT_EQ(c.lineWidth(), KyDistance(10));
         EXPECT_FALSE(c.lineColor().isValid());
         EXPECT_EQ(c.haloWidth(), KyDistance(20));
         EXPECT_EQ(c.currentDisplayOptions().value(), TRACK_DISPLAY_STROKE);
         EXPECT_EQ(c.markerShape().value(), MARKER_SHAPE_DISK);
         EXPECT_EQ(c.trackShape().value(), TRACK_SHAPE_AUTO);
         EXPECT_EQ(c.penStyle().value(), KyPenStyleSolidLine);
         EXPECT_EQ(c.smoothingStrength(), 100);
         EXPECT_EQ(c.smoothingSteps(), 1);
     }},
    {"filledTrackHaloEqualsTheLineWidth",
     "<config><pensize>6</pensize><displayOptions>stroke,fill</displayOptions></config>",
     [](const KyGPXTrackConfiguration &c) {
         EXPECT_EQ(int(c.currentDisplayOptions().value()), TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL);
         EXPECT_EQ(c.haloWidth(), KyDistance(6));
     }},
    {"fillKeywordInCapitalsWithBlanks", "<config><displayOptions>  FILL </displayOptions></config>",
     [](const KyGPXTrackConfiguration &c) { EXPECT_EQ(c.currentDisplayOptions().value(), TRACK_DISPLAY_FILL); }},
    {"missingFillColourIsTheLineColourAtHalfAlpha", "<config><color>#ff102030</color></config>",
     [](const KyGPXTrackConfiguration &c) {
         EXPECT_EQ(c.lineColor(), QColor(0x10, 0x20, 0x30));
         EXPECT_EQ(c.fillColor(), QColor(0x10, 0x20, 0x30, 128));
     }},
    {"fractionalPenSizeIsRead", "<config><pensize>7.7</pensize><halosize>3</halosize></config>",
     [](const KyGPXTrackConfiguration &c) {
         EXPECT_DOUBLE_EQ(c.lineWidth().value(), 7.7);
         EXPECT_EQ(c.haloWidth(), KyDistance(3));
     }},
    {"numbersThatAreNoNumbersReadAsZero",
     "<config smoothing='strong' smoothingSteps=' '><pensize>thick</pensize><halosize>x</halosize></config>",
     [](const KyGPXTrackConfiguration &c) {
         EXPECT_TRUE(c.lineWidth().isNull());
         EXPECT_TRUE(c.haloWidth().isNull());
         EXPECT_EQ(c.smoothingStrength(), 0);
         EXPECT_EQ(c.smoothingSteps(), 1);
     }},
    {"colourThatIsNoColourIsTransparent", "<config><color>sunset</color><fillcolor>4278190335</fillcolor></config>",
     [](const KyGPXTrackConfiguration &c) {
         EXPECT_EQ(c.lineColor().alpha(), 0);
         EXPECT_EQ(c.fillColor(), QColor(0, 0, 255));
     }},
    {"emptyColourIsTransparentNotMissing", "<config><color></color></config>",
     [](const KyGPXTrackConfiguration &c) {
         EXPECT_TRUE(c.lineColor().isValid());
         EXPECT_EQ(c.lineColor().alpha(), 0);
     }},
    {"unknownKeywordsDrawNothing",
     "<config><displayOptions>glow</displayOptions><markerShape>moon</markerShape></config>",
     [](const KyGPXTrackConfiguration &c) {
         EXPECT_FALSE(c.currentDisplayOptions().isValid());
         EXPECT_FALSE(c.markerShape().isValid());
     }},
};

class KyGPXTrackConfigurationReadTest : public testing::TestWithParam<ReadCase>
{
};

TEST_P(KyGPXTrackConfigurationReadTest, readsTheElement)
{
    const Xml xml(QString::fromUtf8(GetParam().xml));
    GetParam().check(KyGPXTrackConfiguration::fromXml(xml.root()));
}

INSTANTIATE_TEST_SUITE_P(Elements, KyGPXTrackConfigurationReadTest, testing::ValuesIn(readCases),
                         [](const testing::TestParamInfo<ReadCase> &info) { return info.param.name; });

TEST(KyGPXTrackConfigurationTest, fractionalWidthsAreWrittenAsWholeNumbers)
{
    KyGPXTrackConfiguration configuration = KyGPXTrackConfiguration::defaultValue();
    configuration.setLineWidth(KyDistance(7.7));
    configuration.setHaloWidth(KyDistance(15.4));
    const KyGPXTrackConfiguration read = KyGPXTrackConfiguration::deserialize(configuration.serialize());
    EXPECT_EQ(read.lineWidth(), KyDistance(7));
    EXPECT_EQ(read.haloWidth(), KyDistance(15));
}

TEST(KyGPXTrackConfigurationTest, unreadableSettingsTextGivesTheEmptyElementDefaults)
{
    const Xml empty(QStringLiteral("<config/>"));
    const KyGPXTrackConfiguration fromEmpty = KyGPXTrackConfiguration::fromXml(empty.root());
    for (const char *text : {"", "not xml at all", "<config><pensize>5</pensize>", "<config><pensize>5</config>"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(KyGPXTrackConfiguration::deserialize(QString::fromUtf8(text)), fromEmpty);
    }
    // Nested deeper than the parser's stack can follow.
    const QString deep = QStringLiteral("<config>") + QStringLiteral("<a>").repeated(100000);
    EXPECT_EQ(KyGPXTrackConfiguration::deserialize(deep), fromEmpty);
}

struct KmlCase
{
    const char *name;
    const char *xml;
    QColor line;
    QColor fill;
    double lineWidth;
    double haloWidth;
    int displayOptions;
};

const std::vector<KmlCase> kmlCases = {
    {"noStylePartsGivesBlack", "<Style id='s'/>", QColor(0, 0, 0, 255), QColor(0, 0, 0, 128), 7.7, 15.4,
     TRACK_DISPLAY_STROKE},
    {"redLine", "<Style><LineStyle><color>ff0000ff</color><width>1</width></LineStyle></Style>",
     QColor(255, 0, 0, 255), QColor(255, 0, 0, 127), 6.0, 12.0, TRACK_DISPLAY_STROKE},
    {"blueLine", "<Style><LineStyle><color>#ffff0000</color><width>2</width></LineStyle></Style>",
     QColor(0, 0, 255, 255), QColor(0, 0, 255, 127), 12.0, 24.0, TRACK_DISPLAY_STROKE},
    {"thinWidthIsReplaced", "<Style><LineStyle><color>ff00ff00</color><width>0.01</width></LineStyle></Style>",
     QColor(0, 255, 0, 255), QColor(0, 255, 0, 127), 7.7, 15.4, TRACK_DISPLAY_STROKE},
    {"polygonOnlyLendsItsColourToTheLine", "<Style><PolyStyle><color>80402010</color></PolyStyle></Style>",
     QColor(0x10, 0x20, 0x40, 255), QColor(0x10, 0x20, 0x40, 0x80), 7.7, 7.7, TRACK_DISPLAY_FILL},
    {"doubledAlphaStaysBelow256", "<Style><PolyStyle><color>c0402010</color></PolyStyle></Style>",
     QColor(0x10, 0x20, 0x40, 255), QColor(0x10, 0x20, 0x40, 0xc0), 7.7, 7.7, TRACK_DISPLAY_FILL},
    {"bothPartsStrokeAndFill",
     "<Style><LineStyle><color>ff0000ff</color><width>3</width></LineStyle>"
     "<PolyStyle><color>40ff0000</color></PolyStyle></Style>",
     QColor(255, 0, 0, 255), QColor(0, 0, 255, 0x40), 18.0, 18.0, TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL},
    {"colourThatIsNoColourIsCompleted",
     "<Style><LineStyle><color>chartreuse!</color></LineStyle><PolyStyle/></Style>", QColor(0, 0, 0, 255),
     QColor(0, 0, 0, 128), 7.7, 7.7, TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL},
};

class KyGPXTrackConfigurationKmlTest : public testing::TestWithParam<KmlCase>
{
};

TEST_P(KyGPXTrackConfigurationKmlTest, readsTheKmlStyle)
{
    const KmlCase &c = GetParam();
    const Xml xml(QString::fromUtf8(c.xml));
    const KyGPXTrackConfiguration configuration = KyGPXTrackConfiguration::fromKml(xml.root());
    EXPECT_EQ(configuration.lineColor(), c.line) << configuration.lineColor().name(QColor::HexArgb).toStdString();
    EXPECT_EQ(configuration.fillColor(), c.fill) << configuration.fillColor().name(QColor::HexArgb).toStdString();
    EXPECT_DOUBLE_EQ(configuration.lineWidth().value(), c.lineWidth);
    EXPECT_DOUBLE_EQ(configuration.haloWidth().value(), c.haloWidth);
    EXPECT_EQ(int(configuration.currentDisplayOptions().value()), c.displayOptions);
    EXPECT_EQ(configuration.markerShape().value(), MARKER_SHAPE_DISK);
    EXPECT_EQ(configuration.trackShape().value(), TRACK_SHAPE_AUTO);
    EXPECT_EQ(configuration.penStyle().value(), KyPenStyleSolidLine);
}

INSTANTIATE_TEST_SUITE_P(Styles, KyGPXTrackConfigurationKmlTest, testing::ValuesIn(kmlCases),
                         [](const testing::TestParamInfo<KmlCase> &info) { return info.param.name; });

TEST(KyGPXTrackConfigurationTest, settersReportWhetherTheyChangedSomething)
{
    using Setter = std::function<bool(KyGPXTrackConfiguration &, bool differ)>;
    const KyGPXTrackConfiguration base = KyGPXTrackConfiguration::defaultValue();
    const std::vector<std::pair<const char *, Setter>> setters = {
        {"lineColor", [&](KyGPXTrackConfiguration &c, bool d) { return c.setLineColor(d ? Qt::green : base.lineColor()); }},
        {"lineWidth", [&](KyGPXTrackConfiguration &c, bool d) { return c.setLineWidth(d ? KyDistance(3) : base.lineWidth()); }},
        {"penStyle", [&](KyGPXTrackConfiguration &c, bool d) { return c.setPenStyle(d ? KyPenStyle(KyPenStyleDotLine) : base.penStyle()); }},
        {"fillColor", [&](KyGPXTrackConfiguration &c, bool d) { return c.setFillColor(d ? Qt::green : base.fillColor()); }},
        {"haloWidth", [&](KyGPXTrackConfiguration &c, bool d) { return c.setHaloWidth(d ? KyDistance(3) : base.haloWidth()); }},
        {"displayOptions", [&](KyGPXTrackConfiguration &c, bool d) { return c.setCurrentDisplayOptions(d ? KyGPXTrackDisplayOptions(TRACK_DISPLAY_FILL) : base.currentDisplayOptions()); }},
        {"markerShape", [&](KyGPXTrackConfiguration &c, bool d) { return c.setMarkerShape(d ? KyGPXMarkerShape(MARKER_SHAPE_X) : base.markerShape()); }},
        {"trackShape", [&](KyGPXTrackConfiguration &c, bool d) { return c.setTrackShape(d ? KyGPXTrackShape(TRACK_SHAPE_HOP) : base.trackShape()); }},
        {"smoothingStrength", [&](KyGPXTrackConfiguration &c, bool d) { return c.setSmoothingStrength(d ? 7 : base.smoothingStrength()); }},
        {"smoothingSteps", [&](KyGPXTrackConfiguration &c, bool d) { return c.setSmoothingSteps(d ? 7 : base.smoothingSteps()); }},
    };
    for (const auto &setter : setters) {
        SCOPED_TRACE(setter.first);
        KyGPXTrackConfiguration configuration = base;
        EXPECT_FALSE(setter.second(configuration, false));
        EXPECT_EQ(configuration, base);
        EXPECT_TRUE(setter.second(configuration, true));
        // Equality looks at this field too.
        EXPECT_NE(configuration, base);
        EXPECT_FALSE(setter.second(configuration, true));
    }
}

TEST(KyGPXTrackConfigurationTest, haloBecomesVisibleOnlyFromNoHalo)
{
    auto withHalo = [](double width) {
        KyGPXTrackConfiguration configuration = KyGPXTrackConfiguration::defaultValue();
        configuration.setHaloWidth(KyDistance(width));
        return configuration;
    };
    EXPECT_TRUE(withHalo(2).wouldChangeHaloToVisibleAgainst(withHalo(0)));
    EXPECT_FALSE(withHalo(2).wouldChangeHaloToVisibleAgainst(withHalo(5)));
    EXPECT_FALSE(withHalo(0).wouldChangeHaloToVisibleAgainst(withHalo(0)));
    EXPECT_FALSE(withHalo(0).wouldChangeHaloToVisibleAgainst(withHalo(5)));
}

TEST(KyGPXTrackConfigurationTest, drawOptionsShareABit)
{
    KyGPXTrackConfiguration configuration = KyGPXTrackConfiguration::defaultValue();
    EXPECT_TRUE(configuration.hasDrawOption(TRACK_DISPLAY_STROKE));
    EXPECT_FALSE(configuration.hasDrawOption(TRACK_DISPLAY_FILL));
    configuration.setCurrentDisplayOptions(
        KyGPXTrackDisplayOptions(static_cast<KyGPXTrackDisplayOptionsEnum>(TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL)));
    EXPECT_TRUE(configuration.hasDrawOption(TRACK_DISPLAY_FILL));
    EXPECT_FALSE(configuration.hasDrawOption(TRACK_DISPLAY_NONE));
}

TEST(KyGPXTrackConfigurationTest, debugTextNamesColoursAndKeywords)
{
    QString text;
    QDebug(&text).noquote() << KyGPXTrackConfiguration::defaultValue();
    EXPECT_TRUE(text.startsWith(QStringLiteral("KyGPXTrackConfiguration -- #ff9100; "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("; #fca404; "))) << text.toStdString();
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("; stroke; disk; auto"))) << text.toStdString();
}

TEST(KyGPXTrackDisplayOptionsTest, writesTheKeywordsOfItsBits)
{
    const std::vector<std::pair<int, const char *>> cases = {
        {TRACK_DISPLAY_NONE, ""}, {TRACK_DISPLAY_STROKE, "stroke"}, {TRACK_DISPLAY_FILL, "fill"},
        {TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL, "stroke, fill"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        Xml xml(QStringLiteral("<c/>"));
        QDomElement root = xml.root();
        KyGPXTrackDisplayOptions(static_cast<KyGPXTrackDisplayOptionsEnum>(c.first)).write(root);
        EXPECT_EQ(childText(root, "displayOptions"), QString::fromUtf8(c.second));
        EXPECT_EQ(int(KyGPXTrackDisplayOptions::fromXml(root).value()), c.first);
    }
    const Xml missing(QStringLiteral("<c/>"));
    EXPECT_EQ(KyGPXTrackDisplayOptions::fromXml(missing.root()).value(), TRACK_DISPLAY_STROKE);
}

TEST(KyGPXTrackStyleListTest, findsStylesByReferenceAndKeepsTheLaterOfTwo)
{
    const Xml xml(QStringLiteral(
        "<Document>"
        "<Style id='route'><LineStyle><color>ff0000ff</color><width>1</width></LineStyle></Style>"
        "<Style id='area'><PolyStyle><color>80ff0000</color></PolyStyle></Style>"
        "<Style id='route'><LineStyle><color>ff00ff00</color><width>2</width></LineStyle></Style>"
        "<StyleMap id='map'><Pair><key>normal</key><styleUrl>#area</styleUrl></Pair></StyleMap>"
        "<Folder><Style id='nested'><LineStyle><color>ffffffff</color></LineStyle></Style></Folder>"
        "</Document>"));
    const KyGPXTrackStyleList styles = KyGPXTrackStyleList::fromKml(xml.root());

    const KyGPXTrackConfiguration route = styles.findStyling(QStringLiteral("#route"));
    EXPECT_EQ(route.lineColor(), QColor(0, 255, 0));
    EXPECT_DOUBLE_EQ(route.lineWidth().value(), 12.0);
    EXPECT_EQ(styles.findStyling(QStringLiteral("#area")).currentDisplayOptions().value(), TRACK_DISPLAY_FILL);

    const KyGPXTrackConfiguration builtIn = KyGPXTrackConfiguration::defaultValue();
    EXPECT_EQ(styles.findStyling(QStringLiteral("route")), builtIn);
    EXPECT_EQ(styles.findStyling(QStringLiteral("#Route")), builtIn);
    EXPECT_EQ(styles.findStyling(QStringLiteral("#map")), builtIn);
    EXPECT_EQ(styles.findStyling(QStringLiteral("#nested")), builtIn);
    EXPECT_EQ(KyGPXTrackStyleList().findStyling(QStringLiteral("#route")), builtIn);
}

TEST(KyGPXTrackStyleListTest, styleKeepsItsIdAndValues)
{
    const Xml xml(QStringLiteral("<Style id='x1'><LineStyle><color>ff0000ff</color></LineStyle></Style>"));
    const KyGPXTrackStyle style = KyGPXTrackStyle::fromKml(xml.root());
    EXPECT_EQ(style.styleId(), QStringLiteral("x1"));
    EXPECT_EQ(style.styleValues(), KyGPXTrackConfiguration::fromKml(xml.root()));
    const Xml anonymous(QStringLiteral("<Style/>"));
    EXPECT_TRUE(KyGPXTrackStyle::fromKml(anonymous.root()).styleId().isEmpty());
}

} // namespace
