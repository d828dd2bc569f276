#pragma once

#include "KyArticle.h"
#include "KyEmptyMeansAllSet.h"
#include "KyProductComparationCriterion.h"
#include "kymodelbase_export.h"

#include <QComboBox>

class KyArticleVariationListModel;

// A combo box offering the variations of an article in one property. It
// reports only the user's choices: rows it selects itself in setArticle
// emit nothing.
class KYMODELBASE_EXPORT KyArticleVariationComboBox : public QComboBox
{
    Q_OBJECT

public:
    // For a criterion no variation model exists for, the box warns, stays
    // empty and disabled, and ignores articles and constraints.
    explicit KyArticleVariationComboBox(const KyProductComparationCriterion &criterion, QWidget *parent = nullptr);
    ~KyArticleVariationComboBox() override;

    void addConstraint(const KyEmptyMeansAllSet<KyArticle> &constraint);

signals:
    void articleChanged(KyArticle theArticle);

public slots:
    // Enabled only with a choice to make and not disabled by hand.
    void setArticle(KyArticle theArticle);
    // Takes effect at the next setArticle.
    void setManualyDisabled(bool disabled);

protected slots:
    void changeIndex(int theIndex);

private:
    // A child of this box, as the box's own default model is, so it goes
    // with the box.
    KyArticleVariationListModel *m_model = nullptr;
    bool m_manualyDisabled = false;
};
