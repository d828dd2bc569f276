#include "../KyProductBase/KyStrictOrdering.h"
#include "KyCSSSkinManager.h"
#include "KyCalendarHoleConfig.h"
#include "KySpiralConfig.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace {

QDomElement parse(QDomDocument &document, const QString &xml)
{
    EXPECT_TRUE(document.setContent(xml)) << xml.toStdString();
    return document.documentElement();
}

KySpiralConfig spirals(const QString &xml)
{
    QDomDocument document;
    return KySpiralConfig(parse(document, xml));
}

KyCalendarHoleConfig hole(int diameter, int distanceY)
{
    QDomDocument document;
    return KyCalendarHoleConfig(
        parse(document, QStringLiteral("<hole diameter=\"%1\" distanceY=\"%2\"/>").arg(diameter).arg(distanceY)));
}

KySpiralConfig spirals(int count, int hookWidth, int hookHeight, const QString &variant = QString())
{
    return spirals(QStringLiteral("<spirals count=\"%1\" hookWidth=\"%2\" hookHeight=\"%3\" variant=\"%4\"/>")
                       .arg(count)
                       .arg(hookWidth)
                       .arg(hookHeight)
                       .arg(variant.isEmpty() ? QStringLiteral("a.png") : variant));
}

const QColor top(Qt::red);
const QColor bottom(Qt::blue);
const QColor black(Qt::black);

// A thumbnail folder with loop images of 54 by 4 pixels, top half red and
// bottom half blue (black for the "black" variant), so that both the
// position of a loop and its turning show in the pixels.
class KySpiralConfigDrawingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_previousResources = qgetenv("KY_RESOURCE_DIR");
        s_resources = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_resources->isValid());
        QDir root(s_resources->path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("resources/merrowin/thumbnails/colours")));
        s_thumbnails = root.filePath(QStringLiteral("resources/merrowin/thumbnails"));
        writeLoop(s_thumbnails + QStringLiteral("/loop.png"), top, bottom);
        writeLoop(s_thumbnails + QStringLiteral("/colours/loop-black.png"), black, black);
        // Beside the resources: a name from a product file must not reach it.
        writeLoop(root.filePath(QStringLiteral("outside.png")), Qt::green, Qt::green);
        qputenv("KY_RESOURCE_DIR", root.filePath(QStringLiteral("resources")).toUtf8());
    }

    static void TearDownTestSuite()
    {
        if (s_previousResources.isNull())
            qunsetenv("KY_RESOURCE_DIR");
        else
            qputenv("KY_RESOURCE_DIR", s_previousResources);
        s_resources.reset();
    }

    static void writeLoop(const QString &path, const QColor &upper, const QColor &lower)
    {
        QImage loop(54, 4, QImage::Format_ARGB32);
        loop.fill(lower);
        for (int x = 0; x < loop.width(); ++x) {
            loop.setPixelColor(x, 0, upper);
            loop.setPixelColor(x, 1, upper);
        }
        ASSERT_TRUE(loop.save(path));
    }

    // Three loops of 54 by 4 with the loop width as gap: a row of 270.
    static KySpiralConfig row(int hookWidth, int hookHeight, const QString &extra = QString())
    {
        return spirals(QStringLiteral("<spirals count=\"3\" loopWidth=\"54\" loopHeight=\"4\" loopDistance=\"10\" "
                                      "hookWidth=\"%1\" hookHeight=\"%2\" variant=\"loop.png\">%3</spirals>")
                           .arg(hookWidth)
                           .arg(hookHeight)
                           .arg(extra));
    }

    // The x of every loop drawn in a horizontal row, told by its top pixel.
    static QList<int> drawnLoops(const QImage &image, const QColor &colour = top)
    {
        QList<int> drawn;
        for (int x = 0; x < image.width(); x += 54) {
            if (image.pixelColor(x, 0) == colour && image.pixelColor(x + 53, 0) == colour)
                drawn << x;
        }
        return drawn;
    }

    static std::unique_ptr<QTemporaryDir> s_resources;
    static QString s_thumbnails;
    static QByteArray s_previousResources;
};

std::unique_ptr<QTemporaryDir> KySpiralConfigDrawingTest::s_resources;
QString KySpiralConfigDrawingTest::s_thumbnails;
QByteArray KySpiralConfigDrawingTest::s_previousResources;

} // namespace

TEST(KySpiralConfigTest, ReadsDefaultsOfAnEmptyElement)
{
    const KySpiralConfig empty = spirals(QStringLiteral("<spirals/>"));
    EXPECT_EQ(empty.spiralCount(), 0);
    EXPECT_FALSE(empty.hasSpiral());
    EXPECT_FALSE(empty.hasHook());
    EXPECT_EQ(empty.spiralSize(Qt::Horizontal), QSize(-30, 150));
    EXPECT_EQ(empty.spiralSize(Qt::Vertical), QSize(150, -30));
    EXPECT_TRUE(empty.spiralImage(Qt::Horizontal).isNull());
    EXPECT_EQ(empty, KySpiralConfig());
    EXPECT_EQ(KySpiralConfig(QDomElement()).spiralSize(Qt::Horizontal), QSize(-30, 150));

    const KyCalendarHoleConfig noHole{QDomElement()};
    EXPECT_EQ(noHole.diameter(), 0);
    EXPECT_EQ(noHole.distanceY(), 0);
    EXPECT_FALSE(noHole.hasHole());
}

TEST(KySpiralConfigTest, SizeOfTheLoopRowPerOrientation)
{
    const KySpiralConfig config = spirals(
        QStringLiteral("<spirals count=\"4\" loopWidth=\"10\" loopHeight=\"30\" loopDistance=\"5\"/>"));
    EXPECT_TRUE(config.hasSpiral());
    EXPECT_EQ(config.spiralSize(Qt::Horizontal), QSize(4 * 10 + 3 * 5, 30));
    EXPECT_EQ(config.spiralSize(Qt::Vertical), QSize(30, 55));
    EXPECT_FALSE(config.spiralSize(Qt::Orientation(0)).isValid());
    EXPECT_TRUE(config.spiralImage(Qt::Orientation(3)).isNull());
}

TEST(KySpiralConfigTest, HoleAndHookNeedBothValues)
{
    const struct
    {
        int first;
        int second;
        bool present;
    } cases[] = {{40, 25, true}, {0, 25, false}, {40, 0, false}, {0, 0, false}, {-4, 2, true}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.first << " " << entry.second);
        EXPECT_EQ(hole(entry.first, entry.second).hasHole(), entry.present);
        EXPECT_EQ(spirals(1, entry.first, entry.second).hasHook(), entry.present);
    }
}

TEST(KySpiralConfigTest, EqualityLooksAtCountAndHookOnly)
{
    EXPECT_EQ(spirals(3, 60, 20, QStringLiteral("a.png")), spirals(3, 60, 20, QStringLiteral("b.png")));
    EXPECT_EQ(spirals(QStringLiteral("<spirals count=\"3\" loopWidth=\"1\"/>")),
              spirals(QStringLiteral("<spirals count=\"3\" loopWidth=\"2\"/>")));
    EXPECT_NE(spirals(3, 60, 20), spirals(4, 60, 20));
    EXPECT_NE(spirals(3, 60, 20), spirals(3, 61, 20));
    EXPECT_NE(spirals(3, 60, 20), spirals(3, 60, 21));
    EXPECT_EQ(hole(40, 25), hole(40, 25));
    EXPECT_NE(hole(40, 25), hole(41, 25));
    EXPECT_NE(hole(40, 25), hole(40, 26));
}

// Sorted containers of these values need an ordering in which two values are
// interchangeable exactly when they are equal; "some member is smaller" is not one.
TEST(KySpiralConfigTest, OrderingIsStrictAndAgreesWithEquality)
{
    expectStrictTotalOrder(QList<KyCalendarHoleConfig>{hole(40, 25), hole(25, 40), hole(40, 40), hole(25, 25),
                                                        hole(0, 0), hole(40, 25), hole(-1, 99)});
    expectStrictTotalOrder(QList<KySpiralConfig>{spirals(3, 60, 20), spirals(4, 10, 20), spirals(3, 70, 10),
                                                  spirals(3, 60, 30), spirals(3, 60, 20, QStringLiteral("b.png")),
                                                  spirals(0, 0, 0), spirals(2, 90, 90)});
    EXPECT_TRUE(hole(25, 40) < hole(40, 25));
    EXPECT_FALSE(hole(40, 25) < hole(25, 40));
    EXPECT_TRUE(spirals(3, 70, 10) < spirals(4, 10, 20));
    EXPECT_FALSE(spirals(4, 10, 20) < spirals(3, 70, 10));
}

TEST_F(KySpiralConfigDrawingTest, LeavesOutTheLoopsInTheHookZone)
{
    const struct
    {
        int hookWidth;
        int hookHeight;
        QList<int> drawn;
    } cases[] = {
        {0, 0, {0, 108, 216}},
        {60, 0, {0, 108, 216}},   // no hook without a height
        {60, 20, {0, 216}},       // zone 105 to 165
        {160, 20, {0, 216}},      // zone 55 to 215: the outer loops just stay
        {162, 20, {}},            // zone 54 to 216: touching counts
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(testing::Message() << "hook " << entry.hookWidth << " x " << entry.hookHeight);
        const QImage image = row(entry.hookWidth, entry.hookHeight).spiralImage(Qt::Horizontal);
        ASSERT_EQ(image.size(), QSize(270, 4));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(drawnLoops(image), entry.drawn);
        // Gaps and left-out loops stay transparent; drawn loops keep their bottom colour.
        for (int x = 0; x < image.width(); ++x) {
            const bool inDrawnLoop = entry.drawn.contains(x - x % 54);
            ASSERT_EQ(image.pixelColor(x, 3) == bottom, inDrawnLoop) << "x " << x;
            if (!inDrawnLoop) {
                ASSERT_EQ(image.pixelColor(x, 3).alpha(), 0) << "x " << x;
            }
        }
    }
}

TEST_F(KySpiralConfigDrawingTest, VerticalRowIsTheHorizontalTurnedClockwise)
{
    const KySpiralConfig config = row(60, 20);
    const QImage horizontal = config.spiralImage(Qt::Horizontal);
    const QImage vertical = config.spiralImage(Qt::Vertical);
    ASSERT_EQ(vertical.size(), QSize(4, 270));
    for (int x = 0; x < horizontal.width(); ++x) {
        for (int y = 0; y < horizontal.height(); ++y)
            ASSERT_EQ(vertical.pixelColor(3 - y, x), horizontal.pixelColor(x, y)) << x << ", " << y;
    }
    EXPECT_EQ(vertical.pixelColor(3, 0), top);
    EXPECT_EQ(vertical.pixelColor(0, 0), bottom);
}

TEST_F(KySpiralConfigDrawingTest, ColourVariantChoosesTheLoopImageBeforeTheFirstDrawing)
{
    const QString loopImages = QStringLiteral(
        "<loopImages><loopImage variant=\"black\" imagePath=\"colours/loop-black.png\"/>"
        "<loopImage variant=\"white\" imagePath=\"\"/></loopImages>");

    KySpiralConfig blackLoops = row(0, 0, loopImages);
    blackLoops.setSpiralColor(QStringLiteral("black"));
    EXPECT_EQ(drawnLoops(blackLoops.spiralImage(Qt::Horizontal), black), (QList<int>{0, 108, 216}));

    KySpiralConfig unknown = row(0, 0, loopImages);
    unknown.setSpiralColor(QStringLiteral("gold"));
    unknown.setSpiralColor(QStringLiteral("white")); // its empty path never entered the table
    EXPECT_EQ(drawnLoops(unknown.spiralImage(Qt::Horizontal)), (QList<int>{0, 108, 216}));

    // Once drawn, the loop image stays: copies take the cache with them.
    KySpiralConfig late = row(0, 0, loopImages);
    ASSERT_FALSE(late.spiralImage(Qt::Horizontal).isNull());
    KySpiralConfig copy = late;
    copy.setSpiralColor(QStringLiteral("black"));
    EXPECT_EQ(drawnLoops(copy.spiralImage(Qt::Horizontal)), (QList<int>{0, 108, 216}));
}

TEST_F(KySpiralConfigDrawingTest, LaterLoopImageOfAVariantReplacesTheEarlier)
{
    KySpiralConfig config = row(0, 0, QStringLiteral(
        "<loopImages><loopImage variant=\"black\" imagePath=\"loop.png\"/>"
        "<loopImage variant=\" black \" imagePath=\" colours/loop-black.png \"/></loopImages>"));
    config.setSpiralColor(QStringLiteral("black"));
    EXPECT_EQ(drawnLoops(config.spiralImage(Qt::Horizontal), black), (QList<int>{0, 108, 216}));
}

TEST_F(KySpiralConfigDrawingTest, LoopImagesAreReadOnlyFromTheThumbnailFolder)
{
    const struct
    {
        const char *name;
        bool loads;
        bool outside;
    } cases[] = {
        {"loop.png", true, false},
        {"colours/loop-black.png", true, false},
        {"colours/../loop.png", true, false},
        {"../../../outside.png", false, true},
        {"colours/../../../../outside.png", false, true},
        {"..", false, true},
        {"missing.png", false, false},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        KyTest::MessageCapture capture;
        const KySpiralConfig config = spirals(QStringLiteral("<spirals count=\"3\" loopWidth=\"54\" loopHeight=\"4\" "
                                                             "variant=\"%1\"/>")
                                                  .arg(QLatin1String(entry.name)));
        EXPECT_EQ(!config.spiralImage(Qt::Horizontal).isNull(), entry.loads);
        EXPECT_EQ(!capture.warnings().filter(QStringLiteral("outside the thumbnail folder")).isEmpty(),
                  entry.outside);
    }
    // An absolute path names a file outside as well.
    const QString outside = QDir(s_resources->path()).filePath(QStringLiteral("outside.png"));
    ASSERT_TRUE(QFile::exists(outside));
    KySpiralConfig absolute = row(0, 0, QStringLiteral("<loopImages><loopImage variant=\"x\" imagePath=\"%1\"/>"
                                                       "</loopImages>").arg(outside));
    absolute.setSpiralColor(QStringLiteral("x"));
    KyTest::MessageCapture capture;
    EXPECT_TRUE(absolute.spiralImage(Qt::Horizontal).isNull());
    EXPECT_FALSE(capture.warnings().filter(QStringLiteral("outside the thumbnail folder")).isEmpty());
}

TEST_F(KySpiralConfigDrawingTest, MissingLoopImageIsTriedAgain)
{
    const KySpiralConfig config = spirals(
        QStringLiteral("<spirals count=\"3\" loopWidth=\"54\" loopHeight=\"4\" variant=\"late.png\"/>"));
    EXPECT_TRUE(config.spiralImage(Qt::Horizontal).isNull());
    writeLoop(s_thumbnails + QStringLiteral("/late.png"), top, bottom);
    EXPECT_EQ(drawnLoops(config.spiralImage(Qt::Horizontal)), (QList<int>{0, 108, 216}));
}

TEST(KySpiralConfigHookTest, HookIsAnEllipseInThePagesViewBackground)
{
    KyCSSSkinManager *skins = KyCSSSkinManager::instance();
    skins->setGeneralStyleSheet(QStringLiteral("KyGraphicsPagesView { background-color: #336699; }"));
    const QColor first(0x33, 0x66, 0x99);

    const KySpiralConfig config = spirals(3, 60, 20);
    const QImage hook = config.spiralHookImage();
    ASSERT_EQ(hook.size(), QSize(60, 40));
    EXPECT_EQ(hook.format(), QImage::Format_ARGB32_Premultiplied);
    // The ellipse fills 58 by 38 from the top-left corner.
    EXPECT_EQ(hook.pixelColor(29, 19), first);
    EXPECT_EQ(hook.pixelColor(3, 19), first);
    EXPECT_EQ(hook.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(hook.pixelColor(59, 19).alpha(), 0);
    EXPECT_EQ(hook.pixelColor(29, 39).alpha(), 0);

    EXPECT_EQ(config.spiralHookImage().cacheKey(), hook.cacheKey()) << "drawn once per size and colour";

    skins->setGeneralStyleSheet(QStringLiteral("KyGraphicsPagesView { background-color: #ffcc00; }"));
    const QImage recoloured = config.spiralHookImage();
    EXPECT_NE(recoloured.cacheKey(), hook.cacheKey());
    EXPECT_EQ(recoloured.pixelColor(29, 19), QColor(0xff, 0xcc, 0x00));
    EXPECT_EQ(hook.pixelColor(29, 19), first) << "an image handed out earlier is not repainted";

    EXPECT_TRUE(spirals(3, 0, 0).spiralHookImage().isNull());
}
