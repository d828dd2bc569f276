#include "KyMath.h"
#include "KyTextFormatChange.h"

#include <QDomDocument>

#include <functional>

#include <gtest/gtest.h>

namespace {

KyTextFormatChange fromStyle(const QString &style, double resolution = 96)
{
    QDomDocument document;
    QDomElement text = document.createElement(QStringLiteral("text"));
    text.setAttribute(QStringLiteral("style"), style);
    document.appendChild(text);
    return KyTextFormatChange::fromSVG(text, resolution);
}

int changeMask(const KyTextFormatChange &change)
{
    return int(change.relevantFields().value());
}

TEST(KyTextFormatParserSVGTest, EveryStyleResetsTheHorizontalPadding)
{
    QDomDocument document;
    const QDomElement bare = document.createElement(QStringLiteral("text"));
    const KyTextFormatChange change = KyTextFormatChange::fromSVG(bare, 96);
    EXPECT_EQ(changeMask(change), 0x100);
    EXPECT_TRUE(change.targetFormat().indentMargin().isNull());

    const KyTextFormatChange sized = fromStyle(QStringLiteral("font-size:12pt"));
    EXPECT_EQ(changeMask(sized), 0x102);
    EXPECT_EQ(sized.targetFormat().font().pointSize(), 12);
    EXPECT_TRUE(sized.targetFormat().indentMargin().isNull());
}

TEST(KyTextFormatParserSVGTest, PropertiesSetTheirFieldAndMaskBit)
{
    using Check = std::function<void(const KyTextFormat &)>;
    const struct
    {
        const char *style;
        int mask;
        Check check;
    } cases[] = {
        {"font-weight:400", 0x120, [](const KyTextFormat &f) { EXPECT_TRUE(f.font().bold()); }},
        // Light weights from 300 up count as bold; stored templates rely on it.
        {"font-weight:300", 0x120, [](const KyTextFormat &f) { EXPECT_TRUE(f.font().bold()); }},
        {"font-weight:200", 0x120, [](const KyTextFormat &f) { EXPECT_FALSE(f.font().bold()); }},
        {"font-weight:normal", 0x120, [](const KyTextFormat &f) { EXPECT_FALSE(f.font().bold()); }},
        {"font-weight:bold", 0x120, [](const KyTextFormat &f) { EXPECT_TRUE(f.font().bold()); }},
        {"font-weight:Bold", 0x120, [](const KyTextFormat &f) { EXPECT_FALSE(f.font().bold()); }},
        {"font-style:italic", 0x140, [](const KyTextFormat &f) { EXPECT_TRUE(f.font().italic()); }},
        {"font-style:oblique", 0x140, [](const KyTextFormat &f) { EXPECT_FALSE(f.font().italic()); }},
        {"font-family:'Serif One', Serif Two", 0x101,
         [](const KyTextFormat &f) { EXPECT_EQ(f.font().family(), QStringLiteral("Serif One, Serif Two")); }},
        {"fill:#00ff00", 0x104, [](const KyTextFormat &f) { EXPECT_EQ(f.fgColor(), QColor(Qt::green)); }},
        {"fill:rgb(100%,0,50%)", 0x104, [](const KyTextFormat &f) { EXPECT_EQ(f.fgColor(), QColor(255, 0, 127, 255)); }},
        {"fill:rgba(0,0,0,0.5)", 0x104, [](const KyTextFormat &f) { EXPECT_EQ(f.fgColor().alpha(), 127); }},
        // An alpha of 1 is a byte value here, not the CSS fraction; stored templates rely on it.
        {"fill:rgba(0,0,0,1)", 0x104, [](const KyTextFormat &f) { EXPECT_EQ(f.fgColor().alpha(), 1); }},
        {"fill:hsl(120,100%,50%)", 0x104,
         [](const KyTextFormat &f) {
             QColor expected;
             expected.setHsl(120, 255, 127, 255);
             EXPECT_EQ(f.fgColor(), expected);
         }},
        {"fill:wobbly", 0x104, [](const KyTextFormat &f) { EXPECT_EQ(f.fgColor(), QColor(Qt::transparent)); }},
        {"font-size:3em", 0x102,
         [](const KyTextFormat &f) { EXPECT_EQ(f.font().pointSize(), KyTextFormat().font().pointSize()); }},
        {"text-anchor:middle", 0x110, [](const KyTextFormat &f) { EXPECT_EQ(f.alignment(), Qt::AlignHCenter); }},
        {"text-anchor:middle;text-align:right", 0x110,
         [](const KyTextFormat &f) { EXPECT_EQ(f.alignment(), Qt::AlignRight); }},
        {"text-align:Center", 0x110, [](const KyTextFormat &f) { EXPECT_EQ(f.alignment(), Qt::AlignLeft); }},
        {"vertical-align:middle;text-align:center", 0x910,
         [](const KyTextFormat &f) { EXPECT_EQ(f.alignment(), Qt::AlignHCenter | Qt::AlignVCenter); }},
        {"vertical-align:baseline", 0x900,
         [](const KyTextFormat &f) { EXPECT_EQ(f.alignment(), Qt::AlignLeft | Qt::AlignTop); }},
        {"letter-spacing:2pt", 0x40100,
         [](const KyTextFormat &f) { EXPECT_EQ(f.letterSpacing(), KyDistance(2, KyDistanceUnitPoint)); }},
        {"font-style:;fill:", 0x100, [](const KyTextFormat &) {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        const KyTextFormatChange change = fromStyle(QString::fromLatin1(c.style));
        EXPECT_EQ(changeMask(change), c.mask);
        c.check(change.targetFormat());
    }
}

TEST(KyTextFormatParserSVGTest, PixelSizesConvertAtTheDocumentResolution)
{
    for (double resolution : {72.0, 96.0, 300.0}) {
        SCOPED_TRACE(resolution);
        const KyTextFormatChange change = fromStyle(QStringLiteral("font-size:40PX"), resolution);
        EXPECT_EQ(change.targetFormat().font().pointSize(), int(KyMath::pixelToPoint(40, resolution)));
    }
    EXPECT_DOUBLE_EQ(KyMath::pixelToPoint(16, 96), 12.0);
}

TEST(KyTextFormatParserSVGTest, DeclarationsAreSplitForgivingly)
{
    // Without a colon, empty, doubled colon: ignored; quotes removed; the
    // later of two declarations wins.
    const KyTextFormatChange change = fromStyle(QStringLiteral(
        "bogus;;font-family: \"Quoted Family\" ;fill:url(a:b);font-size:10pt;font-size:14pt"));
    EXPECT_EQ(changeMask(change), 0x103);
    EXPECT_EQ(change.targetFormat().font().family(), QStringLiteral("Quoted Family"));
    EXPECT_EQ(change.targetFormat().font().pointSize(), 14);
}

// Sizes that overflow, are no number or lie outside the int range read like
// a size without a number; colour arguments that overflow never wrap round.
TEST(KyTextFormatParserSVGTest, NumbersBeyondRangeReadAsNoNumber)
{
    const int defaultSize = KyTextFormat().font().pointSize();
    for (const char *size : {"1e39pt", "1e309", "nan", "inf", "-inf", "2147483648pt", "-3e9", "1e20px"}) {
        SCOPED_TRACE(size);
        const KyTextFormatChange change = fromStyle(QStringLiteral("font-size:") + QLatin1String(size), 72);
        EXPECT_EQ(maskOf(change), 0x102);
        EXPECT_EQ(change.targetFormat().font().pointSize(), defaultSize);
        const KyTextFormatChange spacing = fromStyle(QStringLiteral("letter-spacing:") + QLatin1String(size), 72);
        EXPECT_EQ(spacing.targetFormat().letterSpacing(), KyDistance(0, KyDistanceUnitPoint));
    }
    // Still in range: taken as it stands.
    EXPECT_EQ(fromStyle(QStringLiteral("letter-spacing:-1e6pt")).targetFormat().letterSpacing(),
              KyDistance(-1e6, KyDistanceUnitPoint));

    // A percentage too large for any colour gives what any out-of-range one gives.
    const QColor outOfRange = fromStyle(QStringLiteral("fill:rgb(200%,0,0)")).targetFormat().fgColor();
    EXPECT_EQ(fromStyle(QStringLiteral("fill:rgb(2147483647%,0,0)")).targetFormat().fgColor(), outOfRange);
    EXPECT_EQ(fromStyle(QStringLiteral("fill:rgb(-2147483647%,0,0)")).targetFormat().fgColor(), outOfRange);
    // A fractional alpha that overflows is no number, as "x." is.
    for (const char *alpha : {"1.5e39", "-1.5e39"}) {
        SCOPED_TRACE(alpha);
        EXPECT_EQ(fromStyle(QStringLiteral("fill:rgba(0,0,0,%1)").arg(QLatin1String(alpha))).targetFormat().fgColor(),
                  fromStyle(QStringLiteral("fill:rgba(0,0,0,x.)")).targetFormat().fgColor());
    }
    EXPECT_EQ(fromStyle(QStringLiteral("fill:rgba(0,0,0,3.0e9)")).targetFormat().fgColor(), outOfRange);
}

} // namespace
