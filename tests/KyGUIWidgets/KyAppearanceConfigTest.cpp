#include "KyAppearanceConfig.h"

#include "KyTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class KyAppearanceConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_configDir.isValid());
        ASSERT_TRUE(config()->load());
    }

    static KyAppearanceConfig *config() { return KyAppearanceConfig::instance(); }

    QTemporaryDir m_configDir;
    KyTest::ScopedEnvironment m_configVariable{"KY_CONFIG_DIR", m_configDir.path().toLocal8Bit()};
};

TEST_F(KyAppearanceConfigTest, DistanceUnitDefaultsToMillimetresAndPersists)
{
    EXPECT_TRUE(config()->distanceUnitSystem() == KyDistanceUnitMillimetre);

    for (KyDistanceUnitEnum unit : {KyDistanceUnitCentimetre, KyDistanceUnitInch, KyDistanceUnitMillimetre}) {
        SCOPED_TRACE(int(unit));
        ASSERT_TRUE(config()->setDistanceUnitSystem(KyDistanceUnit(unit)));
        EXPECT_TRUE(config()->distanceUnitSystem() == unit);
        EXPECT_EQ(config()->readEntry(QStringLiteral("DistanceUnitSystem")).toInt(), int(unit));
    }
    // What the file holds wins on the next load.
    config()->writeEntry(QStringLiteral("DistanceUnitSystem"), int(KyDistanceUnitInch));
    ASSERT_TRUE(config()->load());
    EXPECT_TRUE(config()->distanceUnitSystem() == KyDistanceUnitInch);
}

TEST_F(KyAppearanceConfigTest, UnitsNotMeantForLayoutSizesAreRefused)
{
    ASSERT_TRUE(config()->setDistanceUnitSystem(KyDistanceUnit(KyDistanceUnitCentimetre)));
    for (KyDistanceUnitEnum unit : {KyDistanceUnitPoint, KyDistanceUnitBase, KyDistanceUnitNone}) {
        SCOPED_TRACE(int(unit));
        EXPECT_FALSE(config()->setDistanceUnitSystem(KyDistanceUnit(unit)));
        EXPECT_TRUE(config()->distanceUnitSystem() == KyDistanceUnitCentimetre);
    }

    // A file edited by hand, or written by a later release, falls back.
    for (const QVariant &stored : {QVariant(int(KyDistanceUnitPoint)), QVariant(QStringLiteral("yards"))}) {
        SCOPED_TRACE(stored.toString().toStdString());
        config()->writeEntry(QStringLiteral("DistanceUnitSystem"), stored);
        ASSERT_TRUE(config()->load());
        EXPECT_TRUE(config()->distanceUnitSystem() == KyDistanceUnitMillimetre);
    }
}

} // namespace
