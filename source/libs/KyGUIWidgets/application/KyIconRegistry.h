#pragma once

#include "KySingleton.h"
#include "kyguiwidgets_export.h"

#include <QIcon>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;

// Gives buttons their pictures by icon id and gives them the matching
// picture again when the user switches the icon set (normal or dark mode).
//
// The pictures come from the GUI resources: the icon list
// <resources>/guiwidgets/icons-liste.xml names, for every "icon" element with
// an "id", one file per letter attribute ("a" to "h": the QIcon mode and state
// it supplies), relative to the folder of the icon set ("icons/" or
// "icons_dark_mode/" beside the list). GUI thread only.
class KYGUIWIDGETS_EXPORT KyIconRegistry : public QObject, public KySingleton<KyIconRegistry>
{
    Q_OBJECT
    friend class KySingleton<KyIconRegistry>;

public:
    ~KyIconRegistry() override;

    // The button keeps being refreshed for as long as it lives; a second
    // call for the same button replaces its id.
    void setIcon(QAbstractButton *button, const QString &iconId);
    // 0 is the normal set, 1 the dark-mode set.
    void loadIconSet(int iconSet);
    int currentIconSet() const;
    // An empty icon for an id the list does not know.
    QIcon loadIconById(const QString &iconId) const;

protected:
    KyIconRegistry();

private:
    int m_iconSet = 0;
    struct Recorded
    {
        // Null once the button is deleted; a later button at the same
        // address replaces the whole entry.
        QPointer<QAbstractButton> button;
        QString iconId;
    };
    QMap<const QAbstractButton *, Recorded> m_buttons;
};
