#pragma once

#include "KyPageTargetChoice.h"

class QSpinBox;

// A photo book chooses its inner pages as a range.
class KYMODEL_EXPORT KyPageTargetChoiceBook : public KyPageTargetChoice
{
    Q_OBJECT

public:
    KyPageTargetChoiceBook(KyScene *scene, Options options, QWidget *parent);
    ~KyPageTargetChoiceBook() override;

    void setupToCurrentScene() override;
    QString describeSelectedInnerPages() const override;
    QList<int> effectiveInnerPages() const override;

    void setCurrentLastPage(int pageNumber);

public slots:
    void checkSomeInnerPagesButton();

private:
    QRadioButton *m_someInnerPages = nullptr;
    QSpinBox *m_fromPage = nullptr;
    QSpinBox *m_toPage = nullptr;
};
