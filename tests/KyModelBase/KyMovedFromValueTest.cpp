// Every implicitly shared value class, moved from, still holds a record: the
// moved-from object reads, compares, copies and takes assignments like an
// empty value. One row per class; the sample of each row differs from the
// empty value in what its reader shows, so a row cannot pass by reading the
// same thing twice.

#include "KyAPMArticleDefinition.h"
#include "KyAreaDecoration.h"
#include "KyAreaDescription.h"
#include "KyArticle.h"
#include "KyArticlesGroup.h"
#include "KyBorderConfig.h"
#include "KyClipartConfiguration.h"
#include "KyConfiguredArticleVariant.h"
#include "KyDesignProperties.h"
#include "KyErrorEvent.h"
#include "KyGPXTrack.h"
#include "KyGPXTrackPoint.h"
#include "KyGeoPosition.h"
#include "KyJigKey.h"
#include "KyMargins.h"
#include "KyOutlineConfig.h"
#include "KyPageConstraint.h"
#include "KyPageSizeSpec.h"
#include "KyProductEditorAbilities.h"
#include "KyProductRestriction.h"
#include "KyShadowConfig.h"
#include "KySpineConfig.h"
#include "KyTestSupport.h"
#include "KyTextArtConfig.h"
#include "KyTextFormat.h"
#include "KyThematicCategory.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFont>

#include <string>
#include <utility>

namespace {

std::string text(const QString &value)
{
    return value.toStdString();
}

std::string number(double value)
{
    return QString::number(value, 'g', 12).toStdString();
}

QDomElement firstElement(const QString &xml)
{
    // The element keeps its document alive.
    return KyTest::parseXml(xml).documentElement();
}

// A row: the class, a value that differs from the empty one, and a reader
// that goes through the record. Classes without a default constructor name
// their empty value; classes without equality compare what they read.
template <typename T>
struct Row
{
    using Value = T;
    static T empty() { return T(); }
    static bool equal(const T &a, const T &b) { return a == b; }
};

struct MarginsRow : Row<KyMargins>
{
    static constexpr const char *name = "KyMargins";
    static KyMargins sample() { return KyMargins(1, 2, 3, 4); }
    static std::string read(const KyMargins &m)
    {
        return number(m.top()) + " " + number(m.bottom()) + " " + number(m.left()) + " " + number(m.right());
    }
};

struct SpineConfigRow : Row<KySpineConfig>
{
    static constexpr const char *name = "KySpineConfig";
    static KySpineConfig sample()
    {
        return KySpineConfig::createFromProductsXML(firstElement(QStringLiteral(
            R"(<product pages="24" max_pages="96" page_step="4"><composition><spine packages_per_block="4"
               base_width="10" block_width="1" additional_width="2"/></composition></product>)")));
    }
    static std::string read(const KySpineConfig &s)
    {
        return (s.isValid() ? "valid " : "invalid ") + number(s.additionalSpineWidth().value()) + " "
            + number(s.coverReduceSize().width());
    }
};

struct PageSizeSpecRow : Row<KyPageSizeSpec>
{
    static constexpr const char *name = "KyPageSizeSpec";
    static KyPageSizeSpec sample() { return KyPageSizeSpec(QSize(100, 200), KyMargins(5, 7)); }
    // Its sizes are plain values, which a move copies; the margins hold the
    // record.
    static std::string read(const KyPageSizeSpec &s)
    {
        return "bleed " + number(s.bleedMargins().top()) + " " + number(s.bleedMargins().left());
    }
    static bool equal(const KyPageSizeSpec &a, const KyPageSizeSpec &b) { return read(a) == read(b); }
};

struct ConfiguredArticleVariantRow : Row<KyConfiguredArticleVariant>
{
    static constexpr const char *name = "KyConfiguredArticleVariant";
    static KyConfiguredArticleVariant sample() { return KyConfiguredArticleVariant(QStringLiteral("cover"), QStringLiteral("red")); }
    static std::string read(const KyConfiguredArticleVariant &v) { return text(v.key() + QLatin1Char('=') + v.value()); }
};

struct GeoPositionRow : Row<KyGeoPosition>
{
    static constexpr const char *name = "KyGeoPosition";
    static KyGeoPosition sample() { return KyGeoPosition(48.137, 11.575); }
    static std::string read(const KyGeoPosition &p)
    {
        return number(p.latitude().decimalDegrees()) + " " + number(p.longitude().decimalDegrees());
    }
};

struct GPXTrackPointRow : Row<KyGPXTrackPoint>
{
    static constexpr const char *name = "KyGPXTrackPoint";
    static KyGPXTrackPoint sample()
    {
        return KyGPXTrackPoint(KyGeoPosition(48.137, 11.575), 520, QDateTime(), QStringLiteral("summit"));
    }
    static std::string read(const KyGPXTrackPoint &p)
    {
        return GeoPositionRow::read(p.position()) + " " + number(p.elevation()) + " " + text(p.description());
    }
};

struct GPXTrackRow : Row<KyGPXTrack>
{
    static constexpr const char *name = "KyGPXTrack";
    static KyGPXTrack sample() { return KyGPXTrack(GPXTrackPointRow::sample()); }
    static std::string read(const KyGPXTrack &t)
    {
        return text(t.name()) + " points " + number(t.allPoints().size());
    }
};

struct TextFormatRow : Row<KyTextFormat>
{
    static constexpr const char *name = "KyTextFormat";
    static KyTextFormat sample()
    {
        QFont font(QStringLiteral("Serif"));
        font.setPointSize(31);
        return KyTextFormat(font, QColor(Qt::red), QColor(Qt::blue), Qt::AlignRight, QSizeF(3, 4), KyOutlineConfig());
    }
    static std::string read(const KyTextFormat &f)
    {
        return text(f.fgColor().name() + QLatin1Char(' ') + f.bgColor().name()) + " " + number(f.font().pointSize());
    }
};

struct DesignPropertiesRow : Row<KyDesignProperties>
{
    static constexpr const char *name = "KyDesignProperties";
    static KyDesignProperties sample() { return KyDesignProperties(KyJigType(KyJigTypeClipart)); }
    static std::string read(const KyDesignProperties &p)
    {
        return number(double(p.designElementType().value())) + (p.isEmpty() ? " empty" : " set");
    }
};

struct ArticleRow : Row<KyArticle>
{
    static constexpr const char *name = "KyArticle";
    static KyArticle sample()
    {
        KyArticle article;
        article.setSelectedVariants(KyArticleVariants(QStringLiteral("cover"), QStringLiteral("red")));
        return article;
    }
    static std::string read(const KyArticle &a)
    {
        return number(a.articleId().id()) + " " + text(a.selectedVariants().keys().join(QLatin1Char(',')) + QLatin1Char('=')
                                                + a.selectedVariants().values().join(QLatin1Char(',')));
    }
    // Articles compare by id only; the variants take part in matches.
    static bool equal(const KyArticle &a, const KyArticle &b) { return a == b && a.matches(b); }
};

struct OutlineConfigRow : Row<KyOutlineConfig>
{
    static constexpr const char *name = "KyOutlineConfig";
    static KyOutlineConfig sample() { return KyOutlineConfig(QColor(Qt::green), KyDistance(3.0)); }
    static std::string read(const KyOutlineConfig &o) { return text(o.color().name()) + " " + number(o.width().value()); }
};

struct BorderConfigRow : Row<KyBorderConfig>
{
    static constexpr const char *name = "KyBorderConfig";
    static KyBorderConfig sample()
    {
        return KyBorderConfig(QColor(Qt::red), KyDistance(7.0), KyBorderPosition(KyBorderPositionInside), true);
    }
    static std::string read(const KyBorderConfig &b)
    {
        return text(b.color().name()) + " " + number(b.nominalWidth().value()) + " " + number(b.gap().value())
            + (b.isEnabled() ? " on" : " off");
    }
};

struct ShadowConfigRow : Row<KyShadowConfig>
{
    static constexpr const char *name = "KyShadowConfig";
    static KyShadowConfig sample()
    {
        return KyShadowConfig(true, KyDistance(12.0), KyAngle(45), 99, KyDistance(1.0), KyDistance(3.0));
    }
    static std::string read(const KyShadowConfig &s)
    {
        return (s.enabled() ? "on " : "off ") + number(s.distance().value()) + " " + number(s.intensity()) + " "
            + number(s.overhang().value());
    }
};

struct AreaDecorationRow : Row<KyAreaDecoration>
{
    static constexpr const char *name = "KyAreaDecoration";
    static KyAreaDecoration sample() { return KyAreaDecoration::createApplySpotColor(true); }
    static std::string read(const KyAreaDecoration &d)
    {
        return number(d.alpha()) + (d.applySpotColor() ? " spot" : " plain") + " " + BorderConfigRow::read(d.borderConfig());
    }
};

struct TextArtConfigRow : Row<KyTextArtConfig>
{
    static constexpr const char *name = "KyTextArtConfig";
    static KyTextArtConfig sample() { return KyTextArtConfig(true, KyAngle(90), false); }
    static std::string read(const KyTextArtConfig &t)
    {
        return (t.isActive() ? "active " : "inactive ") + number(t.angle().degrees()) + (t.direction() ? " up" : " down");
    }
};

struct AreaDescriptionRow : Row<KyAreaDescription>
{
    static constexpr const char *name = "KyAreaDescription";
    static KyAreaDescription sample()
    {
        KyAreaDescription area;
        area.setRotatedRect(KyRotatedRect(QRectF(10, 20, 30, 40)));
        return area;
    }
    static std::string read(const KyAreaDescription &a)
    {
        const QRectF box = a.rotatedRect().boundingRect();
        return number(box.x()) + " " + number(box.y()) + " " + number(box.width()) + " " + number(box.height());
    }
};

struct ArticlesGroupRow : Row<KyArticlesGroup>
{
    static constexpr const char *name = "KyArticlesGroup";
    static KyArticlesGroup sample()
    {
        KyArticlesGroup group;
        group.setVisibeInList(!KyArticlesGroup().isVisibleInList());
        return group;
    }
    static std::string read(const KyArticlesGroup &g)
    {
        return (g.isVisibleInList() ? "listed " : "hidden ") + number(g.effectiveArticles().size());
    }
};

struct JigKeyRow : Row<KyJigKey>
{
    static constexpr const char *name = "KyJigKey";
    static KyJigKey sample()
    {
        return KyJigKey(QStringLiteral("frames.xml"), QStringLiteral("gold"), KyJigType(KyJigTypeClipart),
                        KyDesignElementID(42));
    }
    static std::string read(const KyJigKey &k) { return text(k.sourceFile() + QLatin1Char(' ') + k.name()); }
};

struct ClipartConfigurationRow : Row<KyClipartConfiguration>
{
    static constexpr const char *name = "KyClipartConfiguration";
    static KyClipartConfiguration sample()
    {
        return KyClipartConfiguration(KyColorReplacementInstructions(), KyMirrorRule(KyMirrorRuleHorizontal), true);
    }
    static std::string read(const KyClipartConfiguration &c)
    {
        return number(double(c.mirrorRule().value())) + (c.spotColorEnabled() ? " spot" : " plain");
    }
};

struct ThematicCategoryRow : Row<KyThematicCategory>
{
    static constexpr const char *name = "KyThematicCategory";
    static KyThematicCategory sample() { return KyThematicCategory(QStringLiteral("travel"), QStringLiteral("Reisen")); }
    static std::string read(const KyThematicCategory &c) { return text(c.internalName() + QLatin1Char('/') + c.visibleName()); }
};

struct ProductEditorAbilitiesRow : Row<KyProductEditorAbilities>
{
    static constexpr const char *name = "KyProductEditorAbilities";
    static KyProductEditorAbilities sample()
    {
        return KyProductEditorAbilities(firstElement(QStringLiteral(
            R"(<editorAbilities convertable="false"><assistant enabled="true"/></editorAbilities>)")));
    }
    static std::string read(const KyProductEditorAbilities &a)
    {
        return std::string(a.isConvertable() ? "convertable" : "fixed") + (a.hasAssistant() ? " assistant" : " alone");
    }
};

struct PageConstraintRow : Row<KyPageConstraint>
{
    static constexpr const char *name = "KyPageConstraint";
    static KyPageConstraint sample() { return KyPageConstraint(KyPageType(KyPageTypeCover)); }
    static std::string read(const KyPageConstraint &c) { return text(c.describe()); }
};

struct ProductRestrictionRow : Row<KyProductRestriction>
{
    static constexpr const char *name = "KyProductRestriction";
    static KyProductRestriction sample()
    {
        KyProductRestriction restriction;
        restriction.addArticleClass(KyArticleClass(KyArticleClassBook));
        return restriction;
    }
    static std::string read(const KyProductRestriction &r) { return text(r.describe()); }
};

struct APMArticleDefinitionRow : Row<KyAPMArticleDefinition>
{
    static constexpr const char *name = "KyAPMArticleDefinition";
    static KyAPMArticleDefinition sample()
    {
        QString error;
        return KyAPMArticleDefinition::fromXml(KyArticleId(1234), KyArticleClass(KyArticleClassBook),
                                               KyPriceClass::create(QStringLiteral("book_a4")), QDomElement(), &error);
    }
    static std::string read(const KyAPMArticleDefinition &d)
    {
        return number(d.articleId().id()) + " " + number(double(d.articleClass().value())) + " "
            + text(d.priceClass().toString());
    }
    static bool equal(const KyAPMArticleDefinition &a, const KyAPMArticleDefinition &b) { return read(a) == read(b); }
};

struct ErrorEventRow : Row<KyErrorEvent>
{
    static constexpr const char *name = "KyErrorEvent";
    static KyErrorEvent empty() { return KyErrorEvent(KyErrorType::Other, QString(), 0); }
    static KyErrorEvent sample() { return KyErrorEvent(KyErrorType::ParseError, QStringLiteral("line 3"), 3); }
    static std::string read(const KyErrorEvent &e)
    {
        return number(int(e.type())) + " " + text(e.text()) + " " + number(e.number());
    }
    static bool equal(const KyErrorEvent &a, const KyErrorEvent &b) { return read(a) == read(b); }
};

template <typename R>
class KyMovedFromValue : public ::testing::Test
{
protected:
    using T = typename R::Value;

    void SetUp() override
    {
        m_sample = R::read(R::sample());
        m_empty = R::read(R::empty());
        ASSERT_NE(m_sample, m_empty) << "the row's sample must read differently from the empty value";
    }

    // What a moved-from object must still do.
    void expectUsableEmpty(T &movedFrom)
    {
        EXPECT_EQ(R::read(movedFrom), m_empty);
        EXPECT_TRUE(R::equal(movedFrom, R::empty()));
        EXPECT_FALSE(R::equal(movedFrom, R::sample()));
        EXPECT_FALSE(R::equal(R::sample(), movedFrom));

        const T copy(movedFrom);
        EXPECT_EQ(R::read(copy), m_empty);
        T assignedFrom = R::sample();
        assignedFrom = movedFrom;
        EXPECT_EQ(R::read(assignedFrom), m_empty);

        movedFrom = R::sample();
        EXPECT_EQ(R::read(movedFrom), m_sample);
        EXPECT_EQ(R::read(copy), m_empty) << "a copy taken before is not changed by the assignment";

        // Moved from once more, by assignment this time, and given a value
        // by a move.
        T target;
        target = std::move(movedFrom);
        EXPECT_EQ(R::read(movedFrom), m_empty);
        movedFrom = std::move(target);
        EXPECT_EQ(R::read(movedFrom), m_sample);
    }

    std::string m_sample;
    std::string m_empty;
};

// KyErrorEvent has no default constructor; its rows start from its empty value.
template <>
void KyMovedFromValue<ErrorEventRow>::expectUsableEmpty(KyErrorEvent &movedFrom)
{
    EXPECT_EQ(ErrorEventRow::read(movedFrom), m_empty);
    const KyErrorEvent copy(movedFrom);
    EXPECT_EQ(ErrorEventRow::read(copy), m_empty);
    KyErrorEvent assignedFrom = ErrorEventRow::sample();
    assignedFrom = movedFrom;
    EXPECT_EQ(ErrorEventRow::read(assignedFrom), m_empty);
    movedFrom = ErrorEventRow::sample();
    EXPECT_EQ(ErrorEventRow::read(movedFrom), m_sample);
    EXPECT_EQ(ErrorEventRow::read(copy), m_empty);
    KyErrorEvent target = ErrorEventRow::empty();
    target = std::move(movedFrom);
    EXPECT_EQ(ErrorEventRow::read(movedFrom), m_empty);
}

struct RowName
{
    template <typename R>
    static std::string GetName(int)
    {
        return R::name;
    }
};

using Rows = ::testing::Types<MarginsRow, SpineConfigRow, PageSizeSpecRow, ConfiguredArticleVariantRow, GeoPositionRow,
                              GPXTrackPointRow, GPXTrackRow, TextFormatRow, DesignPropertiesRow, ArticleRow,
                              OutlineConfigRow, BorderConfigRow, ShadowConfigRow, AreaDecorationRow, TextArtConfigRow,
                              AreaDescriptionRow, ArticlesGroupRow, JigKeyRow, ClipartConfigurationRow,
                              ThematicCategoryRow, ProductEditorAbilitiesRow, PageConstraintRow,
                              ProductRestrictionRow, APMArticleDefinitionRow, ErrorEventRow>;
TYPED_TEST_SUITE(KyMovedFromValue, Rows, RowName);

TYPED_TEST(KyMovedFromValue, MoveConstructionLeavesTheEmptyValue)
{
    using R = TypeParam;
    typename R::Value source = R::sample();
    const typename R::Value target(std::move(source));
    EXPECT_EQ(R::read(target), this->m_sample);
    this->expectUsableEmpty(source);
}

TYPED_TEST(KyMovedFromValue, MoveAssignmentLeavesTheEmptyValue)
{
    using R = TypeParam;
    typename R::Value source = R::sample();
    typename R::Value target = R::empty();
    target = std::move(source);
    EXPECT_EQ(R::read(target), this->m_sample);
    this->expectUsableEmpty(source);
}

TYPED_TEST(KyMovedFromValue, SelfMoveAssignmentKeepsTheValue)
{
    using R = TypeParam;
    typename R::Value value = R::sample();
    typename R::Value &alias = value;
    value = std::move(alias);
    EXPECT_EQ(R::read(value), this->m_sample);
}

} // namespace
