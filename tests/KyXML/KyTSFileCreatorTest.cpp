#include "KyTSFileCreator.h"

#include "KyApplicationLocale.h"
#include "KyTestFileSizeLimit.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Table = QHash<QString, QString>;

const Table kGoldenTable = {
    {QStringLiteral("Hallo"), QStringLiteral("Hello")},
    {QStringLiteral("Zoo"), QStringLiteral("zoo")},
    {QStringLiteral("a <b> & \"c\""), QStringLiteral("x <y> & \"z\"")},
};

QByteArray tsFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReadProbe : public KyTSFileCreator
{
public:
    using KyTSFileCreator::readTranslations;
};

// The file's language is the application's; a German one makes it "de".
class KyTSFileCreatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previousLocale = KyApplicationLocale::instance()->locale();
        KyApplicationLocale::instance()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { KyApplicationLocale::instance()->setLocale(m_previousLocale); }

    QString folder() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // A writable copy of a fixture, or a path with no file for nullptr.
    QString prepare(const char *fixture) const
    {
        const QString target = path(QStringLiteral("dlp-categories_de_.ts"));
        if (fixture) {
            EXPECT_TRUE(QFile::copy(KyTest::dataFile(QStringLiteral("xml/ts/") + QLatin1String(fixture)), target));
        }
        return target;
    }

private:
    QTemporaryDir m_dir;
    QLocale m_previousLocale;
};

TEST_F(KyTSFileCreatorTest, WritesTheFixedLayoutAndTheSameBytesAgain)
{
    const QString file = prepare(nullptr);
    const QByteArray golden = tsFileBytes(KyTest::dataFile(QStringLiteral("xml/ts/merged-de.ts")));
    ASSERT_FALSE(golden.isEmpty());

    EXPECT_EQ(KyTSFileCreator().merge(QFileInfo(file), kGoldenTable), KyTSFileCreator::Changed);
    EXPECT_EQ(tsFileBytes(file).toStdString(), golden.toStdString());

    EXPECT_EQ(KyTSFileCreator().merge(QFileInfo(file), kGoldenTable), KyTSFileCreator::Unchanged);
    EXPECT_EQ(tsFileBytes(file).toStdString(), golden.toStdString());
}

struct MergeCase
{
    const char *name;
    const char *fixture;
    Table given;
    KyTSFileCreator::MergeResult result;
    Table after;
};

void PrintTo(const MergeCase &row, std::ostream *out)
{
    *out << row.name;
}

Table goldenWith(const QString &source, const QString &translation)
{
    Table table = kGoldenTable;
    table.insert(source, translation);
    return table;
}

const MergeCase kMergeCases[] = {
    {"intoMissingFile", nullptr, {{"Hallo", "Hello"}}, KyTSFileCreator::Changed, {{"Hallo", "Hello"}}},
    {"sameEntriesAgain", "merged-de.ts", {{"Zoo", "zoo"}, {"Hallo", "Hello"}}, KyTSFileCreator::Unchanged,
     kGoldenTable},
    {"changedTranslationReplacesTheOld", "merged-de.ts", {{"Hallo", "Hi"}}, KyTSFileCreator::Changed,
     goldenWith("Hallo", "Hi")},
    {"newSourceAdded", "merged-de.ts", {{"Neu", "new"}}, KyTSFileCreator::Changed, goldenWith("Neu", "new")},
    {"emptyTableChangesNothing", "merged-de.ts", {}, KyTSFileCreator::Unchanged, kGoldenTable},
    // First context only, white space simplified, a later message wins,
    // empty sources and translations dropped; other contexts are lost.
    {"foreignFileBecomesOneContext", "foreign.ts", {{"Neu", "new"}}, KyTSFileCreator::Changed,
     {{"Hochzeit", "Noces"}, {"Sommer Urlaub", "Vacances d'été"}, {"Neu", "new"}}},
    {"fileWithoutContextReadsAsEmpty", "no-context.ts", {{"Neu", "new"}}, KyTSFileCreator::Changed,
     {{"Neu", "new"}}},
    {"truncatedFileReadsAsEmpty", "truncated.ts", {{"Neu", "new"}}, KyTSFileCreator::Changed, {{"Neu", "new"}}},
};

class KyTSFileCreatorMerge : public KyTSFileCreatorTest, public ::testing::WithParamInterface<MergeCase>
{
};

TEST_P(KyTSFileCreatorMerge, MergesAndRewritesTheWholeFile)
{
    const MergeCase &row = GetParam();
    const QString file = prepare(row.fixture);
    KyTest::MessageCapture loaderWarnings;

    EXPECT_EQ(KyTSFileCreator().merge(QFileInfo(file), row.given), row.result);

    EXPECT_EQ(ReadProbe().readTranslations(QFileInfo(file)), row.after);
    const QByteArray written = tsFileBytes(file);
    EXPECT_TRUE(written.endsWith("</context>\n</TS>\n")) << written.toStdString();
    EXPECT_EQ(written.count("<context>"), 1);
    QDomDocument document;
    ASSERT_TRUE(document.setContent(written));
    EXPECT_EQ(document.documentElement().attribute(QStringLiteral("language")), QStringLiteral("de"));
}

INSTANTIATE_TEST_SUITE_P(Files, KyTSFileCreatorMerge, ::testing::ValuesIn(kMergeCases),
                         [](const ::testing::TestParamInfo<MergeCase> &info) { return info.param.name; });

TEST_F(KyTSFileCreatorTest, ReplacesTheFileInsteadOfRewritingItInPlace)
{
    const QString file = prepare("merged-de.ts");
    const QByteArray before = tsFileBytes(file);
    // A second name for the old file: an in-place rewrite would change it too.
    const QString alias = path(QStringLiteral("alias.ts"));
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(alias).constData()), 0);

    EXPECT_EQ(KyTSFileCreator().merge(QFileInfo(file), {{QStringLiteral("Neu"), QStringLiteral("new")}}),
              KyTSFileCreator::Changed);
    EXPECT_EQ(tsFileBytes(alias).toStdString(), before.toStdString());
    EXPECT_EQ(ReadProbe().readTranslations(QFileInfo(file)), goldenWith(QStringLiteral("Neu"), QStringLiteral("new")));
}

struct FailureCase
{
    const char *name;
    // Makes the target unwritable; returns its path.
    std::function<QString(const QString &folder)> prepare;
    // Every file write of the process stops at this size (0: no limit).
    qint64 fileSizeLimit;
};

void PrintTo(const FailureCase &row, std::ostream *out)
{
    *out << row.name;
}

const FailureCase kFailureCases[] = {
    {"folderMissing", [](const QString &folder) -> QString { return folder + QStringLiteral("/missing/x.ts"); }, 0},
    {"parentIsAFile",
     [](const QString &folder) -> QString {
         QFile plain(folder + QStringLiteral("/plain"));
         plain.open(QIODevice::WriteOnly);
         return plain.fileName() + QStringLiteral("/x.ts");
     },
     0},
    {"targetIsAFolder",
     [](const QString &folder) -> QString {
         QDir(folder).mkpath(QStringLiteral("x.ts/inside"));
         return folder + QStringLiteral("/x.ts");
     },
     0},
    {"diskFullOverAnExistingFile",
     [](const QString &folder) -> QString {
         const QString target = folder + QStringLiteral("/x.ts");
         QFile::copy(KyTest::dataFile(QStringLiteral("xml/ts/merged-de.ts")), target);
         return target;
     },
     100},
};

class KyTSFileCreatorFailure : public KyTSFileCreatorTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(KyTSFileCreatorFailure, IsReportedAndLeavesThePathAsItWas)
{
    const FailureCase &row = GetParam();
    const QString file = row.prepare(folder());
    const QFileInfo before(file);
    const QByteArray bytesBefore = tsFileBytes(file);

    KyTSFileCreator::MergeResult result = KyTSFileCreator::Changed;
    if (row.fileSizeLimit > 0) {
        KyTestFileSizeLimit full{rlim_t(row.fileSizeLimit)};
        result = KyTSFileCreator().merge(QFileInfo(file), {{QStringLiteral("Neu"), QStringLiteral("new")}});
    } else {
        result = KyTSFileCreator().merge(QFileInfo(file), {{QStringLiteral("Neu"), QStringLiteral("new")}});
    }

    EXPECT_EQ(result, KyTSFileCreator::Failed);
    const QFileInfo after(file);
    EXPECT_EQ(after.exists(), before.exists());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(tsFileBytes(file).toStdString(), bytesBefore.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Targets, KyTSFileCreatorFailure, ::testing::ValuesIn(kFailureCases),
                         [](const ::testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

QString linguistTool(const char *name)
{
    const QString bundled = QStringLiteral("/usr/lib/qt5/bin/") + QLatin1String(name);
    if (QFileInfo(bundled).isExecutable())
        return bundled;
    return QStandardPaths::findExecutable(QLatin1String(name));
}

// Qt's own tools read the file: lrelease compiles it into translations Qt
// finds again, lupdate rewrites it in its own layout, which reads back as
// the same table.
TEST_F(KyTSFileCreatorTest, LinguistToolsAcceptTheFile)
{
    const QString lrelease = linguistTool("lrelease");
    const QString lupdate = linguistTool("lupdate");
    if (lrelease.isEmpty() || lupdate.isEmpty())
        GTEST_SKIP() << "Qt linguist tools (lrelease, lupdate) are not installed";

    const QString file = prepare(nullptr);
    ASSERT_EQ(KyTSFileCreator().merge(QFileInfo(file), kGoldenTable), KyTSFileCreator::Changed);

    const QString compiled = path(QStringLiteral("categories.qm"));
    QProcess release;
    release.start(lrelease, {file, QStringLiteral("-qm"), compiled});
    ASSERT_TRUE(release.waitForFinished(60000));
    ASSERT_EQ(release.exitCode(), 0) << release.readAllStandardError().toStdString();
    QTranslator translator;
    ASSERT_TRUE(translator.load(compiled));
    for (auto it = kGoldenTable.cbegin(); it != kGoldenTable.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(translator.translate("Translations", it.key().toUtf8().constData()), it.value());
    }

    // With no sources every message becomes obsolete, but lupdate keeps it.
    const QString noSources = path(QStringLiteral("empty.cpp"));
    ASSERT_TRUE(QFile(noSources).open(QIODevice::WriteOnly));
    QProcess update;
    update.start(lupdate, {noSources, QStringLiteral("-ts"), file});
    ASSERT_TRUE(update.waitForFinished(60000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    EXPECT_EQ(ReadProbe().readTranslations(QFileInfo(file)), kGoldenTable);
}

} // namespace
