#pragma once

#include "KyProductChecker.h"
#include "KyProductCheckerType.h"
#include "KyProductType.h"
#include "KySingleton.h"
#include "kyproductbase_export.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QRecursiveMutex>

class KyArticleVariants;

// Asks every registered checker of the requested kinds whether a product
// type is offered. Checkers register during their library's set-up and
// unregister during its tear-down, when no query runs, so the checker list
// itself is not locked.
class KYPRODUCTBASE_EXPORT KyProductCheckerRegistry : public KySingleton<KyProductCheckerRegistry>
{
    friend class KySingleton<KyProductCheckerRegistry>;

public:
    // No test for null or duplicates: a checker registered twice is asked twice.
    void registerChecker(KyProductChecker *checker);
    // Removes every entry of the checker.
    void unregisterChecker(KyProductChecker *checker);
    void clearCaches();

    // True when no checker whose kind lies in the mask refuses; answers are
    // cached per product type and mask until the next change of checkers or
    // clearCaches.
    bool isValid(const KyProductType &productType, KyProductCheckerTypes mask) const;
    // Asked anew every time: box styles are queried while variants are
    // listed, and their answers depend on the catalogue's current article.
    bool isValidBoxStyle(const KyProductType &productType, const KyArticleVariants &boxStyle,
                         KyProductCheckerTypes mask) const;

protected:
    KyProductCheckerRegistry();

    bool isValidWorker(const KyProductType &productType, KyProductCheckerTypes mask) const;

private:
    QList<KyProductChecker *> m_checkers;
    // Recursive: a checker may query the registry again from inside isValid.
    mutable QRecursiveMutex m_mutex;
    mutable QHash<QPair<KyProductType, int>, bool> m_cache;
};
