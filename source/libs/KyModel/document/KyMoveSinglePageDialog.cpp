#include "KyMoveSinglePageDialog.h"

#include "KyModel.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyPageType.h"
#include "KyScene.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

KyMoveSinglePageDialog::KyMoveSinglePageDialog(QWidget *parent, KyScene *scene)
    : KySelectTargetsBoxAbstract(parent)
    , m_model(scene ? scene->merrowinModel() : nullptr)
{
    setWindowTitle(tr("Einzelseite verschieben"));
    setObjectName(QStringLiteral("MoveSinglePageDialog"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createFromToChoice(this, scene));
    layout->addWidget(createButtonBox(this));
    updateExitStatus();
}

KyMoveSinglePageDialog::~KyMoveSinglePageDialog() = default;

namespace {

int kyMoveDialogNumberOf(const KyPage *page)
{
    return page ? page->userVisiblePageNumber() : 0;
}

} // namespace

QWidget *KyMoveSinglePageDialog::createFromToChoice(QWidget *parent, KyScene *scene)
{
    int from = kyMoveDialogNumberOf(scene ? scene->leftPage() : nullptr);
    int to = kyMoveDialogNumberOf(scene ? scene->rightPage() : nullptr);
    const int count = m_model ? int(m_model->countNormalPages()) : 0;
    // A spread that starts with an unnumbered page (a cover, an empty left
    // page) offers the pages behind it; the last spread offers the pages
    // before it, so that both boxes start on pages that exist.
    if (from < 1) {
        ++from;
        ++to;
    } else if (to >= count) {
        --from;
        --to;
    }

    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Bewege"), row));
    m_fromBox = createPageBox(row, from);
    layout->addWidget(m_fromBox);
    layout->addWidget(new QLabel(tr("nach"), row));
    m_toBox = createPageBox(row, to);
    layout->addWidget(m_toBox);
    return row;
}

QSpinBox *KyMoveSinglePageDialog::createPageBox(QWidget *parent, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("pageChoice"));
    box->setPrefix(tr("Seite "));
    // A document without normal pages still gets a valid range; there is no
    // page to find then, and both boxes show the same number.
    const int count = m_model ? int(m_model->countNormalPages()) : 0;
    box->setRange(1, qMax(1, count));
    box->setValue(value);
    connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &KySelectTargetsBoxAbstract::updateExitStatus);
    return box;
}

KyPage *KyMoveSinglePageDialog::findPage(int number) const
{
    if (!m_model)
        return nullptr;
    const KyPageList normal = m_model->pages().filter(KyPageType(KyPageTypeNormalPage), true);
    for (KyPage *page : normal) {
        if (page && page->userVisiblePageNumber() == number)
            return page;
    }
    return nullptr;
}

KyPage *KyMoveSinglePageDialog::sourcePage() const
{
    return m_fromBox ? findPage(m_fromBox->value()) : nullptr;
}

KyPage *KyMoveSinglePageDialog::targetPage() const
{
    return m_toBox ? findPage(m_toBox->value()) : nullptr;
}

bool KyMoveSinglePageDialog::hasSomeSelection()
{
    return m_fromBox && m_toBox && m_fromBox->value() != m_toBox->value();
}
