#include "KyUndoController.h"

#include <QDebug>
#include <QUndoStack>

#include <utility>

KyUndoController::KyUndoController(QObject *parent)
    : QObject(parent)
    , m_stack(new QUndoStack(this))
{
    connect(m_stack, &QUndoStack::canUndoChanged, this, &KyUndoController::canUndoChanged);
    connect(m_stack, &QUndoStack::canRedoChanged, this, &KyUndoController::canRedoChanged);
    connect(m_stack, &QUndoStack::undoTextChanged, this, &KyUndoController::undoTextChanged);
    connect(m_stack, &QUndoStack::redoTextChanged, this, &KyUndoController::redoTextChanged);
    connect(m_stack, &QUndoStack::cleanChanged, this, &KyUndoController::cleanChanged);
    connect(m_stack, &QUndoStack::indexChanged, this, &KyUndoController::indexChanged);
}

KyUndoController::~KyUndoController() = default;

KyUndoController *KyUndoController::instanceForTAV()
{
    // Never deleted: at exit its commands would reach into documents already gone.
    static KyUndoController *const controller = new KyUndoController;
    return controller;
}

KyUndoController *KyUndoController::instanceForFotoEditor()
{
    static KyUndoController *const controller = new KyUndoController;
    return controller;
}

void KyUndoController::push(QUndoCommand *command)
{
    if (!command)
        return;
    openPendingMacros();
    m_stack->push(command);
}

void KyUndoController::undo()
{
    const bool before = std::exchange(m_undoingOrRedoing, true);
    m_stack->undo();
    m_undoingOrRedoing = before;
}

void KyUndoController::redo()
{
    const bool before = std::exchange(m_undoingOrRedoing, true);
    m_stack->redo();
    m_undoingOrRedoing = before;
}

bool KyUndoController::canUndo() const
{
    return m_stack->canUndo();
}

bool KyUndoController::canRedo() const
{
    return m_stack->canRedo();
}

QString KyUndoController::undoText() const
{
    return m_stack->undoText();
}

QString KyUndoController::redoText() const
{
    return m_stack->redoText();
}

int KyUndoController::count() const
{
    return m_stack->count();
}

int KyUndoController::index() const
{
    return m_stack->index();
}

void KyUndoController::beginMacro(const QString &text)
{
    m_macros.append({text, false});
}

void KyUndoController::endMacro()
{
    if (m_macros.isEmpty()) {
        qWarning() << "KyUndoController::endMacro without beginMacro";
        return;
    }
    if (m_macros.takeLast().opened)
        m_stack->endMacro();
}

bool KyUndoController::isInsideMacro() const
{
    return !m_macros.isEmpty();
}

bool KyUndoController::areWeCurrentlyUndoingOrRedoing() const
{
    return m_undoingOrRedoing;
}

void KyUndoController::setClean()
{
    m_stack->setClean();
}

bool KyUndoController::isClean() const
{
    return m_stack->isClean();
}

void KyUndoController::clearUndoStack()
{
    // QUndoStack::clear() also abandons open macros; forget ours with them.
    m_macros.clear();
    m_stack->clear();
}

void KyUndoController::openPendingMacros()
{
    // Opened levels are always a prefix of the list: open the rest in order.
    for (MacroLevel &level : m_macros) {
        if (!level.opened) {
            m_stack->beginMacro(level.text);
            level.opened = true;
        }
    }
}
