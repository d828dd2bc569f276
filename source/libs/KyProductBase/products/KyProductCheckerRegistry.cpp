#include "KyProductCheckerRegistry.h"

#include <QMutexLocker>

KyProductCheckerRegistry::KyProductCheckerRegistry() = default;

void KyProductCheckerRegistry::registerChecker(KyProductChecker *checker)
{
    m_checkers.append(checker);
    clearCaches();
}

void KyProductCheckerRegistry::unregisterChecker(KyProductChecker *checker)
{
    m_checkers.removeAll(checker);
    clearCaches();
}

void KyProductCheckerRegistry::clearCaches()
{
    QMutexLocker locker(&m_mutex);
    m_cache.clear();
}

bool KyProductCheckerRegistry::isValid(const KyProductType &productType, KyProductCheckerTypes mask) const
{
    QMutexLocker locker(&m_mutex);
    const QPair<KyProductType, int> key(productType, int(mask));
    const auto cached = m_cache.constFind(key);
    if (cached != m_cache.cend())
        return cached.value();
    const bool answer = isValidWorker(productType, mask);
    m_cache.insert(key, answer);
    return answer;
}

bool KyProductCheckerRegistry::isValidWorker(const KyProductType &productType, KyProductCheckerTypes mask) const
{
    for (const KyProductChecker *checker : m_checkers) {
        if ((mask & checker->type()) && !checker->isValid(productType))
            return false;
    }
    return true;
}

bool KyProductCheckerRegistry::isValidBoxStyle(const KyProductType &productType, const KyArticleVariants &boxStyle,
                                               KyProductCheckerTypes mask) const
{
    for (const KyProductChecker *checker : m_checkers) {
        if ((mask & checker->type()) && !checker->isValidBoxStyle(productType, boxStyle))
            return false;
    }
    return true;
}
