#pragma once

#include "KySingleton.h"
#include "kyguiwidgets_export.h"

#include <QHash>
#include <QList>
#include <QObject>

class QAction;
class KyActionFactory;

// The program's actions by id, each made on first request by the factory
// that handles its id. GUI thread only.
class KYGUIWIDGETS_EXPORT KyActionRegistry : public QObject, public KySingleton<KyActionRegistry>
{
    Q_OBJECT
    friend class KySingleton<KyActionRegistry>;

public:
    ~KyActionRegistry() override;

    // The action of the id, made when needed. With a receiver and a member
    // it is (re)connected to them through its factory; with neither it is
    // only looked up (and made). Id 0 gives a new separator every time.
    // Null for an id no factory handles.
    QAction *action(int id, QObject *receiver = nullptr, const char *member = nullptr);

    // The registry does not own the factory. Later factories are asked first.
    void registerFactory(KyActionFactory *factory);
    // Forgets the factory and deletes the actions it made.
    void unregisterFactory(KyActionFactory *factory);

protected:
    KyActionRegistry();

private:
    KyActionFactory *factoryFor(int id) const;

    QList<KyActionFactory *> m_factories;
    struct Made
    {
        QAction *action;
        KyActionFactory *factory;
    };
    QHash<int, Made> m_actions;
};
