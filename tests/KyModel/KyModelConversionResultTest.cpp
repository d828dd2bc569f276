#include "KyModelConversionResult.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ConversionResultCase {
    const char *name;
    KyModelConversionResult result;
    bool success;
    bool failure;
    bool unnecessary;
    KyModelConversionResultEnum reason;
};

class KyModelConversionResultStates : public ::testing::TestWithParam<ConversionResultCase>
{
};

TEST_P(KyModelConversionResultStates, AnswersFollowDecisionAndReason)
{
    const ConversionResultCase &c = GetParam();
    EXPECT_EQ(c.result.isSuccess(), c.success);
    EXPECT_EQ(c.result.isFailure(), c.failure);
    EXPECT_EQ(c.result.conversionUnneccessary(), c.unnecessary);
    EXPECT_EQ(c.result.reason(), c.reason);
    EXPECT_FALSE(c.result.youMustReloadTheModel());
}

INSTANTIATE_TEST_SUITE_P(
    Constructed, KyModelConversionResultStates,
    ::testing::Values(
        ConversionResultCase{"Yes", KyModelConversionResult(KyDecision(KyDecisionYes)), true, false, false, 0},
        ConversionResultCase{"No", KyModelConversionResult(KyDecision(KyDecisionNo)), false, true, false, 0},
        ConversionResultCase{"Undecided", KyModelConversionResult(KyDecision(KyDecisionUndecided)), false, false,
                             false, 0},
        // A remembered answer carries an extra bit: no plain success or failure.
        ConversionResultCase{"YesForGood",
                             KyModelConversionResult(KyDecision::fromBool(true, true)), false, false, false, 0},
        ConversionResultCase{"ReasonNone", KyModelConversionResult(KyModelConversionResultEnum(0)), false, true,
                             false, 0},
        ConversionResultCase{"ReasonUnnecessary", KyModelConversionResult(KyModelConversionResultEnum(1)), false,
                             true, true, 1},
        ConversionResultCase{"ReasonOther", KyModelConversionResult(KyModelConversionResultEnum(7)), false, true,
                             false, 7}),
    [](const ::testing::TestParamInfo<ConversionResultCase> &info) { return std::string(info.param.name); });

TEST(KyModelConversionResultTest, ErrorThenSuccessKeepsTheReason)
{
    KyModelConversionResult result{KyDecision(KyDecisionYes)};
    result.setError(1);
    EXPECT_TRUE(result.isFailure());
    EXPECT_FALSE(result.isSuccess());
    EXPECT_TRUE(result.conversionUnneccessary());

    result.setSuccess(KyDecision(KyDecisionYes));
    EXPECT_TRUE(result.isSuccess());
    EXPECT_FALSE(result.isFailure());
    EXPECT_TRUE(result.conversionUnneccessary());
    EXPECT_EQ(result.reason(), 1);

    result.setSuccess(KyDecision(KyDecisionUndecided));
    EXPECT_FALSE(result.isSuccess());
    EXPECT_FALSE(result.isFailure());
}

TEST(KyModelConversionResultTest, ReloadFlagTravelsWithCopies)
{
    KyModelConversionResult result{KyDecision(KyDecisionYes)};
    result.setYouMustReloadTheModel(true);

    const KyModelConversionResult copy(result);
    KyModelConversionResult assigned(KyModelConversionResultEnum(3));
    assigned = result;
    for (const KyModelConversionResult *r : {&copy, static_cast<const KyModelConversionResult *>(&assigned)}) {
        EXPECT_TRUE(r->youMustReloadTheModel());
        EXPECT_TRUE(r->isSuccess());
        EXPECT_EQ(r->reason(), 0);
    }

    // The original's later change does not reach the copies.
    result.setYouMustReloadTheModel(false);
    EXPECT_FALSE(result.youMustReloadTheModel());
    EXPECT_TRUE(copy.youMustReloadTheModel());
}

// Converters hand back their own results through the base.
TEST(KyModelConversionResultTest, DerivedResultIsReleasedThroughTheBase)
{
    struct CountingResult : KyModelConversionResult {
        explicit CountingResult(int *destroyed)
            : KyModelConversionResult(KyDecision(KyDecisionYes))
            , m_destroyed(destroyed)
        {
        }
        ~CountingResult() override { ++*m_destroyed; }
        int *m_destroyed;
    };
    int destroyed = 0;
    std::unique_ptr<KyModelConversionResult> result(new CountingResult(&destroyed));
    EXPECT_TRUE(result->isSuccess());
    result.reset();
    EXPECT_EQ(destroyed, 1);
}

} // namespace
