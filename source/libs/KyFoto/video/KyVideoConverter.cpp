#include "KyVideoConverter.h"

#include "KyFotoAccess.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyLogger.h"
#include "KyMonolithFile.h"
#include "KyPlatformIndependent.h"
#include "KyVideo.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QRegularExpression &progressPattern()
{
    static const QRegularExpression pattern(QStringLiteral("frame=\\s*(\\d+)"));
    return pattern;
}

QString trimTimeText(const QTime &time)
{
    return time.toString(QStringLiteral("hh:mm:ss.zzz"));
}

QTime timeOfDayFromMs(qint64 ms)
{
    return QTime(0, 0).addMSecs(int(qBound<qint64>(0, ms, 24 * 3600 * 1000 - 1)));
}

} // namespace

KyVideoConverter::KyVideoConverter(const KyFoto &source, const KyFoto &target, KyFotoSafeContainer *container)
    : m_source(source)
    , m_target(target)
    , m_container(container)
    , m_maxProgressFrame(KyVideo::create(source, false).numFrames())
{
    setManifestationStatus(MANIFESTATION_NONE);
}

KyVideoConverter::KyVideoConverter(const KyFoto &source, const KyFoto &target, const KyVideoFrameIndex &start,
                                   const KyVideoFrameIndex &end)
    : m_source(source)
    , m_target(target)
    , m_maxProgressFrame(end.frame())
{
    const KyVideo video = KyVideo::create(source, true);
    m_trimStart = timeOfDayFromMs(video.frame2milliseconds(start));
    m_trimEnd = timeOfDayFromMs(video.frame2milliseconds(end));
    setManifestationStatus(MANIFESTATION_NONE);
}

KyVideoConverter::~KyVideoConverter()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(waitTimeoutMs());
    }
}

bool KyVideoConverter::trimRequested() const
{
    return !m_trimStart.isNull() && !m_trimEnd.isNull();
}

int KyVideoConverter::waitTimeoutMs() const
{
    return 30000;
}

bool KyVideoConverter::convert()
{
    setManifestationStatus(MANIFESTATION_WAITING);
    const bool ok = tryToConvert();
    if (ok)
        createFotoRelationship();
    setManifestationStatus(ok ? MANIFESTATION_DONE : MANIFESTATION_FAILED);
    return ok;
}

void KyVideoConverter::cancelProcess()
{
    m_cancelled = true;
    if (m_process.state() != QProcess::NotRunning)
        m_process.kill();
}

bool KyVideoConverter::tryToConvert()
{
    return ffmpgConversion(m_source.localFileInfo(), m_target.localFileInfo(), options());
}

QStringList KyVideoConverter::options() const
{
    QStringList arguments{QStringLiteral("-threads"),
                          QString::number(KyPlatformIndependent::instance()->threadCount()), QStringLiteral("-y")};
    if (trimRequested())
        arguments << QStringLiteral("-ss") << trimTimeText(m_trimStart) << QStringLiteral("-to")
                  << trimTimeText(m_trimEnd);
    arguments << QStringLiteral("-profile:v") << QStringLiteral("main") << QStringLiteral("-level")
              << QStringLiteral("31") << QStringLiteral("-maxrate") << QStringLiteral("10000000")
              << QStringLiteral("-f") << QStringLiteral("mp4") << QStringLiteral("-acodec") << QStringLiteral("aac")
              << QStringLiteral("-strict") << QStringLiteral("experimental") << QStringLiteral("-ac")
              << QStringLiteral("2") << QStringLiteral("-ab") << QStringLiteral("160k") << QStringLiteral("-ar")
              << QStringLiteral("48000") << QStringLiteral("-bufsize") << QStringLiteral("10000000")
              << QStringLiteral("-vcodec") << QStringLiteral("h264") << QStringLiteral("-b:v")
              << QStringLiteral("5000k") << QStringLiteral("-max_muxing_queue_size") << QStringLiteral("1024")
              << QStringLiteral("-vf") << QStringLiteral("scale=-1:'min(1080,ih)'");
    return arguments;
}

bool KyVideoConverter::ffmpgConversion(const QFileInfo &source, const QFileInfo &target, const QStringList &options)
{
    const QString sourcePath = source.absoluteFilePath();
    const QString input =
        KyMonolithFile::externalize(QUrl::fromLocalFile(sourcePath)).toLocalFile();
    const QString output = target.absoluteFilePath();
    m_cancelled = false;
    bool started = false;
    // Without a readable input or a target path ffmpeg cannot do anything
    // useful, and an empty argument would shift its meaning.
    if (!input.isEmpty() && !target.fileName().isEmpty()) {
        m_process.setProgram(KyPlatformIndependent::instance()->ffmpegProgram());
        m_process.setArguments(QStringList{QStringLiteral("-i"), input} << options << output);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // ffmpeg reads keys from its input; it gets none, so it never waits
        // for them.
        m_process.setStandardInputFile(QProcess::nullDevice());
        m_process.start(QIODevice::ReadOnly);
        started = m_process.waitForStarted(waitTimeoutMs());
    }
    KyLogger::instance()->legacyLog(QStringLiteral("TAV videoconversion ACTION:start STATUS:%1 VALUE:%2")
                                        .arg(started ? 1 : 0)
                                        .arg(sourcePath));
    bool ok = false;
    if (started) {
        int deliveries = 0;
        while (m_process.waitForReadyRead(waitTimeoutMs())) {
            if (++deliveries == 12) {
                onReadyReadStandardOutput();
                deliveries = 0;
            }
        }
        onReadyReadStandardOutput();
        if (!m_process.waitForFinished(waitTimeoutMs()) && m_process.state() != QProcess::NotRunning) {
            // Silent for a whole wait and still not done: it is not coming
            // back, and it must not outlive the conversion.
            m_process.kill();
            m_process.waitForFinished(waitTimeoutMs());
        }
        const QFileInfo written(output);
        ok = !m_cancelled && m_process.state() == QProcess::NotRunning
             && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0 && written.isFile()
             && written.size() > 0;
        if (!ok && QFileInfo::exists(output))
            QFile::remove(output);
    }
    KyLogger::instance()->legacyLog(QStringLiteral("TAV videoconversion ACTION:stop STATUS:%1 VALUE:%2")
                                        .arg(ok ? 1 : 0)
                                        .arg(sourcePath));
    return ok;
}

void KyVideoConverter::onReadyReadStandardOutput()
{
    QString text = QString::fromUtf8(m_process.readAll());
    text.remove(QLatin1Char('\r'));
    const QRegularExpressionMatch match = progressPattern().match(text);
    if (!match.hasMatch())
        return;
    bool ok = false;
    const int frame = match.captured(1).toInt(&ok);
    if (!ok)
        return;
    m_currentProgressFrame = frame;
    // A video whose length could not be read has no frames to measure by.
    if (m_maxProgressFrame > 0)
        emit relativeProgressChanged(double(m_currentProgressFrame) / double(m_maxProgressFrame));
}

void KyVideoConverter::createFotoRelationship()
{
    const KyFotoRelationshipNature nature(trimRequested() ? RELATIONSHIP_MODIFIED_COPY
                                                          : RELATIONSHIP_ONE_TO_ONE_COPY);
    KyFotoParentChildRelationshipRegistry::instance()->addRelationship(
        KyFotoAccess::source(m_source, KyFotoRelationshipNature(RELATIONSHIP_ANY)), m_target, nature, m_container);
}

void KyVideoConverter::setManifestationStatus(KyFotoManifestationStatus status)
{
    KyFotoAccess::setManifestationStatus(m_target, status);
}
