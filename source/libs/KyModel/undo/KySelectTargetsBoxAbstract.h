#pragma once

#include "kymodel_export.h"

#include <QDialog>

class QDialogButtonBox;
class QPushButton;

// A modal dialog in which the user picks the objects a change goes to. The
// subclass decides when its choice is complete enough to accept; until then
// OK stays disabled.
class KYMODEL_EXPORT KySelectTargetsBoxAbstract : public QDialog
{
    Q_OBJECT

public:
    explicit KySelectTargetsBoxAbstract(QWidget *parent);
    ~KySelectTargetsBoxAbstract() override;

    virtual bool hasSomeSelection() = 0;

    // Null until createButtonBox made the buttons.
    QPushButton *okButton() const { return m_okButton; }

public slots:
    void updateExitStatus();

protected:
    // OK starts disabled: nothing is chosen before the subclass says so.
    QDialogButtonBox *createButtonBox(QWidget *parent);

private:
    QPushButton *m_okButton = nullptr;
};
