#pragma once

#include "KySingleton.h"
#include "kycore_export.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

// Finds names for new files that no existing file uses yet.
class KYCORE_EXPORT KyUniqueFilenameMaker : public KySingleton<KyUniqueFilenameMaker>
{
    friend class KySingleton<KyUniqueFilenameMaker>;

public:
    // A file in the candidate's folder whose name is taken neither there nor
    // in any of the folders: the candidate itself when it is free, else its
    // base name with "_2", "_3", ... before the last suffix ("track_2.gps").
    // Nothing is created, so two callers racing for a name must serialise
    // choosing and writing themselves.
    QFileInfo makeUniqueFileNameInSafeContainer(const QFileInfo &candidate, const QList<QDir> &folders) const;

protected:
    KyUniqueFilenameMaker();
};
