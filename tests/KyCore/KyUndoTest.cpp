#include "KyMacro.h"
#include "KyTestSupport.h"
#include "KyUndoCommand.h"
#include "KyUndoController.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include <functional>

namespace {

// Logs every step the base calls, prefixed with the command's name.
class ProbeCommand : public KyUndoCommand
{
public:
    ProbeCommand(const QString &name, QStringList *log, QUndoCommand *parent = nullptr)
        : KyUndoCommand(name, parent)
        , m_log(log)
    {
    }

    bool fastRedoAvailable = false;
    // Filled with the controller's undoing-or-redoing flag at each step.
    const KyUndoController *watched = nullptr;
    QList<bool> flagsSeen;

protected:
    void undoCore() override { note(QStringLiteral("undo")); }
    void doCoreAction() override { note(QStringLiteral("do")); }
    bool fastRedoPossible() const override { return fastRedoAvailable; }
    void fastRedo() override { note(QStringLiteral("fastRedo")); }
    void recordStartState() override { note(QStringLiteral("start")); }
    void recordEndState() override { note(QStringLiteral("end")); }

private:
    void note(const QString &step)
    {
        *m_log << text() + QLatin1Char(':') + step;
        if (watched)
            flagsSeen << watched->areWeCurrentlyUndoingOrRedoing();
    }

    QStringList *m_log;
};

// The document the edits work on: a list of words.
class AppendCommand : public KyUndoCommand
{
public:
    AppendCommand(QStringList *document, const QString &word)
        : KyUndoCommand(QStringLiteral("append ") + word)
        , m_document(document)
        , m_word(word)
    {
    }

protected:
    void undoCore() override { m_document->removeLast(); }
    void doCoreAction() override { m_document->append(m_word); }

private:
    QStringList *m_document;
    QString m_word;
};

// Sets one slot of a value table; consecutive sets of the same slot merge
// until one arrives with the stop-merge flag.
class SetSlotCommand : public KyUndoCommand
{
public:
    SetSlotCommand(QVector<int> *table, int slot, int value, int mergeId, bool stopMerge)
        : KyUndoCommand(QStringLiteral("set slot"), nullptr, stopMerge)
        , m_table(table)
        , m_slot(slot)
        , m_new(value)
        , m_id(mergeId)
    {
    }

    int id() const override { return m_id; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = dynamic_cast<const SetSlotCommand *>(other);
        if (!next || next->m_slot != m_slot || isFinal())
            return false;
        m_new = next->m_new;
        if (next->stopMerge())
            makeFinal();
        return true;
    }

protected:
    void recordStartState() override { m_old = (*m_table)[m_slot]; }
    void doCoreAction() override { (*m_table)[m_slot] = m_new; }
    void undoCore() override { (*m_table)[m_slot] = m_old; }

private:
    QVector<int> *m_table;
    int m_slot;
    int m_old = 0;
    int m_new;
    int m_id;
};

class ScriptMacro : public KyMacro
{
public:
    ScriptMacro(KyUndoController *controller, std::function<bool(ScriptMacro &)> script)
        : m_controller(controller)
        , m_script(std::move(script))
    {
    }

    bool empty = false;
    int runs = 0;

    KyUndoController *undoController() const override { return m_controller; }
    bool isEmpty() const override { return empty; }
    using KyMacro::pushCommand;

protected:
    bool doCoreAction() override
    {
        ++runs;
        return m_script(*this);
    }

private:
    KyUndoController *m_controller;
    std::function<bool(ScriptMacro &)> m_script;
};

struct MacroCase
{
    const char *rowName;
    bool nested;
};

void PrintTo(const MacroCase &row, std::ostream *out)
{
    *out << row.rowName;
}

class KyUndoMacroTest : public ::testing::TestWithParam<MacroCase>
{
};

TEST_P(KyUndoMacroTest, macroOfSeveralCommandsIsUndoneAndRedoneAsOneStep)
{
    KyUndoController controller;
    QStringList document{"start"};
    controller.push(new AppendCommand(&document, "before"));
    const bool nested = GetParam().nested;

    ScriptMacro macro(&controller, [&](ScriptMacro &self) {
        self.pushCommand(new AppendCommand(&document, "a"));
        if (nested) {
            ScriptMacro inner(&controller, [&](ScriptMacro &innerSelf) {
                innerSelf.pushCommand(new AppendCommand(&document, "b"));
                innerSelf.pushCommand(new AppendCommand(&document, "c"));
                return true;
            });
            inner.execute();
        } else {
            self.pushCommand(new AppendCommand(&document, "b"));
            self.pushCommand(new AppendCommand(&document, "c"));
        }
        // Each command took effect when it was pushed.
        EXPECT_EQ(document.mid(2), QStringList({"a", "b", "c"}));
        return true;
    });
    EXPECT_TRUE(macro.execute());

    EXPECT_FALSE(controller.isInsideMacro());
    EXPECT_EQ(controller.count(), 2);
    EXPECT_EQ(document, QStringList({"start", "before", "a", "b", "c"}));

    controller.undo();
    EXPECT_EQ(document, QStringList({"start", "before"}));
    EXPECT_TRUE(controller.canRedo());

    controller.redo();
    EXPECT_EQ(document, QStringList({"start", "before", "a", "b", "c"}));
    EXPECT_FALSE(controller.canRedo());

    controller.undo();
    controller.undo();
    EXPECT_EQ(document, QStringList({"start"}));
    EXPECT_FALSE(controller.canUndo());
}

INSTANTIATE_TEST_SUITE_P(KyUndo, KyUndoMacroTest,
                         ::testing::Values(MacroCase{"flat", false}, MacroCase{"innerMacroJoinsTheOuterStep", true}),
                         [](const ::testing::TestParamInfo<MacroCase> &info) { return std::string(info.param.rowName); });

struct EmptyMacroCase
{
    const char *rowName;
    bool declaredEmpty;
    bool expectedRun;
};

void PrintTo(const EmptyMacroCase &row, std::ostream *out)
{
    *out << row.rowName;
}

class KyUndoEmptyMacroTest : public ::testing::TestWithParam<EmptyMacroCase>
{
};

TEST_P(KyUndoEmptyMacroTest, emptyMacroPushesNothing)
{
    const EmptyMacroCase &row = GetParam();
    KyUndoController controller;
    QStringList document;
    controller.push(new AppendCommand(&document, "kept"));
    QSignalSpy indexChanges(&controller, &KyUndoController::indexChanged);

    ScriptMacro macro(&controller, [](ScriptMacro &) { return true; });
    macro.empty = row.declaredEmpty;
    EXPECT_TRUE(macro.execute());

    EXPECT_EQ(macro.runs, row.expectedRun ? 1 : 0);
    EXPECT_EQ(controller.count(), 1);
    EXPECT_EQ(indexChanges.count(), 0);
    EXPECT_FALSE(controller.isInsideMacro());
    // The next undo still reaches the command before the macro.
    controller.undo();
    EXPECT_TRUE(document.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(KyUndo, KyUndoEmptyMacroTest,
                         ::testing::Values(EmptyMacroCase{"declaredEmptyDoesNotRun", true, false},
                                           EmptyMacroCase{"runButPushedNothing", false, true}),
                         [](const ::testing::TestParamInfo<EmptyMacroCase> &info) { return std::string(info.param.rowName); });

TEST(KyUndoTest, macroAnswersWhatItsCoreActionAnswers)
{
    KyUndoController controller;
    QStringList document;
    ScriptMacro refused(&controller, [&](ScriptMacro &self) {
        self.pushCommand(new AppendCommand(&document, "partial"));
        return false;
    });
    EXPECT_FALSE(refused.execute());
    // What was pushed before the refusal stays one undoable step.
    EXPECT_EQ(controller.count(), 1);

    ScriptMacro withoutController(nullptr, [](ScriptMacro &) { return true; });
    KyTest::MessageCapture capture;
    EXPECT_FALSE(withoutController.execute());
    EXPECT_EQ(withoutController.runs, 0);
    EXPECT_EQ(capture.warnings().size(), 1);
}

struct MergeStep
{
    int slot;
    int value;
    int mergeId;
    bool stopMerge;
};

struct MergeCase
{
    const char *rowName;
    QVector<MergeStep> steps;
    int expectedSteps;
    // Slot 0 after one undo; everything starts at 0.
    int expectedAfterOneUndo;
};

void PrintTo(const MergeCase &row, std::ostream *out)
{
    *out << row.rowName;
}

const MergeCase kMergeCases[] = {
    {"sameIdSameSlotMerges", {{0, 1, 7, false}, {0, 2, 7, false}, {0, 3, 7, false}}, 1, 0},
    {"differentIdsDoNotMerge", {{0, 1, 7, false}, {0, 2, 8, false}}, 2, 1},
    {"idMinusOneNeverMerges", {{0, 1, -1, false}, {0, 2, -1, false}}, 2, 1},
    {"mergeWithMayRefuse", {{0, 1, 7, false}, {1, 2, 7, false}}, 2, 1},
    {"stopMergeClosesTheMergedCommand", {{0, 1, 7, false}, {0, 2, 7, true}, {0, 3, 7, false}}, 2, 2},
};

class KyUndoMergeTest : public ::testing::TestWithParam<MergeCase>
{
};

TEST_P(KyUndoMergeTest, commandsMergeOnlyWhereIdsMatchAndMergeWithAgrees)
{
    const MergeCase &row = GetParam();
    KyUndoController controller;
    QVector<int> table(2, 0);
    for (const MergeStep &step : row.steps)
        controller.push(new SetSlotCommand(&table, step.slot, step.value, step.mergeId, step.stopMerge));

    EXPECT_EQ(controller.count(), row.expectedSteps);
    EXPECT_EQ(table[row.steps.last().slot], row.steps.last().value);
    controller.undo();
    EXPECT_EQ(table[0], row.expectedAfterOneUndo);
    while (controller.canUndo())
        controller.undo();
    EXPECT_EQ(table, QVector<int>(2, 0));
}

INSTANTIATE_TEST_SUITE_P(KyUndo, KyUndoMergeTest, ::testing::ValuesIn(kMergeCases),
                         [](const ::testing::TestParamInfo<MergeCase> &info) { return std::string(info.param.rowName); });

class KyUndoCommandOrderTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(KyUndoCommandOrderTest, firstRunRecordsLaterRedosReplay)
{
    const bool fastRedo = GetParam();
    KyUndoController controller;
    QStringList log;
    auto *command = new ProbeCommand("p", &log);
    command->fastRedoAvailable = fastRedo;

    controller.push(command);
    EXPECT_EQ(log, QStringList({"p:start", "p:do", "p:end"}));

    const QString replay = fastRedo ? "p:fastRedo" : "p:do";
    log.clear();
    controller.undo();
    controller.redo();
    controller.undo();
    controller.redo();
    EXPECT_EQ(log, QStringList({"p:undo", replay, "p:undo", replay}));
}

INSTANTIATE_TEST_SUITE_P(KyUndo, KyUndoCommandOrderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "withFastRedo" : "withoutFastRedo");
                         });

TEST(KyUndoTest, childrenRunAfterTheirParentAndAreUndoneBeforeIt)
{
    KyUndoController controller;
    QStringList log;
    auto *parent = new ProbeCommand("parent", &log);
    new ProbeCommand("c1", &log, parent);
    new ProbeCommand("c2", &log, parent);

    controller.push(parent);
    EXPECT_EQ(log, QStringList({"parent:start", "parent:do", "parent:end", "c1:start", "c1:do", "c1:end",
                                "c2:start", "c2:do", "c2:end"}));
    log.clear();
    controller.undo();
    EXPECT_EQ(log, QStringList({"c2:undo", "c1:undo", "parent:undo"}));
}

TEST(KyUndoTest, undoingOrRedoingHoldsOnlyDuringUndoAndRedo)
{
    KyUndoController controller;
    QStringList log;
    auto *command = new ProbeCommand("p", &log);
    command->watched = &controller;

    controller.push(command);
    controller.undo();
    controller.redo();

    // start, do, end while pushed; undo; redo
    EXPECT_EQ(command->flagsSeen, QList<bool>({false, false, false, true, true}));
    EXPECT_FALSE(controller.areWeCurrentlyUndoingOrRedoing());
}

struct EmptinessCase
{
    const char *rowName;
    QVector<bool> childrenEmpty; // one entry per KyUndoCommand child
    bool plainChild;
    bool expected;
};

void PrintTo(const EmptinessCase &row, std::ostream *out)
{
    *out << row.rowName;
}

class EmptyProbe : public ProbeCommand
{
public:
    EmptyProbe(bool empty, QStringList *log, QUndoCommand *parent)
        : ProbeCommand("child", log, parent)
        , m_empty(empty)
    {
    }
    bool isEmpty() const override { return m_empty; }

private:
    bool m_empty;
};

class KyUndoEmptinessTest : public ::testing::TestWithParam<EmptinessCase>
{
};

TEST_P(KyUndoEmptinessTest, commandIsEmptyOnlyWhenAllItsChildrenAre)
{
    const EmptinessCase &row = GetParam();
    QStringList log;
    ProbeCommand parent("parent", &log);
    for (bool empty : row.childrenEmpty)
        new EmptyProbe(empty, &log, &parent);
    if (row.plainChild)
        new QUndoCommand(QStringLiteral("plain"), &parent);
    EXPECT_EQ(parent.isEmpty(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(KyUndo, KyUndoEmptinessTest,
                         ::testing::Values(EmptinessCase{"noChildren", {}, false, false},
                                           EmptinessCase{"allChildrenEmpty", {true, true}, false, true},
                                           EmptinessCase{"oneChildChanges", {true, false}, false, false},
                                           EmptinessCase{"plainQtChildCounts", {true}, true, false}),
                         [](const ::testing::TestParamInfo<EmptinessCase> &info) { return std::string(info.param.rowName); });

TEST(KyUndoTest, cleanStateAndSignalsFollowTheStack)
{
    KyUndoController controller;
    QStringList document;
    QSignalSpy canUndo(&controller, &KyUndoController::canUndoChanged);
    QSignalSpy clean(&controller, &KyUndoController::cleanChanged);
    controller.setClean();

    controller.push(new AppendCommand(&document, "a"));
    EXPECT_FALSE(controller.isClean());
    EXPECT_EQ(controller.undoText(), QStringLiteral("append a"));
    controller.undo();
    EXPECT_TRUE(controller.isClean());

    ASSERT_EQ(canUndo.count(), 2);
    EXPECT_EQ(canUndo.at(0).at(0).toBool(), true);
    EXPECT_EQ(canUndo.at(1).at(0).toBool(), false);
    ASSERT_EQ(clean.count(), 2);
    EXPECT_EQ(clean.at(0).at(0).toBool(), false);
    EXPECT_EQ(clean.at(1).at(0).toBool(), true);

    controller.beginMacro("left open");
    controller.push(new AppendCommand(&document, "b"));
    controller.clearUndoStack();
    EXPECT_FALSE(controller.isInsideMacro());
    EXPECT_EQ(controller.count(), 0);
}

TEST(KyUndoTest, programWideControllersAreStableAndSeparate)
{
    KyUndoController *editor = KyUndoController::instanceForTAV();
    KyUndoController *photoEditor = KyUndoController::instanceForFotoEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(photoEditor, nullptr);
    EXPECT_NE(editor, photoEditor);
    EXPECT_EQ(editor, KyUndoController::instanceForTAV());
    EXPECT_EQ(photoEditor, KyUndoController::instanceForFotoEditor());
}

} // namespace
