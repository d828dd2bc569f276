#include "KyFotoAccess.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyLogger.h"
#include "KyPlatformIndependent.h"
#include "KyTestSupport.h"
#include "KyVideo.h"
#include "KyVideoConverter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Waits only briefly, so that an ffmpeg that hangs fails the test quickly.
class QuickConverter : public KyVideoConverter
{
public:
    using KyVideoConverter::KyVideoConverter;
    using KyVideoConverter::options;

protected:
    int waitTimeoutMs() const override { return 500; }
};

class KyVideoConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(KyLogger::instance()->setLogFile(m_dir.filePath("usage.log")));
    }
    void TearDown() override
    {
        KyPlatformIndependent::instance()->setFfmpegProgram(QString());
        KyLogger::instance()->close();
    }

    // A stand-in for ffmpeg: a shell script with the body given; "$target"
    // is its last argument, as for ffmpeg.
    void useFakeFfmpeg(const QString &body)
    {
        const QString path = m_dir.filePath("fake-ffmpeg.sh");
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream(&script) << "#!/bin/sh\nfor target; do :; done\nprintf '%s\\n' \"$@\" > '"
                             << m_dir.filePath("arguments.txt") << "'\n"
                             << body << "\n";
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        KyPlatformIndependent::instance()->setFfmpegProgram(path);
    }
    QStringList arguments() const
    {
        QFile file(m_dir.filePath("arguments.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QString usageLog() const
    {
        QFile file(m_dir.filePath("usage.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    KyFoto source() const { return KyFoto(QFileInfo(KyTest::dataFile("videos/counter-25fps.mp4"))); }
    KyFoto target(const QString &name) const { return KyFoto(QFileInfo(m_dir.filePath(name))); }

    QTemporaryDir m_dir;
};

struct FailingFfmpegCase
{
    const char *name;
    const char *body;
};

class KyVideoConverterFailureTest : public KyVideoConverterTest,
                                    public ::testing::WithParamInterface<FailingFfmpegCase>
{
};

// Each of these used to count as a success whenever the process ended
// normally, leaving a broken or missing video registered as manifested.
TEST_P(KyVideoConverterFailureTest, OnlyExitZeroWithAWrittenTargetSucceeds)
{
    useFakeFfmpeg(QString::fromLatin1(GetParam().body));
    const KyFoto converted = target("converted.mp4");
    KyVideoConverter converter(source(), converted, nullptr);
    EXPECT_EQ(KyFotoAccess::manifestationStatus(converted), MANIFESTATION_NONE);
    EXPECT_FALSE(converter.convert());
    EXPECT_EQ(KyFotoAccess::manifestationStatus(converted), MANIFESTATION_FAILED);
    EXPECT_FALSE(QFileInfo::exists(converted.localFilePath())) << "partial output is removed";
    EXPECT_FALSE(KyFotoAccess::parent(converted, RELATIONSHIP_ANY).isValid());
    EXPECT_TRUE(usageLog().contains("TAV videoconversion ACTION:stop STATUS:0 VALUE:" + source().localFilePath()));
}

INSTANTIATE_TEST_SUITE_P(
    KyVideoConverter, KyVideoConverterFailureTest,
    ::testing::Values(FailingFfmpegCase{"NonZeroExitAfterPartialOutput",
                                        "echo 'frame=   12'; printf partial > \"$target\"; exit 1"},
                      FailingFfmpegCase{"SilentWithoutOutput", "exit 0"},
                      FailingFfmpegCase{"EmptyTarget", ": > \"$target\"; exit 0"},
                      FailingFfmpegCase{"Crash", "printf partial > \"$target\"; kill -SEGV $$"}),
    [](const ::testing::TestParamInfo<FailingFfmpegCase> &info) { return info.param.name; });

TEST_F(KyVideoConverterTest, AHangingFfmpegIsEndedAfterTheLastWait)
{
    useFakeFfmpeg("echo $$ > '" + m_dir.filePath("pid") + "'\nprintf partial > \"$target\"\nexec sleep 60");
    const KyFoto converted = target("hanging.mp4");
    QuickConverter converter(source(), converted, nullptr);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(converter.convert());
    EXPECT_LT(timer.elapsed(), 20000);
    QFile pidFile(m_dir.filePath("pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const QString pid = QString::fromLatin1(pidFile.readAll()).trimmed();
    ASSERT_FALSE(pid.isEmpty());
    EXPECT_FALSE(QFileInfo::exists("/proc/" + pid)) << "the process outlived the conversion";
    EXPECT_FALSE(QFileInfo::exists(converted.localFilePath()));
}

TEST_F(KyVideoConverterTest, AMissingProgramFailsWithoutStarting)
{
    KyPlatformIndependent::instance()->setFfmpegProgram(m_dir.filePath("no-such-ffmpeg"));
    const KyFoto converted = target("never.mp4");
    QuickConverter converter(source(), converted, nullptr);
    EXPECT_FALSE(converter.convert());
    EXPECT_EQ(KyFotoAccess::manifestationStatus(converted), MANIFESTATION_FAILED);
    EXPECT_EQ(converter.currentProgressFrame(), 0);
    const QString log = usageLog();
    EXPECT_TRUE(log.contains("TAV videoconversion ACTION:start STATUS:0 VALUE:" + source().localFilePath()));
    EXPECT_TRUE(log.contains("TAV videoconversion ACTION:stop STATUS:0"));
}

TEST_F(KyVideoConverterTest, ProgressOfAVideoWithoutLengthIsNotDividedByZero)
{
    useFakeFfmpeg("for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do echo \"frame= $i\"; sleep 0.01; done\n"
                  "printf done > \"$target\"; exit 0");
    // No file, so no duration and no frames.
    const KyFoto missing(QFileInfo(m_dir.filePath("missing.mp4")));
    QuickConverter converter(missing, target("out.mp4"), nullptr);
    ASSERT_EQ(converter.maxProgressFrame(), 0);
    QList<double> reported;
    QObject::connect(&converter, &KyVideoConverter::relativeProgressChanged,
                     [&reported](double progress) { reported.append(progress); });
    // The fake writes a target, so the run itself succeeds.
    EXPECT_TRUE(converter.convert());
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_GT(converter.currentProgressFrame(), 0);
}

TEST_F(KyVideoConverterTest, CancellingFromTheProgressEndsItAsAFailure)
{
    useFakeFfmpeg("printf partial > \"$target\"\n"
                  "i=0; while [ $i -lt 400 ]; do i=$((i+1)); echo \"frame= $i\"; sleep 0.01; done\nexit 0");
    const KyFoto converted = target("cancelled.mp4");
    QuickConverter converter(source(), converted, nullptr);
    int reports = 0;
    QObject::connect(&converter, &KyVideoConverter::relativeProgressChanged, [&](double progress) {
        EXPECT_GT(progress, 0.0);
        ++reports;
        converter.cancelProcess();
    });
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(converter.convert());
    EXPECT_GE(reports, 1);
    EXPECT_LT(timer.elapsed(), 3000) << "the fake runs four seconds unless it is ended";
    EXPECT_FALSE(QFileInfo::exists(converted.localFilePath()));
    EXPECT_EQ(KyFotoAccess::manifestationStatus(converted), MANIFESTATION_FAILED);
}

TEST_F(KyVideoConverterTest, ArgumentsForWholeAndTrimmedConversions)
{
    useFakeFfmpeg("printf x > \"$target\"; exit 0");
    const KyFoto whole = target("whole.mp4");
    QuickConverter converter(source(), whole, nullptr);
    EXPECT_EQ(converter.maxProgressFrame(), 75);
    EXPECT_FALSE(converter.trimRequested());
    ASSERT_TRUE(converter.convert());
    const QStringList plain = arguments();
    ASSERT_GE(plain.size(), 6);
    EXPECT_EQ(plain.mid(0, 2), QStringList({"-i", source().localFilePath()}));
    EXPECT_EQ(plain.at(2), QStringLiteral("-threads"));
    EXPECT_GE(plain.at(3).toInt(), 1);
    EXPECT_EQ(plain.at(4), QStringLiteral("-y"));
    EXPECT_EQ(plain.at(5), QStringLiteral("-profile:v"));
    EXPECT_EQ(plain.mid(plain.size() - 3),
              QStringList({"-vf", "scale=-1:'min(1080,ih)'", QFileInfo(whole.localFilePath()).absoluteFilePath()}));
    EXPECT_EQ(plain.mid(2, plain.size() - 3), converter.options());

    // Frames 25 to 50 at 25 frames per second: seconds 1 to 2.
    const KyFoto trimmed = target("trimmed.mp4");
    QuickConverter trimmer(source(), trimmed, KyVideoFrameIndex(25), KyVideoFrameIndex(50));
    EXPECT_TRUE(trimmer.trimRequested());
    EXPECT_EQ(trimmer.maxProgressFrame(), 50);
    ASSERT_TRUE(trimmer.convert());
    const QStringList cut = arguments();
    ASSERT_GE(cut.size(), 10);
    EXPECT_EQ(cut.mid(4, 6), QStringList({"-y", "-ss", "00:00:01.000", "-to", "00:00:02.000", "-profile:v"}));
    EXPECT_EQ(KyFotoAccess::parent(trimmed, RELATIONSHIP_MODIFIED_COPY), source());
    EXPECT_FALSE(KyFotoAccess::parent(trimmed, RELATIONSHIP_ONE_TO_ONE_COPY).isValid());
}

TEST_F(KyVideoConverterTest, RealFfmpegConvertsTheClipAndRegistersTheCopy)
{
    const KyFoto converted = target("real.mp4");
    KyVideoConverter converter(source(), converted, nullptr);
    QList<double> reported;
    QObject::connect(&converter, &KyVideoConverter::relativeProgressChanged,
                     [&reported](double progress) { reported.append(progress); });
    ASSERT_TRUE(converter.convert()) << usageLog().toStdString();
    EXPECT_EQ(KyFotoAccess::manifestationStatus(converted), MANIFESTATION_DONE);
    EXPECT_GT(QFileInfo(converted.localFilePath()).size(), 0);
    EXPECT_EQ(KyFotoAccess::parent(converted, RELATIONSHIP_ONE_TO_ONE_COPY), source());
    // The copy is a playable video of the same length.
    EXPECT_NEAR(KyVideo::create(converted, true).numFrames(), 75, 1);
    EXPECT_GT(converter.currentProgressFrame(), 0);
    for (double progress : reported)
        EXPECT_GT(progress, 0.0);
    EXPECT_TRUE(usageLog().contains("TAV videoconversion ACTION:stop STATUS:1 VALUE:" + source().localFilePath()));
}

} // namespace
