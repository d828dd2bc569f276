#pragma once

#include "kycore_export.h"

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

// Kinds of program resource files. Each kind is a single bit of a 64-bit
// set, so lists of kinds can be stored as one number.
enum KyResourceFileTypeEnum : quint64 {
    KyResourceFileUnknown = 0,
    // The program's shared XML configuration, read by several
    // configuration readers, each from its own node.
    KyResourceFileConfiguration = Q_UINT64_C(0x20),
    // The font tester's verdicts on the installed font families.
    KyResourceFileFontDetection = Q_UINT64_C(0x800),
};

// A program file named by its kind. Every kind has an installed copy in the
// resource folder and a writable copy of the same name below the user's
// resource folder (KyDirectoryConfig::resource); a writable copy, once it
// exists, replaces the installed one for readers, so updates and files the
// program writes itself survive a reinstallation.
class KYCORE_EXPORT KyResourceFile
{
public:
    explicit KyResourceFile(KyResourceFileTypeEnum type);

    KyResourceFileTypeEnum type() const;

    // Where to write (forWriting; its folder is created) or where to read:
    // the writable copy when it exists, else the installed one. A non-empty
    // name replaces the kind's own file name. A kind without a file gives an
    // empty file info.
    QFileInfo fileInfo(bool forWriting, const QString &name = QString()) const;

private:
    KyResourceFileTypeEnum m_type;
};
