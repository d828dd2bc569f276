#pragma once

#include "KySingleton.h"
#include "kycore_export.h"

#include <QPointer>
#include <QWidget>

// Where libraries below the application find the program's main window, to
// parent their dialogs to it. The application registers the window once it
// exists; until then, and after the window is gone, there is none.
class KYCORE_EXPORT KyMainWindowHandle : public KySingleton<KyMainWindowHandle>
{
    friend class KySingleton<KyMainWindowHandle>;

public:
    // Null while no main window exists.
    QWidget *mainWindow() const { return m_mainWindow.data(); }
    void setMainWindow(QWidget *window) { m_mainWindow = window; }

protected:
    KyMainWindowHandle() = default;

private:
    QPointer<QWidget> m_mainWindow;
};
