#include "KyFuzzEntries.h"
#include "KyTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// A saved input that once hung must now finish; sanitizer builds run a good
// deal slower than the plain one.
qint64 timeLimitMs()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return 100000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return 100000;
#else
    return 10000;
#endif
#else
    return 10000;
#endif
}

// Processor time of the whole process: unlike the time on the clock it does
// not grow when other programs keep the cores busy, which made inputs that
// take two seconds on a quiet machine miss the limit on a loaded one. A hang
// that burns no processor time is left to the test's own time-out.
qint64 processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

QDir fuzzFolder()
{
    return QDir(KyTest::dataFile(QStringLiteral("fuzz")));
}

class KyFuzzRegressionTest : public ::testing::TestWithParam<KyFuzzTarget>
{
};

// Every input that ever crashed, hung or exhausted memory in a target is a
// file in the target's folder, and each runs through the same entry the
// fuzzer calls.
TEST_P(KyFuzzRegressionTest, EverySavedInputReturnsInTime)
{
    const KyFuzzTarget target = GetParam();
    const QDir folder(fuzzFolder().filePath(QLatin1String(target.name)));
    ASSERT_TRUE(folder.exists()) << folder.path().toStdString();
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no saved inputs in " << folder.path().toStdString();

    int run = 0;
    for (const QFileInfo &info : files) {
        SCOPED_TRACE(info.fileName().toStdString());
        QFile file(info.absoluteFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_EQ(bytes.size(), info.size());
        const qint64 start = processCpuMs();
        const int result = target.entry(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                         static_cast<size_t>(bytes.size()));
        const qint64 elapsed = processCpuMs() - start;
        EXPECT_EQ(result, 0);
        EXPECT_LT(elapsed, timeLimitMs()) << "ms for " << bytes.size() << " bytes";
        ++run;
    }
    EXPECT_EQ(run, files.size());
}

INSTANTIATE_TEST_SUITE_P(Targets, KyFuzzRegressionTest, ::testing::ValuesIn(kyFuzzTargets()),
                         [](const ::testing::TestParamInfo<KyFuzzTarget> &info) {
                             std::string name = info.param.name;
                             for (char &c : name) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return name;
                         });

// A folder with a misspelt name would never run.
TEST(KyFuzzFolders, EveryFolderNamesATarget)
{
    const QStringList folders = fuzzFolder().entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(folders.isEmpty());
    for (const QString &name : folders)
        EXPECT_NE(kyFuzzEntry(name), nullptr) << name.toStdString();
}

TEST(KyFuzzFolders, TargetNamesAreUniqueAndResolve)
{
    QStringList names;
    for (const KyFuzzTarget &target : kyFuzzTargets()) {
        EXPECT_FALSE(names.contains(QLatin1String(target.name))) << target.name;
        names.append(QLatin1String(target.name));
        EXPECT_EQ(kyFuzzEntry(QLatin1String(target.name)), target.entry) << target.name;
    }
    // One folder of saved inputs per target and no other folders: a target
    // added without its folder, or a folder left behind, shows here.
    EXPECT_EQ(names.size(), fuzzFolder().entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    EXPECT_GE(names.size(), 14);
    EXPECT_EQ(kyFuzzEntry(QStringLiteral("gpx")), nullptr);
}

} // namespace
