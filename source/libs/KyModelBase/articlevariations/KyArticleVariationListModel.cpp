#include "KyArticleVariationListModel.h"

#include "KyBasisSettings.h"

#include <algorithm>

KyArticleVariationListModel::KyArticleVariationListModel(const KyProductComparationCriterion &criterion)
    : m_criterion(criterion)
    , m_article(KyArticle::null())
{
}

KyArticleVariationListModel::~KyArticleVariationListModel() = default;

void KyArticleVariationListModel::setArticle(const KyArticle &article)
{
    if (article == m_article)
        return;
    m_article = article;
    updateContent();
}

void KyArticleVariationListModel::addConstraint(const KyEmptyMeansAllSet<KyArticle> &constraint)
{
    m_constraint = constraint;
    updateContent();
}

KyArticle KyArticleVariationListModel::articleAt(int row) const
{
    return m_rows.at(row);
}

QModelIndex KyArticleVariationListModel::indexOf(const KyArticle &article) const
{
    const int row = m_rows.indexOf(article);
    return row < 0 ? QModelIndex() : index(row);
}

QModelIndex KyArticleVariationListModel::indexOfCurrentProduct() const
{
    return indexOf(m_article);
}

KyProductComparationCriterion KyArticleVariationListModel::comparationCriterion() const
{
    return m_criterion;
}

int KyArticleVariationListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant KyArticleVariationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const QString unique = uniqueText(index.row());
    if (KyBasisSettings::instance()->runsInMasterMode())
        return tr("%1 [%2]").arg(unique, m_rows.at(index.row()).orderTxtName());
    return unique;
}

KyArticle KyArticleVariationListModel::article() const
{
    return m_article;
}

KyArticleClass KyArticleVariationListModel::articleClass() const
{
    return m_article.articleClass();
}

KyArticleList KyArticleVariationListModel::buildList(const KyArticleList &compatibleArticles) const
{
    KyArticleList candidates = compatibleArticles;
    candidates.removeAll(m_article);
    KyArticleList result(m_article);
    for (const KyArticle &candidate : qAsConst(candidates)) {
        if (acceptArticle(candidate, result))
            result.append(candidate);
    }
    return result;
}

bool KyArticleVariationListModel::acceptArticle(const KyArticle &candidate, const KyArticleList &result) const
{
    if (!mayBeConverted(candidate))
        return false;
    if (m_constraint.isEmpty())
        return thereIsNothingOfThisKindInTheList(candidate, result);
    return m_constraint.contains(candidate);
}

bool KyArticleVariationListModel::mayBeConverted(const KyArticle &candidate) const
{
    if (!articleClass().matches(KyArticleClassCard))
        return true;
    return isOfTheRightKind(candidate);
}

bool KyArticleVariationListModel::isOfTheRightKind(const KyArticle &candidate) const
{
    return candidate.orderTxtName().left(2) == m_article.orderTxtName().left(2);
}

bool KyArticleVariationListModel::thereIsNothingOfThisKindInTheList(const KyArticle &candidate,
                                                                    const KyArticleList &result) const
{
    return std::none_of(result.cbegin(), result.cend(),
                        [&](const KyArticle &listed) { return productsAreEqual(listed, candidate); });
}

void KyArticleVariationListModel::updateContent()
{
    const KyArticleList rows = buildList(m_article.compatibleArticles(m_criterion));
    beginResetModel();
    m_rows = sortByOurCriterion(rows);
    endResetModel();
}

QString KyArticleVariationListModel::uniqueText(int row) const
{
    const QString own = text(row);
    int same = 0;
    for (int other = 0; other < m_rows.size(); ++other) {
        if (text(other) == own)
            ++same;
    }
    if (same == 1)
        return own;
    return tr("%1 (%2)").arg(own, m_rows.at(row).name());
}

bool KyArticleVariationListModel::lessThanQString(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}
