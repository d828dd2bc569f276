#include "KyPageTargetChoiceBook.h"

#include "KyPageList.h"
#include "KyScene.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

KyPageTargetChoiceBook::KyPageTargetChoiceBook(KyScene *scene, Options options, QWidget *parent)
    : KyPageTargetChoice(scene, options, parent)
{
    auto *row = new QHBoxLayout;
    m_someInnerPages = new QRadioButton(tr("Von:"), this);
    m_someInnerPages->setObjectName(QStringLiteral("someInnerPagesRadioButton"));
    pageDefinitionGroup()->addButton(m_someInnerPages);
    m_fromPage = new QSpinBox(this);
    m_fromPage->setObjectName(QStringLiteral("fromPageSpinBox"));
    m_toPage = new QSpinBox(this);
    m_toPage->setObjectName(QStringLiteral("toPageSpinBox"));
    // A document without normal pages still gets a range the boxes can hold.
    const int highest = qMax(1, maxPages());
    for (QSpinBox *box : {m_fromPage, m_toPage})
        box->setRange(1, highest);
    m_fromPage->setValue(1);
    m_toPage->setValue(currentModelPageCount());
    row->addWidget(m_someInnerPages);
    row->addWidget(m_fromPage);
    row->addWidget(new QLabel(tr("bis:"), this));
    row->addWidget(m_toPage);
    row->addStretch();
    innerPageChoicesLayout()->addLayout(row);
    setAllPagesText(tr("Alle %1 Seiten").arg(currentModelPageCount()));

    // Checking "Von:" announces the change, once the range is what counts.
    for (QSpinBox *box : {m_fromPage, m_toPage})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &KyPageTargetChoiceBook::checkSomeInnerPagesButton);
    setupToCurrentScene();
}

KyPageTargetChoiceBook::~KyPageTargetChoiceBook() = default;

void KyPageTargetChoiceBook::setupToCurrentScene()
{
    KyPageTargetChoice::setupToCurrentScene();
    KyScene *current = scene();
    if (current && !current->isCover() && !visiblePages().isEmpty())
        thisInnerPagesButton()->setChecked(true);
}

QString KyPageTargetChoiceBook::describeSelectedInnerPages() const
{
    if (m_someInnerPages->isChecked())
        return QStringLiteral("pages:range from:%1 to:%2").arg(m_fromPage->value()).arg(m_toPage->value());
    return KyPageTargetChoice::describeSelectedInnerPages();
}

QList<int> KyPageTargetChoiceBook::effectiveInnerPages() const
{
    if (!useInnerPages() || !m_someInnerPages->isChecked())
        return baseInnerPages();
    // The user may type the range backwards.
    const int first = qMin(m_fromPage->value(), m_toPage->value());
    const int last = qMax(m_fromPage->value(), m_toPage->value());
    QList<int> pages;
    for (int number = first; number <= last; ++number)
        pages.append(number);
    return pages;
}

void KyPageTargetChoiceBook::setCurrentLastPage(int pageNumber)
{
    m_toPage->setValue(pageNumber);
}

void KyPageTargetChoiceBook::checkSomeInnerPagesButton()
{
    m_someInnerPages->setChecked(true);
    checkInnerPagesBox();
}
