#include "KyAreaDescription.h"

#include "KyTestSupport.h"

#include <QDomDocument>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const KyAreaCreationRule kGivenRule = KyAreaCreationRule(12);

class KyAreaDescriptionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QFile file(KyTest::dataFile(QStringLiteral("modelbase/areavalues/area-descriptions.xml")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(m_document.setContent(&file));
    }

    QDomElement fixture(const char *name) const
    {
        for (QDomElement e = m_document.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement()) {
            if (e.attribute(QStringLiteral("name")) == QLatin1String(name))
                return e;
        }
        ADD_FAILURE() << "no fixture " << name;
        return {};
    }

    KyAreaDescription read(const char *name, KyAreaAbilityEnum abilities = KyAreaAbilityAll) const
    {
        return KyAreaDescription(fixture(name), KyAreaAbility(abilities), kGivenRule);
    }

    QDomElement written(const KyAreaDescription &description, const QSizeF &page)
    {
        QDomElement element = m_document.createElement(QStringLiteral("area"));
        description.toXML(element, page);
        return element;
    }

    QDomDocument m_document;
};

TEST_F(KyAreaDescriptionTest, ReadsTheTemplateForm)
{
    struct Case
    {
        const char *name;
        QRectF rect;
        int degrees;
        int abilities;
        int imageFx;
        int rule;
    };
    const Case cases[] = {
        {"full", QRectF(100, 50, 300, 200), 90, 0x67BFFF, KyImageFXsGrayscale, 7},
        {"fixed", QRectF(100, 50, 300, 200), 0, 0x67BFE4, 0, 12},
        {"fixedWord", QRectF(100, 50, 300, 200), 0, 0x67BFE4, 0, 12},
        {"plain", QRectF(100, 50, 300, 200), 0, 0x67BFFF, 0, 12},
        // The rotation is read whatever the extent.
        {"flatButRotated", QRectF(100, 50, 0, 200), 45, 0x67BFFF, 0, 12},
        // Unreadable numbers count as 0; an unreadable "resizable" as true.
        {"garbage", QRectF(0, 50, 300, 0), 0, 0x67BFFF, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KyAreaDescription description = read(c.name);
        EXPECT_EQ(description.rotatedRect().rectF(), c.rect);
        EXPECT_EQ(description.rotatedRect().rotationCW().degrees(), c.degrees);
        EXPECT_EQ(int(description.abilities().value()), c.abilities);
        EXPECT_EQ(int(description.imageFx().value()), c.imageFx);
        EXPECT_EQ(int(description.creationRule()), c.rule);
        EXPECT_FALSE(description.isNormalized());
        EXPECT_FALSE(description.isBackgroundContent());
    }
}

TEST_F(KyAreaDescriptionTest, NotResizableWithholdsButNeverGrantsMovingAndResizing)
{
    struct Case
    {
        const char *name;
        KyAreaAbilityEnum given;
        int expected;
    };
    const Case cases[] = {
        {"fixed", KyAreaAbilityAll, 0x67BFE4},
        // A QR code may neither rotate nor resize freely; a toggle would grant both.
        {"fixed", KyAreaAbilityEnum(0x2000E9), 0x2000E0},
        {"fixed", KyAreaAbilityEnum(KyAreaAbilityCopy), int(KyAreaAbilityCopy)},
        {"fixed", KyAreaAbilityNone, 0},
        {"plain", KyAreaAbilityEnum(KyAreaAbilityCopy), int(KyAreaAbilityCopy)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << std::hex << int(c.given));
        EXPECT_EQ(int(read(c.name, c.given).abilities().value()), c.expected);
    }
}

TEST_F(KyAreaDescriptionTest, WritesWholePageUnitsWithHalvesGoingUp)
{
    KyAreaDescription description(KyRotatedRect(QRectF(0.25, 0.1, 0.5, 0.2)), true, KyAreaAbility(KyAreaAbilityAll),
                                  false, KyAreaDecoration(), KyImageFXs(), KyAreaCreationRuleDefault);
    const QDomElement element = written(description, QSizeF(1001, 500));
    EXPECT_EQ(element.attribute(QStringLiteral("left")), QStringLiteral("250"));
    EXPECT_EQ(element.attribute(QStringLiteral("right")), QStringLiteral("751"));
    EXPECT_EQ(element.attribute(QStringLiteral("top")), QStringLiteral("50"));
    EXPECT_EQ(element.attribute(QStringLiteral("bottom")), QStringLiteral("150"));
    EXPECT_EQ(element.attribute(QStringLiteral("rotation")), QStringLiteral("0"));
    EXPECT_EQ(element.attribute(QStringLiteral("resizable")), QStringLiteral("1"));
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("imageFX")));
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("creationRule")));

    // Unnormalized descriptions are written as stored, whatever the page.
    KyAreaDescription unnormalized(KyRotatedRect(QRectF(-10.5, 2.5, 20, 30)), false, KyAreaAbility(KyAreaAbilityAll),
                                   false, KyAreaDecoration(), KyImageFXs(), KyAreaCreationRuleDefault);
    const QDomElement stored = written(unnormalized, QSizeF(1001, 500));
    EXPECT_EQ(stored.attribute(QStringLiteral("left")), QStringLiteral("-10"));
    EXPECT_EQ(stored.attribute(QStringLiteral("top")), QStringLiteral("3"));
    EXPECT_EQ(stored.attribute(QStringLiteral("right")), QStringLiteral("10"));
}

TEST_F(KyAreaDescriptionTest, RoundTripsThroughTheTemplateForm)
{
    KyAreaDecoration translucent;
    translucent.setAlpha(0.5);
    KyAreaDescription decorated = read("fixed");
    decorated.setDecoration(translucent);
    const std::pair<const char *, KyAreaDescription> originals[] = {
        {"full", read("full")}, {"fixed", read("fixed")}, {"decorated", decorated}};
    for (const auto &named : originals) {
        SCOPED_TRACE(named.first);
        const KyAreaDescription &original = named.second;
        // What the form does not carry comes back from the reader's arguments.
        const KyAreaDescription again(written(original, QSizeF(1000, 1000)), KyAreaAbility(KyAreaAbilityAll),
                                      original.creationRule());
        EXPECT_EQ(again.rotatedRect(), original.rotatedRect());
        EXPECT_EQ(again.abilities(), original.abilities());
        EXPECT_EQ(again.decoration(), original.decoration());
    }
    EXPECT_EQ(written(read("fixed"), QSizeF()).attribute(QStringLiteral("resizable")), QStringLiteral("0"));
}

TEST_F(KyAreaDescriptionTest, SetResizableSetsOrClearsAllFourBits)
{
    KyAreaDescription description;
    description.setAreaAbilities(KyAreaAbility(KyAreaAbilityEnum(KyAreaAbilityCopy | KyAreaAbilityMove)));
    description.setResizable(true);
    EXPECT_EQ(int(description.abilities().value()), 0x80 | 0x1B);
    description.setResizable(false);
    EXPECT_EQ(int(description.abilities().value()), 0x80);
    description.setResizable(false);
    EXPECT_EQ(int(description.abilities().value()), 0x80);
}

TEST_F(KyAreaDescriptionTest, NormalizingAndScaling)
{
    KyAreaDescription description = read("plain");
    const KyAreaDescription copy = description;
    description.normalize(QSizeF(-1, -1));
    EXPECT_FALSE(description.isNormalized());
    EXPECT_EQ(description.rotatedRect(), copy.rotatedRect());
    EXPECT_EQ(description.scaledRect(QSizeF(1000, 500), QPointF(10, 20)), QRectF(90, 30, 300, 200));

    description.normalize(QSizeF(1000, 500));
    EXPECT_TRUE(description.isNormalized());
    EXPECT_EQ(description.rotatedRect().rectF(), QRectF(0.1, 0.1, 0.3, 0.4));
    EXPECT_NE(description, copy);
    EXPECT_EQ(description.scaledRect(QSizeF(2000, 1000), QPointF(10, 20)), QRectF(200, 100, 600, 400));
    // The copy made before kept its own record.
    EXPECT_FALSE(copy.isNormalized());
}

TEST_F(KyAreaDescriptionTest, MirroredCopy)
{
    KyAreaDescription description = read("plain");
    description.normalize(QSizeF(1000, 500));
    const KyAreaDescription unchanged(description, KyMirrorRule());
    EXPECT_EQ(unchanged, description);

    const KyAreaDescription mirrored(description, KyMirrorRule(KyMirrorRuleHorizontal));
    EXPECT_NEAR(mirrored.rotatedRect().rectF().left(), 0.6, 1e-12);
    EXPECT_EQ(mirrored.abilities(), description.abilities());
    EXPECT_NEAR(description.rotatedRect().rectF().left(), 0.1, 1e-12);
}

TEST_F(KyAreaDescriptionTest, FixingLegacyTemplatesTouchesOnlyTiltedAreas)
{
    const QSize page(300, 200);
    KyAreaDescription straight = read("plain");
    straight.normalize(QSizeF(page));
    const KyAreaDescription before = straight;
    straight.fixLegacyTemplates(page, false);
    EXPECT_EQ(straight, before);

    // Stored crosswise: centre (0.2, 0.7) meant (0.7 * 300, 0.2 * 200).
    KyAreaDescription tilted;
    tilted.setRotatedRect(KyRotatedRect(QRectF(QPointF(0.1, 0.6), QSizeF(0.2, 0.2)), KyAngle(90)));
    KyAreaDescription keepingCentre = tilted;
    tilted.fixLegacyTemplates(page, false);
    EXPECT_EQ(tilted.rotatedRect().rotationCW().degrees(), 90);
    EXPECT_NEAR(tilted.rotatedRect().rectF().center().x(), 0.7, 1e-12);
    EXPECT_NEAR(tilted.rotatedRect().rectF().center().y(), 0.2, 1e-12);
    // 0.2 of the height (40) and 0.2 of the width (60), normalized straight.
    EXPECT_NEAR(tilted.rotatedRect().rectF().width(), 40.0 / 300, 1e-12);
    EXPECT_NEAR(tilted.rotatedRect().rectF().height(), 60.0 / 200, 1e-12);

    keepingCentre.fixLegacyTemplates(page, true);
    EXPECT_NEAR(keepingCentre.rotatedRect().rectF().center().x(), 0.2, 1e-12);
    EXPECT_NEAR(keepingCentre.rotatedRect().rectF().center().y(), 0.7, 1e-12);
    EXPECT_EQ(keepingCentre.rotatedRect().size(), tilted.rotatedRect().size());
}

TEST_F(KyAreaDescriptionTest, ShrinkingForALostStrip)
{
    struct Case
    {
        const char *name;
        QRectF rect;
        int degrees;
        QRectF expected;
    };
    const double d = 0.05;
    const Case cases[] = {
        {"fullHeight", QRectF(0.2, 0, 0.5, 1), 0, QRectF(0.2, d, 0.5, 1 - 2 * d)},
        {"atTop", QRectF(0.2, 0, 0.5, 0.3), 0, QRectF(0.2, d + 0.2 * d, 0.5, 0.3 - d)},
        {"inside", QRectF(0.2, 0.1, 0.5, 0.2), 0, QRectF(0.2, 0.1 + 0.6 * d, 0.5, 0.2)},
        // Turned a quarter, the width runs along the page height.
        {"quarterFullHeight", QRectF(0.2, 0.4, 1, 0.2), 90, QRectF(0.2 + d, 0.4, 1 - 2 * d, 0.2)},
        {"oblique", QRectF(0.2, 0.7, 0.2, 0.2), 30, QRectF(0.2, 0.7 - 0.6 * d, 0.2, 0.2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KyAreaDescription description;
        description.setRotatedRect(KyRotatedRect(c.rect, KyAngle(c.degrees)));
        description.normalize(QSizeF(1, 1));
        description.shrinkAndMoveByY(d);
        const QRectF r = description.rotatedRect().rectF();
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-12);
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-12);
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-12);
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-12);
    }
    KyAreaDescription unnormalized;
    unnormalized.setRotatedRect(KyRotatedRect(QRectF(0, 0, 1, 1)));
    unnormalized.shrinkAndMoveByY(d);
    EXPECT_EQ(unnormalized.rotatedRect().rectF(), QRectF(0, 0, 1, 1));
}

TEST_F(KyAreaDescriptionTest, EqualityLooksAtEveryField)
{
    const KyAreaDescription base = read("full");
    EXPECT_EQ(base, read("full"));
    KyAreaDescription other = base;
    other.setIsBackgroundContent(true);
    EXPECT_NE(other, base);
    other = base;
    other.setCreationRule(KyAreaCreationRuleDefault);
    EXPECT_NE(other, base);
    other = base;
    other.setImageFXs(KyImageFXs());
    EXPECT_NE(other, base);
    other = base;
    other.setResizable(false);
    EXPECT_NE(other, base);
}

TEST(KyAreaDescriptionDefaultsTest, DefaultGrantsEveryAbilityButTheSpine)
{
    const KyAreaDescription description;
    EXPECT_EQ(int(description.abilities().value()), 0x67BFFF);
    EXPECT_EQ(int(description.creationRule()), 30);
    EXPECT_FALSE(description.isNormalized());
    EXPECT_FALSE(description.rotatedRect().isValid());
}

} // namespace
