#pragma once

#include "kycore_export.h"

#include <QString>

// Standard sub-folders of the design content, by number. Only the folders
// some caller asks for are listed.
enum KyDirectoryNameEnum : qint32 {
    KyDirectoryNameNone = 0,
    KyDirectoryNameCliparts = 2,
    KyDirectoryNameStyles = 4,
    KyDirectoryNameBackgrounds = 8,
    KyDirectoryNameFormParameters = 16,
    KyDirectoryNameLayoutCollections = 64,
    KyDirectoryNameCalendarTemplates = 0x10000,
    KyDirectoryNameTemplates = 0x20000,
};

class KYCORE_EXPORT KyDirectoryName
{
public:
    explicit KyDirectoryName(KyDirectoryNameEnum value = KyDirectoryNameNone) : m_value(value) {}

    KyDirectoryNameEnum value() const { return m_value; }
    // The folder's name relative to the content root; the empty text for
    // no folder or an unknown number.
    QString name() const;

private:
    KyDirectoryNameEnum m_value;
};
