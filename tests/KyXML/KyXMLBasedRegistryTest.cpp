#include "KyXMLBasedRegistry.h"

#include "KyFileSystemWatcher.h"
#include "KyTestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Keeps the "value" attribute of every file's root element; a file that does
// not parse or has another root is not taken in.
class TestRegistry : public KyXMLBasedRegistry
{
public:
    explicit TestRegistry(const QStringList &folders, const QString &suffix = QStringLiteral("xml"), bool uniqueFileNames = false)
        : KyXMLBasedRegistry(suffix, uniqueFileNames)
        , m_folders(folders)
    {
    }

    using KyXMLBasedRegistry::fileSuffix;
    using KyXMLBasedRegistry::nameFilter;
    using KyXMLBasedRegistry::supervisedFiles;

    struct Call
    {
        QString path;
        bool reRead;
    };
    QList<Call> calls;
    QHash<QString, QString> values;

    QStringList parsedPaths() const
    {
        QStringList paths;
        for (const Call &call : calls)
            paths << call.path;
        return paths;
    }

protected:
    bool parseXML(const QFileInfo &file, bool reRead) override
    {
        calls.append({file.absoluteFilePath(), reRead});
        QFile input(file.absoluteFilePath());
        QDomDocument document;
        if (!input.open(QIODevice::ReadOnly) || !document.setContent(&input))
            return false;
        const QDomElement root = document.documentElement();
        if (root.tagName() != QLatin1String("entry"))
            return false;
        values.insert(file.fileName(), root.attribute(QStringLiteral("value")));
        return true;
    }

    QList<QDir> supervisedDirectories() const override
    {
        QList<QDir> directories;
        for (const QString &folder : m_folders)
            directories << QDir(folder);
        return directories;
    }

private:
    QStringList m_folders;
};

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray entry(const char *value)
{
    return QByteArray("<entry value=\"") + value + "\"/>";
}

bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Replaces the file the way safe saving does: a new file renamed over it.
bool replaceFile(const QString &path, const QByteArray &content)
{
    const QString temporary = path + QStringLiteral(".new");
    return writeFile(temporary, content) && QFile::remove(path) && QFile::rename(temporary, path);
}

class KyXMLBasedRegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        root = temporary.path();
    }

    QString path(const QString &relative) const { return root + QLatin1Char('/') + relative; }

    QTemporaryDir temporary;
    QString root;
};

TEST_F(KyXMLBasedRegistryTest, FirstLoadReadsMatchingFilesOnceInReadingOrder)
{
    ASSERT_TRUE(writeFile(path("a/bb.xml"), entry("bb")));
    ASSERT_TRUE(writeFile(path("a/c.xml"), entry("c")));
    ASSERT_TRUE(writeFile(path("a/d.xml"), entry("d")));
    ASSERT_TRUE(writeFile(path("a/sub/e.xml"), entry("e")));
    ASSERT_TRUE(writeFile(path("a/notes.txt"), entry("txt")));
    ASSERT_TRUE(writeFile(path("a/broken.xml"), "<entry"));

    TestRegistry registry({path("a")});
    QSignalSpy reloaded(&registry, &KyXMLBasedRegistry::reloaded);
    registry.init();
    registry.init();

    const QStringList expected = {path("a/d.xml"), path("a/c.xml"), path("a/bb.xml"), path("a/sub/e.xml"), path("a/broken.xml")};
    EXPECT_EQ(registry.parsedPaths(), expected);
    for (const TestRegistry::Call &call : registry.calls)
        EXPECT_FALSE(call.reRead) << call.path.toStdString();
    EXPECT_EQ(registry.values.value(QStringLiteral("e.xml")), QStringLiteral("e"));
    EXPECT_FALSE(registry.values.contains(QStringLiteral("notes.txt")));
    EXPECT_EQ(reloaded.count(), 0);

    // One connection: a report after two init calls re-reads the file once.
    registry.calls.clear();
    Q_EMIT KyFileSystemWatcher::instance()->filesChanged({path("a/c.xml")});
    EXPECT_EQ(registry.parsedPaths(), QStringList{path("a/c.xml")});
    EXPECT_EQ(reloaded.count(), 1);
}

TEST_F(KyXMLBasedRegistryTest, ReadingOrderPutsShorterPathsFirstThenDescendingIgnoringCase)
{
    for (const char *name : {"x/bb.xml", "x/B.xml", "x/a.xml", "x/C.xml", "y/a.xml"})
        ASSERT_TRUE(writeFile(path(QString::fromLatin1(name)), entry(name)));
    TestRegistry registry({path("y"), path("x")});
    QStringList order;
    for (const QFileInfo &file : registry.supervisedFiles(false))
        order << file.absoluteFilePath().mid(root.size() + 1);
    EXPECT_EQ(order, (QStringList{"y/a.xml", "x/C.xml", "x/B.xml", "x/a.xml", "x/bb.xml"}));
}

TEST_F(KyXMLBasedRegistryTest, UniqueFileNamesReadTheNewestFileOfEachName)
{
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    const struct
    {
        const char *name;
        int firstAgeSeconds;
        int secondAgeSeconds;
        const char *expected;
    } cases[] = {
        {"SecondNewer", 100, 10, "second"},
        {"FirstNewer", 10, 100, "first"},
        {"EqualTimesKeepTheEarlierFolder", 50, 50, "first"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folders;
        ASSERT_TRUE(folders.isValid());
        const QString first = folders.filePath("first/shared.xml");
        const QString second = folders.filePath("second/deeper/shared.xml");
        ASSERT_TRUE(writeFile(first, entry("first")));
        ASSERT_TRUE(writeFile(second, entry("second")));
        ASSERT_TRUE(writeFile(folders.filePath("second/own.xml"), entry("own")));
        ASSERT_TRUE(setModified(first, base.addSecs(-c.firstAgeSeconds)));
        ASSERT_TRUE(setModified(second, base.addSecs(-c.secondAgeSeconds)));

        TestRegistry registry({folders.filePath("first"), folders.filePath("second")}, QStringLiteral("xml"), true);
        registry.init();
        EXPECT_EQ(registry.calls.size(), 2);
        EXPECT_EQ(registry.values.value(QStringLiteral("shared.xml")), QString::fromLatin1(c.expected));
        EXPECT_EQ(registry.values.value(QStringLiteral("own.xml")), QStringLiteral("own"));

        TestRegistry everyFile({folders.filePath("first"), folders.filePath("second")});
        EXPECT_EQ(everyFile.supervisedFiles(false).size(), 3);
    }
}

struct ChangeCase
{
    const char *name;
    QStringList reported; // relative to the test root
    QStringList kept;
    QStringList parsed;
    bool reloaded;
};

void PrintTo(const ChangeCase &c, std::ostream *out)
{
    *out << c.name;
}

class KyXMLBasedRegistryChangeTest : public KyXMLBasedRegistryTest, public testing::WithParamInterface<ChangeCase>
{
};

TEST_P(KyXMLBasedRegistryChangeTest, ReReadsOnlyChangedFilesThatConcernTheRegistry)
{
    ASSERT_TRUE(writeFile(path("watched/one.xml"), entry("1")));
    ASSERT_TRUE(writeFile(path("watched/UPPER.XML"), entry("upper")));
    ASSERT_TRUE(writeFile(path("watched/sub/deep.xml"), entry("deep")));
    ASSERT_TRUE(writeFile(path("watched/broken.xml"), "<entry"));
    ASSERT_TRUE(writeFile(path("watched/foreign.xml"), "<other/>"));
    ASSERT_TRUE(writeFile(path("watched/notes.txt"), entry("txt")));
    ASSERT_TRUE(writeFile(path("outside/one.xml"), entry("outside")));

    TestRegistry registry({path("watched")});
    registry.init();
    registry.calls.clear();
    QSignalSpy reloaded(&registry, &KyXMLBasedRegistry::reloaded);

    const ChangeCase &c = GetParam();
    auto absolute = [this](const QStringList &relative) {
        QStringList paths;
        for (const QString &entry : relative)
            paths << path(entry);
        return paths;
    };
    EXPECT_EQ(registry.readChangedFiles(absolute(c.reported)), absolute(c.kept));
    EXPECT_EQ(registry.parsedPaths(), absolute(c.parsed));
    for (const TestRegistry::Call &call : registry.calls)
        EXPECT_TRUE(call.reRead);
    EXPECT_EQ(reloaded.count(), c.reloaded ? 1 : 0);
}

const ChangeCase changeCases[] = {
    {"ChangedFile", {"watched/one.xml"}, {"watched/one.xml"}, {"watched/one.xml"}, true},
    {"FileInSubFolder", {"watched/sub/deep.xml"}, {"watched/sub/deep.xml"}, {"watched/sub/deep.xml"}, true},
    {"UpperCaseSuffix", {"watched/UPPER.XML"}, {"watched/UPPER.XML"}, {"watched/UPPER.XML"}, true},
    {"OtherSuffix", {"watched/notes.txt"}, {}, {}, false},
    {"OutsideTheFolders", {"outside/one.xml"}, {"outside/one.xml"}, {}, false},
    {"DotDotLeavesTheFolder", {"watched/../outside/one.xml"}, {"watched/../outside/one.xml"}, {}, false},
    {"DeletedFile", {"watched/gone.xml"}, {"watched/gone.xml"}, {}, false},
    {"NoParseTakesItIn", {"watched/broken.xml", "watched/foreign.xml"}, {"watched/broken.xml", "watched/foreign.xml"},
     {"watched/broken.xml", "watched/foreign.xml"}, false},
    {"OneOfSeveralTakenIn",
     {"watched/broken.xml", "watched/notes.txt", "watched/one.xml"},
     {"watched/broken.xml", "watched/one.xml"},
     {"watched/broken.xml", "watched/one.xml"},
     true},
};

INSTANTIATE_TEST_SUITE_P(Reports, KyXMLBasedRegistryChangeTest, testing::ValuesIn(changeCases),
                         [](const testing::TestParamInfo<ChangeCase> &info) { return std::string(info.param.name); });

TEST_F(KyXMLBasedRegistryTest, SuffixIsKeptLowerCase)
{
    TestRegistry registry({root}, QStringLiteral("XML"));
    EXPECT_EQ(registry.fileSuffix(), QStringLiteral("xml"));
    EXPECT_EQ(registry.nameFilter(), QStringList{QStringLiteral("*.xml")});
}

TEST_F(KyXMLBasedRegistryTest, RegistryBuiltInAnotherThreadBelongsToTheMainThread)
{
    std::unique_ptr<TestRegistry> registry;
    std::thread builder([&] { registry = std::make_unique<TestRegistry>(QStringList{root}); });
    builder.join();
    ASSERT_TRUE(registry);
    EXPECT_EQ(registry->thread(), QCoreApplication::instance()->thread());
}

TEST_F(KyXMLBasedRegistryTest, WatchedFolderChangesAreReadAgain)
{
    ASSERT_TRUE(writeFile(path("live/kept.xml"), entry("old")));
    TestRegistry registry({path("live")});
    QSignalSpy reloaded(&registry, &KyXMLBasedRegistry::reloaded);
    registry.init();
    ASSERT_EQ(registry.values.value(QStringLiteral("kept.xml")), QStringLiteral("old"));
    registry.calls.clear();

    ASSERT_TRUE(writeFile(path("live/added.xml"), entry("added")));
    EXPECT_TRUE(KyTest::waitUntil([&] { return registry.values.contains(QStringLiteral("added.xml")); }, 15000));
    EXPECT_EQ(registry.values.value(QStringLiteral("added.xml")), QStringLiteral("added"));

    ASSERT_TRUE(replaceFile(path("live/kept.xml"), entry("new")));
    EXPECT_TRUE(KyTest::waitUntil([&] { return registry.values.value(QStringLiteral("kept.xml")) == QLatin1String("new"); }, 15000));

    EXPECT_GE(reloaded.count(), 2);
    EXPECT_FALSE(registry.calls.isEmpty());
    for (const TestRegistry::Call &call : registry.calls)
        EXPECT_TRUE(call.reRead) << call.path.toStdString();
}

} // namespace
