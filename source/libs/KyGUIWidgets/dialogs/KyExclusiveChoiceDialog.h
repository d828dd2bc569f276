#pragma once

#include "KyExclusiveChoiceDialogResult.h"
#include "kyguiwidgets_export.h"

#include <QDialog>
#include <QImage>
#include <QString>

class QCheckBox;
class QVBoxLayout;

// A modal question answered by clicking one of several command-link
// buttons, each standing for a value. Closing the dialog cancels.
class KYGUIWIDGETS_EXPORT KyExclusiveChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    enum Option {
        // A check box with the remember text below the buttons.
        WithRememberBox = 1,
        // Bit 2 (dialog configuration) and bit 8 (options hint) are
        // accepted and ignored: nothing here has either.
        WithoutContextHelp = 4,
    };

    // Without a parent the dialog belongs to the program's main window.
    KyExclusiveChoiceDialog(const QString &windowTitle, const QString &headline, const QString &secondText,
                            int options, const QString &rememberText, const QImage &image,
                            QWidget *parent = nullptr);
    ~KyExclusiveChoiceDialog() override;

    // name, when not empty, becomes the button's object name.
    void addPossibility(const QString &title, const QString &details, int value, const QString &name);

    KyExclusiveChoiceDialogResult result() const;

public slots:
    void reject() override;

private:
    static QWidget *mainWindow();

    QVBoxLayout *m_buttons = nullptr;
    QCheckBox *m_remember = nullptr;
    KyExclusiveChoiceDialogResult m_result;
};
