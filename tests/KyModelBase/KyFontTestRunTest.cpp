#include "KyDirectoryConfig.h"
#include "KyFontTestEnvironment.h"
#include "KyFontTester.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <future>

namespace {
QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

QByteArray readFixture(const QString &name)
{
    QFile file(KyTest::dataFile(QStringLiteral("text/fonts/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}
} // namespace

TEST(KyFontTestRunTest, newFamiliesAreGoodWithoutATestUnlessTestingIsConfigured)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    const QStringList installed = KyFontTestEnvironment::installedFamilies();
    KyTestableFontTester tester;
    QSignalSpy published(&tester, &KyFontTester::goodFontsChanged);
    tester.testFonts(installed);

    EXPECT_EQ(tester.goodFonts(), sorted(installed));
    EXPECT_TRUE(tester.badFonts().isEmpty());
    EXPECT_TRUE(tester.updateWasRun());
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published.at(0).at(0).toStringList(), sorted(installed));
    EXPECT_TRUE(entriesOf(environment.temporaryFolder()).isEmpty()) << "no sample is written without testing";

    // The verdicts were saved for the next program run.
    KyTestableFontTester nextRun;
    nextRun.loadDetectedFonts();
    EXPECT_EQ(nextRun.goodFonts(), sorted(installed));
}

TEST(KyFontTestRunTest, onlyPretestedFontsLeavesNewFamiliesWithoutVerdict)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    const QStringList installed = KyFontTestEnvironment::installedFamilies();
    ASSERT_GE(installed.size(), 2);
    ASSERT_NO_FATAL_FAILURE(environment.writeConfiguration(R"(onlyPretestedFontsAllowed="true")"));
    ASSERT_NO_FATAL_FAILURE(environment.writeDetectionFile(
        KyFontTestEnvironment::detection({installed.first(), installed.first() + QStringLiteral(" Gone")}, {})));
    KyTestableFontTester tester;
    tester.testFonts(installed);

    EXPECT_EQ(tester.goodFonts(), QStringList({installed.first()}));
    EXPECT_TRUE(tester.badFonts().isEmpty());
    EXPECT_EQ(tester.fontStatus(installed.at(1)), KyFontTester::FontMissing);
}

TEST(KyFontTestRunTest, runsPublishAtFirstAndThenOnlyOnChangeUnlessConfiguredToAlways)
{
    const struct
    {
        const char *name;
        const char *attributes;
        bool publishAlways;
    } rows[] = {{"onChange", R"(spotColorFontsFromResourceFolder="false")", false}, {"always", "", true}};
    const QStringList installed = KyFontTestEnvironment::installedFamilies();
    ASSERT_GE(installed.size(), 2);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        KyFontTestEnvironment environment;
        ASSERT_TRUE(environment.isValid());
        ASSERT_NO_FATAL_FAILURE(environment.writeConfiguration(row.attributes));
        // Every family known, but in an order a save would change.
        QStringList known = sorted(installed);
        std::reverse(known.begin(), known.end());
        const QByteArray unsorted = KyFontTestEnvironment::detection(known, {});
        ASSERT_NO_FATAL_FAILURE(environment.writeDetectionFile(unsorted));

        KyTestableFontTester tester;
        QSignalSpy published(&tester, &KyFontTester::goodFontsChanged);
        tester.testFonts(installed);
        EXPECT_EQ(published.count(), 1) << "the first run always publishes";
        EXPECT_EQ(KyFontTestEnvironment::readDetectionFile() != unsorted, row.publishAlways) << "first run saved";

        ASSERT_NO_FATAL_FAILURE(environment.writeDetectionFile(unsorted));
        tester.testFonts(installed);
        EXPECT_EQ(published.count(), row.publishAlways ? 2 : 1);
        EXPECT_EQ(KyFontTestEnvironment::readDetectionFile() != unsorted, row.publishAlways) << "second run saved";

        // A family without verdict is a change: published and saved.
        ASSERT_NO_FATAL_FAILURE(
            environment.writeDetectionFile(KyFontTestEnvironment::detection(known.mid(1), {})));
        tester.testFonts(installed);
        EXPECT_EQ(published.count(), row.publishAlways ? 3 : 2);
        KyTestableFontTester nextRun;
        nextRun.loadDetectedFonts();
        EXPECT_EQ(nextRun.goodFonts(), sorted(installed));
    }
}

TEST(KyFontTestRunTest, updateWithoutFontFilesTestsNothing)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    KyTestableFontTester tester;
    QSignalSpy published(&tester, &KyFontTester::goodFontsChanged);
    tester.updateFonts();
    EXPECT_FALSE(tester.updateWasRun());
    EXPECT_EQ(published.count(), 0);
    EXPECT_TRUE(tester.goodFonts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(KyFontTestEnvironment::detectionFile()));
}

TEST(KyFontTestRunTest, fontFilesOfBothFoldersAreRegisteredAndRejectedOnesNamed)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    const KyDirectoryConfig *folders = KyDirectoryConfig::instance();
    const QString broken = folders->merrowinFontsDirectory(false) + QStringLiteral("/broken.ttf");
    const QString empty = folders->merrowinFontsDirectory(true) + QStringLiteral("/empty.otf");
    const QString good = folders->merrowinFontsDirectory(true) + QStringLiteral("/good.ttf");
    ASSERT_TRUE(writeFile(broken, readFixture(QStringLiteral("broken.ttf"))));
    ASSERT_TRUE(writeFile(empty, QByteArray()));
    ASSERT_TRUE(writeFile(good, readFixture(QStringLiteral("KyFixtureSans-Regular.ttf"))));
    // Not a font file by its name: never registered.
    ASSERT_TRUE(writeFile(folders->merrowinFontsDirectory(false) + QStringLiteral("/readme.txt"), "text"));

    KyTestableFontTester tester;
    KyTest::MessageCapture capture;
    tester.updateFonts();
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("failed to load")),
              QStringList({QStringLiteral("failed to load %1").arg(broken),
                           QStringLiteral("failed to load %1").arg(empty)}));
    EXPECT_TRUE(tester.updateWasRun());

    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(good));
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(tester.spotColorFonts(), sorted(families));
    for (const QString &family : families)
        EXPECT_EQ(tester.fontStatus(family), KyFontTester::FontGood) << family.toStdString();
}

TEST(KyFontTestRunTest, samplePdfOfInstalledFamiliesPassesAndStaysInAPrivateFolder)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    ASSERT_NO_FATAL_FAILURE(environment.writeConfiguration(R"(testNewFonts="true")"));
    const QStringList installed = KyFontTestEnvironment::installedFamilies();

    // A planted link under the name a sample in the shared folder would get:
    // writing through it would overwrite the victim.
    const QString victim = environment.path(QStringLiteral("victim.txt"));
    ASSERT_TRUE(writeFile(victim, "victim"));
    for (const QString &family : installed)
        ASSERT_TRUE(QFile::link(victim, environment.temporaryFolder() + QLatin1Char('/') + family + ".pdf"));
    const QStringList planted = entriesOf(environment.temporaryFolder());

    KyTestableFontTester tester;
    tester.testFonts(installed);
    EXPECT_EQ(tester.goodFonts(), sorted(installed));
    EXPECT_TRUE(tester.badFonts().isEmpty()) << tester.badFonts().join(QLatin1Char(',')).toStdString();

    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("victim"));
    EXPECT_EQ(entriesOf(environment.temporaryFolder()), planted) << "nothing left behind";
}

TEST(KyFontTestRunTest, familyWithoutWritingSystemIsBad)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    ASSERT_NO_FATAL_FAILURE(environment.writeConfiguration(R"(testNewFonts="true")"));
    // Invented outright: a name built on an installed family ("C059 [UKWN]")
    // can still resolve to that family through its foundry part.
    const QString unknown = QStringLiteral("Kyqzx Nowhere Sans");
    KyTestableFontTester tester;
    KyTest::MessageCapture capture;
    EXPECT_FALSE(tester.checkFont(unknown));
    EXPECT_TRUE(capture.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("contains no writing system")));
}

namespace {
const char *const completeDescriptor = "<< /Type /FontDescriptor\n"
                                       "/FontName /ABCDEF+Some-Family_Bold\n"
                                       "/Flags 4\n"
                                       "/FontBBox [-1021 -463 1793 1232 ]\n"
                                       "/ItalicAngle 0\n"
                                       "/Ascent 928\n"
                                       "/Descent -236\n"
                                       "/CapHeight 928\n"
                                       "/StemV 43\n"
                                       ">>\n";
const char *const noCapHeight = "<< /Type /FontDescriptor\n"
                                "/FontName /ABCDEF+Other\n"
                                "/Flags 4\n"
                                "/FontBBox [0 0 1 1]\n"
                                "/ItalicAngle -12.5\n"
                                "/Ascent 928\n"
                                "/Descent -236\n"
                                "/StemV 43\n"
                                ">>\n";

struct PdfCase
{
    const char *name;
    QByteArray content; // empty: no file
    bool passes;
    int notMatched; // warnings about descriptor lines
};

const PdfCase pdfCases[] = {
    {"complete", QByteArray("%PDF-1.4\n1 0 obj\n") + completeDescriptor, true, 0},
    {"noCapHeight", QByteArray("%PDF-1.4\n") + noCapHeight, false, 1},
    {"completeThenIncomplete", QByteArray(completeDescriptor) + noCapHeight, true, 1},
    {"incompleteThenComplete", QByteArray(noCapHeight) + completeDescriptor, false, 1},
    {"noSubsetTag", "<< /Type /FontDescriptor\n/FontName /Family\n/Flags 4\n", false, 0},
    {"emptyFontName", QByteArray(completeDescriptor).replace("Some-Family_Bold", "  "), false, 0},
    {"indentedStart", QByteArray(" ") + completeDescriptor, false, 0},
    {"noDescriptor", "%PDF-1.4\n%%EOF\n", false, 0},
    {"noFile", QByteArray(), false, 0},
};

std::string pdfCaseName(const ::testing::TestParamInfo<PdfCase> &info)
{
    return info.param.name;
}

class KyFontPdfExaminationTest : public ::testing::TestWithParam<PdfCase>
{
};
} // namespace

TEST_P(KyFontPdfExaminationTest, firstFontDescriptorMustBeComplete)
{
    const PdfCase &row = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sample.pdf"));
    if (!row.content.isEmpty()) {
        ASSERT_TRUE(writeFile(path, row.content));
    }
    KyTestableFontTester tester;
    KyTest::MessageCapture capture;
    EXPECT_EQ(tester.examineFontInPdf(QFileInfo(path)), row.passes);
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("Notmatch: ")).size(), row.notMatched)
        << capture.warnings().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Descriptors, KyFontPdfExaminationTest, ::testing::ValuesIn(pdfCases), pdfCaseName);

TEST(KyFontTestRunTest, internalUseOnlyFamiliesAreNeverOffered)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    const QStringList installed = KyFontTestEnvironment::installedFamilies();
    ASSERT_GE(installed.size(), 2);
    KyTestableFontTester tester;
    QSignalSpy published(&tester, &KyFontTester::goodFontsChanged);
    // Before the first run nothing is tested.
    tester.setInternalUseOnlyFonts({installed.first()});
    EXPECT_EQ(published.count(), 0);
    EXPECT_FALSE(tester.updateWasRun());

    tester.testFonts(installed);
    EXPECT_FALSE(tester.goodFonts().contains(installed.first()));
    EXPECT_TRUE(tester.goodFonts().contains(installed.at(1)));

    // Afterwards a new set takes effect at once.
    tester.setInternalUseOnlyFonts({installed.at(1)});
    EXPECT_TRUE(tester.goodFonts().contains(installed.first()));
    EXPECT_FALSE(tester.goodFonts().contains(installed.at(1)));
}

TEST(KyFontTestRunTest, otherThreadsWaitForARunWhileItsOwnThreadMayCallBack)
{
    KyFontTestEnvironment environment;
    ASSERT_TRUE(environment.isValid());
    const QStringList installed = KyFontTestEnvironment::installedFamilies();
    KyTestableFontTester tester;
    std::future<QStringList> fromOtherThread;
    bool otherThreadWaited = false;
    QStringList seenInReceiver;
    QObject::connect(&tester, &KyFontTester::goodFontsChanged, [&] {
        seenInReceiver = tester.goodFonts();
        fromOtherThread = std::async(std::launch::async, [&] { return tester.goodFonts(); });
        otherThreadWaited =
            fromOtherThread.wait_for(std::chrono::milliseconds(200)) == std::future_status::timeout;
    });
    tester.testFonts(installed);
    EXPECT_EQ(seenInReceiver, sorted(installed));
    EXPECT_TRUE(otherThreadWaited);
    ASSERT_TRUE(fromOtherThread.valid());
    EXPECT_EQ(fromOtherThread.get(), sorted(installed));
}

namespace {
struct StyleMix
{
    bool italic;
    bool bold;
    bool boldItalic;
    bool operator==(const StyleMix &other) const
    {
        return italic == other.italic && bold == other.bold && boldItalic == other.boldItalic;
    }
};

struct BoldCase
{
    const char *name;
    StyleMix mix;
    bool uprightViable;
    bool italicViable;
};

const BoldCase boldCases[] = {
    {"noBoldStyle", {false, false, false}, false, false},
    {"italicButNoBoldStyle", {true, false, false}, false, false},
    {"boldButNoItalicStyle", {false, true, false}, true, true},
    {"boldAndItalicButNoBoldItalic", {true, true, false}, true, false},
    {"boldItalic", {true, true, true}, true, true},
};
} // namespace

TEST(KyFontTestRunTest, boldIsViableWhereTheFamilyHasARealStyleForIt)
{
    // The families of the system with each mix of styles, as the font
    // database reports them, and a family of our own for the mix that
    // installed fonts rarely have.
    for (const char *style : {"Regular", "Bold", "Italic"}) {
        const QString name = QStringLiteral("KyFixtureSans-%1.ttf").arg(QLatin1String(style));
        ASSERT_GE(QFontDatabase::addApplicationFontFromData(readFixture(name)), 0) << style;
    }
    const QFontDatabase database;
    const auto mixOf = [&](const QString &family) {
        StyleMix mix {false, false, false};
        for (const QString &style : database.styles(family)) {
            const bool italic = database.italic(family, style);
            const bool bold = database.bold(family, style);
            mix.italic = mix.italic || italic;
            mix.bold = mix.bold || bold;
            mix.boldItalic = mix.boldItalic || (italic && bold);
        }
        return mix;
    };
    KyTestableFontTester tester;
    QStringList covered;
    for (const QString &family : KyFontTestEnvironment::installedFamilies()) {
        const StyleMix mix = mixOf(family);
        for (const BoldCase &row : boldCases) {
            if (!(row.mix == mix))
                continue;
            SCOPED_TRACE(row.name + std::string(": ") + family.toStdString());
            EXPECT_EQ(tester.determineBoldViabilityForFamily(family, false), row.uprightViable);
            EXPECT_EQ(tester.determineBoldViabilityForFamily(family, true), row.italicViable);
            covered.append(QString::fromLatin1(row.name));
        }
    }
    covered.removeDuplicates();
    EXPECT_TRUE(covered.contains(QStringLiteral("boldAndItalicButNoBoldItalic")));
    EXPECT_GE(covered.size(), 3) << covered.join(QLatin1Char(',')).toStdString();
}
