#include "KyAngle.h"
#include "KyContextTranslator.h"
#include "KyOrientation.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QSet>

#include <cctype>

namespace {

struct SizeCase {
    const char *name;
    QSizeF size;
    KyOrientationEnum expected;
};

const SizeCase sizeCases[] = {
    {"wide", {300, 100}, KyOrientationLandscapeSlim},
    {"exactly twice as wide", {200, 100}, KyOrientationLandscapeSlim},
    {"half as wide", {100, 200}, KyOrientationPortraitSlim},
    {"ratio 0.9", {90, 100}, KyOrientationPortrait},
    {"ratio 1.1", {110, 100}, KyOrientationSquare},
    {"ratio 1.2", {120, 100}, KyOrientationLandscape},
    {"square", {100, 100}, KyOrientationSquare},
    {"zero height", {100, 0}, KyOrientationLandscapeSlim},
    {"zero width", {0, 100}, KyOrientationPortraitSlim},
    {"negative side", {-100, 100}, KyOrientationNone},
    {"null", {0, 0}, KyOrientationNone},
    {"invalid", QSizeF(), KyOrientationNone},
};

class KyOrientationFromSizeTest : public ::testing::TestWithParam<SizeCase>
{
};

} // namespace

TEST_P(KyOrientationFromSizeTest, ClassifiesByRatio)
{
    const SizeCase &c = GetParam();
    EXPECT_EQ(KyOrientation(c.size).value(), c.expected);
    EXPECT_EQ(KyOrientation::createFromSize(c.size).value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KyOrientationFromSizeTest, ::testing::ValuesIn(sizeCases),
                         [](const ::testing::TestParamInfo<SizeCase> &info) {
                             std::string name = info.param.name;
                             for (char &ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return name;
                         });

TEST(KyOrientationTest, KeywordsWinOverTheSize)
{
    const QSizeF square(100, 100);
    EXPECT_EQ(KyOrientation(QStringLiteral("landscape"), square).value(), KyOrientationLandscape);
    EXPECT_EQ(KyOrientation(QStringLiteral("no such keyword"), square).value(), KyOrientationSquare);
    EXPECT_EQ(KyOrientation(QString(), QSizeF(100, 300)).value(), KyOrientationPortraitSlim);
}

TEST(KyOrientationTest, AnUntiltedPageIsLandscape)
{
    EXPECT_EQ(KyOrientation::createFromPageTilt(KyAngle()).value(), KyOrientationLandscape);
    EXPECT_EQ(KyOrientation::createFromPageTilt(KyAngle(90)).value(), KyOrientationPortrait);
    EXPECT_EQ(KyOrientation::createFromPageTilt(KyAngle(360)).value(), KyOrientationLandscape);
}

TEST(KyOrientationTest, PerValueProperties)
{
    const struct {
        KyOrientationEnum value;
        bool portrait, landscape, quadratic;
        double ratio;
        int foldMarginOf1000;
        const char *dlp;
        const char *adjective;
    } cases[] = {
        {KyOrientationPortrait, true, false, false, 0.666666, 53, "portrait", "Hochkant-"},
        {KyOrientationLandscape, false, true, false, 1.5, 40, "landscape", "Panorama-"},
        {KyOrientationSquare, false, false, true, 1.0, 44, "square", "quadratische "},
        {KyOrientationPortraitSlim, true, false, false, 0.5, 53, "portrait", "schlanke Hochkant-"},
        {KyOrientationLandscapeSlim, false, true, false, 2.0, 40, "landscape", "schlanke Panorama-"},
        {KyOrientationNone, false, false, false, 1.0, 0, "portrait", ""},
        // Portrait and landscape at once reduce to nothing basic.
        {KyOrientationEnum(3), true, true, false, 1.0, 0, "portrait", ""},
        {KyOrientationEnum(9), true, false, false, 1.0, 53, "portrait", ""},
        {KyOrientationEnum(18), false, true, false, 1.0, 40, "landscape", ""},
        {KyOrientationAll, true, true, true, 1.0, 53, "portrait", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        const KyOrientation orientation(c.value);
        EXPECT_EQ(orientation.isPortrait(), c.portrait);
        EXPECT_EQ(orientation.isLandscape(), c.landscape);
        EXPECT_EQ(orientation.isQuadratic(), c.quadratic);
        EXPECT_DOUBLE_EQ(orientation.defaultWidthHeightRatio(), c.ratio);
        EXPECT_EQ(orientation.foldMargin(1000), c.foldMarginOf1000);
        EXPECT_EQ(orientation.encodeForDLP(), c.dlp);
        EXPECT_EQ(orientation.humanReadable(), QString::fromUtf8(c.adjective));
    }
}

TEST(KyOrientationTest, FoldMarginRoundsDown)
{
    // 999 * 0.053659 = 53.6...
    EXPECT_EQ(KyOrientation(KyOrientationPortrait).foldMargin(999), 53);
    EXPECT_EQ(KyOrientation(KyOrientationPortrait).foldMargin(-1000), -54);
}

TEST(KyOrientationTest, AdjectiveIsTranslatedInItsOwnContext)
{
    KyContextTranslator translator;
    EXPECT_EQ(KyOrientation(KyOrientationLandscape).humanReadable(), "KyOrientation|Panorama-");
}

TEST(KyOrientationTest, TemplatesGetOneElementPerOrientation)
{
    const struct {
        KyOrientationEnum value;
        QSet<QString> written;
    } cases[] = {
        {KyOrientationAll, {}},
        {KyOrientationNone, {}},
        {KyOrientationEnum(KyOrientationLandscape | KyOrientationSquare), {"landscape", "square"}},
        {KyOrientationPortraitSlim, {"portrait_slim"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("template"));
        document.appendChild(element);
        KyOrientation(c.value).toTemplates2Format(element);
        QSet<QString> written;
        int count = 0;
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling(), ++count) {
            EXPECT_EQ(child.nodeName(), "orientation");
            written << child.toElement().text();
        }
        EXPECT_EQ(count, c.written.size());
        EXPECT_EQ(written, c.written);
    }
}
