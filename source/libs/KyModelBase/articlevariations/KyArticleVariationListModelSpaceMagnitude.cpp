#include "KyArticleVariationListModelSpaceMagnitude.h"

#include "KyApplicationLocale.h"
#include "KyPageType.h"

#include <QSizeF>

#include <algorithm>

KyArticleVariationListModelSpaceMagnitude::KyArticleVariationListModelSpaceMagnitude()
    : KyArticleVariationListModel(
        KyProductComparationCriterionEnum(COMPARE_COVER_TYPE | COMPARE_PAPER_TYPE | COMPARE_PAGE_COUNT))
{
}

bool KyArticleVariationListModelSpaceMagnitude::productsAreEqual(const KyArticle &a, const KyArticle &b) const
{
    return a.spaceMagnitude() == b.spaceMagnitude();
}

KyArticleList KyArticleVariationListModelSpaceMagnitude::sortByOurCriterion(const KyArticleList &articles) const
{
    KyArticleList sorted = articles;
    std::sort(sorted.begin(), sorted.end(), [](const KyArticle &a, const KyArticle &b) {
        return lessThanQString(humanReadableSize(a), humanReadableSize(b));
    });
    return sorted;
}

QString KyArticleVariationListModelSpaceMagnitude::text(int row) const
{
    return humanReadableSize(articleAt(row));
}

QString KyArticleVariationListModelSpaceMagnitude::humanReadableSize(const KyArticle &article)
{
    if (useSpaceMagnitudeForVisibleText(article))
        return article.humanReadableSpaceMagnitude();
    return visibleSizeDescription(article);
}

bool KyArticleVariationListModelSpaceMagnitude::useSpaceMagnitudeForVisibleText(const KyArticle &article)
{
    if (!article.hasArticleClass(KyArticleClass(KyArticleClassCalendar)))
        return true;
    const KyOrientation orientation = article.orientation();
    return orientation != KyOrientationPortraitSlim && orientation != KyOrientationLandscapeSlim;
}

QString KyArticleVariationListModelSpaceMagnitude::visibleSizeDescription(const KyArticle &article)
{
    // Model units are tenths of a millimetre: a hundred make a centimetre.
    const QSizeF size(article.usablePrintSize(KyPageType(KyPageTypeNormalPage), -1));
    const QLocale locale = KyApplicationLocale::instance()->locale();
    return tr("%1 x %2 cm")
        .arg(locale.toString(size.width() / 100.0, 'f', 1), locale.toString(size.height() / 100.0, 'f', 1));
}
