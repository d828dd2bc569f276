#pragma once

#include "kyimageloader_export.h"

class QByteArray;
class QString;

// Replaces a user's file with new bytes in one rename, so that a crash or a
// kill at any moment leaves the old or the new file whole. The bytes go
// through the same locked hidden file beside the target as the safe saving
// of documents (KySavingFile), and every replacement of a target first
// removes what killed ones left, so nothing outlives the next save. (Not
// QSaveFile: a kill between its link and its rename leaves a file with a
// random name that nothing can tell from the user's own files.)
//
// A link is followed: the file behind it is replaced and the link stays.
// The replacement keeps the old file's permission bits.
class KYIMAGELOADER_EXPORT KyFileReplacer
{
public:
    static bool replace(const QString &path, const QByteArray &bytes);
};
