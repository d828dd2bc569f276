#include "KyLogger.h"
#include "KyTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <thread>
#include <vector>

namespace {
const QRegularExpression linePattern(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3} (.*)$)"));

class KyLoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("logs/ky.log"));
        ASSERT_TRUE(KyLogger::instance()->setLogFile(m_path));
    }
    void TearDown() override { KyLogger::instance()->close(); }

    // The texts of the file's lines, without their timestamps; a line
    // without a timestamp is kept whole behind a marker.
    QStringList texts() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {QStringLiteral("<unreadable>")};
        QStringList result;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch match = linePattern.match(line);
            result << (match.hasMatch() ? match.captured(1) : QStringLiteral("<no timestamp> ") + line);
        }
        return result;
    }

    QTemporaryDir m_dir;
    QString m_path;
};

std::string barJoined(const QStringList &list)
{
    return list.join(QLatin1Char('|')).toStdString();
}
} // namespace

TEST_F(KyLoggerTest, everyEntryIsOneTimestampedLine)
{
    KyLogger *logger = KyLogger::instance();
    EXPECT_EQ(logger->logFile(), m_path);
    logger->log(QStringLiteral("first"));
    logger->legacyLog(QStringLiteral("TAV ACTION:start VALUE:1"));
    logger->log(QStringLiteral("two\nlines\r\nand more"));

    EXPECT_EQ(barJoined(texts()), "first|TAV ACTION:start VALUE:1|two lines and more");
}

TEST_F(KyLoggerTest, appendsToAnExistingFileAndDropsLinesWhileClosed)
{
    KyLogger *logger = KyLogger::instance();
    logger->log(QStringLiteral("earlier run"));
    logger->close();
    logger->log(QStringLiteral("while closed"));
    ASSERT_TRUE(logger->setLogFile(m_path));
    logger->log(QStringLiteral("later run"));

    EXPECT_EQ(barJoined(texts()), "earlier run|later run");
}

TEST_F(KyLoggerTest, qtMessagesGoToTheLogFilteredByVerboseAndStillReachThePreviousHandler)
{
    const struct
    {
        bool verbose;
        const char *expected;
    } cases[] = {
        {false, "WARNING warning-marker|CRITICAL critical-marker"},
        {true, "DEBUG debug-marker|INFO info-marker|WARNING warning-marker|CRITICAL critical-marker"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.verbose ? "verbose" : "quiet");
        ASSERT_TRUE(KyLogger::instance()->setLogFile(m_dir.filePath(row.verbose ? "verbose.log" : "quiet.log")));
        m_path = KyLogger::instance()->logFile();
        {
            // The capture is the handler ours forwards to; ending it removes ours too.
            KyTest::MessageCapture capture;
            KyLogger::instance()->installMessageHandler(row.verbose);
            qDebug("debug-marker");
            qInfo("info-marker");
            qWarning("warning-marker");
            qCritical("critical-marker");
            EXPECT_EQ(capture.all().size(), 4) << barJoined(capture.all());
        }
        EXPECT_EQ(barJoined(texts()), row.expected);
    }
}

TEST_F(KyLoggerTest, concurrentWritersKeepLinesWhole)
{
    const int threads = 8;
    const int linesPerThread = 200;
    // Long lines make a torn write likely if the writers were not serialised.
    const QString padding(200, QLatin1Char('x'));
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([t, &padding] {
            for (int i = 0; i < linesPerThread; ++i)
                KyLogger::instance()->log(QStringLiteral("thread %1 line %2 %3").arg(t).arg(i).arg(padding));
        });
    }
    for (std::thread &writer : writers)
        writer.join();

    const QStringList lines = texts();
    EXPECT_EQ(lines.size(), threads * linesPerThread);
    QSet<QString> expected;
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < linesPerThread; ++i)
            expected.insert(QStringLiteral("thread %1 line %2 %3").arg(t).arg(i).arg(padding));
    }
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()), expected);
}
