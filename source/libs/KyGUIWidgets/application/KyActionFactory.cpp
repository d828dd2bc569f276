#include "KyActionFactory.h"

#include <QAction>

KyActionFactory::~KyActionFactory() = default;

bool KyActionFactory::connectAction(QAction *action, int id, QObject *receiver, const char *member)
{
    Q_UNUSED(id)
    return QObject::connect(action, SIGNAL(triggered(bool)), receiver, member, Qt::UniqueConnection);
}
