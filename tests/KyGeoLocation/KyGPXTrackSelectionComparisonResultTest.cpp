#include "KyGPXTrackSelectionComparisonResult.h"

#include <gtest/gtest.h>

namespace {

KyGPXTrackSelectionComparisonResult result(const QList<int> &tracks, KyGPXTrackAspect aspects, bool countChanges)
{
    KyGPXTrackSelectionComparisonResult r;
    r.setChangingTracks(tracks);
    r.setChangingAspects(aspects);
    r.setTrackCountChanges(countChanges);
    return r;
}

struct MergeCase
{
    const char *name;
    KyGPXTrackSelectionComparisonResult receiver;
    KyGPXTrackSelectionComparisonResult argument;
    bool compatible;
};

class KyGPXTrackSelectionComparisonResultMerge : public ::testing::TestWithParam<MergeCase>
{
};

TEST_P(KyGPXTrackSelectionComparisonResultMerge, isMergeCompatible)
{
    EXPECT_EQ(GetParam().receiver.isMergeCompatible(GetParam().argument), GetParam().compatible);
}

const KyGPXTrackAspect kWidth = TRACK_ASPECT_LINE_WIDTH;
const KyGPXTrackAspect kWidthAndColor = TRACK_ASPECT_LINE_WIDTH | TRACK_ASPECT_LINE_COLOR;

const MergeCase kMergeCases[] = {
    {"defaults", {}, {}, true},
    {"sameTracksAndAspects", result({1, 3}, kWidth, false), result({1, 3}, kWidth, false), true},
    {"receiverChangesCount", result({1}, kWidth, true), result({1}, kWidth, false), false},
    {"onlyArgumentChangesCount", result({1}, kWidth, false), result({1}, kWidth, true), true},
    {"otherAspects", result({1}, kWidth, false), result({1}, kWidthAndColor, false), false},
    {"otherTrack", result({1}, kWidth, false), result({2}, kWidth, false), false},
    {"sameIndexesOtherOrder", result({1, 2}, kWidth, false), result({2, 1}, kWidth, false), false},
    {"indexListedTwice", result({1, 1}, kWidth, false), result({1}, kWidth, false), false},
};

INSTANTIATE_TEST_SUITE_P(Comparison, KyGPXTrackSelectionComparisonResultMerge, ::testing::ValuesIn(kMergeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KyGPXTrackSelectionComparisonResult, defaultHoldsNothing)
{
    const KyGPXTrackSelectionComparisonResult r;
    EXPECT_TRUE(r.changingTracks().isEmpty());
    EXPECT_EQ(r.changingAspects(), KyGPXTrackAspect(TRACK_ASPECT_NONE));
    EXPECT_FALSE(r.trackCountChanges());
}

TEST(KyGPXTrackSelectionComparisonResult, addingCollectsTracksAndOrsAspectsAndCountFlags)
{
    KyGPXTrackSelectionComparisonResult r;
    r.addChangingTrack(2);
    r.addChangingAspects(TRACK_ASPECT_LINE_COLOR);
    r.addChangingTrack(0);
    r.addChangingAspects(TRACK_ASPECT_TRACK);
    EXPECT_EQ(r.changingTracks(), (QList<int>{2, 0}));
    EXPECT_EQ(r.changingAspects(), TRACK_ASPECT_LINE_COLOR | TRACK_ASPECT_TRACK);

    const KyGPXTrackSelectionComparisonResult other = result({0, 5}, kWidth, true);
    const KyGPXTrackSelectionComparisonResult sum = r + other;
    EXPECT_EQ(sum.changingTracks(), (QList<int>{2, 0, 0, 5}));
    EXPECT_EQ(sum.changingAspects(), TRACK_ASPECT_LINE_COLOR | TRACK_ASPECT_TRACK | TRACK_ASPECT_LINE_WIDTH);
    EXPECT_TRUE(sum.trackCountChanges());
    // operator+ works on a copy.
    EXPECT_EQ(r.changingTracks(), (QList<int>{2, 0}));
    EXPECT_FALSE(r.trackCountChanges());

    // A set flag is not cleared by adding a result without it.
    KyGPXTrackSelectionComparisonResult flagged = result({}, TRACK_ASPECT_NONE, true);
    flagged += KyGPXTrackSelectionComparisonResult();
    EXPECT_TRUE(flagged.trackCountChanges());
}

TEST(KyGPXTrackSelectionComparisonResult, addingToItselfDoublesTheTracksAndKeepsTheAspects)
{
    KyGPXTrackSelectionComparisonResult r = result({1, 4}, kWidthAndColor, false);
    r += r;
    EXPECT_EQ(r.changingTracks(), (QList<int>{1, 4, 1, 4}));
    EXPECT_EQ(r.changingAspects(), kWidthAndColor);
    EXPECT_FALSE(r.trackCountChanges());
}

} // namespace
