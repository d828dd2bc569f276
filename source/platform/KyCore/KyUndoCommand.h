#pragma once

#include "kycore_export.h"

#include <QString>
#include <QUndoCommand>

// Base of the undoable edits. It fixes the order in which the edit's own
// steps run, so that derived commands only say how to change, record and
// restore:
//
//   first redo (when pushed):  recordStartState, doCoreAction, recordEndState
//   later redos:               fastRedo if fastRedoPossible, else doCoreAction
//   undo:                      undoCore
//
// Child commands (built with this command as parent) run after the command's
// own step on redo and before it on undo.
class KYCORE_EXPORT KyUndoCommand : public QUndoCommand
{
public:
    // stopMerge marks the last command of a user gesture: a command that
    // absorbs it should become final and absorb nothing more.
    explicit KyUndoCommand(const QString &text, QUndoCommand *parent = nullptr, bool stopMerge = false);
    ~KyUndoCommand() override;

    KyUndoCommand(const KyUndoCommand &) = delete;
    KyUndoCommand &operator=(const KyUndoCommand &) = delete;

    void undo() override;
    void redo() override;

    // True when the command would change nothing, so that callers can drop it
    // before pushing. A command without children is not empty; one with
    // children is empty when every child is an empty KyUndoCommand.
    virtual bool isEmpty() const;
    // One line for logs.
    virtual QString describe() const;

    bool stopMerge() const;
    void makeFinal();
    bool isFinal() const;

protected:
    virtual void undoCore() = 0;
    virtual void doCoreAction() = 0;
    virtual bool fastRedoPossible() const;
    // Default: perform the change again.
    virtual void fastRedo();
    // May be called again; then replaces what was recorded before.
    virtual void recordStartState();
    virtual void recordEndState();

private:
    const bool m_stopMerge;
    bool m_final = false;
    bool m_hasRun = false;
};
