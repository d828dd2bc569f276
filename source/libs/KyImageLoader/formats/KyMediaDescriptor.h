#pragma once

#include "KyMediaFormat.h"
#include "KyVideoFrameIndex.h"
#include "kyimageloader_export.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QUrl>

class QDir;

// Identity of one local medium: a file, and for a video the frame that stands
// for it (the invalid index for still images).
class KYIMAGELOADER_EXPORT KyMediaDescriptor
{
public:
    KyMediaDescriptor();
    explicit KyMediaDescriptor(const QFileInfo &file, const KyVideoFrameIndex &frame = KyVideoFrameIndex());
    KyMediaDescriptor(const QDir &folder, const QString &fileName, const KyVideoFrameIndex &frame = KyVideoFrameIndex());
    // A URL that is no local file gives a descriptor that is not valid.
    explicit KyMediaDescriptor(const QUrl &url, const KyVideoFrameIndex &frame = KyVideoFrameIndex());
    KyMediaDescriptor(const KyMediaDescriptor &) = default;
    KyMediaDescriptor(KyMediaDescriptor &&) noexcept = default;
    KyMediaDescriptor &operator=(const KyMediaDescriptor &) = default;
    KyMediaDescriptor &operator=(KyMediaDescriptor &&) noexcept = default;
    virtual ~KyMediaDescriptor();

    bool isValid() const { return m_valid; }

    QFileInfo fileInfo() const { return m_fileInfo; }
    QString fileName() const;
    // Empty for a descriptor that is not valid.
    QString absoluteFilePath() const;

    KyVideoFrameIndex frameIndex() const { return m_frame; }
    void setFrame(const KyVideoFrameIndex &frame);

    // By the file's suffix.
    KyMediaFormat mediaFormat() const;
    bool hasMediaFormat(const KyMediaFormat &format) const;
    // The lower-case suffix: the format name handed to the bitmap decoders.
    QByteArray fileFormatAsByteArray() const;

    // The local-file URL, with the query item "frame" for a valid frame.
    QUrl url() const;
    // Reads the file's properties again; validity stays as it was.
    void refresh();

    bool operator==(const KyMediaDescriptor &other) const;
    bool operator!=(const KyMediaDescriptor &other) const { return !operator==(other); }
    // By file name and frame only: the same name in two folders collides,
    // which the equality then tells apart.
    unsigned int hash() const;

protected:
    void checkValidity();

private:
    QFileInfo m_fileInfo;
    KyVideoFrameIndex m_frame;
    bool m_valid = false;
};

KYIMAGELOADER_EXPORT uint qHash(const KyMediaDescriptor &descriptor, uint seed = 0) noexcept;
