#pragma once

#include "kyproductproperties_export.h"

#include <KySingleton.h>

#include <QHash>
#include <QObject>
#include <QString>

// Display names of the technical template names that frame, passe-partout
// and finishing templates of wall-decor products carry.
//
// The names are translated once, when the singleton is first used; a later
// change of language does not reach them.
class KYPRODUCTPROPERTIES_EXPORT KyHumanReadable : public QObject, public KySingleton<KyHumanReadable>
{
    Q_OBJECT
    friend class KySingleton<KyHumanReadable>;

public:
    // The display name stored for exactly this template name (case-sensitive),
    // or the name itself when there is none.
    QString templateName(const QString &name) const;

protected:
    KyHumanReadable();

private:
    void initTemplateNames();

    QHash<QString, QString> m_templateNames;
};
