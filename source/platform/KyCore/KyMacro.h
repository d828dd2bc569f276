#pragma once

#include "kycore_export.h"

#include <QString>

class KyUndoCommand;
class KyUndoController;

// Base of composite edits. execute() runs doCoreAction() once, and everything
// pushed to undoController() meanwhile, by this macro or by macros it runs,
// becomes one undo step. An empty macro returns at once; a macro that pushes
// nothing leaves no step.
class KYCORE_EXPORT KyMacro
{
public:
    KyMacro();
    KyMacro(const KyMacro &other);
    KyMacro &operator=(const KyMacro &other);
    virtual ~KyMacro();

    // doCoreAction's answer; true for an empty macro, false without a
    // controller.
    virtual bool execute();
    virtual bool isEmpty() const;
    virtual KyUndoController *undoController() const = 0;

    // Groups everything pushed to undoController() until endMacro() into one
    // step, also outside execute().
    void beginMacro(const QString &text = QString());
    void endMacro();

protected:
    virtual bool doCoreAction() = 0;

    // Runs the command at once; the controller owns it from then on.
    void pushCommand(KyUndoCommand *command);
};
