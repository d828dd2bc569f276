#pragma once

#include "kyguiwidgets_export.h"

#include <QMessageBox>
#include <QObject>
#include <QString>

class QWidget;

// The program's message dialogs, and the titles they share, so every dialog
// of one kind carries the same translated word. The base of the libraries'
// request singletons.
//
// A modal box opens only in the GUI thread of a program that is no unit
// test. Otherwise the request goes to the log, "title: text" with the detail
// text on a line of its own, and is answered with its default button (the
// escape button where it has none), so a background job or a test never
// blocks on it.
class KYGUIWIDGETS_EXPORT KyRequest : public QObject
{
    Q_OBJECT

public:
    explicit KyRequest(QObject *parent = nullptr);
    ~KyRequest() override;

    static QString errorString();
    static QString attentionString();

    // Question icon, Yes and No; true for Yes.
    static bool yesNoQuestion(const QString &title, const QString &text, const QString &detail, bool defaultYes,
                              const QString &objectName);
    static void information(const QString &title, const QString &text, const QString &detail,
                            const QString &objectName);
    // OK (the default) and Cancel; true for OK. An empty button text keeps
    // the standard one.
    static bool informationOC(const QString &title, const QString &text, const QString &detail,
                              const QString &okText);
    static void warning(const QString &title, const QString &text);
    static void warning(const QString &title, const QString &text, const QString &detail, QWidget *parent,
                        const QString &objectName);
    // Retry and Cancel; true for Retry.
    static bool warningRC(const QString &title, const QString &text, const QString &detail);

protected:
    struct Dialog
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QString detail;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
        QString okText;
        QString objectName;
        QWidget *parent = nullptr;
    };

    // The button that closed the box.
    static QMessageBox::StandardButton run(const Dialog &dialog);
};
