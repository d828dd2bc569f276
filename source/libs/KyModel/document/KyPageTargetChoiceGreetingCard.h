#pragma once

#include "KyPageTargetChoice.h"

#include <QHash>

// A greeting card chooses single card pages; it offers no cover.
class KYMODEL_EXPORT KyPageTargetChoiceGreetingCard : public KyPageTargetChoice
{
    Q_OBJECT

public:
    KyPageTargetChoiceGreetingCard(KyScene *scene, Options options, QWidget *parent);
    ~KyPageTargetChoiceGreetingCard() override;

    // Pages chosen together follow no order here; innerTargetPages sorts.
    QList<int> effectiveInnerPages() const override;

    // The card-side name of the page at the 0-based index.
    QString describe(int index) const;

public slots:
    void checkSomeInnerPagesButton();

private:
    // Null for a card of one spread: there is nothing to pick from.
    QRadioButton *m_someInnerPages = nullptr;
    QHash<int, QCheckBox *> m_pageBoxes;
};
