#pragma once

#include "KySingleton.h"
#include "kyguiwidgets_export.h"

#include <QColor>
#include <QReadWriteLock>
#include <QString>

// Holds the general style sheet of the current skin and the values that
// painting code outside the widget kit takes from it.
//
// Renderers ask for the colours from worker threads while the GUI thread may
// switch the skin, so every access goes through the lock.
class KYGUIWIDGETS_EXPORT KyCSSSkinManager : public KySingleton<KyCSSSkinManager>
{
    friend class KySingleton<KyCSSSkinManager>;

public:
    ~KyCSSSkinManager();

    // The background of the editor's pages view: the last six-digit
    // "background-color" of a KyGraphicsPagesView rule. Invalid before a
    // skin is set and when the style sheet has no such rule.
    QColor backgroundColor() const;

    QString generalStyleSheet() const;
    void setGeneralStyleSheet(const QString &styleSheet);
    // Reads the style sheet as UTF-8. False, and the current skin kept, when
    // the file cannot be read.
    bool loadGeneralStyleSheet(const QString &path);

protected:
    KyCSSSkinManager();

    static QColor pagesViewBackground(const QString &styleSheet);

private:
    mutable QReadWriteLock m_lock;
    QString m_generalStyleSheet;
    QColor m_backgroundColor;
};
