#include "KyArticleImpl.h"

#include "KyAPMDataBase.h"
#include "KyProductAbstract.h"
#include "KyProductTypeConfigRegistry.h"

KyArticleImpl::KyArticleImpl()
    : m_description(KyProductTypeConfigRegistry::instance()->voidDescription())
{
}

KyArticleImpl::KyArticleImpl(const KyArticleId &articleId)
    : m_articleId(articleId)
{
    if (const KyProductAbstract *product = productAbstract()) {
        m_productType = product->productType();
        m_definition = product->articleDefinition();
    }
    m_description = findDescription(m_productType);
}

KyArticleImpl::KyArticleImpl(const KyProductType &productType)
    : m_productType(productType)
    , m_description(findDescription(productType))
{
    if (const KyProductAbstract *product = KyAPMDataBase::instance()->productAbstract(productType)) {
        m_articleId = product->articleId();
        m_definition = product->articleDefinition();
    }
}

KyArticleImpl::KyArticleImpl(const KyArticleImpl &other)
    : QSharedData(other)
    , m_selectedVariants(other.m_selectedVariants)
    , m_foldSafetyMargin(other.m_foldSafetyMargin.loadRelaxed())
    , m_articleId(other.m_articleId)
    , m_productType(other.m_productType)
    , m_description(other.m_description)
    , m_definition(other.m_definition)
{
}

KyArticleImpl::~KyArticleImpl() = default;

const KyProductAbstract *KyArticleImpl::productAbstract() const
{
    return KyAPMDataBase::instance()->productAbstract(m_articleId);
}

const KyProductTypeDescription *KyArticleImpl::findDescription(const KyProductType &productType) const
{
    return KyProductTypeConfigRegistry::instance()->description(productType);
}

KyProductList KyArticleImpl::findAddOns(const KyArticleClass &articleClass) const
{
    return KyAPMDataBase::instance()->findDependentProducts(m_articleId, articleClass);
}
