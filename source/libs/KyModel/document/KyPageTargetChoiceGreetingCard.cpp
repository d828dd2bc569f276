#include "KyPageTargetChoiceGreetingCard.h"

#include "KyModel.h"
#include "KyPageNaming.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

KyPageTargetChoiceGreetingCard::KyPageTargetChoiceGreetingCard(KyScene *scene, Options options, QWidget *parent)
    : KyPageTargetChoice(scene, options & ~Options(CoverChoice), parent)
{
    const KyModel *model = targetModel();
    if (!model || model->countScenes() <= 1)
        return;

    auto *pages = new QWidget(this);
    auto *grid = new QGridLayout(pages);
    grid->setContentsMargins(0, 0, 0, 0);
    m_someInnerPages = new QRadioButton(tr("Diese Seiten:"), pages);
    m_someInnerPages->setObjectName(QStringLiteral("someInnerPagesRadioButton"));
    pageDefinitionGroup()->addButton(m_someInnerPages);
    grid->addWidget(m_someInnerPages, 0, 0, 1, 5, Qt::AlignLeft);
    grid->setColumnMinimumWidth(0, 20);

    const KyArticle article = targetArticle();
    const int products = article.productCount();
    const int perProduct = article.pagesPerProduct();
    const bool several = products > 1;
    for (int k = 0; k < products; ++k) {
        if (several)
            grid->addWidget(new QLabel(QStringLiteral("#%1").arg(k + 1), pages), 1, k + 2, Qt::AlignCenter);
        for (int j = 0; j < perProduct; ++j) {
            const int index = k * perProduct + j;
            // With several products the row labels name the sides.
            auto *box = new QCheckBox(several ? QString() : describe(index), pages);
            box->setObjectName(QStringLiteral("pageBox%1").arg(index));
            grid->addWidget(box, j + 2, k + 2, several ? Qt::AlignCenter : Qt::AlignLeft);
            m_pageBoxes.insert(index + 1, box);
            connect(box, &QAbstractButton::clicked, this,
                    &KyPageTargetChoiceGreetingCard::checkSomeInnerPagesButton);
        }
    }
    if (several) {
        for (int j = 0; j < perProduct; ++j)
            grid->addWidget(new QLabel(describe(j), pages), j + 2, 1);
    }
    innerPageChoicesLayout()->addWidget(pages);
}

KyPageTargetChoiceGreetingCard::~KyPageTargetChoiceGreetingCard() = default;

QString KyPageTargetChoiceGreetingCard::describe(int index) const
{
    const KyModel *model = targetModel();
    return KyPageNaming::instance()->renderCardName(targetArticle(), model ? model->sceneAt(index) : nullptr,
                                                    index);
}

QList<int> KyPageTargetChoiceGreetingCard::effectiveInnerPages() const
{
    if (!m_someInnerPages || !useInnerPages() || !m_someInnerPages->isChecked())
        return baseInnerPages();
    QList<int> pages;
    for (auto it = m_pageBoxes.constBegin(); it != m_pageBoxes.constEnd(); ++it) {
        if (it.value()->isChecked())
            pages.append(it.key());
    }
    return pages;
}

void KyPageTargetChoiceGreetingCard::checkSomeInnerPagesButton()
{
    if (m_someInnerPages)
        m_someInnerPages->setChecked(true);
    checkInnerPagesBox();
}
