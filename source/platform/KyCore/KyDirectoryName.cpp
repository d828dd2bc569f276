#include "KyDirectoryName.h"

QString KyDirectoryName::name() const
{
    switch (m_value) {
    case KyDirectoryNameCliparts:
        return QStringLiteral("cliparts");
    case KyDirectoryNameStyles:
        return QStringLiteral("styles");
    case KyDirectoryNameBackgrounds:
        return QStringLiteral("backgrounds");
    case KyDirectoryNameFormParameters:
        return QStringLiteral("formparameters");
    case KyDirectoryNameLayoutCollections:
        return QStringLiteral("layoutcollections");
    case KyDirectoryNameCalendarTemplates:
        return QStringLiteral("templates/calendar");
    case KyDirectoryNameTemplates:
        return QStringLiteral("templates/standard");
    case KyDirectoryNameNone:
        break;
    }
    return QString();
}
