#include "KyArticleVariationComboBox.h"

#include "KyArticleVariationListModel.h"
#include "KyArticleVariationListModelFactory.h"

#include <QDebug>

KyArticleVariationComboBox::KyArticleVariationComboBox(const KyProductComparationCriterion &criterion,
                                                       QWidget *parent)
    : QComboBox(parent)
{
    std::unique_ptr<KyArticleVariationListModel> model =
        KyArticleVariationListModelFactory().createModel(KyArticle::null(), criterion);
    if (!model) {
        qWarning().noquote() << QStringLiteral("KyArticleVariationComboBox: no variation model for criterion %1")
                                    .arg(int(criterion.value()));
        setEnabled(false);
        return;
    }
    m_model = model.release();
    m_model->setParent(this);
    setModel(m_model);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &KyArticleVariationComboBox::changeIndex);
}

KyArticleVariationComboBox::~KyArticleVariationComboBox() = default;

void KyArticleVariationComboBox::addConstraint(const KyEmptyMeansAllSet<KyArticle> &constraint)
{
    if (m_model)
        m_model->addConstraint(constraint);
}

void KyArticleVariationComboBox::setArticle(KyArticle theArticle)
{
    if (!m_model)
        return;
    m_model->setArticle(theArticle);
    const int row = m_model->indexOf(theArticle).row();
    if (row != -1)
        setCurrentIndex(row);
    setEnabled(m_model->rowCount() >= 2 && !m_manualyDisabled);
}

void KyArticleVariationComboBox::setManualyDisabled(bool disabled)
{
    m_manualyDisabled = disabled;
}

void KyArticleVariationComboBox::changeIndex(int theIndex)
{
    emit articleChanged(m_model->articleAt(theIndex));
}
