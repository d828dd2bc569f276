#pragma once

#include "kyguiwidgets_export.h"

class QAction;
class QObject;

// Makes the program's actions for the ids it handles, and connects them to
// the editor's handlers. Registered with KyActionRegistry, which owns the
// actions it makes.
class KYGUIWIDGETS_EXPORT KyActionFactory
{
public:
    virtual ~KyActionFactory();

    virtual bool handles(int id) const = 0;
    // A new action for a handled id, with the given parent.
    virtual QAction *createAction(int id, QObject *parent) = 0;
    // Connects the action's signal for the id to the receiver's member (a
    // SLOT() or SIGNAL() text). The default uses triggered(bool). Connecting
    // twice to the same receiver and member keeps one connection.
    virtual bool connectAction(QAction *action, int id, QObject *receiver, const char *member);
};
