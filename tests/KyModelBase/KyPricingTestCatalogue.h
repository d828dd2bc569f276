#pragma once

#include "KyAPMDataBase.h"
#include "KyAPMGlobalStatus.h"
#include "KyArticleFactory.h"
#include "KyTestSupport.h"

#include <QMetaObject>

#include <gtest/gtest.h>

namespace KyPricingFixtures {

// The pricing tests run on the catalogue stand-in's own catalogue, which
// holds prices under several keys; the article tests of this executable use
// another one. The factory caches records made from the catalogue that was
// current, so it is cleared on each switch.
inline void switchCatalogue(const QString &relativePath)
{
    ASSERT_TRUE(KyAPMDataBase::instance()->load(KyTest::dataFile(relativePath)));
    ASSERT_TRUE(QMetaObject::invokeMethod(KyArticleFactory::instance(), "clearCaches", Qt::DirectConnection));
    // Back to the catalogue's first key.
    KyAPMGlobalStatus::instance()->setPriceKey(KyAPMPriceKey());
}

class PricingTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(switchCatalogue(QStringLiteral("apm/catalogue.xml"))); }
    void TearDown() override { ASSERT_NO_FATAL_FAILURE(switchCatalogue(QStringLiteral("articles/catalogue.xml"))); }

    static KyArticle article(int id) { return KyArticle::createFromArticleId(KyArticleId(id)); }
    static KyMoney euro(qint64 cents) { return KyMoney(cents, QStringLiteral("EUR")); }

    const KyAPMPriceKey partner{QStringLiteral("partner")};
    const KyAPMPriceKey shop{QStringLiteral("shop")};
};

} // namespace KyPricingFixtures
