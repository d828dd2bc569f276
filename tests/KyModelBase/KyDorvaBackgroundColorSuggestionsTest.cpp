#include "KyDorvaBackgroundColorSuggestions.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Candidate backgrounds: three light pastels, three dark muted colours and
// two that fit neither constraint.
const struct
{
    int id;
    QColor color;
} kCatalogue[] = {
    {101, QColor(230, 115, 115)}, // light red
    {102, QColor(115, 230, 115)}, // light green
    {103, QColor(115, 115, 230)}, // light blue
    {104, QColor(255, 0, 0)},     // saturated red: too strong for either
    {105, QColor(60, 60, 60)},    // dark grey
    {106, QColor(72, 82, 102)},   // dark blue-grey
    {107, QColor(102, 76, 76)},   // dark red-grey
    {108, QColor(255, 255, 255)}, // white: too light for either
};

std::vector<int> allIds()
{
    std::vector<int> ids;
    for (const auto &entry : kCatalogue)
        ids.push_back(entry.id);
    return ids;
}

QImage solid(const QColor &color, int width = 80, int height = 60)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Vertical stripes of the given colours, equally wide.
QImage stripes(const QList<QColor> &colors)
{
    QImage image(120, 90, QImage::Format_RGB32);
    QPainter painter(&image);
    const int width = image.width() / colors.size();
    for (int i = 0; i < colors.size(); ++i)
        painter.fillRect(i * width, 0, width, image.height(), colors.at(i));
    return image;
}

// A photo-like image with many colours, so that k-means has real choices.
QImage gradient()
{
    QImage image(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 199, y * 255 / 149, (x * y) % 256));
    }
    return image;
}

std::vector<int> idsOf(const std::vector<KyDorvaDesignColor> &palette)
{
    std::vector<int> ids;
    for (const KyDorvaDesignColor &color : palette)
        ids.push_back(color.getDesignElementId());
    return ids;
}

std::vector<KyDorvaPaletteConstraints> standardConstraints()
{
    return {KyDorvaPaletteConstraints::brightColors(7), KyDorvaPaletteConstraints::darkColors(3)};
}

class KyDorvaBackgroundColorSuggestionsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto &entry : kCatalogue)
            engine.registerDesignColor(entry.id, entry.color);
    }

    KyDorvaBackgroundColorSuggestions engine;
};

TEST_F(KyDorvaBackgroundColorSuggestionsTest, PlainPhotosPickTheNearestColourPerConstraint)
{
    struct Case
    {
        const char *name;
        QImage image;
        std::vector<KyDorvaPaletteConstraints> constraints;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"red photo", solid(QColor(200, 20, 20)), standardConstraints(), {101, 107}},
        {"blue photo", solid(QColor(20, 40, 210)), standardConstraints(), {103, 106}},
        {"green photo, light colours only", solid(QColor(20, 200, 40)), {KyDorvaPaletteConstraints::brightColors(7)},
         {102}},
        {"dark photo, dark colours only", solid(QColor(40, 40, 40)), {KyDorvaPaletteConstraints::darkColors(3)},
         {105}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(engine.extractPalette({c.image}, c.constraints, allIds())), c.expected);
    }
}

TEST_F(KyDorvaBackgroundColorSuggestionsTest, EveryPickHonoursItsConstraintAndIsGivenOnce)
{
    const KyDorvaPaletteConstraints bright = KyDorvaPaletteConstraints::brightColors(7);
    const KyDorvaPaletteConstraints dark = KyDorvaPaletteConstraints::darkColors(3);
    std::vector<int> ids = allIds();
    ids.push_back(101); // a repeated candidate is still picked once
    ids.push_back(999); // an element without a known colour is never picked
    const std::vector<KyDorvaDesignColor> palette
        = engine.extractPalette({gradient(), stripes({Qt::red, Qt::green, Qt::blue, Qt::white})}, {bright, dark}, ids);
    ASSERT_FALSE(palette.empty());
    QSet<int> seen;
    for (const KyDorvaDesignColor &color : palette) {
        SCOPED_TRACE(color.getDesignElementId());
        EXPECT_FALSE(seen.contains(color.getDesignElementId()));
        seen.insert(color.getDesignElementId());
        EXPECT_TRUE(bright.accepts(color.getColor()) || dark.accepts(color.getColor()));
        EXPECT_NE(color.getDesignElementId(), 104);
        EXPECT_NE(color.getDesignElementId(), 108);
        EXPECT_NE(color.getDesignElementId(), 999);
        EXPECT_EQ(color.getColor().alpha(), 255);
    }
    EXPECT_LE(palette.size(), size_t(6)) << "three bright and three dark candidates exist";

    const std::vector<KyDorvaDesignColor> single
        = engine.extractPalette({stripes({Qt::red, Qt::green, Qt::blue})},
                                {KyDorvaPaletteConstraints::brightColors(1)}, allIds());
    EXPECT_EQ(single.size(), size_t(1));
}

TEST_F(KyDorvaBackgroundColorSuggestionsTest, OnlyTheGivenElementsArePicked)
{
    const std::vector<int> withoutLightRed{102, 103, 105};
    const std::vector<KyDorvaDesignColor> palette
        = engine.extractPalette({solid(QColor(200, 20, 20))}, standardConstraints(), withoutLightRed);
    ASSERT_EQ(palette.size(), size_t(2));
    EXPECT_NE(palette[0].getDesignElementId(), 101);
    EXPECT_EQ(palette[1].getDesignElementId(), 105);
}

TEST_F(KyDorvaBackgroundColorSuggestionsTest, NothingToAnalyseGivesAnEmptyPalette)
{
    struct Case
    {
        const char *name;
        std::vector<QImage> images;
        std::vector<KyDorvaPaletteConstraints> constraints;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"no images", {}, standardConstraints(), allIds()},
        {"only null images", {QImage(), QImage()}, standardConstraints(), allIds()},
        {"no ids", {solid(Qt::red)}, standardConstraints(), {}},
        {"only unknown ids", {solid(Qt::red)}, standardConstraints(), {998, 999}},
        {"no constraints", {solid(Qt::red)}, {}, allIds()},
        {"zero colours wanted", {solid(Qt::red)}, {KyDorvaPaletteConstraints::brightColors(0)}, allIds()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(engine.extractPalette(c.images, c.constraints, c.ids).empty());
    }
}

TEST_F(KyDorvaBackgroundColorSuggestionsTest, ThePaletteDependsOnThePhotosAlone)
{
    const std::vector<QImage> photos{gradient(), stripes({QColor(250, 200, 40), QColor(30, 90, 60)})};
    const std::vector<KyDorvaDesignColor> first = engine.extractPalette(photos, standardConstraints(), allIds());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(engine.extractPalette(photos, standardConstraints(), allIds()), first);
    // OpenCV keeps one random generator per thread; another thread must agree too.
    const KyDorvaBackgroundColorSuggestions copy = engine;
    std::vector<KyDorvaDesignColor> elsewhere;
    std::thread worker([&] { elsewhere = copy.extractPalette(photos, standardConstraints(), allIds()); });
    worker.join();
    EXPECT_EQ(elsewhere, first);
}

TEST_F(KyDorvaBackgroundColorSuggestionsTest, CopiesShareTheKnownColours)
{
    const KyDorvaBackgroundColorSuggestions copy = engine;
    copy.registerDesignColor(120, QColor(235, 120, 120));
    const std::vector<KyDorvaDesignColor> palette
        = engine.extractPalette({solid(QColor(200, 20, 20))}, {KyDorvaPaletteConstraints::brightColors(1)}, {120});
    ASSERT_EQ(palette.size(), size_t(1));
    EXPECT_EQ(palette[0], KyDorvaDesignColor(120, QColor(235, 120, 120)));
}

} // namespace
