#include "KyAngle.h"
#include "KyDateRange.h"
#include "KyDecision.h"
#include "KyDistance.h"
#include "KyDistanceUnit.h"
#include "KyIntRange.h"
#include "KyRange.h"
#include "KyRegularExpression.h"
#include "KySpotColor.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonObject>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

struct ConversionCase
{
    const char *name;
    double value;
    KyDistanceUnitEnum from;
    KyDistanceUnitEnum to;
    double expected;
};

void PrintTo(const ConversionCase &c, std::ostream *os)
{
    *os << c.name;
}

const ConversionCase conversionCases[] = {
    {"inchToBase", 1, KyDistanceUnitInch, KyDistanceUnitBase, 254},
    {"baseToInch", 127, KyDistanceUnitBase, KyDistanceUnitInch, 0.5},
    {"millimetreToBase", 12.5, KyDistanceUnitMillimetre, KyDistanceUnitBase, 125},
    {"baseToMillimetre", 7, KyDistanceUnitBase, KyDistanceUnitMillimetre, 0.7},
    {"inchToMillimetre", 2, KyDistanceUnitInch, KyDistanceUnitMillimetre, 50.8},
    {"millimetreToInch", 25.4, KyDistanceUnitMillimetre, KyDistanceUnitInch, 1},
    {"centimetreToMillimetre", 2.1, KyDistanceUnitCentimetre, KyDistanceUnitMillimetre, 21},
    {"pointsToInch", 72, KyDistanceUnitPoint, KyDistanceUnitInch, 1},
    {"inchToPoints", 0.25, KyDistanceUnitInch, KyDistanceUnitPoint, 18},
    {"pointsToBase", 36, KyDistanceUnitPoint, KyDistanceUnitBase, 127},
    {"negativeLength", -3, KyDistanceUnitCentimetre, KyDistanceUnitBase, -300},
};

class KyDistanceConversion : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(KyDistanceConversion, convertsBetweenUnits)
{
    const ConversionCase &c = GetParam();
    const KyDistance distance(c.value, c.from);

    EXPECT_DOUBLE_EQ(distance.value(c.to), c.expected);
    const KyDistance converted = distance.to(c.to);
    EXPECT_EQ(converted.unit(), KyDistanceUnit(c.to));
    EXPECT_DOUBLE_EQ(converted.value(c.to), c.expected);
    EXPECT_DOUBLE_EQ(converted.value(c.from), c.value) << "converting back gives the original number";
    EXPECT_TRUE(converted.fuzzyCompare(distance));
}

INSTANTIATE_TEST_SUITE_P(KyDistance, KyDistanceConversion, ::testing::ValuesIn(conversionCases),
                         [](const ::testing::TestParamInfo<ConversionCase> &info) { return info.param.name; });

struct TruncationCase
{
    const char *name;
    double value;
    KyDistanceUnitEnum unit;
    int expected;
};

void PrintTo(const TruncationCase &c, std::ostream *os)
{
    *os << c.name;
}

const TruncationCase truncationCases[] = {
    {"wholeInch", 1, KyDistanceUnitInch, 254},
    {"fractionDropped", 12.37, KyDistanceUnitMillimetre, 123},
    {"nearlyNextDropped", 0.99, KyDistanceUnitBase, 0},
    {"negativeTowardsZero", -12.37, KyDistanceUnitMillimetre, -123},
    {"negativeAboveMinusOne", -0.05, KyDistanceUnitMillimetre, 0},
    // 0.29 * 100 is 28.999999999999996 in binary floating point.
    {"conversionNoiseIsNoFraction", 0.29, KyDistanceUnitCentimetre, 29},
    {"negativeConversionNoise", -0.29, KyDistanceUnitCentimetre, -29},
    {"pointsExact", 72, KyDistanceUnitPoint, 254},
    {"pointsFraction", 1, KyDistanceUnitPoint, 3},
    {"unknownUnit", 5, KyDistanceUnitNone, 0},
    {"tooLongClamped", 1e12, KyDistanceUnitInch, std::numeric_limits<int>::max()},
};

class KyDistanceTruncation : public ::testing::TestWithParam<TruncationCase>
{
};

TEST_P(KyDistanceTruncation, toBaseUnitsTruncatesTowardsZero)
{
    const TruncationCase &c = GetParam();
    EXPECT_EQ(KyDistance(c.value, c.unit).toBaseUnits(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(KyDistance, KyDistanceTruncation, ::testing::ValuesIn(truncationCases),
                         [](const ::testing::TestParamInfo<TruncationCase> &info) { return info.param.name; });

TEST(KyDistance, bareNumberIsBaseUnitsAndDefaultIsNull)
{
    EXPECT_EQ(KyDistance(300).unit(), KyDistanceUnit(KyDistanceUnitBase));
    EXPECT_DOUBLE_EQ(KyDistance(300).value(KyDistanceUnitMillimetre), 30);
    EXPECT_TRUE(KyDistance().isNull());
    EXPECT_TRUE(KyDistance().isValid());
    EXPECT_FALSE(KyDistance(0.5, KyDistanceUnitMillimetre).isNull());
}

TEST(KyDistance, comparesAcrossUnits)
{
    const KyDistance inch(1, KyDistanceUnitInch);
    EXPECT_EQ(inch, KyDistance(254));
    EXPECT_EQ(inch, KyDistance(72, KyDistanceUnitPoint));
    EXPECT_EQ(KyDistance(10, KyDistanceUnitMillimetre), KyDistance(1, KyDistanceUnitCentimetre));
    EXPECT_NE(inch, KyDistance(25, KyDistanceUnitMillimetre));
    EXPECT_TRUE(KyDistance(1, KyDistanceUnitPoint) < KyDistance(1, KyDistanceUnitMillimetre));
    EXPECT_TRUE(KyDistance(1, KyDistanceUnitCentimetre) > KyDistance(99));
    EXPECT_TRUE(KyDistance(1, KyDistanceUnitCentimetre) >= KyDistance(100));
    EXPECT_TRUE(KyDistance(1, KyDistanceUnitCentimetre) <= KyDistance(100));
}

TEST(KyDistance, fuzzyCompareForgivesConversionNoiseButEqualityDoesNot)
{
    // Three steps of 0.1 cm add up to 0.30000000000000004 cm.
    const KyDistance step(0.1, KyDistanceUnitCentimetre);
    const KyDistance sum = step + step + step;
    const KyDistance expected(3, KyDistanceUnitMillimetre);

    EXPECT_NE(sum, expected);
    EXPECT_TRUE(sum.fuzzyCompare(expected));
    EXPECT_FALSE(sum.fuzzyCompare(KyDistance(31)));
}

TEST(KyDistance, arithmeticKeepsTheLeftUnit)
{
    const KyDistance sum = KyDistance(1, KyDistanceUnitInch) + KyDistance(127);
    EXPECT_EQ(sum.unit(), KyDistanceUnit(KyDistanceUnitInch));
    EXPECT_DOUBLE_EQ(sum.value(KyDistanceUnitInch), 1.5);

    KyDistance width(21, KyDistanceUnitCentimetre);
    width -= KyDistance(10, KyDistanceUnitMillimetre);
    EXPECT_EQ(width.unit(), KyDistanceUnit(KyDistanceUnitCentimetre));
    EXPECT_DOUBLE_EQ(width.value(KyDistanceUnitCentimetre), 20);

    EXPECT_DOUBLE_EQ((width * 1.5).value(KyDistanceUnitCentimetre), 30);
    EXPECT_DOUBLE_EQ((2 * width).value(KyDistanceUnitCentimetre), 40);
    EXPECT_DOUBLE_EQ((width / 4).value(KyDistanceUnitCentimetre), 5);
    EXPECT_DOUBLE_EQ((-width).value(KyDistanceUnitCentimetre), -20);
}

TEST(KyDistance, unknownUnitMakesAnInvalidLength)
{
    const KyDistanceUnit unreadable(QStringLiteral("furlong"));
    EXPECT_EQ(unreadable, KyDistanceUnit(KyDistanceUnitNone));

    const KyDistance length(5, unreadable);
    EXPECT_FALSE(length.isValid());
    EXPECT_TRUE(std::isnan(length.value()));
    EXPECT_TRUE(std::isnan(KyDistance(5).value(unreadable)));
}

class KyDistanceDescribe : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

TEST_F(KyDistanceDescribe, writesTheNumberInTheAskedUnitAndLocale)
{
    const KyDistance width(2540);
    EXPECT_EQ(width.describe(KyDistanceUnitInch, 2, true), QStringLiteral("10,00 Zoll"));
    EXPECT_EQ(width.describe(KyDistanceUnitCentimetre, 1, false), QStringLiteral("25,4"));
    EXPECT_EQ(width.describe(KyDistanceUnitMillimetre, 0, true), QStringLiteral("254 mm"));
}

TEST(KyDistanceUnit, keywordsDecodeTrimmedAndInAnyCase)
{
    const struct
    {
        const char *keyword;
        KyDistanceUnitEnum expected;
    } cases[] = {
        {"mm", KyDistanceUnitMillimetre},
        {" CM ", KyDistanceUnitCentimetre},
        {"in", KyDistanceUnitInch},
        {"Pt", KyDistanceUnitPoint},
        {"1/10mm", KyDistanceUnitBase},
        {"", KyDistanceUnitNone},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyword);
        const KyDistanceUnit unit(QString::fromUtf8(c.keyword));
        EXPECT_EQ(unit, KyDistanceUnit(c.expected));
        if (unit.isValid()) {
            EXPECT_EQ(KyDistanceUnit(unit.encode()), unit) << "the written keyword reads back";
        }
    }
}

struct SplitCase
{
    const char *name;
    int minimum;
    int maximum;
    int cores;
    QList<QPair<int, int>> expected;
};

void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << c.name;
}

const SplitCase splitCases[] = {
    {"fewerIndicesThanCores", 0, 2, 8, {{0, 0}, {1, 1}, {2, 2}}},
    {"asManyIndicesAsCores", 5, 8, 4, {{5, 5}, {6, 6}, {7, 7}, {8, 8}}},
    {"moreIndicesThanCores", 0, 9, 4, {{0, 2}, {3, 5}, {6, 7}, {8, 9}}},
    {"evenSplit", 0, 11, 3, {{0, 3}, {4, 7}, {8, 11}}},
    {"negativeIndices", -5, 4, 3, {{-5, -2}, {-1, 1}, {2, 4}}},
    {"singleIndex", 7, 7, 4, {{7, 7}}},
    {"invalidRange", 0, -1, 4, {}},
    {"unknownCoreCount", 0, 3, -1, {{0, 3}}},
};

class KyIntRangeSplit : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(KyIntRangeSplit, splitsIntoConsecutivePieces)
{
    const SplitCase &c = GetParam();
    QList<QPair<int, int>> pieces;
    for (const KyIntRange &piece : KyIntRange(c.minimum, c.maximum).splitEvenlyForCpuCores(c.cores))
        pieces << qMakePair(piece.minimum(), piece.maximum());
    EXPECT_EQ(pieces, c.expected);
}

INSTANTIATE_TEST_SUITE_P(KyIntRange, KyIntRangeSplit, ::testing::ValuesIn(splitCases),
                         [](const ::testing::TestParamInfo<SplitCase> &info) { return info.param.name; });

TEST(KyIntRange, splitCoversEveryIndexOnceWithSizesWithinOne)
{
    for (int count = 1; count <= 40; ++count) {
        for (int cores = 1; cores <= 9; ++cores) {
            SCOPED_TRACE(QStringLiteral("count %1, cores %2").arg(count).arg(cores).toStdString());
            const KyIntRange range(-3, count - 4);
            const QList<KyIntRange> pieces = range.splitEvenlyForCpuCores(cores);

            ASSERT_EQ(pieces.size(), qMin(count, cores));
            int next = range.minimum();
            qint64 smallest = std::numeric_limits<qint64>::max();
            qint64 largest = 0;
            for (const KyIntRange &piece : pieces) {
                ASSERT_EQ(piece.minimum(), next) << "no gap and no overlap";
                ASSERT_GE(piece.countElements(), 1);
                smallest = qMin(smallest, piece.countElements());
                largest = qMax(largest, piece.countElements());
                next = piece.maximum() + 1;
            }
            EXPECT_EQ(next, range.maximum() + 1);
            EXPECT_LE(largest - smallest, 1);
        }
    }
}

TEST(KyIntRange, defaultSplitUsesTheIdealThreadCount)
{
    const int cores = QThread::idealThreadCount();
    if (cores < 1)
        GTEST_SKIP() << "the core count is unknown here";
    EXPECT_EQ(KyIntRange(0, 9999).splitEvenlyForCpuCores().size(), cores);
}

TEST(KyIntRange, iteratesEveryIndexInAscendingOrder)
{
    QList<int> visited;
    for (int index : KyIntRange(-2, 1))
        visited << index;
    EXPECT_EQ(visited, QList<int>({-2, -1, 0, 1}));

    visited.clear();
    for (int index : KyIntRange(3, 2))
        visited << index;
    EXPECT_TRUE(visited.isEmpty()) << "an invalid range visits nothing";

    const int top = std::numeric_limits<int>::max();
    visited.clear();
    for (int index : KyIntRange(top - 1, top))
        visited << index;
    EXPECT_EQ(visited, QList<int>({top - 1, top})) << "a range ending at the largest int ends";
}

TEST(KyIntRange, imageRangesCountRowsAndColumns)
{
    const QImage image(3, 5, QImage::Format_ARGB32);
    EXPECT_EQ(KyIntRange::rowsOfImage(image), KyIntRange(0, 4));
    EXPECT_EQ(KyIntRange::columnsOfImage(image), KyIntRange(0, 2));
    EXPECT_EQ(KyIntRange::rowsOfImage(QImage()).countElements(), 0);
}

TEST(KyRange, orderPutsValidRangesFirstThenByMinimumThenMaximum)
{
    const KyRealRange valid(1.0, 2.0);
    const KyRealRange invalid(3.0, 1.0);

    EXPECT_TRUE(valid < invalid);
    EXPECT_FALSE(invalid < valid);
    EXPECT_FALSE(invalid < KyRealRange(5.0, 4.0)) << "invalid ranges are unordered";
    EXPECT_TRUE(KyRealRange(1.0, 2.0) < KyRealRange(1.0, 3.0));
    EXPECT_TRUE(KyRealRange(0.5, 9.0) < KyRealRange(1.0, 2.0));
    EXPECT_FALSE(valid < valid);
}

TEST(KyRange, expandToStartsFromANullRangeAndMovesTheNearerEnd)
{
    KyRealRange range;
    ASSERT_TRUE(range.isNull());
    range.expandTo(4.0);
    EXPECT_EQ(range, KyRealRange(4.0, 4.0)) << "a null range does not keep its 0";
    range.expandTo(6.0);
    range.expandTo(-1.0);
    range.expandTo(5.0);
    EXPECT_EQ(range, KyRealRange(-1.0, 6.0));

    range.expandTo(KyRealRange(10.0, 8.0));
    EXPECT_EQ(range, KyRealRange(-1.0, 6.0)) << "an invalid range adds nothing";
    range.expandTo(KyRealRange(2.0, 8.0));
    EXPECT_EQ(range, KyRealRange(-1.0, 8.0));
}

TEST(KyRange, containmentBoundAndIntersection)
{
    const KyIntRange range(10, 20);
    EXPECT_TRUE(range.contains(10));
    EXPECT_TRUE(range.contains(20));
    EXPECT_FALSE(range.containsTopOpen(20));
    EXPECT_TRUE(range.containsTopOpen(10));
    EXPECT_TRUE(range.contains(KyIntRange(12, 20)));
    EXPECT_FALSE(range.contains(KyIntRange(12, 21)));

    EXPECT_EQ(range.bound(5), 10);
    EXPECT_EQ(range.bound(25), 20);
    EXPECT_EQ(range.bound(15), 15);

    EXPECT_TRUE(range.intersects(KyIntRange(0, 10)));
    EXPECT_TRUE(range.intersects(KyIntRange(0, 30))) << "the other range holds this one";
    EXPECT_FALSE(range.intersects(KyIntRange(21, 30)));
    EXPECT_EQ(range.intersection(KyIntRange(15, 30)), KyIntRange(15, 20));
    EXPECT_TRUE(range.intersection(KyIntRange(21, 30)).isNull());

    EXPECT_EQ(KyIntRange(5, 1).normalized(), KyIntRange(1, 5));
    EXPECT_EQ(KyIntRange(4, 9).center(), 6);
}

TEST(KyDateRange, validityContainmentAndDayBounds)
{
    const QDate first(2024, 2, 27);
    const QDate last(2024, 3, 1);
    const KyDateRange range(first, last);

    EXPECT_TRUE(range.isValid());
    EXPECT_TRUE(range.contains(last));
    EXPECT_FALSE(range.contains(last.addDays(1)));
    EXPECT_EQ(range.begin(), first);
    EXPECT_EQ(range.end(), QDate(2024, 3, 2)) << "end is the day after the last one";
    EXPECT_EQ(range.center(), QDate(2024, 2, 28));

    const KyDateRange none;
    EXPECT_FALSE(none.isValid());
    EXPECT_FALSE(none.contains(QDate()));
    EXPECT_FALSE(KyDateRange(last, first).isValid());
    // The template's intersects asks contains() through the virtual slot.
    EXPECT_FALSE(none.intersects(range));
    EXPECT_FALSE(range.intersects(none));
}

TEST(KyDateRange, jsonRoundTripSharesTheOwnersObject)
{
    const KyDateRange ranges[] = {
        KyDateRange(QDate(2023, 12, 24), QDate(2024, 1, 6)),
        KyDateRange(QDate(2024, 5, 1), QDate(2024, 5, 1)),
        KyDateRange(QDate(2024, 5, 1), QDate()),
        KyDateRange(),
    };
    for (const KyDateRange &range : ranges) {
        SCOPED_TRACE(range.minimum().toString(Qt::ISODate).toStdString() + " to "
                     + range.maximum().toString(Qt::ISODate).toStdString());
        QJsonObject album{{QStringLiteral("name"), QStringLiteral("Urlaub")}};
        range.toJson(album);

        const KyDateRange read = KyDateRange::fromJson(album);
        EXPECT_EQ(read, range);
        EXPECT_EQ(read.isValid(), range.isValid());
        EXPECT_EQ(album.value(QStringLiteral("name")).toString(), QStringLiteral("Urlaub"));
    }
    QJsonObject untouched;
    KyDateRange().toJson(untouched);
    EXPECT_TRUE(untouched.isEmpty()) << "an empty period writes nothing";
}

TEST(KyDateRange, descriptionIsRelativeToTheReferenceDay)
{
    const QDate today(2024, 3, 15);
    const struct
    {
        const char *name;
        KyDateRange range;
        const char *expected;
    } cases[] = {
        {"today", KyDateRange(today, today), "Heute"},
        {"yesterday", KyDateRange(today.addDays(-1), today.addDays(-1)), "Gestern"},
        {"otherDayThisYear", KyDateRange(QDate(2024, 1, 9), QDate(2024, 1, 9)), "09.01."},
        {"periodThisYear", KyDateRange(QDate(2024, 3, 1), today), "01.03. - 15.03."},
        {"periodAcrossYears", KyDateRange(QDate(2023, 12, 28), QDate(2024, 1, 2)), "28.12.2023 - 02.01.2024"},
        {"sameDayLastYear", KyDateRange(QDate(2023, 3, 15), QDate(2023, 3, 15)), "15.03.2023"},
        {"invalid", KyDateRange(), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.range.dateDescription(today), QString::fromUtf8(c.expected));
    }
}

TEST(KySpotColor, keywordsReadAndWriteEveryFinishing)
{
    const struct
    {
        KySpotColorEnum value;
        const char *keyword;
    } cases[] = {
        {KySpotColorNone, "none"},
        {KySpotColorEffectVarnish, "digital-embossing"},
        {KySpotColorGold, "gold-foil"},
        {KySpotColorSilver, "silver-foil"},
        {KySpotColorRoseGold, "rose-foil"},
        {KySpotColorSilverInk, "silver-ink"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyword);
        const QString keyword = QString::fromUtf8(c.keyword);
        EXPECT_EQ(KySpotColor(c.value).encode(), keyword);
        EXPECT_EQ(KySpotColor(keyword), KySpotColor(c.value));
        EXPECT_EQ(KySpotColor(keyword.toUpper()), KySpotColor(c.value)) << "decoding ignores case";
    }
    EXPECT_EQ(KySpotColor(QStringLiteral("glitter")), KySpotColor(KySpotColorNone));
    EXPECT_FALSE(KySpotColor(QString()).isValid());
}

TEST(KySpotColor, onlySilverInkIsAnInk)
{
    EXPECT_TRUE(KySpotColor(KySpotColorSilverInk).isInk());
    for (KySpotColorEnum other : {KySpotColorNone, KySpotColorEffectVarnish, KySpotColorGold, KySpotColorSilver,
                                  KySpotColorRoseGold}) {
        SCOPED_TRACE(int(other));
        EXPECT_FALSE(KySpotColor(other).isInk());
    }
    EXPECT_TRUE(KySpotColor::containsInk({KySpotColor(KySpotColorGold), KySpotColor(KySpotColorSilverInk)}));
    EXPECT_FALSE(KySpotColor::containsInk({KySpotColor(KySpotColorGold), KySpotColor(KySpotColorEffectVarnish)}));
    EXPECT_FALSE(KySpotColor::containsInk({}));
}

TEST(KyRegularExpression, invalidPatternIsReportedAndNeverMatches)
{
    KyTest::MessageCapture capture;
    const KyRegularExpression broken(QStringLiteral("(unclosed"));
    EXPECT_FALSE(broken.isValid());
    EXPECT_EQ(capture.warnings().size(), 1);

    capture.clear();
    EXPECT_FALSE(broken.match(QStringLiteral("(unclosed")).hasMatch());
    EXPECT_FALSE(broken.globalMatch(QStringLiteral("(unclosed")).hasNext());
    QString text = QStringLiteral("(unclosed");
    broken.removeFrom(text);
    EXPECT_EQ(text, QStringLiteral("(unclosed"));
    EXPECT_TRUE(capture.warnings().isEmpty()) << "the fault is reported once, not on every use";
}

TEST(KyRegularExpression, matchGivesCapturedGroupsAndRemoveFromRemovesAll)
{
    const KyRegularExpression fontFamily(QStringLiteral("font-family:'([^']+)';"));
    ASSERT_TRUE(fontFamily.isValid());
    const QRegularExpressionMatch match = fontFamily.match(QStringLiteral("<p style=\"font-family:'Noto Sans';\">"));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(match.captured(1), QStringLiteral("Noto Sans"));
    EXPECT_FALSE(fontFamily.match(QStringLiteral("font-size:12pt;")).hasMatch());

    const KyRegularExpression hemispheres(QStringLiteral("\\s|n|e"), QRegularExpression::CaseInsensitiveOption);
    QString position = QStringLiteral("52.5 N 13.4 E");
    hemispheres.removeFrom(position);
    EXPECT_EQ(position, QStringLiteral("52.513.4"));
}

TEST(KyAngle, keepsWholeDegreesWithinOneTurn)
{
    const struct
    {
        int degrees;
        int expected;
    } cases[] = {{0, 0}, {359, 359}, {360, 0}, {725, 5}, {-90, 270}, {-720, 0}, {-361, 359}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(KyAngle(c.degrees).degrees(), c.expected);
    }
    EXPECT_EQ(KyAngle(350) + KyAngle(20), KyAngle(10));
    EXPECT_EQ(KyAngle(10) - KyAngle(20), KyAngle(350));
    EXPECT_EQ(-KyAngle(90), KyAngle(270));
    EXPECT_EQ(KyAngle(100) * 4, KyAngle(40));
    EXPECT_EQ(KyAngle(1) * std::numeric_limits<int>::max(), KyAngle(std::numeric_limits<int>::max() % 360));
    KyAngle turned(300);
    turned += KyAngle(90);
    EXPECT_EQ(turned.degrees(), 30);
}

TEST(KyAngle, quarterTurnsAreClockwiseAboutTheCentre)
{
    const KyAngle quarter(90);
    EXPECT_EQ(quarter.rotatePoint(QPointF(10, 0), QPointF(0, 0)), QPointF(0, 10)) << "clockwise with y down";
    EXPECT_EQ(quarter.rotatePoint(QPointF(20, 10), QPointF(10, 10)), QPointF(10, 20));
    EXPECT_EQ(quarter.rotateRect(QRectF(0, 0, 100, 50)), QRectF(25, -25, 50, 100));
    EXPECT_EQ(KyAngle(180).rotateRect(QRectF(0, 0, 100, 50)), QRectF(0, 0, 100, 50));
    EXPECT_EQ(KyAngle(270).rotateSize(QSizeF(100, 50)), QSizeF(50, 100));

    const QPolygonF corners = quarter.rotateRect2Polygon(QRectF(0, 0, 100, 50));
    ASSERT_EQ(corners.size(), 4);
    EXPECT_EQ(corners.at(0), QPointF(75, -25)) << "the top-left corner comes first";
    EXPECT_EQ(corners.at(1), QPointF(75, 75)) << "then the top-right one";

    EXPECT_TRUE(quarter.isOrthogonal());
    EXPECT_TRUE(KyAngle(270).isOrthogonal());
    EXPECT_FALSE(KyAngle(180).isOrthogonal());
    EXPECT_TRUE(KyAngle(180).isDividableBy90Degree());
    EXPECT_FALSE(KyAngle(45).isDividableBy90Degree());
}

TEST(KyAngle, obliqueTurnBoxesTheRotatedRectangle)
{
    const KyAngle angle(30);
    EXPECT_DOUBLE_EQ(angle.sinus(), 0.5);
    const QSizeF box = angle.rotateSize(QSizeF(100, 50));
    // w cos + h sin by h cos + w sin
    EXPECT_NEAR(box.width(), 100 * std::sqrt(3.0) / 2 + 25, 1e-9);
    EXPECT_NEAR(box.height(), 50 * std::sqrt(3.0) / 2 + 50, 1e-9);
}

TEST(KyDecision, answersFromTheStoredNumbers)
{
    const struct
    {
        int stored;
        bool yes;
        bool no;
        bool undecided;
        bool doNotAskAgain;
        int inverted;
    } cases[] = {
        {0, false, false, true, false, 0},
        {1, true, false, false, false, 2},
        {2, false, true, false, false, 1},
        {5, true, false, false, true, 6},
        {6, false, true, false, true, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        const KyDecision decision{KyDecisionEnum(c.stored)};
        EXPECT_EQ(decision.isYes(), c.yes);
        EXPECT_EQ(decision.toBool(), c.yes);
        EXPECT_EQ(decision.isNo(), c.no);
        EXPECT_EQ(decision.isUndecided(), c.undecided);
        EXPECT_EQ(decision.doNotAskAgain(), c.doNotAskAgain);
        EXPECT_EQ(int(decision.inverted().value()), c.inverted);
    }
    EXPECT_EQ(int(KyDecision::fromBool(true).value()), 1);
    EXPECT_EQ(int(KyDecision::fromBool(false).value()), 2);
    EXPECT_EQ(int(KyDecision::fromBool(false, true).value()), 6);
}

} // namespace
