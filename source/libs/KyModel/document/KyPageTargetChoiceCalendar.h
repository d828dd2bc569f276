#pragma once

#include "KyPageTargetChoice.h"

#include <QHash>

// A calendar chooses its inner pages by month.
class KYMODEL_EXPORT KyPageTargetChoiceCalendar : public KyPageTargetChoice
{
    Q_OBJECT

public:
    KyPageTargetChoiceCalendar(KyScene *scene, Options options, QWidget *parent);
    ~KyPageTargetChoiceCalendar() override;

    // Months chosen together follow no order here; innerTargetPages sorts.
    QList<int> effectiveInnerPages() const override;

    static QString monthLong(int month);
    // Visible numbers of the pages that start in the month, in page order.
    QList<int> pagesForThisMonth(int month) const;

public slots:
    void checkSomeInnerPagesButton();

private:
    QRadioButton *m_someInnerPages = nullptr;
    QHash<int, QCheckBox *> m_monthBoxes;
};
