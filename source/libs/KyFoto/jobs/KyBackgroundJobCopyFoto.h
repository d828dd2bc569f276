#pragma once

#include "KyBackgroundJobModifyFoto.h"
#include "KyMediaFormat.h"
#include "kyfoto_export.h"

class QByteArray;
class QFileInfo;
class QString;

// Copies one photo onto a target photo and records the outcome as the
// target's manifestation status (manifested or failed). Two local files of
// the same kind are copied as files; anything else is recoded into a format
// the target takes. The target file appears whole or not at all: the bytes
// go to a hidden file beside it that one rename or link puts in place.
class KYFOTO_EXPORT KyBackgroundJobCopyFoto : public KyBackgroundJobModifyFoto
{
public:
    // An unknown preferred format leaves the choice to the target. The
    // creation-time fix gives the copy the source's creation time, or the
    // time the picture was taken when the metadata knows it.
    KyBackgroundJobCopyFoto(const KyFoto &source, const KyFoto &target, const KyMediaFormat &preferredTargetFormat,
                            bool fixCreationTime);
    KyBackgroundJobCopyFoto(const KyBackgroundJobCopyFoto &other);
    KyBackgroundJobCopyFoto(KyBackgroundJobCopyFoto &&other) noexcept;
    KyBackgroundJobCopyFoto &operator=(const KyBackgroundJobCopyFoto &other);
    KyBackgroundJobCopyFoto &operator=(KyBackgroundJobCopyFoto &&other) noexcept;
    ~KyBackgroundJobCopyFoto() override;

    KyBackgroundJob *clone() const override;
    // The target's and the source's: nothing else may write the target or
    // change the source while it is read.
    KyResourceIDSet resources() const override;
    // Failures end in the target's status, never in the answer.
    bool doStuff() const override;
    // The creation-time flag is not compared.
    bool operator==(const KyBackgroundJob &other) const override;

    KyFoto sourceFoto() const { return m_source; }
    KyMediaFormat preferredTargetFormat() const { return m_preferredTargetFormat; }

protected:
    void copy(const KyFoto &source, const KyFoto &target) const;
    bool isFastCopyPossible(const KyFoto &source, const KyFoto &target) const;
    bool copyFast(const KyFoto &source, const KyFoto &target) const;
    bool copySlow(const KyFoto &source, const KyFoto &target) const;
    // A file in the way that has the source's size and base name is taken
    // for an earlier copy of it and replaced.
    bool checkForExistingCopy(const QString &sourcePath, const QString &targetPath) const;
    // Lower case, "jpeg" read as "jpg".
    static QString normalizeSuffix(const QString &path);
    KyMediaFormat findTargetMediaFormat(const KyFoto &target) const;
    // Null bytes fail; an existing file is replaced whole.
    bool writeBytesToTargetFile(const QByteArray &bytes, const QFileInfo &target) const;
    static void fixCreationTimeBasedOnMetaData(const QFileInfo &file);
    // False when the job was cancelled first: a source that never arrives
    // must not hold a worker for ever.
    bool ensureManifestation(const KyFoto &foto) const;
    // The source's content in the format: its own bytes when it is in that
    // format already, else its full picture encoded in it with its metadata.
    // Null when the source is no local file or cannot be decoded.
    static QByteArray sourceContent(const KyFoto &source, const KyMediaFormat &format);

private:
    KyFoto m_source;
    KyMediaFormat m_preferredTargetFormat;
    bool m_fixCreationTime = false;
};
