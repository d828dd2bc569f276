#include "KyAreaDecoration.h"
#include "KyDecorationFixtures.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using KyDecorationFixtures::load;
using KyDecorationFixtures::parse;

KyBorderConfig border(double width)
{
    return KyBorderConfig(QColor(Qt::red), KyDistance(width), KyBorderPositionOutside, true);
}

KyShadowConfig shadow(double distance)
{
    return KyShadowConfig(true, KyDistance(distance), KyAngle(135), 128, KyDistance(5), KyDistance(40));
}

KyCornersConfiguration enabledCorners()
{
    KyCornersConfiguration corners;
    corners.setEnabled(true);
    return corners;
}

KyAreaDecorationPart parts(std::initializer_list<KyAreaDecorationPartEnum> bits)
{
    KyAreaDecorationPart result;
    for (KyAreaDecorationPartEnum bit : bits)
        result |= bit;
    return result;
}

KyAreaDecoration fullDecoration()
{
    return KyAreaDecoration(border(20), shadow(30), 0.5, true, enabledCorners(), KyIntRange(10, 250));
}

// Writes the project-document form into a fresh area element.
QDomElement writtenArea(QDomDocument &document, const KyAreaDecoration &decoration)
{
    QDomElement area = document.createElement(QStringLiteral("area"));
    document.appendChild(area);
    decoration.toPbd(area);
    return area;
}

TEST(KyAreaDecorationTest, NullDecorationWritesAnEmptyElement)
{
    QDomDocument document;
    const QDomElement area = writtenArea(document, KyAreaDecoration());
    const QDomElement decoration = area.firstChildElement(QStringLiteral("decoration"));
    ASSERT_FALSE(decoration.isNull());
    EXPECT_FALSE(decoration.hasChildNodes());
    EXPECT_EQ(decoration.attributes().count(), 0);
    EXPECT_EQ(KyAreaDecoration::createFromPbd(area, nullptr), KyAreaDecoration::null());
    EXPECT_TRUE(KyAreaDecoration().isNull());

    const QDomDocument bare = parse(QStringLiteral("<area/>"));
    EXPECT_EQ(KyAreaDecoration::createFromPbd(bare.documentElement(), nullptr), KyAreaDecoration::null());
}

TEST(KyAreaDecorationTest, ProjectFormRoundTripsWithTheSpotColourFlag)
{
    const KyAreaDecoration decoration = fullDecoration();
    QDomDocument document;
    const QDomElement area = writtenArea(document, decoration);
    const QDomElement written = area.firstChildElement(QStringLiteral("decoration"));
    EXPECT_EQ(written.attribute(QStringLiteral("alpha")), QStringLiteral("0.5"));
    EXPECT_EQ(written.attribute(QStringLiteral("applySpotColor")), QStringLiteral("1"));
    const QDomElement bounds = written.firstChildElement(QStringLiteral("frameBounds"));
    EXPECT_EQ(bounds.attribute(QStringLiteral("startBound")), QStringLiteral("10"));
    EXPECT_EQ(bounds.attribute(QStringLiteral("endBound")), QStringLiteral("250"));

    const KyAreaDecoration readBack = KyAreaDecoration::createFromPbd(area, nullptr);
    EXPECT_TRUE(readBack.applySpotColor());
    EXPECT_EQ(readBack, decoration);
}

TEST(KyAreaDecorationTest, SwitchedOffPartsComeBackAsTheirDefaults)
{
    KyAreaDecoration decoration = fullDecoration();
    decoration.disableBorder();
    decoration.disableShadow();
    decoration.setAlpha(1.0);
    QDomDocument document;
    const QDomElement area = writtenArea(document, decoration);
    EXPECT_FALSE(area.firstChildElement().hasAttribute(QStringLiteral("alpha")));
    const KyAreaDecoration readBack = KyAreaDecoration::createFromPbd(area, nullptr);
    EXPECT_EQ(readBack.borderConfig(), KyBorderConfig::NoBorder);
    EXPECT_EQ(readBack.shadowConfig(), KyShadowConfig::NoShadow);
    EXPECT_DOUBLE_EQ(readBack.alpha(), 1.0);
    EXPECT_EQ(readBack.cornersConfiguration(), enabledCorners());
    EXPECT_EQ(readBack.frameBounds(), KyIntRange(10, 250));
}

TEST(KyAreaDecorationTest, FixturesOfTheProjectForm)
{
    const QDomDocument document = load(QStringLiteral("decoration.xml"));
    const KyAreaDecoration decoration = KyAreaDecoration::createFromPbd(document.documentElement(), nullptr);
    EXPECT_DOUBLE_EQ(decoration.alpha(), 0.5);
    EXPECT_TRUE(decoration.applySpotColor());
    EXPECT_EQ(decoration.borderConfig().borderPosition(), KyBorderPositionInside);
    EXPECT_DOUBLE_EQ(decoration.shadowConfig().distance().value(), 40);
    EXPECT_EQ(decoration.cornersConfiguration().shape(KyCornerTopRight), KyCornerShapeBevelled);
    EXPECT_EQ(decoration.frameBounds(), KyIntRange(10, 250));

    QDomDocument out;
    EXPECT_EQ(KyAreaDecoration::createFromPbd(writtenArea(out, decoration), nullptr), decoration);

    const QDomDocument malformed = load(QStringLiteral("decoration-malformed.xml"));
    const KyAreaDecoration broken = KyAreaDecoration::createFromPbd(malformed.documentElement(), nullptr);
    EXPECT_DOUBLE_EQ(broken.alpha(), 1.0);
    EXPECT_FALSE(broken.applySpotColor());
    EXPECT_EQ(broken.frameBounds(), KyIntRange(0, 0));
    EXPECT_TRUE(broken.shadowConfig().enabled());
    EXPECT_DOUBLE_EQ(broken.shadowConfig().distance().value(), 0);
    EXPECT_FALSE(broken.borderConfig().isEnabled());
}

TEST(KyAreaDecorationTest, TemplateFormRoundTrips)
{
    const KyAreaDecoration cases[] = {fullDecoration(), KyAreaDecoration(), KyAreaDecoration::createApplySpotColor(true)};
    for (const KyAreaDecoration &decoration : cases) {
        SCOPED_TRACE(decoration.alpha());
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("areaDecoration"));
        document.appendChild(element);
        decoration.toXml(element);
        EXPECT_TRUE(element.hasAttribute(QStringLiteral("alpha")));
        EXPECT_EQ(KyAreaDecoration::createFromXml(element), decoration);
    }

    // Older templates carry border and shadow attributes on the element
    // itself; only a "border" element holds a border.
    const QDomDocument document = load(QStringLiteral("decoration-template.xml"));
    const KyAreaDecoration flat = KyAreaDecoration::createFromXml(document.documentElement());
    EXPECT_DOUBLE_EQ(flat.alpha(), 0.75);
    EXPECT_TRUE(flat.shadowConfig().enabled());
    EXPECT_EQ(flat.shadowConfig().angle().degrees(), 90);
    EXPECT_DOUBLE_EQ(flat.shadowConfig().distance().value(), 25);
    EXPECT_FALSE(flat.borderConfig().isEnabled());
    EXPECT_TRUE(flat.borderConfig().nominalWidth().isNull());
    EXPECT_EQ(flat.frameBounds(), KyIntRange(3, 7));
    EXPECT_EQ(KyAreaDecoration::frameBoundsFromXml(document.documentElement()), KyIntRange(3, 7));
}

TEST(KyAreaDecorationTest, VersionThreeSpotColourRule)
{
    struct Case
    {
        const char *name;
        const char *xml;
        KyAreaTypeEnum type;
        const char *version;
        bool spot;
    };
    const Case cases[] = {
        {"6.2.0 photo area ignores the attribute", "<area applySpotColor='0'/>", KyAreaTypeImageArea,
         "6.2.0", true},
        {"6.2.0 text area reads the attribute", "<area applySpotColor='0'/>", KyAreaTypeTextArea,
         "6.2.0", false},
        {"other versions read the attribute", "<area applySpotColor='1'/>", KyAreaTypeImageArea,
         "6.2.1", true},
        {"absent attribute is off", "<area/>", KyAreaTypeImageArea, "6.1", false},
        {"6.2 is the same release as 6.2.0", "<area applySpotColor='0'/>", KyAreaTypeImageArea, "6.2", true},
        {"an unreadable version reads the attribute", "<area applySpotColor='0'/>", KyAreaTypeImageArea, "6.2.0beta",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QDomDocument document = parse(QString::fromLatin1(c.xml));
        const KyAreaDecoration decoration
            = KyAreaDecoration::createFromPbdV3(document.documentElement(), nullptr, c.type,
                                                KyProgramVersion::decode(QString::fromLatin1(c.version)));
        EXPECT_EQ(decoration.applySpotColor(), c.spot);
    }

    const QDomDocument document = parse(QStringLiteral(
        "<area alpha='0.25' sizeborder='20' shadowEnabled='1'><corners enabled='yes'/></area>"));
    const KyAreaDecoration old = KyAreaDecoration::createFromPbdV3(document.documentElement(), nullptr,
                                                                   KyAreaTypeImageArea, KyProgramVersion::decode(QStringLiteral("5")));
    EXPECT_DOUBLE_EQ(old.alpha(), 0.25);
    EXPECT_TRUE(old.borderConfig().isEnabled());
    EXPECT_TRUE(old.shadowConfig().enabled());
    EXPECT_TRUE(old.cornersConfiguration().isEnabled());
    EXPECT_FALSE(old.frameBounds().isValid());
}

TEST(KyAreaDecorationTest, PartEmptiness)
{
    struct Case
    {
        KyAreaDecorationPartEnum part;
        bool emptyInNull;
        bool emptyInFull;
    };
    const Case cases[] = {
        {KyAreaDecorationPartBorder, true, false},
        {KyAreaDecorationPartShadow, true, false},
        {KyAreaDecorationPartAlpha, true, false},
        {KyAreaDecorationPartSpotColor, true, true},
        {KyAreaDecorationPartCorner, true, false},
        {KyAreaDecorationPartFrameBounds, false, false},
        {KyAreaDecorationPartTextArt, true, true},
        {KyAreaDecorationPartNone, false, false},
    };
    const KyAreaDecoration full = fullDecoration();
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.part));
        EXPECT_EQ(KyAreaDecoration().decorationPartIsEmpty(c.part), c.emptyInNull);
        EXPECT_EQ(full.decorationPartIsEmpty(c.part), c.emptyInFull);
    }
    EXPECT_FALSE(KyAreaDecoration().decorationPartIsEmpty(parts({KyAreaDecorationPartBorder, KyAreaDecorationPartShadow})));
}

TEST(KyAreaDecorationTest, UpdateValuesReportsWhatChanged)
{
    KyAreaDecoration target;
    const KyAreaDecoration source = fullDecoration();
    const KyAreaDecorationPart asked
        = parts({KyAreaDecorationPartBorder, KyAreaDecorationPartSpotColor, KyAreaDecorationPartFrameBounds});
    EXPECT_EQ(target.updateValues(source, asked), asked);
    EXPECT_EQ(target.borderConfig(), source.borderConfig());
    EXPECT_TRUE(target.applySpotColor());
    EXPECT_FALSE(target.shadowConfig().enabled());
    EXPECT_DOUBLE_EQ(target.alpha(), 1.0);

    EXPECT_FALSE(target.updateValues(source, KyAreaDecorationPartFrameBounds).isValid());
    EXPECT_EQ(target.frameBounds(), KyIntRange(10, 250));
    EXPECT_EQ(target.updateValues(source, KyAreaDecorationPartAll),
              parts({KyAreaDecorationPartShadow, KyAreaDecorationPartAlpha, KyAreaDecorationPartCorner}));
    EXPECT_EQ(target, source);
}

TEST(KyAreaDecorationTest, UpdateWithTakesWhatIsInEffect)
{
    KyAreaDecoration target = fullDecoration();
    target.setApplySpotColor(false);
    target.updateWith(KyAreaDecoration());
    KyAreaDecoration expected = fullDecoration();
    expected.setApplySpotColor(false);
    expected.setAlpha(1.0);
    EXPECT_EQ(target, expected);

    KyAreaDecoration plain;
    plain.updateWith(fullDecoration());
    EXPECT_FALSE(plain.applySpotColor());
    EXPECT_EQ(plain.borderConfig(), border(20));
    EXPECT_EQ(plain.shadowConfig(), shadow(30));
    EXPECT_DOUBLE_EQ(plain.alpha(), 0.5);
}

TEST(KyAreaDecorationTest, FillUpKeepsSwitchedOffPartsOff)
{
    struct Case
    {
        double alpha;
        double expectedAlpha;
    };
    for (const Case &c : {Case{0.0, 0.5}, Case{0.3, 0.3}}) {
        SCOPED_TRACE(c.alpha);
        KyAreaDecoration target(KyBorderConfig(), KyShadowConfig(), c.alpha, false, KyCornersConfiguration());
        target.fillUpWith(fullDecoration(), true, true);
        EXPECT_FALSE(target.shadowConfig().enabled());
        EXPECT_DOUBLE_EQ(target.shadowConfig().distance().value(), 30);
        EXPECT_FALSE(target.borderConfig().isEnabled());
        EXPECT_DOUBLE_EQ(target.borderConfig().nominalWidth().value(), 20);
        EXPECT_DOUBLE_EQ(target.alpha(), c.expectedAlpha);
        EXPECT_EQ(target.frameBounds(), KyIntRange(10, 250));
        EXPECT_FALSE(target.cornersConfiguration().isEnabled());
        EXPECT_FALSE(target.applySpotColor());
    }
    KyAreaDecoration withoutFilling;
    withoutFilling.fillUpWith(fullDecoration(), false, false);
    EXPECT_EQ(withoutFilling.shadowConfig(), KyShadowConfig::NoShadow);
    EXPECT_EQ(withoutFilling.borderConfig(), KyBorderConfig::NoBorder);
}

TEST(KyAreaDecorationTest, SameAspectsLogScaleAndCopies)
{
    const KyAreaDecoration base = fullDecoration();
    KyAreaDecoration fainter = base;
    fainter.setAlpha(0.4);
    KyAreaDecoration faintest = base;
    faintest.setAlpha(0.3);
    KyAreaDecoration later = base;
    later.setFrameBounds(KyIntRange(20, 30));
    EXPECT_TRUE(base.changesOnlyTheSameAspects(fainter, faintest));
    EXPECT_FALSE(base.changesOnlyTheSameAspects(fainter, later));

    const QMap<QString, QString> log = KyAreaDecoration().asLogHash();
    EXPECT_EQ(log.value(QStringLiteral("transparency.alpha")), QStringLiteral("1"));
    EXPECT_EQ(log.value(QStringLiteral("corners.enabled")), QStringLiteral("0"));
    EXPECT_TRUE(log.contains(QStringLiteral("border.width")));
    EXPECT_TRUE(log.contains(QStringLiteral("shadow.distance")));
    EXPECT_EQ(base.asLogHash().value(QStringLiteral("transparency.alpha")), QStringLiteral("0.5"));

    const KyAreaDecoration doubled = base.scaled(2);
    EXPECT_DOUBLE_EQ(doubled.borderConfig().nominalWidth().value(), 40);
    EXPECT_DOUBLE_EQ(doubled.shadowConfig().distance().value(), 60);
    EXPECT_DOUBLE_EQ(doubled.cornersConfiguration().extent(KyCornerTopLeft).value(), 100);
    EXPECT_DOUBLE_EQ(doubled.alpha(), 0.5);
    EXPECT_EQ(base, fullDecoration());

    KyAreaDecoration copy = KyAreaDecoration::null();
    copy.setAlpha(0.2);
    EXPECT_TRUE(KyAreaDecoration::null().isNull());
    EXPECT_FALSE(copy.isNull());
    EXPECT_TRUE(copy.thereIsSomeKindOfAlphaTranparency());
    EXPECT_TRUE(KyAreaDecoration(KyBorderConfig(), KyShadowConfig(), 1.0, false, enabledCorners())
                    .thereIsSomeKindOfAlphaTranparency());
    EXPECT_TRUE(copy.setCornersConfiguration(enabledCorners()));
    EXPECT_FALSE(copy.setCornersConfiguration(enabledCorners()));
    copy.removeCornersConfiguration();
    EXPECT_TRUE(copy.cornersConfiguration().isVoid());
}


TEST(KyAreaDecorationTest, TextArtTravelsWithBothForms)
{
    const KyTextArtConfig arc(true, KyAngle(90), false);
    const KyAreaDecoration bent(KyBorderConfig(), KyShadowConfig(), 1.0, false, KyCornersConfiguration(),
                                KyIntRange(-1, -2), arc);
    EXPECT_FALSE(bent.isNull());
    EXPECT_FALSE(bent.decorationPartIsEmpty(KyAreaDecorationPartTextArt));
    EXPECT_NE(bent, KyAreaDecoration());

    QDomDocument document;
    const QDomElement area = writtenArea(document, bent);
    const QDomElement textArt
        = area.firstChildElement(QStringLiteral("decoration")).firstChildElement(QStringLiteral("kytextart"));
    ASSERT_FALSE(textArt.isNull());
    EXPECT_EQ(textArt.attribute(QStringLiteral("widthAngle")), QStringLiteral("90"));
    EXPECT_EQ(KyAreaDecoration::createFromPbd(area, nullptr), bent);

    QDomDocument templateDocument;
    QDomElement definition = templateDocument.createElement(QStringLiteral("area"));
    templateDocument.appendChild(definition);
    bent.toXml(definition);
    ASSERT_FALSE(definition.firstChildElement(QStringLiteral("kytextart")).isNull());
    EXPECT_EQ(KyAreaDecoration::createFromXml(definition).textArtConfig(), arc);

    // Switched off, text art leaves no trace and reads back as none at all.
    KyAreaDecoration straight = bent;
    KyTextArtConfig off = arc;
    off.setActive(false);
    straight.setTextArtConfig(off);
    EXPECT_TRUE(straight.isNull());
    EXPECT_TRUE(bent.textArtConfig().isActive()) << "the copy shared the record";
    QDomDocument offDocument;
    const QDomElement offArea = writtenArea(offDocument, straight);
    EXPECT_TRUE(offArea.firstChildElement(QStringLiteral("decoration")).firstChildElement().isNull());
    EXPECT_EQ(KyAreaDecoration::createFromPbd(offArea, nullptr).textArtConfig(), KyTextArtConfig::NoTextArt);

    const QDomDocument old = parse(QStringLiteral("<area><kytextart enabled='1'/></area>"));
    EXPECT_FALSE(KyAreaDecoration::createFromPbdV3(old.documentElement(), nullptr, KyAreaTypeTextArea,
                                                   KyProgramVersion::decode(QStringLiteral("5")))
                     .textArtConfig()
                     .isActive());
}

TEST(KyAreaDecorationTest, TextArtTakesPartInMergingAndComparing)
{
    const KyTextArtConfig arc(true, KyAngle(120), true);
    KyAreaDecoration source = fullDecoration();
    source.setTextArtConfig(arc);

    KyAreaDecoration target = fullDecoration();
    EXPECT_NE(target, source);
    EXPECT_EQ(target.updateValues(source, KyAreaDecorationPartAll), KyAreaDecorationPart(KyAreaDecorationPartTextArt));
    EXPECT_EQ(target, source);
    EXPECT_FALSE(target.updateValues(source, KyAreaDecorationPartTextArt).isValid());

    KyAreaDecoration taker;
    taker.updateWith(source);
    EXPECT_EQ(taker.textArtConfig(), arc);
    KyAreaDecoration keeper = source;
    keeper.updateWith(KyAreaDecoration());
    EXPECT_EQ(keeper.textArtConfig(), arc) << "inactive text art is not in effect";

    // Only spot-colour areas are filled up with text art, and it stays off.
    struct Case
    {
        bool spotColor;
        KyTextArtConfig expected;
    };
    for (const Case &c : {Case{true, KyTextArtConfig(false, KyAngle(120), true)}, Case{false, KyTextArtConfig()}}) {
        SCOPED_TRACE(c.spotColor);
        KyAreaDecoration filled = KyAreaDecoration::createApplySpotColor(c.spotColor);
        filled.fillUpWith(source, false, false);
        EXPECT_EQ(filled.textArtConfig(), c.expected);
    }

    KyAreaDecoration wider = source;
    wider.setTextArtConfig(KyTextArtConfig(true, KyAngle(150), true));
    KyAreaDecoration widest = source;
    widest.setTextArtConfig(KyTextArtConfig(true, KyAngle(180), true));
    KyAreaDecoration fainter = source;
    fainter.setAlpha(0.1);
    EXPECT_TRUE(source.changesOnlyTheSameAspects(wider, widest));
    EXPECT_FALSE(source.changesOnlyTheSameAspects(wider, fainter));
}

} // namespace
