#include "KyRequest.h"

#include "KyDirectoryConfig.h"

#include <QApplication>
#include <QAbstractButton>
#include <QThread>
#include <QtDebug>

KyRequest::KyRequest(QObject *parent)
    : QObject(parent)
{
}

KyRequest::~KyRequest() = default;

QString KyRequest::errorString()
{
    return tr("Fehler");
}

QString KyRequest::attentionString()
{
    return tr("Achtung");
}

bool KyRequest::yesNoQuestion(const QString &title, const QString &text, const QString &detail, bool defaultYes,
                              const QString &objectName)
{
    Dialog dialog;
    dialog.icon = QMessageBox::Question;
    dialog.title = title;
    dialog.text = text;
    dialog.detail = detail;
    dialog.buttons = QMessageBox::Yes | QMessageBox::No;
    dialog.defaultButton = defaultYes ? QMessageBox::Yes : QMessageBox::No;
    dialog.escapeButton = QMessageBox::No;
    dialog.objectName = objectName;
    return run(dialog) == QMessageBox::Yes;
}

void KyRequest::information(const QString &title, const QString &text, const QString &detail,
                            const QString &objectName)
{
    Dialog dialog;
    dialog.icon = QMessageBox::Information;
    dialog.title = title;
    dialog.text = text;
    dialog.detail = detail;
    dialog.objectName = objectName;
    run(dialog);
}

bool KyRequest::informationOC(const QString &title, const QString &text, const QString &detail,
                              const QString &okText)
{
    Dialog dialog;
    dialog.icon = QMessageBox::Information;
    dialog.title = title;
    dialog.text = text;
    dialog.detail = detail;
    dialog.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    dialog.defaultButton = QMessageBox::Ok;
    dialog.escapeButton = QMessageBox::Cancel;
    dialog.okText = okText;
    return run(dialog) == QMessageBox::Ok;
}

void KyRequest::warning(const QString &title, const QString &text)
{
    warning(title, text, QString(), nullptr, QString());
}

void KyRequest::warning(const QString &title, const QString &text, const QString &detail, QWidget *parent,
                        const QString &objectName)
{
    Dialog dialog;
    dialog.icon = QMessageBox::Warning;
    dialog.title = title;
    dialog.text = text;
    dialog.detail = detail;
    dialog.parent = parent;
    dialog.objectName = objectName;
    run(dialog);
}

bool KyRequest::warningRC(const QString &title, const QString &text, const QString &detail)
{
    Dialog dialog;
    dialog.icon = QMessageBox::Warning;
    dialog.title = title;
    dialog.text = text;
    dialog.detail = detail;
    dialog.buttons = QMessageBox::Retry | QMessageBox::Cancel;
    dialog.escapeButton = QMessageBox::Cancel;
    return run(dialog) == QMessageBox::Retry;
}

QMessageBox::StandardButton KyRequest::run(const Dialog &dialog)
{
    const bool inGuiThread = qobject_cast<QApplication *>(QCoreApplication::instance())
                             && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!inGuiThread || KyDirectoryConfig::instance()->weAreAUnitTest()) {
        QString line = dialog.title + QStringLiteral(": ") + dialog.text;
        if (!dialog.detail.isEmpty())
            line += QLatin1Char('\n') + dialog.detail;
        if (dialog.icon == QMessageBox::Warning || dialog.icon == QMessageBox::Critical)
            qWarning().noquote() << line;
        else
            qInfo().noquote() << line;
        if (dialog.defaultButton != QMessageBox::NoButton)
            return dialog.defaultButton;
        return dialog.escapeButton != QMessageBox::NoButton ? dialog.escapeButton : QMessageBox::Ok;
    }

    QMessageBox box(dialog.icon, dialog.title, dialog.text, dialog.buttons, dialog.parent);
    box.setObjectName(dialog.objectName);
    if (!dialog.detail.isEmpty()) {
        // A warning is read at once; elsewhere the detail waits behind its
        // button.
        if (dialog.icon == QMessageBox::Warning)
            box.setInformativeText(dialog.detail);
        else
            box.setDetailedText(dialog.detail);
    }
    if (dialog.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(dialog.defaultButton);
    if (dialog.escapeButton != QMessageBox::NoButton)
        box.setEscapeButton(dialog.escapeButton);
    if (!dialog.okText.isEmpty()) {
        if (QAbstractButton *ok = box.button(QMessageBox::Ok))
            ok->setText(dialog.okText);
    }
    return QMessageBox::StandardButton(box.exec());
}
