#pragma once

#include "kyimageloader_export.h"

class QByteArray;
class QString;

// Replaces a user's file with new bytes in one rename, so that a crash or a
// kill at any moment leaves the old or the new file whole. The new bytes go
// to a hidden file beside the target, ".<name>.<token>.kysaving", locked
// while it is written; the kernel drops the lock when the writer dies, and
// every replacement of the same target first removes such files whose lock
// is free, so what a killed save left never outlives the next save. (Not
// QSaveFile: a kill between its link and its rename leaves a file with a
// random name that nothing can tell from the user's own files.)
//
// A link is followed: the file behind it is replaced and the link stays.
// The replacement keeps the old file's permission bits.
class KYIMAGELOADER_EXPORT KyFileReplacer
{
public:
    static bool replace(const QString &path, const QByteArray &bytes);
    // The hidden files that replacements of the target use.
    static bool isTemporaryOf(const QString &fileName, const QString &targetFileName);
};
