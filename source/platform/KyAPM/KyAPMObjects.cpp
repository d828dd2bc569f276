#include "KyAPMObjects.h"

#include "KyAPMDataBase.h"
#include "KyProductAbstract.h"

KyAPMObjects::KyAPMObjects() = default;

KyAPMObjects::~KyAPMObjects() = default;

KyAPMArticleDefinition KyAPMObjects::articleDefinition(const KyArticleId &articleId) const
{
    const KyProductAbstract *product = KyAPMDataBase::instance()->productAbstract(articleId);
    return product ? product->articleDefinition() : KyAPMArticleDefinition();
}
