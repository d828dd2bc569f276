#pragma once

#include "KyArticle.h"
#include "kymodel_export.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class KyAreaAbstractList;
class KyAreaType;
class KyIntRange;
class KyModel;
class KyPageList;
class KyScene;
class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QVBoxLayout;

// Asks on which pages a change applies: the cover, the inner pages, and
// which inner pages. Page numbers are visible page numbers, 0 the cover.
// Product families specialise the choice of some inner pages.
class KYMODEL_EXPORT KyPageTargetChoice : public QGroupBox
{
    Q_OBJECT

public:
    enum Option {
        // Pages beyond the current page count may be chosen.
        PageExpansion = 1,
        // The cover may be chosen.
        CoverChoice = 2,
    };
    Q_DECLARE_FLAGS(Options, Option)

    // The choice that fits the product of the scene's document. A plain
    // choice is shown only when there is more than one spread to choose from.
    static KyPageTargetChoice *create(KyScene *scene, Options options, QWidget *parent);

    KyPageTargetChoice(KyScene *scene, Options options, QWidget *parent);
    ~KyPageTargetChoice() override;

    virtual void setupToCurrentScene();
    virtual QString describeSelectedInnerPages() const;
    // Empty while the inner pages are not chosen.
    virtual QList<int> effectiveInnerPages() const;

    bool useCover() const;
    bool useInnerPages() const;
    bool isAnyPageSelected() const;

    // Ascending runs of consecutive page numbers.
    QList<KyIntRange> innerTargetPages() const;
    int countInnerTargetPages() const;
    bool isSelectedPage(int pageNumber) const;
    KyAreaAbstractList filter(const KyAreaAbstractList &areas) const;
    int countAreas(const KyAreaType &type) const;
    int countAreas(const KyAreaType &type, bool withMask) const;

    int currentModelPageCount() const;
    int maxPages() const;
    // What the article's page-count rules make of the highest chosen page.
    int minimallyNeededPageCount() const;
    int expandingPageCount() const;

    KyIntRange currentlyVisiblePages() const;
    KyPageList visiblePages() const;
    bool thereIsACover() const;

    QStringList logStatus() const;

    void setAllPagesText(const QString &text);
    void setCoverPagesText(const QString &text);
    QVBoxLayout *innerPageChoicesLayout() const { return m_innerPageChoices; }
    Options options() const { return m_options; }
    bool enableCover() const { return m_options.testFlag(CoverChoice); }
    bool enablePageExpansion() const { return m_options.testFlag(PageExpansion); }
    KyModel *targetModel() const;
    KyArticle targetArticle() const;

signals:
    void selectionChanged();

public slots:
    void updateButtonStatus();
    void checkInnerPagesBox();

protected:
    KyScene *scene() const { return m_scene; }
    QButtonGroup *pageDefinitionGroup() const { return m_pageDefinitions; }
    QCheckBox *coverCheckBox() const { return m_coverBox; }
    QRadioButton *allInnerPagesButton() const { return m_allInnerPages; }
    QRadioButton *thisInnerPagesButton() const { return m_thisInnerPages; }
    // The answer of the plain choice, for the subclasses' fallback.
    QList<int> baseInnerPages() const;

private:
    struct AreaCount;
    int countAreas(const AreaCount &count) const;

    KyScene *m_scene = nullptr;
    Options m_options;
    QCheckBox *m_coverBox = nullptr;
    QCheckBox *m_innerPagesBox = nullptr;
    QButtonGroup *m_pageDefinitions = nullptr;
    QRadioButton *m_allInnerPages = nullptr;
    QRadioButton *m_thisInnerPages = nullptr;
    QVBoxLayout *m_innerPageChoices = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KyPageTargetChoice::Options)
