#include "KyXMLBuilder.h"

#include "KyErrorHistory.h"
#include "KyTestFileSizeLimit.h"
#include "KyTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sys/file.h>

namespace {

// About half a megabyte: a save takes some milliseconds, so kills land inside one.
const int kLoopItems = 9000;
// A longer run by hand: KY_SAFE_SAVE_KILLS=1000.
const int kKillRounds = 50;
const char kChildTargetVariable[] = "KY_SAFE_SAVE_TARGET";
const char kChildFirstGenerationVariable[] = "KY_SAFE_SAVE_FIRST_GENERATION";

// Every item repeats the document's generation, so a document mixed from two
// saves or cut short is told apart from a whole one. Every other item is an
// empty element, the shape that ends a file cut after "/>".
QDomDocument generationDocument(int generation, int items)
{
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("doc"));
    KyXMLBuilder::addAttribute(root, QStringLiteral("generation"), generation);
    KyXMLBuilder::addAttribute(root, QStringLiteral("items"), items);
    for (int i = 0; i < items; ++i) {
        QDomElement item = i % 2 ? KyXMLBuilder::buildDomElement(root, QStringLiteral("item"),
                                                                 QStringLiteral("text of item %1").arg(i))
                                 : KyXMLBuilder::buildDomElement(root, QStringLiteral("item"));
        KyXMLBuilder::addAttribute(item, QStringLiteral("generation"), generation);
        KyXMLBuilder::addAttribute(item, QStringLiteral("index"), i);
    }
    return document;
}

// The generation of a whole and consistent document, else -1.
int generationOf(const QByteArray &bytes)
{
    QDomDocument document;
    if (!document.setContent(bytes))
        return -1;
    const QDomElement root = document.documentElement();
    bool ok = false;
    const int generation = root.attribute(QStringLiteral("generation")).toInt(&ok);
    if (!ok)
        return -1;
    int count = 0;
    for (QDomElement item = root.firstChildElement(QStringLiteral("item")); !item.isNull();
         item = item.nextSiblingElement(QStringLiteral("item")), ++count) {
        if (item.attribute(QStringLiteral("generation")).toInt() != generation
            || item.attribute(QStringLiteral("index")).toInt() != count) {
            return -1;
        }
    }
    return count == root.attribute(QStringLiteral("items")).toInt() ? generation : -1;
}

QByteArray canonicalBytes(const QDomDocument &document)
{
    return KyXMLBuilder::toString(document, 4).toUtf8();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class CheckProbe : public KyXMLBuilder
{
public:
    using KyXMLBuilder::isCompleteXML;
};

class KyXMLSafeSave : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString target() const { return path(QStringLiteral("target.xml")); }
    QStringList hiddenFiles() const
    {
        return QDir(m_dir.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    }
    bool save(const QDomDocument &document, KyErrorHistory *errors = nullptr) const
    {
        return KyXMLBuilder::saveUTF8(document, QFileInfo(target()), errors);
    }

private:
    QTemporaryDir m_dir;
};

// Which files stand beside the target after saving. Contents: nullptr for
// "no such file", "@1"/"@2" for the document of the first/second save.
struct FileState
{
    const char *name;
    const char *content;
};

struct BackupCase
{
    const char *name;
    std::vector<FileState> before;
    int saves;
    std::vector<FileState> after;
};

void PrintTo(const BackupCase &row, std::ostream *out)
{
    *out << row.name;
}

const BackupCase kBackupCases[] = {
    {"newTargetGetsNoBackup", {}, 1,
     {{"target.xml", "@1"}, {"target.xml~", nullptr}, {"target.xml.bak", nullptr}}},
    {"nonEmptyTargetKeptWithTilde", {{"target.xml", "old"}}, 1,
     {{"target.xml", "@1"}, {"target.xml~", "old"}, {"target.xml.bak", nullptr}}},
    {"emptyTargetKeptAsBakAndTildeUntouched", {{"target.xml", ""}, {"target.xml~", "older"}}, 1,
     {{"target.xml", "@1"}, {"target.xml.bak", ""}, {"target.xml~", "older"}}},
    {"emptyTargetReplacesAnOldBak", {{"target.xml", ""}, {"target.xml.bak", "stale"}}, 1,
     {{"target.xml", "@1"}, {"target.xml.bak", ""}}},
    {"secondSaveReplacesTheBackup", {{"target.xml", "old"}}, 2,
     {{"target.xml", "@2"}, {"target.xml~", "@1"}}},
};

class KyXMLSafeSaveBackup : public KyXMLSafeSave, public ::testing::WithParamInterface<BackupCase>
{
};

TEST_P(KyXMLSafeSaveBackup, KeepsThePreviousContentBesideTheTarget)
{
    const BackupCase &row = GetParam();
    for (const FileState &file : row.before)
        ASSERT_TRUE(writeBytes(path(QLatin1String(file.name)), QByteArray(file.content)));

    const QByteArray saved[] = {canonicalBytes(generationDocument(1, 3)), canonicalBytes(generationDocument(2, 3))};
    for (int i = 0; i < row.saves; ++i) {
        ASSERT_TRUE(save(generationDocument(i + 1, 3)));
        // Neither the temporary file nor the backup's second name is left.
        EXPECT_EQ(hiddenFiles(), QStringList());
    }

    for (const FileState &file : row.after) {
        SCOPED_TRACE(file.name);
        const QString filePath = path(QLatin1String(file.name));
        if (!file.content) {
            EXPECT_FALSE(QFileInfo::exists(filePath));
            continue;
        }
        const QByteArray content(file.content);
        const QByteArray expected = content == "@1" ? saved[0] : content == "@2" ? saved[1] : content;
        ASSERT_TRUE(QFileInfo::exists(filePath));
        EXPECT_EQ(fileBytes(filePath).toStdString(), expected.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, KyXMLSafeSaveBackup, ::testing::ValuesIn(kBackupCases),
                         [](const ::testing::TestParamInfo<BackupCase> &info) { return info.param.name; });

// Saves that must fail without touching the target or its backup.
struct FailedSaveCase
{
    const char *name;
    std::function<QDomDocument()> build;
    // 0: none; else every file write of the process stops at this size.
    std::function<qint64(const QByteArray &canonical)> fileSizeLimit;
    // The writer itself notices the fault (and says so), rather than the check.
    bool writerError;
};

void PrintTo(const FailedSaveCase &row, std::ostream *out)
{
    *out << row.name;
}

QDomDocument documentWith(const std::function<void(QDomDocument &, QDomElement &)> &addFault)
{
    QDomDocument document = generationDocument(3, 4);
    QDomElement root = document.documentElement();
    addFault(document, root);
    return document;
}

const FailedSaveCase kFailedSaveCases[] = {
    // Written without complaint, and ending in a proper end tag, but no XML.
    {"commentWithDoubleHyphen",
     [] { return documentWith([](QDomDocument &d, QDomElement &r) { r.appendChild(d.createComment(QStringLiteral("a--b"))); }); },
     nullptr, false},
    {"elementNameWithBlank",
     [] { return documentWith([](QDomDocument &d, QDomElement &r) { r.appendChild(d.createElement(QStringLiteral("bad name"))); }); },
     nullptr, false},
    {"controlCharacterInText",
     [] {
         return documentWith([](QDomDocument &d, QDomElement &r) {
             r.appendChild(d.createTextNode(QStringLiteral("bell") + QChar(7)));
         });
     },
     nullptr, true},
    {"unpairedSurrogateInAttribute",
     [] { return documentWith([](QDomDocument &, QDomElement &r) { r.setAttribute(QStringLiteral("a"), QString(QChar(0xd800))); }); },
     nullptr, true},
    // The disk fills up right after an empty element: the last bytes of the
    // file then look like the end of a document.
    {"diskFullRightAfterAnEmptyElement", [] { return generationDocument(3, 40); },
     [](const QByteArray &canonical) { return qint64(canonical.indexOf("/>", canonical.size() / 2) + 2); },
     false},
};

class KyXMLSafeSaveFailure : public KyXMLSafeSave, public ::testing::WithParamInterface<FailedSaveCase>
{
};

TEST_P(KyXMLSafeSaveFailure, LeavesTargetAndBackupUntouched)
{
    const FailedSaveCase &row = GetParam();
    ASSERT_TRUE(save(generationDocument(1, 4)));
    ASSERT_TRUE(save(generationDocument(2, 4)));
    const QByteArray target = fileBytes(this->target());
    const QByteArray backup = fileBytes(this->target() + QLatin1Char('~'));
    ASSERT_EQ(generationOf(target), 2);
    ASSERT_EQ(generationOf(backup), 1);

    const QDomDocument document = row.build();
    KyErrorHistory errors;
    KyTest::MessageCapture messages;
    bool saved = true;
    if (row.fileSizeLimit) {
        const qint64 limit = row.fileSizeLimit(canonicalBytes(document));
        ASSERT_GT(limit, 2);
        KyTestFileSizeLimit full{rlim_t(limit)};
        saved = save(document, &errors);
    } else {
        saved = save(document, &errors);
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(fileBytes(this->target()).toStdString(), target.toStdString());
    EXPECT_EQ(fileBytes(this->target() + QLatin1Char('~')).toStdString(), backup.toStdString());
    EXPECT_FALSE(QFileInfo::exists(this->target() + QStringLiteral(".bak")));
    EXPECT_EQ(hiddenFiles(), QStringList()) << "a file that is not the document was kept";
    if (row.writerError) {
        EXPECT_TRUE(messages.warnings().contains(QStringLiteral("Fail to write Canonical XML.")))
            << messages.warnings().join(QLatin1Char('\n')).toStdString();
        const QVector<KyErrorEvent> events = errors.events();
        ASSERT_EQ(events.size(), 1);
        EXPECT_EQ(events.first().text(), QStringLiteral("saving failed"));
        EXPECT_EQ(events.first().number(), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, KyXMLSafeSaveFailure, ::testing::ValuesIn(kFailedSaveCases),
                         [](const ::testing::TestParamInfo<FailedSaveCase> &info) { return info.param.name; });

struct CompletenessCase
{
    const char *name;
    std::function<QByteArray(const QByteArray &whole)> content;
    bool complete;
};

void PrintTo(const CompletenessCase &row, std::ostream *out)
{
    *out << row.name;
}

const CompletenessCase kCompletenessCases[] = {
    {"wholeDocument", [](const QByteArray &whole) { return whole; }, true},
    {"cutAfterAnEmptyElement",
     [](const QByteArray &whole) { return whole.left(whole.lastIndexOf("/>") + 2); }, false},
    {"cutInsideAStartTag",
     [](const QByteArray &whole) { return whole.left(whole.lastIndexOf("<item") + 3); }, false},
    {"cutBeforeTheRootEndTag",
     [](const QByteArray &whole) { return whole.left(whole.lastIndexOf("</doc>")); }, false},
    {"rootEndTagWithoutBracket", [](const QByteArray &whole) { return whole.left(whole.size() - 2); }, false},
    {"elementAfterTheRoot", [](const QByteArray &whole) -> QByteArray { return whole + "<doc/>\n"; }, false},
    // A whole document whose root ends long before the file does.
    {"longCommentAfterTheRoot",
     [](const QByteArray &whole) -> QByteArray { return whole + "<!--" + QByteArray(200, 'c') + "-->\n"; }, true},
    {"emptyFile", [](const QByteArray &) { return QByteArray(); }, false},
    {"declarationOnly",
     [](const QByteArray &) { return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"); }, false},
};

class KyXMLSafeSaveCheck : public KyXMLSafeSave, public ::testing::WithParamInterface<CompletenessCase>
{
};

TEST_P(KyXMLSafeSaveCheck, AcceptsOnlyWholeDocuments)
{
    const CompletenessCase &row = GetParam();
    const QString file = path(QStringLiteral("written.xml"));
    ASSERT_TRUE(writeBytes(file, row.content(canonicalBytes(generationDocument(1, 6)))));
    EXPECT_EQ(CheckProbe::isCompleteXML(file), row.complete);
}

INSTANTIATE_TEST_SUITE_P(Files, KyXMLSafeSaveCheck, ::testing::ValuesIn(kCompletenessCases),
                         [](const ::testing::TestParamInfo<CompletenessCase> &info) { return info.param.name; });

// Hidden files beside the target when a save starts, and whether the save
// leaves each of them alone. A locked file stands for a save still running
// in another thread or process.
struct LeftoverFile
{
    const char *name;
    bool locked;
    bool kept;
};

struct LeftoverCase
{
    const char *name;
    std::vector<LeftoverFile> files;
};

void PrintTo(const LeftoverCase &row, std::ostream *out)
{
    *out << row.name;
}

const LeftoverCase kLeftoverCases[] = {
    {"killedWhileWriting", {{".target.xml.0123456789abcdef.saving", false, false}}},
    {"killedWhileMakingTheBackup",
     {{".target.xml.0123456789abcdef.saving", false, false}, {".target.xml.0123456789abcdef.backup", false, false}}},
    {"backupNameWithoutItsDocument", {{".target.xml.fedcba9876543210.backup", false, false}}},
    {"severalKilledSaves",
     {{".target.xml.0000000000000001.saving", false, false}, {".target.xml.0000000000000002.saving", false, false},
      {".target.xml.0000000000000002.backup", false, false}}},
    {"saveStillRunning",
     {{".target.xml.0123456789abcdef.saving", true, true}, {".target.xml.0123456789abcdef.backup", false, true}}},
    {"runningBesideAKilledOne",
     {{".target.xml.0123456789abcdef.saving", true, true}, {".target.xml.aaaaaaaaaaaaaaaa.saving", false, false}}},
    {"anotherTargetsTemporary",
     {{".other.xml.0123456789abcdef.saving", false, true}, {".target.xml.x.0123456789abcdef.saving", false, true}}},
    {"notShapedLikeATemporary",
     {{".target.xml.0123456789ABCDEF.saving", false, true}, {".target.xml.0123456789abcde.saving", false, true},
      {".target.xml.0123456789abcdef.saving.old", false, true}, {".target.xml", false, true},
      {".target.xml.0123456789abcdef", false, true}}},
};

class KyXMLSafeSaveLeftovers : public KyXMLSafeSave, public ::testing::WithParamInterface<LeftoverCase>
{
};

TEST_P(KyXMLSafeSaveLeftovers, NextSaveClearsOnlyWhatEndedSavesLeft)
{
    const LeftoverCase &row = GetParam();
    ASSERT_TRUE(save(generationDocument(1, 4)));
    std::vector<std::unique_ptr<QFile>> locks;
    for (const LeftoverFile &file : row.files) {
        ASSERT_TRUE(writeBytes(path(QLatin1String(file.name)), "<half"));
        if (file.locked) {
            locks.push_back(std::make_unique<QFile>(path(QLatin1String(file.name))));
            ASSERT_TRUE(locks.back()->open(QIODevice::ReadOnly));
            ASSERT_EQ(::flock(locks.back()->handle(), LOCK_EX | LOCK_NB), 0);
        }
    }

    ASSERT_TRUE(save(generationDocument(2, 4)));
    EXPECT_EQ(generationOf(readBytes(target())), 2);
    EXPECT_EQ(generationOf(readBytes(target() + QLatin1Char('~'))), 1);
    QStringList expected;
    for (const LeftoverFile &file : row.files) {
        if (file.kept)
            expected.append(QLatin1String(file.name));
    }
    expected.sort();
    QStringList left = hiddenFiles();
    left.sort();
    EXPECT_EQ(left, expected);
}

INSTANTIATE_TEST_SUITE_P(Files, KyXMLSafeSaveLeftovers, ::testing::ValuesIn(kLeftoverCases),
                         [](const ::testing::TestParamInfo<LeftoverCase> &info) { return info.param.name; });

TEST_F(KyXMLSafeSave, FailedSaveLeavesItsDocumentOnlyUntilTheNextSave)
{
    ASSERT_TRUE(save(generationDocument(1, 4)));
    ASSERT_TRUE(QDir().mkpath(target() + QStringLiteral("~/inside")));
    EXPECT_FALSE(save(generationDocument(2, 4)));
    ASSERT_EQ(hiddenFiles().size(), 1);

    ASSERT_TRUE(QDir(target() + QLatin1Char('~')).removeRecursively());
    ASSERT_TRUE(save(generationDocument(3, 4)));
    EXPECT_EQ(hiddenFiles(), QStringList());
    EXPECT_EQ(generationOf(readBytes(target())), 3);
}

TEST_F(KyXMLSafeSave, BackupThatCannotBeReplacedFailsTheSaveAndKeepsTheNewDocumentAside)
{
    ASSERT_TRUE(save(generationDocument(1, 4)));
    const QByteArray before = fileBytes(target());
    // A folder that is not empty cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(target() + QStringLiteral("~/inside")));

    KyErrorHistory errors;
    EXPECT_FALSE(save(generationDocument(2, 4), &errors));
    EXPECT_EQ(fileBytes(target()).toStdString(), before.toStdString());
    EXPECT_TRUE(QFileInfo(target() + QStringLiteral("~/inside")).isDir());
    EXPECT_FALSE(errors.isEmpty());
    // The new document is not lost: it waits in the hidden temporary file.
    const QStringList hidden = hiddenFiles();
    ASSERT_EQ(hidden.size(), 1);
    EXPECT_EQ(generationOf(fileBytes(path(hidden.first()))), 2);
}

TEST_F(KyXMLSafeSave, MissingFolderIsReported)
{
    KyErrorHistory errors;
    EXPECT_FALSE(KyXMLBuilder::saveUTF8(generationDocument(1, 1),
                                        QFileInfo(path(QStringLiteral("missing/target.xml"))), &errors));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
    EXPECT_EQ(errors.events().size(), 1);
}

// A child process saves generation after generation until it is killed at a
// random moment. All the while, and after each kill, the target must exist
// and hold a whole document: the one of the last finished save, or the one
// whose save was cut short. The backup is never newer than the target. What
// a killed save leaves beside the target is gone after the next save.
TEST_F(KyXMLSafeSave, KilledSavesLeaveTheOldOrTheNewDocument)
{
    QElapsedTimer saveTimer;
    saveTimer.start();
    ASSERT_TRUE(save(generationDocument(1, kLoopItems)));
    // Kills are spread over the whole length of a save on this machine.
    const int saveMs = int(qMax<qint64>(1, saveTimer.elapsed()));
    int current = 1;
    const int rounds = qEnvironmentVariableIsSet("KY_SAFE_SAVE_KILLS") ? qEnvironmentVariableIntValue("KY_SAFE_SAVE_KILLS")
                                                                        : kKillRounds;
    int killsInsideASave = 0;
    int mostLeftAtOnce = 0;

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const int start = current;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChildTargetVariable), target());
        environment.insert(QLatin1String(kChildFirstGenerationVariable), QString::number(start + 1));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=KyXMLSafeSaveChild.DISABLED_SaveUntilKilled")});
        ASSERT_TRUE(child.waitForStarted());

        // Meanwhile the target is read over and over: it must never be
        // missing, torn or older than before.
        QByteArray output;
        const auto watch = [&] {
            const int seen = generationOf(fileBytes(target()));
            if (seen < current)
                return false;
            current = seen;
            child.waitForReadyRead(1);
            output += child.readAllStandardOutput();
            return true;
        };
        // The child's first save has cleared what the last kill left; the
        // kill lands in its second.
        QElapsedTimer timer;
        timer.start();
        while (!output.contains("saved ")) {
            ASSERT_TRUE(watch()) << "the target was missing, torn or older during a save";
            ASSERT_LT(timer.elapsed(), 20000) << output.toStdString();
        }
        const int killAfterMs = QRandomGenerator::global()->bounded(saveMs + 1);
        timer.restart();
        while (timer.elapsed() < killAfterMs)
            ASSERT_TRUE(watch()) << "the target was missing, torn or older during a save";
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        output += child.readAllStandardOutput();

        int lastFinished = start;
        for (const QByteArray &line : output.split('\n')) {
            if (line.startsWith("saved "))
                lastFinished = line.mid(6).toInt();
        }
        const int atTarget = generationOf(fileBytes(target()));
        EXPECT_TRUE(atTarget == lastFinished || atTarget == lastFinished + 1)
            << "target holds generation " << atTarget << ", last finished save " << lastFinished;
        ASSERT_GE(atTarget, current);
        current = atTarget;

        const QString backup = target() + QLatin1Char('~');
        ASSERT_TRUE(QFileInfo::exists(backup));
        const int backupGeneration = generationOf(fileBytes(backup));
        EXPECT_GE(backupGeneration, 1) << "the backup is not a whole document";
        EXPECT_LE(backupGeneration, atTarget);

        // The child's first save cleared what earlier kills left: only the
        // killed save's own files (its document and its backup name) remain.
        const QStringList left = hiddenFiles();
        killsInsideASave += !left.isEmpty();
        mostLeftAtOnce = qMax(mostLeftAtOnce, int(left.size()));
        EXPECT_LE(left.size(), 2) << left.join(QLatin1Char(' ')).toStdString();
    }
    qint64 bytesLeft = 0;
    for (const QString &name : hiddenFiles())
        bytesLeft += QFileInfo(path(name)).size();
    std::printf("%d kills, %d inside a save, at most %d temporary files at once, %d files (%lld bytes) before the "
                "last save\n",
                rounds, killsInsideASave, mostLeftAtOnce, int(hiddenFiles().size()), bytesLeft);
    // Otherwise the kills never hit a save and the loop showed nothing.
    EXPECT_GT(killsInsideASave, 0);

    ASSERT_TRUE(save(generationDocument(current + 1, kLoopItems)));
    EXPECT_EQ(hiddenFiles(), QStringList()) << "a killed save left a file the next save kept";
    EXPECT_EQ(generationOf(readBytes(target())), current + 1);
}

// The child of the test above; run by hand it does nothing.
TEST(KyXMLSafeSaveChild, DISABLED_SaveUntilKilled)
{
    const QString target = qEnvironmentVariable(kChildTargetVariable);
    if (target.isEmpty())
        GTEST_SKIP() << "runs only as the child process of KilledSavesLeaveTheOldOrTheNewDocument";
    int generation = qEnvironmentVariableIntValue(kChildFirstGenerationVariable);
    std::printf("saving\n");
    std::fflush(stdout);
    // Bounded, so that a child whose parent died does not save forever.
    QElapsedTimer timer;
    timer.start();
    for (; timer.elapsed() < 60000; ++generation) {
        ASSERT_TRUE(KyXMLBuilder::saveUTF8(generationDocument(generation, kLoopItems), QFileInfo(target), nullptr));
        std::printf("saved %d\n", generation);
        std::fflush(stdout);
    }
}

} // namespace
