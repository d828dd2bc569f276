#include "KyMacro.h"

#include "KyUndoCommand.h"
#include "KyUndoController.h"

#include <QDebug>

KyMacro::KyMacro() = default;
KyMacro::KyMacro(const KyMacro &) = default;
KyMacro &KyMacro::operator=(const KyMacro &) = default;
KyMacro::~KyMacro() = default;

bool KyMacro::execute()
{
    if (isEmpty())
        return true;
    KyUndoController *controller = undoController();
    if (!controller) {
        qWarning() << "KyMacro::execute without an undo controller";
        return false;
    }
    controller->beginMacro(QString());
    const bool result = doCoreAction();
    controller->endMacro();
    return result;
}

bool KyMacro::isEmpty() const
{
    return false;
}

void KyMacro::beginMacro(const QString &text)
{
    if (KyUndoController *controller = undoController())
        controller->beginMacro(text);
}

void KyMacro::endMacro()
{
    if (KyUndoController *controller = undoController())
        controller->endMacro();
}

void KyMacro::pushCommand(KyUndoCommand *command)
{
    if (!command)
        return;
    KyUndoController *controller = undoController();
    if (!controller) {
        qWarning() << "KyMacro::pushCommand without an undo controller; command dropped:" << command->describe();
        delete command;
        return;
    }
    controller->push(command);
}
