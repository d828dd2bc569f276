#include "KyUndoCommand.h"

KyUndoCommand::KyUndoCommand(const QString &text, QUndoCommand *parent, bool stopMerge)
    : QUndoCommand(text, parent)
    , m_stopMerge(stopMerge)
{
}

KyUndoCommand::~KyUndoCommand() = default;

void KyUndoCommand::undo()
{
    QUndoCommand::undo();
    undoCore();
}

void KyUndoCommand::redo()
{
    if (!m_hasRun) {
        recordStartState();
        doCoreAction();
        recordEndState();
        m_hasRun = true;
    } else if (fastRedoPossible()) {
        fastRedo();
    } else {
        doCoreAction();
    }
    QUndoCommand::redo();
}

bool KyUndoCommand::isEmpty() const
{
    if (childCount() == 0)
        return false;
    for (int i = 0; i < childCount(); ++i) {
        const auto *child = dynamic_cast<const KyUndoCommand *>(this->child(i));
        if (!child || !child->isEmpty())
            return false;
    }
    return true;
}

QString KyUndoCommand::describe() const
{
    return text();
}

bool KyUndoCommand::stopMerge() const
{
    return m_stopMerge;
}

void KyUndoCommand::makeFinal()
{
    m_final = true;
}

bool KyUndoCommand::isFinal() const
{
    return m_final;
}

bool KyUndoCommand::fastRedoPossible() const
{
    return false;
}

void KyUndoCommand::fastRedo()
{
    doCoreAction();
}

void KyUndoCommand::recordStartState()
{
}

void KyUndoCommand::recordEndState()
{
}
