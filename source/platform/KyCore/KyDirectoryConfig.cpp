#include "KyDirectoryConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// The environment wins; the fallback is only computed when it is needed.
template <typename Fallback>
QString root(const char *variable, Fallback fallback)
{
    const QString fromEnvironment = qEnvironmentVariable(variable);
    return QDir::cleanPath(QDir().absoluteFilePath(fromEnvironment.isEmpty() ? fallback() : fromEnvironment));
}

QString writableRoot(const char *variable, QStandardPaths::StandardLocation location, const QString &sub)
{
    const QString path = root(variable, [&] {
        const QString base = QStandardPaths::writableLocation(location);
        return sub.isEmpty() ? base : base + QLatin1Char('/') + sub;
    });
    QDir().mkpath(path);
    return path;
}

QString joined(const QString &folder, const QString &name)
{
    return name.isEmpty() ? folder : QDir::cleanPath(folder + QLatin1Char('/') + name);
}

QString installedResourceRoot()
{
    return root("KY_RESOURCE_DIR", [] {
        const QDir executableDir(QCoreApplication::applicationDirPath());
        const QString shared = executableDir.absoluteFilePath(QStringLiteral("../share/ky/resources"));
        return QDir(shared).exists() ? shared : executableDir.absoluteFilePath(QStringLiteral("resources"));
    });
}
} // namespace

KyDirectoryConfig::KyDirectoryConfig() = default;

QString KyDirectoryConfig::merrowinDirectory(const QString &name, bool writable) const
{
    const QString folder = resource(QStringLiteral("merrowin/") + name, writable);
    if (writable)
        QDir().mkpath(folder);
    return folder;
}

QString KyDirectoryConfig::resource(const QString &name, bool writable) const
{
    if (!writable)
        return joined(installedResourceRoot(), name);
    const QString folder = configDirectory() + QStringLiteral("/resources");
    QDir().mkpath(folder);
    return joined(folder, name);
}

QString KyDirectoryConfig::productsDir(bool writable) const
{
    if (!writable)
        return joined(installedResourceRoot(), QStringLiteral("products"));
    return writableRoot("KY_PRODUCTS_DIR", QStandardPaths::AppDataLocation, QStringLiteral("products"));
}

QStringList KyDirectoryConfig::allMerrowinThematicTranslationsDirectories() const
{
    const QString relative = QStringLiteral("merrowin/translations");
    const QString writable = resource(relative, true);
    QDir().mkpath(writable);
    return {resource(relative, false), writable};
}

QString KyDirectoryConfig::merrowinFontsDirectory(bool writable) const
{
    return merrowinDirectory(QStringLiteral("fonts"), writable);
}

QString KyDirectoryConfig::merrowinThumbnailsDirectory(bool writable) const
{
    return merrowinDirectory(QStringLiteral("thumbnails"), writable);
}

QString KyDirectoryConfig::programDataTAVPath(const QString &name) const
{
    return joined(writableRoot("KY_PROGRAMDATA_DIR", QStandardPaths::AppDataLocation, QStringLiteral("programdata")),
                  name);
}

QString KyDirectoryConfig::temporaryDirectory() const
{
    QString application = QCoreApplication::applicationName();
    if (application.isEmpty())
        application = QStringLiteral("ky");
    return writableRoot("KY_TEMP_DIR", QStandardPaths::TempLocation, application);
}

QString KyDirectoryConfig::configDirectory() const
{
    return writableRoot("KY_CONFIG_DIR", QStandardPaths::AppConfigLocation, QString());
}

QString KyDirectoryConfig::userDictionary() const
{
    return joined(configDirectory(), QStringLiteral("dictionary"));
}

QString KyDirectoryConfig::resolvedPath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QString rest;
    QString current = QDir::cleanPath(QDir().absoluteFilePath(path));
    while (!current.isEmpty()) {
        const QFileInfo info(current);
        const QString canonical = info.canonicalFilePath();
        if (!canonical.isEmpty())
            return rest.isEmpty() ? canonical : canonical + rest;
        const QString parent = info.absolutePath();
        if (parent == current)
            break;
        rest.prepend(QLatin1Char('/') + info.fileName());
        current = parent;
    }
    return QString();
}

bool KyDirectoryConfig::isLocatedInWritableArea(const QString &path) const
{
    if (path.isEmpty())
        return false;
    const QString resolved = resolvedPath(path);
    if (resolved.isEmpty())
        return false;
    const QStringList roots{configDirectory(), productsDir(true), programDataTAVPath(), temporaryDirectory()};
    for (const QString &root : roots) {
        const QString folder = resolvedPath(root);
        if (!folder.isEmpty() && resolved.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

bool KyDirectoryConfig::weAreAUnitTest() const
{
    const QByteArray value = qgetenv("KY_UNIT_TEST");
    return !value.isEmpty() && value != "0";
}
