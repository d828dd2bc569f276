#include "KyExclusiveChoiceDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QVBoxLayout>

KyExclusiveChoiceDialog::KyExclusiveChoiceDialog(const QString &windowTitle, const QString &headline,
                                                 const QString &secondText, int options,
                                                 const QString &rememberText, const QImage &image, QWidget *parent)
    : QDialog(parent ? parent : mainWindow())
{
    setObjectName(QStringLiteral("exclusiveChoiceDialog"));
    setModal(true);
    setWindowTitle(windowTitle);
    if (options & WithoutContextHelp)
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *layout = new QVBoxLayout(this);
    auto *information = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    auto *headlineLabel = new QLabel(headline, this);
    headlineLabel->setObjectName(QStringLiteral("headline"));
    headlineLabel->setWordWrap(true);
    texts->addWidget(headlineLabel);
    auto *secondLabel = new QLabel(secondText, this);
    secondLabel->setObjectName(QStringLiteral("secondText"));
    secondLabel->setWordWrap(true);
    secondLabel->setVisible(!secondText.isEmpty());
    texts->addWidget(secondLabel);
    information->addLayout(texts, 1);
    if (!image.isNull()) {
        auto *imageLabel = new QLabel(this);
        imageLabel->setPixmap(QPixmap::fromImage(image));
        information->addWidget(imageLabel);
    }
    layout->addLayout(information);

    m_buttons = new QVBoxLayout;
    layout->addLayout(m_buttons);

    if (options & WithRememberBox) {
        m_remember = new QCheckBox(rememberText, this);
        m_remember->setObjectName(QStringLiteral("rememberBox"));
        layout->addWidget(m_remember);
    }
}

KyExclusiveChoiceDialog::~KyExclusiveChoiceDialog() = default;

void KyExclusiveChoiceDialog::addPossibility(const QString &title, const QString &details, int value,
                                             const QString &name)
{
    auto *button = new QCommandLinkButton(title, details, this);
    if (!name.isEmpty())
        button->setObjectName(name);
    connect(button, &QCommandLinkButton::clicked, this, [this, value] {
        int status = KyExclusiveChoiceDialogResult::Choosen;
        if (m_remember && m_remember->isChecked())
            status |= KyExclusiveChoiceDialogResult::Remember;
        m_result = KyExclusiveChoiceDialogResult(status, value);
        accept();
    });
    m_buttons->addWidget(button);
}

KyExclusiveChoiceDialogResult KyExclusiveChoiceDialog::result() const
{
    return m_result;
}

void KyExclusiveChoiceDialog::reject()
{
    m_result = KyExclusiveChoiceDialogResult(KyExclusiveChoiceDialogResult::Canceled, 0);
    QDialog::reject();
}

QWidget *KyExclusiveChoiceDialog::mainWindow()
{
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget *widget : topLevels) {
        if (qobject_cast<QMainWindow *>(widget))
            return widget;
    }
    return nullptr;
}
