#include "KyClipartConfiguration.h"
#include "KySVGComposition.h"
#include "KyTestSupport.h"

#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QDomElement fixtureRoot(const char *name, QDomDocument &document)
{
    QFile file(KyTest::dataFile(QStringLiteral("modelbase/jigs/") + QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return QDomElement();
    return document.documentElement();
}

KyColorReplacementInstructions replacements(std::initializer_list<std::pair<QRgb, QRgb>> pairs)
{
    KyColorReplacementInstructions result;
    for (const auto &pair : pairs)
        result.insert(pair.first, QColor::fromRgba(pair.second));
    return result;
}

const QRgb red = 0xffff0000;
const QRgb green = 0xff00ff00;
const QRgb halfBlue = 0x800000ff;

TEST(KyClipartConfigurationTest, ReadsFixtures)
{
    const struct
    {
        const char *file;
        KyColorReplacementInstructions colors;
        int mirror;
        bool spotColor;
    } cases[] = {
        {"clipartconfiguration.xml", replacements({{red, green}, {halfBlue, 0xff0000ff}}), KyMirrorRuleHorizontal,
         false},
        // Broken pairs are skipped; an unknown mirror keyword is none.
        {"clipartconfiguration-malformed.xml", replacements({{red, green}}), KyMirrorRuleNone, false},
        // Before the flag existed every clipart was printed with its refinement.
        {"clipartconfiguration-legacy.xml", {}, KyMirrorRuleNone, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        QDomDocument document;
        const QDomElement root = fixtureRoot(c.file, document);
        ASSERT_FALSE(root.isNull());
        const KyClipartConfiguration read = KyClipartConfiguration::fromXML(root);
        EXPECT_EQ(read.colorReplacements(), c.colors);
        EXPECT_EQ(int(read.mirrorRule().value()), c.mirror);
        EXPECT_EQ(read.spotColorEnabled(), c.spotColor);
    }

    QDomDocument document;
    const KyClipartConfiguration withoutChild = KyClipartConfiguration::fromXML(document.createElement(QStringLiteral("p")));
    EXPECT_TRUE(withoutChild.spotColorEnabled());
    EXPECT_TRUE(withoutChild.colorReplacements().isEmpty());
    EXPECT_FALSE(withoutChild.mirrorRule().isValid());
}

TEST(KyClipartConfigurationTest, RoundTripsThroughXml)
{
    const struct
    {
        const char *name;
        KyClipartConfiguration configuration;
        bool hasColors;
        bool hasMirror;
    } cases[] = {
        {"null", KyClipartConfiguration(), false, false},
        // A mirror rule is a change, so the (empty) colour list goes with it.
        {"mirrorOnly", KyClipartConfiguration(KyMirrorRule(KyMirrorRuleVertical)), true, true},
        {"recoloured", KyClipartConfiguration(replacements({{red, green}, {halfBlue, red}}), KyMirrorRule(), true), true,
         false},
        // Identity entries are worth keeping only beside a mirror rule.
        {"identityMirrored", KyClipartConfiguration(replacements({{red, red}}), KyMirrorRule(KyMirrorRuleHorizontal), false),
         true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDomDocument document;
        QDomElement parent = document.createElement(QStringLiteral("p"));
        c.configuration.toXML(parent);
        const QDomElement element = parent.firstChildElement(QStringLiteral("ClipartConfiguration"));
        ASSERT_FALSE(element.isNull());
        EXPECT_EQ(element.attribute(QStringLiteral("applySpotColor")),
                  c.configuration.spotColorEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(!element.firstChildElement(QStringLiteral("colors")).isNull(), c.hasColors);
        EXPECT_EQ(element.hasAttribute(QStringLiteral("mirror")), c.hasMirror);
        EXPECT_EQ(KyClipartConfiguration::fromXML(parent), c.configuration);
    }
}

TEST(KyClipartConfigurationTest, IdentityReplacementsAreNoChange)
{
    KyClipartConfiguration identity(replacements({{red, red}}), KyMirrorRule(), true);
    EXPECT_FALSE(identity.containsChanges());
    QDomDocument document;
    QDomElement parent = document.createElement(QStringLiteral("p"));
    identity.toXML(parent);
    EXPECT_TRUE(parent.firstChildElement().firstChildElement(QStringLiteral("colors")).isNull());
    // What is read back has no entries, and still looks the same.
    EXPECT_TRUE(KyClipartConfiguration::fromXML(parent).matches(identity));
}

TEST(KyClipartConfigurationTest, ResetKeepsTheSourceColours)
{
    KyClipartConfiguration configuration(replacements({{red, green}, {halfBlue, red}}),
                                         KyMirrorRule(KyMirrorRuleVertical), true);
    const KyClipartConfiguration before = configuration;
    configuration.reset();
    EXPECT_EQ(configuration.sourceColors(), (QList<QColor>{QColor::fromRgba(halfBlue), QColor::fromRgba(red)}));
    EXPECT_FALSE(configuration.containsChanges());
    EXPECT_FALSE(configuration.spotColorEnabled());
    EXPECT_FALSE(configuration.mirrorRule().isValid());
    // The copy taken before was detached from.
    EXPECT_TRUE(before.containsChanges());
    EXPECT_EQ(before.replacementColor(QColor::fromRgba(red)), QColor::fromRgba(green));
}

TEST(KyClipartConfigurationTest, ColourLookups)
{
    const KyClipartConfiguration configuration(replacements({{halfBlue, green}, {red, green}}), KyMirrorRule(), false);
    // The first entry in source order wins, with full opacity.
    EXPECT_EQ(configuration.sourceColor(QColor::fromRgba(green)), QColor::fromRgb(0xff0000ffu));
    EXPECT_EQ(configuration.sourceColor(QColor(Qt::yellow)), QColor(Qt::black));
    EXPECT_FALSE(configuration.replacementColor(QColor(Qt::yellow)).isValid());
    EXPECT_EQ(configuration.replacementColor(QColor::fromRgba(halfBlue)), QColor::fromRgba(green));
}

TEST(KyClipartConfigurationTest, MatchingIgnoresOnlyTheSpotColour)
{
    const KyClipartConfiguration on(replacements({{red, green}}), KyMirrorRule(KyMirrorRuleVertical), true);
    const KyClipartConfiguration off(replacements({{red, green}}), KyMirrorRule(KyMirrorRuleVertical), false);
    EXPECT_TRUE(on.matches(off));
    EXPECT_TRUE(off.matches(on));
    EXPECT_NE(on, off);
    EXPECT_FALSE(on.matches(KyClipartConfiguration(replacements({{red, green}}), KyMirrorRule(), true)));
    // An empty map matches one that replaces nothing, both ways.
    const KyClipartConfiguration identity(replacements({{red, red}}), KyMirrorRule(), false);
    EXPECT_TRUE(identity.matches(KyClipartConfiguration()));
    EXPECT_TRUE(KyClipartConfiguration().matches(identity));
    EXPECT_FALSE(KyClipartConfiguration().matches(off));
    EXPECT_EQ(KyClipartConfiguration(), KyClipartConfiguration::null());
}

TEST(KyClipartConfigurationTest, MirrorRuleOperations)
{
    KyClipartConfiguration configuration{KyMirrorRule(KyMirrorRuleVertical)};
    configuration.toggleMirrorRule(KyMirrorRule(KyMirrorRuleEnum(KyMirrorRuleVertical | KyMirrorRuleSwapSize)));
    EXPECT_EQ(configuration.mirrorRule().value(), KyMirrorRuleSwapSize);
    configuration.combineMirrorRule(KyMirrorRule(KyMirrorRuleEnum(KyMirrorRuleSwapSize | KyMirrorRuleHorizontal)));
    EXPECT_EQ(configuration.mirrorRule().value(), KyMirrorRuleHorizontal);
    EXPECT_TRUE(configuration.hasMirrorRule(KyMirrorRule(KyMirrorRuleEnum(KyMirrorRuleHorizontal | KyMirrorRuleVertical))));
    EXPECT_FALSE(configuration.hasMirrorRule(KyMirrorRule(KyMirrorRuleVertical)));
    EXPECT_FALSE(KyClipartConfiguration::null().mirrorRule().isValid());
}

TEST(KyClipartConfigurationTest, ExtractsAndAppliesColours)
{
    QDomDocument svg;
    ASSERT_TRUE(svg.setContent(QStringLiteral(
        "<svg xmlns='http://www.w3.org/2000/svg'><g fill='#ff0000'><path style='stroke: #00ff00; fill:none'/>"
        "<stop stop-color='#ff0000'/></g></svg>")));
    KySVGComposition composition(svg);
    KyClipartConfiguration configuration = KyClipartConfiguration::extract(composition);
    EXPECT_EQ(configuration.colorReplacements(), replacements({{red, red}, {green, green}}));
    EXPECT_FALSE(configuration.containsChanges());
    EXPECT_FALSE(configuration.spotColorEnabled());

    configuration.setReplacementColor(QColor::fromRgba(red), QColor(Qt::blue));
    configuration.applyTo(composition);
    EXPECT_EQ(composition.colorReplacements(), replacements({{red, 0xff0000ff}, {green, green}}));
}

} // namespace
