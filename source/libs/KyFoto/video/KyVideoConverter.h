#pragma once

#include "KyFoto.h"
#include "KyFotoManifestationStatus.h"
#include "KyVideoFrameIndex.h"
#include "kyfoto_export.h"

#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTime>

class KyFotoSafeContainer;

// Turns a video, whole or trimmed, into an MP4 file the program can play and
// print from by running the ffmpeg program, reports the progress frame by
// frame and registers the result as a copy of the video. Runs synchronously
// in the caller's thread; one converter per conversion.
class KYFOTO_EXPORT KyVideoConverter : public QObject
{
    Q_OBJECT

public:
    // The whole video; the result is registered under the container.
    KyVideoConverter(const KyFoto &source, const KyFoto &target, KyFotoSafeContainer *container);
    // Frames start to end of the video itself; the result is a modified copy.
    KyVideoConverter(const KyFoto &source, const KyFoto &target, const KyVideoFrameIndex &start,
                     const KyVideoFrameIndex &end);
    ~KyVideoConverter() override;

    // True only when ffmpeg ended normally with exit code 0 and left a
    // non-empty target; a failed conversion leaves no partial target behind.
    bool convert();
    // Ends ffmpeg; the conversion then fails. Call it from the converting
    // thread, for example from a slot of relativeProgressChanged.
    void cancelProcess();

    int currentProgressFrame() const { return m_currentProgressFrame; }
    int maxProgressFrame() const { return m_maxProgressFrame; }
    bool trimRequested() const;

signals:
    void relativeProgressChanged(double progress);

protected:
    bool tryToConvert();
    bool ffmpgConversion(const QFileInfo &source, const QFileInfo &target, const QStringList &options);
    QStringList options() const;
    void onReadyReadStandardOutput();
    void createFotoRelationship();
    void setManifestationStatus(KyFotoManifestationStatus status);
    // How long each wait for ffmpeg may last.
    virtual int waitTimeoutMs() const;

private:
    KyFoto m_source;
    KyFoto m_target;
    KyFotoSafeContainer *m_container = nullptr;
    int m_currentProgressFrame = 0;
    int m_maxProgressFrame = 0;
    QTime m_trimStart;
    QTime m_trimEnd;
    QProcess m_process;
    bool m_cancelled = false;
};
