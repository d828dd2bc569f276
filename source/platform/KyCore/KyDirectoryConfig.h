#pragma once

#include "kycore_export.h"
#include "KySingleton.h"

#include <QString>
#include <QStringList>

// The program's folders. Each root can be replaced through an environment
// variable, read on every call, so tests and portable set-ups can point the
// whole program at a folder of their own:
//   KY_RESOURCE_DIR     installed resources (read-only). Default: the folder
//                       <executable folder>/../share/ky/resources when it
//                       exists, else <executable folder>/resources.
//   KY_PRODUCTS_DIR     writable products folder. Default: <app data>/products.
//   KY_PROGRAMDATA_DIR  data shared by every user of the program.
//                       Default: <app data>/programdata.
//   KY_TEMP_DIR         temporary files. Default: <temp>/<application name>.
//   KY_CONFIG_DIR       writable user data: settings files and the writable
//                       copies of resources. Default: <app config>.
// <app data>, <app config> and <temp> are the XDG locations QStandardPaths
// gives for the application. Every path returned is absolute and clean; the
// writable roots are created when asked for.
class KYCORE_EXPORT KyDirectoryConfig : public KySingleton<KyDirectoryConfig>
{
    friend class KySingleton<KyDirectoryConfig>;

public:
    // The path of a resource: the installed copy when writable is false,
    // else the user's writable copy (below <config>/resources). An empty
    // name gives the folder itself.
    QString resource(const QString &name, bool writable = false) const;
    // The writable products folder, or the installed one
    // (<resources>/products).
    QString productsDir(bool writable) const;
    // The folders of the design content's category translation files: the
    // installed one (<resources>/merrowin/translations), then the writable
    // one for downloaded content (created when asked for).
    QStringList allMerrowinThematicTranslationsDirectories() const;
    // The folder of the design content's font files: the installed one
    // (<resources>/merrowin/fonts), or the writable one for downloaded
    // fonts (created when asked for).
    QString merrowinFontsDirectory(bool writable) const;
    // The folder of the design content's thumbnails and binding images: the
    // installed one (<resources>/merrowin/thumbnails), or the writable one
    // for downloaded content (created when asked for).
    QString merrowinThumbnailsDirectory(bool writable) const;
    // A file in the program-data folder, or the folder for an empty name.
    QString programDataTAVPath(const QString &name = QString()) const;
    QString temporaryDirectory() const;
    // Whether the file or folder lies strictly inside one of the program's
    // writable roots (config, products, program data, temporary files), so
    // the program may delete it. Links are resolved first: a link inside
    // pointing outside does not count.
    bool isLocatedInWritableArea(const QString &path) const;
    // Canonical path of the file or folder, or of its nearest existing
    // ancestor with the rest appended, so a path that is gone still compares
    // safely with folders; empty for an empty path or when nothing of it exists.
    static QString resolvedPath(const QString &path);
    // True when the environment variable KY_UNIT_TEST is set to anything but
    // "0" (the test runner sets it): code that would open a dialog skips it.
    bool weAreAUnitTest() const;
    QString configDirectory() const;
    // The folder of the user's own spelling word list, below the writable
    // user data. Not created here: whoever writes the list creates it.
    QString userDictionary() const;

protected:
    KyDirectoryConfig();

private:
    // A folder of the design content below the installed or writable resources.
    QString merrowinDirectory(const QString &name, bool writable) const;
};
