#pragma once

#include "KyFotoKey.h"
#include "KyMediaDescriptor.h"
#include "kyfoto_export.h"

class KyFoto;
class KyFotoRelationshipNature;
class KyFotoSafeContainer;
class QDir;

// The key of a local file, or of one frame of a local video file.
class KYFOTO_EXPORT KyFotoKeyFileInfo : public KyFotoKey
{
public:
    explicit KyFotoKeyFileInfo(const KyMediaDescriptor &medium);
    KyFotoKeyFileInfo(const QFileInfo &file, const KyVideoFrameIndex &frame);
    KyFotoKeyFileInfo(const QString &path, const KyVideoFrameIndex &frame);
    KyFotoKeyFileInfo(const QDir &folder, const QString &fileName, const KyVideoFrameIndex &frame);
    // A file of that format in the folder whose name nobody uses yet; it is
    // not created. A format the loaders do not support becomes the first
    // one they do.
    KyFotoKeyFileInfo(const QDir &folder, const KyMediaFormat &format, const KyVideoFrameIndex &frame);
    // The file a copy or derivative of the source gets in the folder: named
    // after the source, in the format (the first the source converts to
    // when it is null). Unless it is a one-to-one copy of a photo that lives
    // in the container already, the name is one that no container folder
    // holds and no other copy of this run was given. Invalid when the source
    // converts to nothing.
    KyFotoKeyFileInfo(const KyFoto &source, const QDir &folder, const KyFotoSafeContainer *container,
                      const KyFotoRelationshipNature &nature, const KyVideoFrameIndex &frame,
                      const KyMediaFormat &format);
    KyFotoKeyFileInfo(const KyFotoKeyFileInfo &other);
    KyFotoKeyFileInfo &operator=(const KyFotoKeyFileInfo &other);
    ~KyFotoKeyFileInfo() override;

    KyFotoSourceAbilities abilities() const override;
    QUrl url() const override;
    // The file name with its extension.
    QString description() const override;
    // The absolute path.
    KyResourceIDSet resources() const override;
    // The complete base name, with "-" and the frame number for a frame.
    QString filenameHint() const override;
    QString fileExtensionHint() const override;
    KyMediaFormatList convertableFileFormats() const override;
    KyMediaFormat mediaFormat() const override;
    bool isLocalFile() const override { return true; }
    KyVideoFrameIndex frameIndex() const override;
    KyFotoKey *clone() const override;
    // By file name and frame only, without touching the file system.
    unsigned int hash() const override;
    bool isValid() const override;

    KyMediaDescriptor medium() const { return m_medium; }

protected:
    KyFotoRetrieverInterface *createRetrieverInterface() const override;
    // Warns about a URL passed as a path, then reads the file's attributes
    // again so that later queries see the file as it is now.
    void ensureValid();
    KyMediaFormat normalizeFormat(const KyMediaFormat &format) const;

private:
    KyMediaDescriptor m_medium;
};
