#include "KyArticleClassPropertyManager.h"

KyFotoPaperType KyArticleClassPropertyManager::paperType(const KyArticleClass &articleClass)
{
    return articleClassProperties(articleClass).paperType();
}

void KyArticleClassPropertyManager::setPaperType(const KyArticleClass &articleClass, const KyFotoPaperType &paperType)
{
    articleClassProperties(articleClass).setPaperType(paperType);
}

KyArticleClassProperties &KyArticleClassPropertyManager::articleClassProperties(const KyArticleClass &articleClass)
{
    return m_properties[articleClass];
}
