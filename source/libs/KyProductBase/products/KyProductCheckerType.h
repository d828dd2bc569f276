#pragma once

#include <QFlags>
#include <QtGlobal>

// Kinds of product checkers, one bit each. Callers ask with a mask of kinds;
// the usual mask 7 also holds the bit 1, which no checker has.
enum KyProductCheckerType : qint32 {
    StartScreenChecker = 2,
    ProductTypeChecker = 4,
    DownloadPortalChecker = 8,
    ArticleVariantChecker = 16,
};

Q_DECLARE_FLAGS(KyProductCheckerTypes, KyProductCheckerType)
Q_DECLARE_OPERATORS_FOR_FLAGS(KyProductCheckerTypes)
