#pragma once

#include "KyArticle.h"
#include "KyArticleClass.h"
#include "KyArticleList.h"
#include "KyEmptyMeansAllSet.h"
#include "KyProductComparationCriterion.h"
#include "kymodelbase_export.h"

#include <QAbstractListModel>
#include <QModelIndex>
#include <QString>
#include <QVariant>

// The rows of a combo box offering the articles that differ from the current
// article in one property only: one article per value of that property, the
// current article's own value represented by the current article itself.
// Subclasses fix the comparison criterion and say which property varies.
class KYMODELBASE_EXPORT KyArticleVariationListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit KyArticleVariationListModel(const KyProductComparationCriterion &criterion);
    ~KyArticleVariationListModel() override;

    // An article equal to the current one leaves the rows as they are.
    void setArticle(const KyArticle &article);
    // Empty: one row per property value. Otherwise every compatible article
    // in the set gets a row, even several with the same value. Always
    // rebuilds the rows.
    void addConstraint(const KyEmptyMeansAllSet<KyArticle> &constraint);

    // The row must exist.
    KyArticle articleAt(int row) const;
    // Invalid when no row holds the article.
    QModelIndex indexOf(const KyArticle &article) const;
    QModelIndex indexOfCurrentProduct() const;
    KyProductComparationCriterion comparationCriterion() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    KyArticle article() const;
    KyArticleClass articleClass() const;

    KyArticleList buildList(const KyArticleList &compatibleArticles) const;
    bool acceptArticle(const KyArticle &candidate, const KyArticleList &result) const;
    bool mayBeConverted(const KyArticle &candidate) const;
    // Cards convert only within their family, which the first two letters
    // of the order-text name tell.
    bool isOfTheRightKind(const KyArticle &candidate) const;
    bool thereIsNothingOfThisKindInTheList(const KyArticle &candidate, const KyArticleList &result) const;
    void updateContent();

    virtual bool productsAreEqual(const KyArticle &a, const KyArticle &b) const = 0;
    virtual KyArticleList sortByOurCriterion(const KyArticleList &articles) const = 0;
    virtual QString text(int row) const = 0;
    // The text, followed by the article's name when another row shows the
    // same text.
    virtual QString uniqueText(int row) const;

    static bool lessThanQString(const QString &a, const QString &b);

private:
    const KyProductComparationCriterion m_criterion;
    KyArticle m_article;
    KyArticleList m_rows;
    KyEmptyMeansAllSet<KyArticle> m_constraint;
};
