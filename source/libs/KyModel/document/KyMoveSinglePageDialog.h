#pragma once

#include "KySelectTargetsBoxAbstract.h"
#include "kymodel_export.h"

class KyModel;
class KyPage;
class KyScene;
class QSpinBox;

// Asks which inner page goes to which position. It only collects the two
// page numbers; the editor moves the page.
class KYMODEL_EXPORT KyMoveSinglePageDialog : public KySelectTargetsBoxAbstract
{
    Q_OBJECT

public:
    KyMoveSinglePageDialog(QWidget *parent, KyScene *scene);
    ~KyMoveSinglePageDialog() override;

    // Null when no normal page carries the chosen number.
    KyPage *sourcePage() const;
    KyPage *targetPage() const;

    bool hasSomeSelection() override;

private:
    QWidget *createFromToChoice(QWidget *parent, KyScene *scene);
    QSpinBox *createPageBox(QWidget *parent, int value);
    KyPage *findPage(int number) const;

    KyModel *m_model = nullptr;
    QSpinBox *m_fromBox = nullptr;
    QSpinBox *m_toBox = nullptr;
};
