#include "KyPageTargetChoice.h"

#include "KyAreaAbstract.h"
#include "KyAreaAbstractList.h"
#include "KyAreaType.h"
#include "KyArticleClass.h"
#include "KyCoverType.h"
#include "KyIntRange.h"
#include "KyModel.h"
#include "KyPage.h"
#include "KyPageCountOrganization.h"
#include "KyPageList.h"
#include "KyPageTargetChoiceBook.h"
#include "KyPageTargetChoiceCalendar.h"
#include "KyPageTargetChoiceGreetingCard.h"
#include "KyPageType.h"
#include "KyScene.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Pages the user sees and may aim a change at: card sides, inner pages and
// every cover kind.
constexpr int kyTargetVisiblePageTypes = 0xD036E;
// The same without the inner kinds: what counts as a cover.
constexpr int kyTargetCoverPageTypes = 0xD0360;

} // namespace

struct KyPageTargetChoice::AreaCount
{
    const KyAreaType &type;
    bool byMask;
    bool withMask;
};

KyPageTargetChoice *KyPageTargetChoice::create(KyScene *scene, Options options, QWidget *parent)
{
    const KyModel *model = scene ? scene->merrowinModel() : nullptr;
    const KyArticle article = model ? model->article() : KyArticle();
    switch (qint64(article.articleClass().value())) {
    case KyArticleClassBook:
        return new KyPageTargetChoiceBook(scene, options, parent);
    case KyArticleClassNormalCalendar:
        return new KyPageTargetChoiceCalendar(scene, options, parent);
    case KyArticleClassCard:
        return new KyPageTargetChoiceGreetingCard(scene, options, parent);
    default:
        break;
    }
    auto *choice = new KyPageTargetChoice(scene, options, parent);
    choice->setVisible(model && model->countScenes() > 1);
    return choice;
}

KyPageTargetChoice::KyPageTargetChoice(KyScene *scene, Options options, QWidget *parent)
    : QGroupBox(parent)
    , m_scene(scene)
    , m_options(options)
{
    setTitle(tr("Seiten"));
    const KyModel *model = targetModel();
    const bool onCover = m_scene && m_scene->isCover();

    m_pageDefinitions = new QButtonGroup(this);
    m_coverBox = new QCheckBox(tr("Einband"), this);
    m_coverBox->setObjectName(QStringLiteral("coverCheckBox"));
    m_innerPagesBox = new QCheckBox(tr("Innenseiten"), this);
    m_innerPagesBox->setObjectName(QStringLiteral("innerPagesCheckBox"));
    m_innerPagesBox->setChecked(true);
    m_allInnerPages = new QRadioButton(tr("Alle"), this);
    m_allInnerPages->setObjectName(QStringLiteral("allInnerPagesRadioButton"));
    m_allInnerPages->setChecked(true);
    m_thisInnerPages = new QRadioButton(tr("Aktuell sichtbare"), this);
    m_thisInnerPages->setObjectName(QStringLiteral("thisInnerPagesRadioButton"));
    m_pageDefinitions->addButton(m_allInnerPages);
    m_pageDefinitions->addButton(m_thisInnerPages);
    m_thisInnerPages->setVisible(model && model->countScenes() >= 2 && !onCover);

    const KyCoverType coverTypes(
        KyCoverTypeEnum(KyCoverTypeHardcover | KyCoverTypeSoftcover | KyCoverTypeBooklet));
    if (!targetArticle().hasCoverType(coverTypes)) {
        m_coverBox->setEnabled(false);
        m_coverBox->setChecked(false);
        m_innerPagesBox->setChecked(true);
    }

    auto *grid = new QGridLayout(this);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(7, 10);
    grid->setColumnMinimumWidth(0, 10);
    grid->addWidget(m_coverBox, 0, 0, 1, 5);
    grid->addWidget(m_innerPagesBox, 1, 0, 1, 5);
    m_innerPageChoices = new QVBoxLayout;
    m_innerPageChoices->addWidget(m_allInnerPages);
    m_innerPageChoices->addWidget(m_thisInnerPages);
    grid->addLayout(m_innerPageChoices, 2, 1, 1, 5);

    // Hidden boxes keep their states: without them the radio buttons alone
    // decide, on the inner pages.
    const bool showBoxes = enableCover() && thereIsACover();
    m_coverBox->setVisible(showBoxes);
    m_innerPagesBox->setVisible(showBoxes);

    for (QAbstractButton *button : {static_cast<QAbstractButton *>(m_coverBox),
                                    static_cast<QAbstractButton *>(m_innerPagesBox)})
        connect(button, &QAbstractButton::released, this, &KyPageTargetChoice::selectionChanged);
    connect(m_pageDefinitions, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonReleased), this,
            &KyPageTargetChoice::selectionChanged);
    connect(this, &KyPageTargetChoice::selectionChanged, this, &KyPageTargetChoice::updateButtonStatus);
    updateButtonStatus();
}

KyPageTargetChoice::~KyPageTargetChoice() = default;

KyModel *KyPageTargetChoice::targetModel() const
{
    return m_scene ? m_scene->merrowinModel() : nullptr;
}

KyArticle KyPageTargetChoice::targetArticle() const
{
    const KyModel *model = targetModel();
    return model ? model->article() : KyArticle();
}

void KyPageTargetChoice::setupToCurrentScene()
{
    const bool onCover = m_scene && m_scene->isCover();
    m_coverBox->setChecked(onCover);
    m_innerPagesBox->setChecked(!onCover);
    updateButtonStatus();
}

QString KyPageTargetChoice::describeSelectedInnerPages() const
{
    if (m_allInnerPages->isChecked())
        return QStringLiteral("pages:all");
    if (m_thisInnerPages->isChecked())
        return QStringLiteral("pages:visible");
    return QStringLiteral("pages:checked");
}

QList<int> KyPageTargetChoice::baseInnerPages() const
{
    QList<int> pages;
    if (!useInnerPages())
        return pages;
    KyIntRange range(1, 0);
    if (m_allInnerPages->isChecked())
        range = KyIntRange(1, currentModelPageCount());
    else if (m_thisInnerPages->isChecked() && !visiblePages().isEmpty())
        range = currentlyVisiblePages();
    for (int number : range)
        pages.append(number);
    return pages;
}

QList<int> KyPageTargetChoice::effectiveInnerPages() const
{
    return baseInnerPages();
}

bool KyPageTargetChoice::useCover() const
{
    return m_coverBox->isChecked();
}

bool KyPageTargetChoice::useInnerPages() const
{
    return m_innerPagesBox->isChecked();
}

bool KyPageTargetChoice::isAnyPageSelected() const
{
    return useCover() || useInnerPages();
}

QList<KyIntRange> KyPageTargetChoice::innerTargetPages() const
{
    QList<int> pages = effectiveInnerPages();
    std::sort(pages.begin(), pages.end());
    QList<KyIntRange> runs;
    for (int number : pages) {
        // A number chosen twice starts a run of its own; callers have not
        // settled whether repeats should merge.
        if (!runs.isEmpty() && runs.last().maximum() + 1 == number)
            runs.last() = KyIntRange(runs.last().minimum(), number);
        else
            runs.append(KyIntRange(number, number));
    }
    return runs;
}

int KyPageTargetChoice::countInnerTargetPages() const
{
    return effectiveInnerPages().size();
}

bool KyPageTargetChoice::isSelectedPage(int pageNumber) const
{
    if (pageNumber == 0)
        return useCover();
    return effectiveInnerPages().contains(pageNumber);
}

KyAreaAbstractList KyPageTargetChoice::filter(const KyAreaAbstractList &areas) const
{
    KyAreaAbstractList chosen;
    for (KyAreaAbstract *area : areas) {
        const KyPage *page = area ? area->normalizedPage() : nullptr;
        if (page && isSelectedPage(page->visiblePageNumber()))
            chosen.append(area);
    }
    return chosen;
}

int KyPageTargetChoice::countAreas(const AreaCount &count) const
{
    const KyModel *model = targetModel();
    if (!model)
        return 0;
    const QList<int> inner = useInnerPages() ? effectiveInnerPages() : QList<int>();
    const KyAreaAbstractList areas = model->allAreas(KyAreaType(KyAreaTypeUsableArea), KyPageType(KyPageTypeAll));
    int total = 0;
    for (const KyAreaAbstract *area : areas) {
        if (!area || !area->type().matches(count.type))
            continue;
        if (count.byMask && area->hasMask() != count.withMask)
            continue;
        const KyPage *page = area->normalizedPage();
        if (!page)
            continue;
        const int number = page->visiblePageNumber();
        // A page chosen twice (two months sharing it) counts twice, as a sum
        // over the chosen numbers does.
        if (number == 0)
            total += useCover() ? 1 : 0;
        else
            total += int(inner.count(number));
    }
    return total;
}

int KyPageTargetChoice::countAreas(const KyAreaType &type) const
{
    return countAreas(AreaCount{type, false, false});
}

int KyPageTargetChoice::countAreas(const KyAreaType &type, bool withMask) const
{
    return countAreas(AreaCount{type, true, withMask});
}

int KyPageTargetChoice::currentModelPageCount() const
{
    const KyModel *model = targetModel();
    return model ? int(model->countNormalPages()) : 0;
}

int KyPageTargetChoice::maxPages() const
{
    const KyModel *model = targetModel();
    if (model && enablePageExpansion())
        return int(model->maxPages());
    return currentModelPageCount();
}

int KyPageTargetChoice::minimallyNeededPageCount() const
{
    const QList<int> pages = effectiveInnerPages();
    if (pages.isEmpty())
        return 0;
    const int highest = *std::max_element(pages.begin(), pages.end());
    return targetArticle().pageCountOrganization().constrain(highest);
}

int KyPageTargetChoice::expandingPageCount() const
{
    return qMax(0, minimallyNeededPageCount() - currentModelPageCount());
}

KyPageList KyPageTargetChoice::visiblePages() const
{
    if (!m_scene)
        return KyPageList();
    return m_scene->pages().filter(KyPageType(KyPageTypeEnum(kyTargetVisiblePageTypes)), true);
}

KyIntRange KyPageTargetChoice::currentlyVisiblePages() const
{
    const KyPageList pages = visiblePages();
    if (pages.isEmpty())
        return KyIntRange(1, 0);
    int first = pages.first()->visiblePageNumber();
    int last = first;
    for (const KyPage *page : pages) {
        first = qMin(first, page->visiblePageNumber());
        last = qMax(last, page->visiblePageNumber());
    }
    return KyIntRange(first, last);
}

bool KyPageTargetChoice::thereIsACover() const
{
    const KyModel *model = targetModel();
    return model && model->firstPageOfType(KyPageType(KyPageTypeEnum(kyTargetCoverPageTypes)));
}

QStringList KyPageTargetChoice::logStatus() const
{
    QStringList lines{QStringLiteral("DLG:KyPageTargetChoice:STATUS")};
    lines << QStringLiteral("cover:%1").arg(useCover() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    if (useInnerPages())
        lines << describeSelectedInnerPages();
    else
        lines << QStringLiteral("pages:%1").arg(QStringLiteral("unchecked"));
    return lines;
}

void KyPageTargetChoice::setAllPagesText(const QString &text)
{
    m_allInnerPages->setText(text);
}

void KyPageTargetChoice::setCoverPagesText(const QString &text)
{
    m_coverBox->setText(text);
}

void KyPageTargetChoice::updateButtonStatus()
{
    m_allInnerPages->setEnabled(useInnerPages());
    m_thisInnerPages->setEnabled(useInnerPages());
}

void KyPageTargetChoice::checkInnerPagesBox()
{
    m_innerPagesBox->setChecked(true);
    emit selectionChanged();
}
