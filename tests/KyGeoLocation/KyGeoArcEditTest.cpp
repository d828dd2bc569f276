#include "KyGeoArcEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

struct Parts
{
    QComboBox *hemisphere;
    QSpinBox *degrees;
    QSpinBox *minutes;
    QDoubleSpinBox *seconds;
};

// The boxes in layout order: hemisphere, degrees, minutes, seconds.
Parts partsOf(const KyGeoArcEdit &edit)
{
    QLayout *layout = edit.layout();
    return {qobject_cast<QComboBox *>(layout->itemAt(0)->widget()), qobject_cast<QSpinBox *>(layout->itemAt(1)->widget()),
            qobject_cast<QSpinBox *>(layout->itemAt(2)->widget()),
            qobject_cast<QDoubleSpinBox *>(layout->itemAt(3)->widget())};
}

TEST(KyGeoArcEdit, BoxesComeInOrderWithTheirRanges)
{
    for (bool latitude : {true, false}) {
        SCOPED_TRACE(latitude);
        KyGeoArcEdit edit(nullptr, latitude);
        auto *layout = qobject_cast<QHBoxLayout *>(edit.layout());
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->spacing(), 5);
        EXPECT_EQ(layout->contentsMargins(), QMargins());
        ASSERT_EQ(layout->count(), 4);
        const Parts parts = partsOf(edit);
        ASSERT_TRUE(parts.hemisphere && parts.degrees && parts.minutes && parts.seconds);

        ASSERT_EQ(parts.hemisphere->count(), 2);
        EXPECT_EQ(parts.hemisphere->itemText(0), latitude ? QStringLiteral("Nord") : QStringLiteral("Ost"));
        EXPECT_EQ(parts.hemisphere->itemText(1), latitude ? QStringLiteral("Süd") : QStringLiteral("West"));
        EXPECT_EQ(parts.hemisphere->itemData(0).toInt(), 1);
        EXPECT_EQ(parts.hemisphere->itemData(1).toInt(), -1);

        EXPECT_EQ(parts.degrees->minimum(), -360);
        EXPECT_EQ(parts.degrees->maximum(), 360);
        EXPECT_EQ(parts.degrees->suffix(), QStringLiteral("°"));
        EXPECT_EQ(parts.degrees->minimumWidth(), 60);
        EXPECT_EQ(parts.minutes->maximum(), 59);
        EXPECT_EQ(parts.minutes->singleStep(), 10);
        EXPECT_EQ(parts.minutes->suffix(), QStringLiteral("'"));
        EXPECT_EQ(parts.minutes->minimumWidth(), 50);
        EXPECT_DOUBLE_EQ(parts.seconds->maximum(), 59.999);
        EXPECT_EQ(parts.seconds->decimals(), 3);
        EXPECT_EQ(parts.seconds->suffix(), QStringLiteral("\""));
        EXPECT_EQ(parts.seconds->minimumWidth(), 80);
        EXPECT_TRUE(parts.degrees->wrapping() && parts.minutes->wrapping() && parts.seconds->wrapping());
    }
}

struct ArcCase
{
    const char *name;
    bool latitude;
    double arc;
    int hemisphere;
    int degrees;
    int minutes;
    double seconds;
};

const ArcCase arcCases[] = {
    {"SouthernLatitude", true, -33.5, 1, 33, 30, 0},
    {"HalfADegreeSouth", true, -0.5, 1, 0, 30, 0},
    {"EasternLongitude", false, 12.75, 0, 12, 45, 0},
    {"WesternLongitude", false, -151.21, 1, 151, 12, 36},
    {"NorthernLatitudeWithSeconds", true, 48.1372, 0, 48, 8, 13.92},
    {"Equator", true, 0, 0, 0, 0, 0},
};

class ArcRoundTrip : public ::testing::TestWithParam<ArcCase>
{
};

TEST_P(ArcRoundTrip, ShowsHemisphereDegreesMinutesSecondsAndGivesTheArcBack)
{
    const ArcCase &entry = GetParam();
    KyGeoArcEdit edit(nullptr, entry.latitude);
    edit.setGeoArc(KyGeoArc(entry.arc));
    const Parts parts = partsOf(edit);
    EXPECT_EQ(parts.hemisphere->currentIndex(), entry.hemisphere);
    EXPECT_EQ(parts.degrees->value(), entry.degrees);
    EXPECT_EQ(parts.minutes->value(), entry.minutes);
    EXPECT_NEAR(parts.seconds->value(), entry.seconds, 5e-4);
    EXPECT_NEAR(edit.geoArc().decimalDegrees(), entry.arc, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(KyGeoArcEdit, ArcRoundTrip, ::testing::ValuesIn(arcCases),
                         [](const ::testing::TestParamInfo<ArcCase> &info) { return info.param.name; });

TEST(KyGeoArcEdit, TheHemisphereGivesTheSignOfEveryPart)
{
    KyGeoArcEdit edit(nullptr, false);
    const Parts parts = partsOf(edit);
    parts.degrees->setValue(10);
    parts.minutes->setValue(30);
    parts.seconds->setValue(36);
    EXPECT_NEAR(edit.geoArc().decimalDegrees(), 10.51, 1e-9);
    parts.hemisphere->setCurrentIndex(1);
    EXPECT_NEAR(edit.geoArc().decimalDegrees(), -10.51, 1e-9);
}

TEST(KyGeoArcEdit, MinutesWrapAroundWhenSteppedPastTheEnd)
{
    KyGeoArcEdit edit(nullptr, true);
    QSpinBox *minutes = partsOf(edit).minutes;
    minutes->setValue(59);
    minutes->stepUp();
    EXPECT_EQ(minutes->value(), 0);
}

} // namespace
