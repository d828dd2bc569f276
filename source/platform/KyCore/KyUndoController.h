#pragma once

#include "kycore_export.h"

#include <QObject>
#include <QString>
#include <QVector>

class QUndoCommand;
class QUndoStack;

// The undo history of one document (or of one program-wide editor).
//
// Pushing runs the command and hands it to the controller; right after that
// first run a command is offered to the previous one for merging when both
// report the same id other than -1, and deleted when merged. Commands pushed
// between beginMacro and endMacro form one undo step; a macro that receives
// no command leaves no step behind.
class KYCORE_EXPORT KyUndoController : public QObject
{
    Q_OBJECT

public:
    explicit KyUndoController(QObject *parent = nullptr);
    ~KyUndoController() override;

    // The editor's controller for edits that belong to no document.
    static KyUndoController *instanceForTAV();
    // The photo editor's own history, kept apart from every document's.
    static KyUndoController *instanceForFotoEditor();

    void push(QUndoCommand *command);
    void undo();
    void redo();

    bool canUndo() const;
    bool canRedo() const;
    QString undoText() const;
    QString redoText() const;
    // Undo steps kept; a macro counts as one.
    int count() const;
    int index() const;

    void beginMacro(const QString &text);
    void endMacro();
    bool isInsideMacro() const;

    // True only while undo() or redo() runs, not while a pushed command runs
    // for the first time.
    bool areWeCurrentlyUndoingOrRedoing() const;

    void setClean();
    bool isClean() const;
    void clearUndoStack();

signals:
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void undoTextChanged(const QString &text);
    void redoTextChanged(const QString &text);
    void cleanChanged(bool clean);
    void indexChanged(int index);

private:
    void openPendingMacros();

    struct MacroLevel
    {
        QString text;
        bool opened;
    };

    QUndoStack *const m_stack;
    // Macros are opened on the stack only when their first command arrives.
    QVector<MacroLevel> m_macros;
    bool m_undoingOrRedoing = false;
};
