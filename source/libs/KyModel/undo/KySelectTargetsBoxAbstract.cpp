#include "KySelectTargetsBoxAbstract.h"

#include <QDialogButtonBox>
#include <QPushButton>

KySelectTargetsBoxAbstract::KySelectTargetsBoxAbstract(QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowTitle(tr("Auf weitere Objekte anwenden"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

KySelectTargetsBoxAbstract::~KySelectTargetsBoxAbstract() = default;

QDialogButtonBox *KySelectTargetsBoxAbstract::createButtonBox(QWidget *parent)
{
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, parent);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_okButton = box->button(QDialogButtonBox::Ok);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    // The style sheet picks the buttons of second-level dialogs by this.
    m_okButton->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    m_okButton->setEnabled(false);
    if (QPushButton *cancel = box->button(QDialogButtonBox::Cancel)) {
        cancel->setObjectName(QStringLiteral("cancelButton"));
        cancel->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    }
    return box;
}

void KySelectTargetsBoxAbstract::updateExitStatus()
{
    if (m_okButton)
        m_okButton->setEnabled(hasSomeSelection());
}
