#include "KyFoto.h"
#include "KyFotoList.h"
#include "KyFotoListRegistry.h"
#include "KyFotoListRegistryEntry.h"
#include "KyTestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A shared data folder and a folder of small photos of the test's own; the
// lists a test used are forgotten afterwards, since the registry outlives it.
class KyFotoListRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(photoFolder()));
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("data"))));
    }

    void TearDown() override
    {
        for (const QString &name : qAsConst(m_used))
            registry()->removeEntry(name);
    }

    KyFotoListRegistry *registry() { return KyFotoListRegistry::instance(); }

    QString use(const QString &name)
    {
        m_used << name;
        return name;
    }

    QString photoFolder() const { return m_dir.filePath(QStringLiteral("photos")); }

    KyFoto photo(const QString &baseName)
    {
        const QString path = QDir(photoFolder()).filePath(baseName + QStringLiteral(".jpg"));
        if (!QFileInfo::exists(path)) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::darkYellow);
            image.save(path, "JPG");
        }
        return KyFoto(QFileInfo(path));
    }

    // The lines of a list file, or an empty list when it does not exist.
    static QStringList lines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QStringList result;
        QTextStream stream(&file);
        QString line;
        while (stream.readLineInto(&line))
            result << line;
        return result;
    }

    static void writeLines(const QString &path, const QStringList &content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream stream(&file);
        for (const QString &line : content)
            stream << line << '\n';
    }

    static QSet<QString> setOf(const QStringList &texts) { return QSet<QString>(texts.cbegin(), texts.cend()); }

    static QStringList urlsOf(const KyFotoList &fotos)
    {
        QStringList urls;
        for (const KyFoto &foto : fotos)
            urls << foto.url().toString();
        return urls;
    }

    QString dataFile(const QString &name) const { return m_dir.filePath(QStringLiteral("data/") + name); }

    QTemporaryDir m_dir;
    const KyTest::ScopedEnvironment m_programData{"KY_PROGRAMDATA_DIR",
                                                  QFile::encodeName(m_dir.filePath(QStringLiteral("data")))};
    QStringList m_used;
};

TEST_F(KyFotoListRegistryTest, AddWritesOneUrlALineAndReportsOnlyRealChanges)
{
    const QString name = use(QStringLiteral("Favourites"));
    const KyFotoList fotos{photo("a"), photo("b")};
    int changes = 0;
    QObject::connect(registry()->entry(name), &KyFotoListRegistryEntry::statusChanged, [&changes] { ++changes; });

    EXPECT_TRUE(registry()->add(name, fotos));
    EXPECT_EQ(changes, 1);
    const QString file = dataFile(QStringLiteral("Favourites.txt"));
    EXPECT_EQ(registry()->entry(name)->fileName(), file);
    EXPECT_EQ(setOf(lines(file)), setOf(urlsOf(fotos)));

    // Nothing new: no write, no notice.
    const QDateTime written = QFileInfo(file).lastModified();
    QThread::msleep(30);
    EXPECT_FALSE(registry()->add(name, KyFotoList{photo("a"), KyFoto()}));
    EXPECT_EQ(QFileInfo(file).lastModified(), written) << "an add that changed nothing wrote the file";
    EXPECT_EQ(changes, 1);

    EXPECT_TRUE(registry()->contains(name, photo("b")));
    EXPECT_EQ(registry()->fotoList(name).asSet(), fotos.asSet());
}

TEST_F(KyFotoListRegistryTest, LinesNoBuilderUnderstandsAreKeptAfterThePhotos)
{
    const QString name = use(QStringLiteral("Offline"));
    const QString file = dataFile(QStringLiteral("Offline.txt"));
    const QString unknown = QStringLiteral("nosuchscheme://store/photo/17");
    writeLines(file, {unknown, photo("a").url().toString()});

    KyFotoListRegistryEntry *list = registry()->entry(name);
    EXPECT_EQ(list->unresolvedLines(), QStringList{unknown});
    EXPECT_TRUE(list->contains(photo("a")));

    ASSERT_TRUE(registry()->add(name, KyFotoList{photo("b")}));
    const QStringList written = lines(file);
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written.last(), unknown);
    EXPECT_EQ(setOf(written.mid(0, 2)),
              setOf(urlsOf(KyFotoList{photo("a"), photo("b")})));

    // The last photo gone, the unknown line still keeps the file.
    ASSERT_TRUE(registry()->remove(name, KyFotoList{photo("a"), photo("b")}));
    EXPECT_EQ(lines(file), QStringList{unknown});
}

TEST_F(KyFotoListRegistryTest, EmptiedListsHaveNoFile)
{
    const QString plain = use(QStringLiteral("Plain"));
    ASSERT_TRUE(registry()->add(plain, KyFotoList{photo("a")}));
    ASSERT_TRUE(QFileInfo::exists(dataFile(QStringLiteral("Plain.txt"))));
    EXPECT_TRUE(registry()->remove(plain, KyFotoList{photo("a")}));
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("Plain.txt"))));
    EXPECT_FALSE(registry()->remove(plain, KyFotoList{photo("a")}));

    // The book proposal is replaced as a whole; an empty one leaves no file.
    use(QStringLiteral("bookProposalList"));
    const QString proposal = dataFile(QStringLiteral("bookProposalList.txt"));
    registry()->setFotosForBookProposal(KyFotoList{photo("a"), photo("b")});
    registry()->setFotosForBookProposal(KyFotoList{photo("c")});
    EXPECT_EQ(registry()->getFotosForBookProposal(), KyFotoList{photo("c")});
    EXPECT_EQ(lines(proposal), QStringList{photo("c").url().toString()});
    registry()->setFotosForBookProposal(KyFotoList());
    EXPECT_TRUE(registry()->getFotosForBookProposal().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(proposal));

    use(QStringLiteral("usedForBookProposals"));
    registry()->addFotosUsedForBookProposals(KyFotoList{photo("a")});
    EXPECT_EQ(registry()->fotosUsedForBookProposals(), KyFotoList{photo("a")});
    registry()->clearFotoUsedForBookProposals();
    EXPECT_TRUE(registry()->fotosUsedForBookProposals().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("usedForBookProposals.txt"))));
}

TEST_F(KyFotoListRegistryTest, NamesBeginningWithASlashAreTheFilesPath)
{
    const QString path = use(m_dir.filePath(QStringLiteral("exchange")));
    ASSERT_TRUE(registry()->add(path, KyFotoList{photo("a")}));
    EXPECT_EQ(lines(path), QStringList{photo("a").url().toString()});
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".txt")));

    // Forgetting a list leaves its file; asking again reads it back.
    registry()->removeEntry(path);
    EXPECT_EQ(lines(path), QStringList{photo("a").url().toString()});
    EXPECT_EQ(registry()->fotoList(path), KyFotoList{photo("a")});
}

TEST_F(KyFotoListRegistryTest, ListsNamingThemselvesOrEachOtherAreReadOnce)
{
    const QString first = use(QStringLiteral("LoopA"));
    const QString second = use(QStringLiteral("LoopB"));
    writeLines(dataFile(QStringLiteral("LoopA.txt")), {QStringLiteral("fotoset:LoopA"), QStringLiteral("fotoset:LoopB"),
                                                         photo("a").url().toString()});
    writeLines(dataFile(QStringLiteral("LoopB.txt")), {QStringLiteral("fotoset:LoopA"), photo("b").url().toString()});
    // Would recurse without end if a list were read before it is registered.
    const KyFotoList fotos = registry()->fotoList(first);
    EXPECT_TRUE(fotos.contains(photo("a")));
    EXPECT_TRUE(registry()->contains(second, photo("b")));
}

TEST_F(KyFotoListRegistryTest, AChangeIsRefusedWhenTheLockCannotBeHad)
{
    const QString name = use(m_dir.filePath(QStringLiteral("guarded")));
    ASSERT_TRUE(registry()->add(name, KyFotoList{photo("a")}));

    // A data folder below a plain file: the lock file can never be made.
    writeLines(m_dir.filePath(QStringLiteral("plain")), {QStringLiteral("x")});
    const KyTest::ScopedEnvironment blocked("KY_PROGRAMDATA_DIR",
                                            QFile::encodeName(m_dir.filePath(QStringLiteral("plain/data"))));
    KyTest::MessageCapture messages;
    EXPECT_FALSE(registry()->add(name, KyFotoList{photo("b")}));
    EXPECT_FALSE(registry()->remove(name, KyFotoList{photo("a")}));
    EXPECT_FALSE(registry()->clearEntry(name));
    EXPECT_TRUE(messages.warnings().join('\n').contains(QStringLiteral("could not lock"))) << qPrintable(messages.all().join(QLatin1Char(10)));
    EXPECT_EQ(registry()->fotoList(name), KyFotoList{photo("a")});
    EXPECT_EQ(lines(name), QStringList{photo("a").url().toString()});
}

TEST_F(KyFotoListRegistryTest, AStaleLockOfACrashedProgramDoesNotBlock)
{
    const QString name = use(QStringLiteral("AfterCrash"));
    // The lock of a program that has ended, a minute old.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const QString lock = KyFotoListRegistry::lockFilePath();
    writeLines(lock, {QString::number(deadPid), QStringLiteral("crashed"), QSysInfo::machineHostName()});
    QFile lockFile(lock);
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    lockFile.close();

    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(registry()->add(name, KyFotoList{photo("a")}));
    EXPECT_LT(clock.elapsed(), 10000);
    // Released after the change.
    EXPECT_FALSE(QFileInfo::exists(lock));
}

// Another program of the suite writes the list of marked photos while this
// one does: every mark of both ends up in the file, and this program sees the
// other's marks after the change notice without writing anything itself.
TEST_F(KyFotoListRegistryTest, TwoProgramsMarkingAtOnceLoseNoMark)
{
    const QString writer = QCoreApplication::applicationDirPath() + QStringLiteral("/KyFotoNamedListWriter");
    ASSERT_TRUE(QFileInfo(writer).isExecutable()) << qPrintable(writer);
    const QString name = use(QStringLiteral("meineVorgemerktenFotos"));
    const int count = 40;
    for (int i = 0; i < count; ++i) {
        photo(QStringLiteral("theirs") + QString::number(i));
        photo(QStringLiteral("ours") + QString::number(i));
    }
    photo(QStringLiteral("first0"));
    EXPECT_FALSE(registry()->isPreBooked(photo("first0")));

    const auto runWriter = [&](QProcess &process, const QString &prefix, int howMany) {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(writer, {name, photoFolder(), prefix, QString::number(howMany)});
        return process.waitForStarted();
    };

    {
        QProcess first;
        ASSERT_TRUE(runWriter(first, QStringLiteral("first"), 1));
        ASSERT_TRUE(first.waitForFinished(30000));
        ASSERT_EQ(first.exitCode(), 0);
        EXPECT_TRUE(KyTest::waitUntil([&] { return registry()->isPreBooked(photo("first0")); }))
            << "the other program's mark was not seen";
    }

    QProcess theirs;
    ASSERT_TRUE(runWriter(theirs, QStringLiteral("theirs"), count));
    // Ours start once theirs have begun, so that the two really overlap;
    // no events are handled meanwhile, so no change notice helps us.
    const QString listFile = dataFile(name + QStringLiteral(".txt"));
    QElapsedTimer started;
    started.start();
    while (!lines(listFile).join(' ').contains(QStringLiteral("theirs")) && started.elapsed() < 30000)
        QThread::msleep(2);
    for (int i = 0; i < count; ++i)
        registry()->markPreBooked(KyFotoList{photo(QStringLiteral("ours") + QString::number(i))}, true);
    ASSERT_TRUE(theirs.waitForFinished(60000));
    ASSERT_EQ(theirs.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(theirs.exitCode(), 0);

    KyFotoList expected{photo("first0")};
    for (int i = 0; i < count; ++i)
        expected << photo(QStringLiteral("theirs") + QString::number(i)) << photo(QStringLiteral("ours") + QString::number(i));
    const QStringList written = lines(dataFile(name + QStringLiteral(".txt")));
    EXPECT_EQ(written.size(), expected.size());
    const QSet<QString> lost = setOf(urlsOf(expected)) - setOf(written);
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " marks lost, e.g. " << qPrintable(lost.values().value(0));
    EXPECT_TRUE(KyTest::waitUntil([&] { return registry()->fotoList(name).asSet() == expected.asSet(); }));
}

// Threads of one program add, remove and read the same list at once: the
// registry's own lock keeps its lists whole, and what stays is exactly what
// was added and not removed.
TEST_F(KyFotoListRegistryTest, BoundedStressFromManyThreads)
{
    const QString name = use(QStringLiteral("Busy"));
    const int threads = 4;
    const int perThread = 12;
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < perThread; ++i)
            photo(QStringLiteral("t%1_%2").arg(t).arg(i));
    }
    std::atomic<int> refused{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                const KyFoto foto = photo(QStringLiteral("t%1_%2").arg(t).arg(i));
                refused += registry()->add(name, KyFotoList{foto}) ? 0 : 1;
                // Every third one taken out again.
                if (i % 3 == 0)
                    refused += registry()->remove(name, KyFotoList{foto}) ? 0 : 1;
            }
        });
    }
    std::thread reader([&] {
        while (!done)
            registry()->fotoList(name).size();
    });
    for (std::thread &worker : workers)
        worker.join();
    done = true;
    reader.join();

    EXPECT_EQ(refused, 0);
    QSet<KyFoto> expected;
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < perThread; ++i) {
            if (i % 3 != 0)
                expected.insert(photo(QStringLiteral("t%1_%2").arg(t).arg(i)));
        }
    }
    EXPECT_EQ(registry()->fotoList(name).asSet(), expected);
    EXPECT_EQ(lines(dataFile(name + QStringLiteral(".txt"))).size(), expected.size());
}

} // namespace
