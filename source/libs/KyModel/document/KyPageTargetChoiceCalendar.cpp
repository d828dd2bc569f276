#include "KyPageTargetChoiceCalendar.h"

#include "KyCalendarWordsRegistry.h"
#include "KyModel.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyPageType.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

KyPageTargetChoiceCalendar::KyPageTargetChoiceCalendar(KyScene *scene, Options options, QWidget *parent)
    : KyPageTargetChoice(scene, options, parent)
{
    auto *months = new QWidget(this);
    auto *grid = new QGridLayout(months);
    grid->setContentsMargins(0, 0, 0, 0);
    m_someInnerPages = new QRadioButton(tr("Diese Monate:"), months);
    m_someInnerPages->setObjectName(QStringLiteral("someInnerPagesRadioButton"));
    pageDefinitionGroup()->addButton(m_someInnerPages);
    grid->addWidget(m_someInnerPages, 0, 0, 1, 5, Qt::AlignLeft);
    grid->setColumnMinimumWidth(0, 20);
    for (int month = 1; month <= 12; ++month) {
        auto *box = new QCheckBox(monthLong(month), months);
        box->setObjectName(QStringLiteral("monthBox%1").arg(month));
        grid->addWidget(box, 1 + (month - 1) / 4, 1 + (month - 1) % 4);
        m_monthBoxes.insert(month, box);
        connect(box, &QAbstractButton::clicked, this, &KyPageTargetChoiceCalendar::checkSomeInnerPagesButton);
    }
    innerPageChoicesLayout()->addWidget(months);
    setCoverPagesText(tr("Titelblatt"));
}

KyPageTargetChoiceCalendar::~KyPageTargetChoiceCalendar() = default;

QString KyPageTargetChoiceCalendar::monthLong(int month)
{
    const KyCalendarWordsRegistry *words = KyCalendarWordsRegistry::instance();
    return words->monthNameLong(words->defaultLanguage(), month);
}

QList<int> KyPageTargetChoiceCalendar::pagesForThisMonth(int month) const
{
    QList<int> numbers;
    const KyModel *model = targetModel();
    if (!model)
        return numbers;
    // The title page starts in the first month too, but it is the cover:
    // choosing January must not choose it behind the cover box's back.
    const KyPageList inner = model->pages().filter(KyPageType(KyPageTypeNormalPage), true);
    for (const KyPage *page : inner) {
        const QDate start = page ? page->startDate() : QDate();
        if (start.isValid() && start.month() == month)
            numbers.append(page->visiblePageNumber());
    }
    return numbers;
}

QList<int> KyPageTargetChoiceCalendar::effectiveInnerPages() const
{
    if (!useInnerPages() || !m_someInnerPages->isChecked())
        return baseInnerPages();
    QList<int> pages;
    for (auto it = m_monthBoxes.constBegin(); it != m_monthBoxes.constEnd(); ++it) {
        if (it.value()->isChecked())
            pages += pagesForThisMonth(it.key());
    }
    return pages;
}

void KyPageTargetChoiceCalendar::checkSomeInnerPagesButton()
{
    m_someInnerPages->setChecked(true);
    checkInnerPagesBox();
}
