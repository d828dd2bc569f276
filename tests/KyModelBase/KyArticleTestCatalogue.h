#pragma once

#include "KyAPMDataBase.h"
#include "KyArticleVariants.h"
#include "KyProductChecker.h"
#include "KyProductCheckerRegistry.h"
#include "KyProductTypeConfigRegistry.h"
#include "KyTestSupport.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

namespace KyArticleFixtures {

// Points the product-type registry at the article test products and loads
// the article test catalogue, once per process. The registry may already
// have been made by another test of this executable; loading again adds the
// article products to it.
inline void useTestCatalogue()
{
    static const bool loaded = [] {
        qputenv("KY_RESOURCE_DIR", QFile::encodeName(KyTest::dataFile(QStringLiteral("articles/resources"))));
        KyProductTypeConfigRegistry::instance()->load();
        return KyAPMDataBase::instance()->load(KyTest::dataFile(QStringLiteral("articles/catalogue.xml")));
    }();
    ASSERT_TRUE(loaded);
}

// A checker of one kind that refuses the product types and box styles it is
// given and unregisters itself when the test ends.
class RefusingChecker : public KyProductChecker
{
public:
    RefusingChecker(KyProductCheckerType kind, QList<KyProductType> refused,
                    QList<KyArticleVariants> refusedBoxStyles = {})
        : m_kind(kind)
        , m_refused(std::move(refused))
        , m_refusedBoxStyles(std::move(refusedBoxStyles))
    {
        KyProductCheckerRegistry::instance()->registerChecker(this);
    }
    ~RefusingChecker() override { KyProductCheckerRegistry::instance()->unregisterChecker(this); }

    bool isValid(const KyProductType &productType) const override { return !m_refused.contains(productType); }
    KyProductCheckerType type() const override { return m_kind; }
    bool isValidBoxStyle(const KyProductType &, const KyArticleVariants &boxStyle) const override
    {
        return !m_refusedBoxStyles.contains(boxStyle);
    }

private:
    KyProductCheckerType m_kind;
    QList<KyProductType> m_refused;
    QList<KyArticleVariants> m_refusedBoxStyles;
};

} // namespace KyArticleFixtures
