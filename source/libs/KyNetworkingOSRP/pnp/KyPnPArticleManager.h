#pragma once

#include "KySingleton.h"
#include "kynetworkingosrp_export.h"

#include <QObject>

// Keeps the articles that the order server adds to an installed program.
// Whoever caches what the catalogue and the product types say listens to
// reloaded(): after it, those answers may have changed.
class KYNETWORKINGOSRP_EXPORT KyPnPArticleManager : public QObject, public KySingleton<KyPnPArticleManager>
{
    Q_OBJECT
    friend class KySingleton<KyPnPArticleManager>;

public:
    ~KyPnPArticleManager() override;

Q_SIGNALS:
    void reloaded();

protected:
    KyPnPArticleManager();
};
