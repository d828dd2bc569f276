#include "KyFotoSettings.h"

#include "KyFotoListRegistry.h"
#include "KyPlatformIndependent.h"
#include "KySettingsLock.h"

#include <QSettings>

#include <algorithm>
#include <limits>

namespace {

const QString fotoSettingsGoogleKey = QStringLiteral("GoogleFotosServiceVisible");
const QString fotoSettingsPicasaKey = QStringLiteral("PicasaServiceVisible");
const QString fotoSettingsInstagramKey = QStringLiteral("InstagramServiceVisible");
const QString fotoSettingsVarnelleKey = QStringLiteral("VarnelleServiceVisible");
// The internal host of the start node for the folder the Brannock program
// asked for.
const QString fotoSettingsRequestedHost = QStringLiteral("brannock");

// In MiB.
qint64 fotoSettingsMemory()
{
    return qint64(KyPlatformIndependent::instance()->installedMemoryKiB() / 1024);
}

} // namespace

KyFotoSettings::KyFotoSettings()
    : KySettings(QStringLiteral("foto"))
    , m_picturesHome(QStringLiteral("picturesHome"), KyPlatformIndependent::defaultPicturesFolder())
    , m_picturesHomeWasChosenByUser(QStringLiteral("picturesHomeWasChosenByUser"), true)
    , m_browserStartsOnRoot(QStringLiteral("browserStartsOnRoot"), false)
    , m_downloadPicturesFromInternet(QStringLiteral("downloadPicturesFromInternet"),
                                     KyPlatformIndependent::defaultPicturesFolder())
    , m_showFilenamesInBrowser(QStringLiteral("showFilenamesInBrowser"), false)
    , m_gotoToolBoxOnDoubleClick(QStringLiteral("gotoToolBoxOnDoubleClick"), true)
    , m_brannockExportPath(QStringLiteral("BrannockExportDir"), QString())
    , m_preferExifThumbnail(QStringLiteral("preferExifThumbnail"), true)
    , m_respectXmpRegionNames(QStringLiteral("facegroupingRespectXmpRegionNames"), true)
    , m_saveFaceCutouts(QStringLiteral("facegroupingSaveFaceCutouts"), false)
    , m_lastUsedDirectoryInExplorer(QStringLiteral("LastUsedDirectoryUrlInExplorer"),
                                    QUrl::fromLocalFile(KyPlatformIndependent::defaultPicturesFolder()))
    , m_lastUsedOnlineDirectoryInExplorer(QStringLiteral("LastUsedOnlineUrlInExplorer"), QUrl())
    , m_startExplorerWithLastUsedDirectory(QStringLiteral("StartExplorerWithLastUsedDirectory"), true)
    , m_faceRecognitionSearchRootFolder(QStringLiteral("faceRecognitionSearchRootFolder"),
                                        KyPlatformIndependent::defaultPicturesFolder())
    , m_userFolders(QStringLiteral("userFolders"), QStringList())
    , m_slideShowDuration(QStringLiteral("SlideShowDuration"), 3000)
{
    for (KyConfigItem *item : std::initializer_list<KyConfigItem *>{
             &m_picturesHome, &m_picturesHomeWasChosenByUser, &m_browserStartsOnRoot, &m_downloadPicturesFromInternet,
             &m_showFilenamesInBrowser, &m_gotoToolBoxOnDoubleClick, &m_brannockExportPath, &m_preferExifThumbnail,
             &m_respectXmpRegionNames, &m_saveFaceCutouts, &m_lastUsedDirectoryInExplorer,
             &m_lastUsedOnlineDirectoryInExplorer, &m_startExplorerWithLastUsedDirectory,
             &m_faceRecognitionSearchRootFolder, &m_userFolders, &m_slideShowDuration})
        registerItem(*item);
}

KyFotoSettings::~KyFotoSettings() = default;

void KyFotoSettings::setupInstance()
{
    loadSettings();
}

void KyFotoSettings::loadSettings()
{
    KySettingsLock lock(KySettingsLock::Write);
    for (KyConfigItem *item : std::initializer_list<KyConfigItem *>{
             &m_picturesHome, &m_picturesHomeWasChosenByUser, &m_browserStartsOnRoot, &m_downloadPicturesFromInternet,
             &m_showFilenamesInBrowser, &m_gotoToolBoxOnDoubleClick, &m_brannockExportPath, &m_preferExifThumbnail,
             &m_respectXmpRegionNames, &m_saveFaceCutouts, &m_lastUsedDirectoryInExplorer,
             &m_lastUsedOnlineDirectoryInExplorer, &m_startExplorerWithLastUsedDirectory,
             &m_faceRecognitionSearchRootFolder, &m_userFolders})
        load(*item);
    loadServiceVisibility();
    removeEntries({QStringLiteral("MediacenterServiceVisible"), fotoSettingsPicasaKey,
                   QStringLiteral("BrellisServiceVisible"), QStringLiteral("QuaxServiceVisible"),
                   QStringLiteral("FlickrServiceVisible")});
    load(m_slideShowDuration);
}

void KyFotoSettings::loadServiceVisibility()
{
    const bool picasa = readBoolEntry(fotoSettingsPicasaKey, false);
    const struct {
        KyFotoDatabaseTypeEnum service;
        const QString &key;
        bool fallback;
    } rows[] = {{FOTO_DATABASE_GOOGLEPLUS, fotoSettingsGoogleKey, picasa},
                {FOTO_DATABASE_INSTAGRAM, fotoSettingsInstagramKey, false},
                {FOTO_DATABASE_VEMOPIXFOTO, fotoSettingsVarnelleKey, true}};
    for (const auto &row : rows) {
        const bool visible = readBoolEntry(row.key, row.fallback);
        m_visibleServices.setBit(row.service, visible);
        emit serviceVisibilityChanged(KyFotoDatabaseType(row.service), visible);
    }
}

void KyFotoSettings::removeEntries(const QStringList &keys)
{
    KySettingsLock lock(KySettingsLock::Write);
    QSettings settings(fileName(), QSettings::IniFormat);
    for (const QString &key : keys)
        settings.remove(key);
    settings.sync();
}

void KyFotoSettings::saveSettings()
{
    KySettingsLock lock(KySettingsLock::Write);
    for (const KyConfigItem *item : std::initializer_list<const KyConfigItem *>{
             &m_picturesHome, &m_picturesHomeWasChosenByUser, &m_browserStartsOnRoot, &m_downloadPicturesFromInternet,
             &m_showFilenamesInBrowser, &m_gotoToolBoxOnDoubleClick, &m_brannockExportPath, &m_preferExifThumbnail,
             &m_respectXmpRegionNames, &m_saveFaceCutouts, &m_lastUsedDirectoryInExplorer,
             &m_lastUsedOnlineDirectoryInExplorer, &m_startExplorerWithLastUsedDirectory,
             &m_faceRecognitionSearchRootFolder, &m_userFolders})
        save(*item);
    writeEntry(fotoSettingsGoogleKey, m_visibleServices.matches(FOTO_DATABASE_GOOGLEPLUS));
    writeEntry(fotoSettingsInstagramKey, m_visibleServices.matches(FOTO_DATABASE_INSTAGRAM));
    writeEntry(fotoSettingsVarnelleKey, m_visibleServices.matches(FOTO_DATABASE_VEMOPIXFOTO));
    save(m_slideShowDuration);
}

QString KyFotoSettings::picturesHome() const
{
    const QString stored = m_picturesHome.value();
    if (stored.isEmpty() || (picturesHomeIsLocalPath() && !QFileInfo(stored).isDir()))
        return KyPlatformIndependent::defaultPicturesFolder();
    return stored;
}

QString KyFotoSettings::picturesHomePath() const
{
    return picturesHomeIsLocalPath() ? picturesHome() : QDir::homePath() + QStringLiteral("/Pictures");
}

bool KyFotoSettings::picturesHomeIsLocalPath() const
{
    const QString stored = m_picturesHome.value();
    for (const char *library : {"iphoto:", "aperture:", "applephotos:", "photokit:"}) {
        if (stored.startsWith(QLatin1String(library)))
            return false;
    }
    return true;
}

void KyFotoSettings::setPicturesHome(const QString &path)
{
    if (path == m_picturesHome.value())
        return;
    m_picturesHome.setValue(path);
    emit picturesHomeChanged();
}

bool KyFotoSettings::picturesHomeWasChosenByUser() const
{
    return m_picturesHomeWasChosenByUser.value();
}

void KyFotoSettings::setPicturesHomeWasChosenByUser(bool chosen)
{
    m_picturesHomeWasChosenByUser.setValue(chosen);
}

bool KyFotoSettings::explorerStartsOnRoot() const
{
    return m_browserStartsOnRoot.value();
}

void KyFotoSettings::setBrowserStartsOnRoot(bool onRoot)
{
    m_browserStartsOnRoot.setValue(onRoot);
}

QString KyFotoSettings::downloadPicturesFromInternet() const
{
    return m_downloadPicturesFromInternet.value();
}

void KyFotoSettings::setDownloadPicturesFromInternet(const QString &path)
{
    m_downloadPicturesFromInternet.setValue(path);
    save(m_downloadPicturesFromInternet);
}

bool KyFotoSettings::showFilenamesInBrowser() const
{
    return m_showFilenamesInBrowser.value();
}

void KyFotoSettings::setShowFilenamesInBrowser(bool show)
{
    if (show == m_showFilenamesInBrowser.value())
        return;
    m_showFilenamesInBrowser.setValue(show);
    save(m_showFilenamesInBrowser);
    emit showTextInBrowserChanged();
}

bool KyFotoSettings::gotoToolBoxOnDoubleClick() const
{
    return m_gotoToolBoxOnDoubleClick.value();
}

void KyFotoSettings::setGotoToolBoxOnDoubleClick(bool go)
{
    m_gotoToolBoxOnDoubleClick.setValue(go);
}

QString KyFotoSettings::brannockExportPath() const
{
    return m_brannockExportPath.value();
}

void KyFotoSettings::setBrannockExportPath(const QString &path)
{
    m_brannockExportPath.setValue(path);
}

bool KyFotoSettings::preferExifThumbnail() const
{
    return m_preferExifThumbnail.value();
}

void KyFotoSettings::setPreferExifThumbnail(bool prefer)
{
    m_preferExifThumbnail.setValue(prefer);
}

bool KyFotoSettings::respectXmpRegionNames() const
{
    return m_respectXmpRegionNames.value();
}

void KyFotoSettings::setRespectXmpRegionNames(bool respect)
{
    if (respect == m_respectXmpRegionNames.value())
        return;
    m_respectXmpRegionNames.setValue(respect);
    save(m_respectXmpRegionNames);
}

bool KyFotoSettings::saveFaceCutouts() const
{
    return m_saveFaceCutouts.value();
}

void KyFotoSettings::setSaveFaceCutouts(bool saveCutouts)
{
    if (saveCutouts == m_saveFaceCutouts.value())
        return;
    m_saveFaceCutouts.setValue(saveCutouts);
    save(m_saveFaceCutouts);
    emit saveFaceCutoutsChanged();
}

QUrl KyFotoSettings::lastUsedDirectoryInExplorer() const
{
    return m_lastUsedDirectoryInExplorer.value();
}

QUrl KyFotoSettings::lastUsedOnlineDirectoryInExplorer() const
{
    return m_lastUsedOnlineDirectoryInExplorer.value();
}

void KyFotoSettings::trySetLastUsedDirectoryInExplorer(const QUrl &url)
{
    KyConfigItemT<QUrl> *item = nullptr;
    if (acceptablePicturesHome(url))
        item = &m_lastUsedDirectoryInExplorer;
    else if (acceptableOnlineDirectory(url))
        item = &m_lastUsedOnlineDirectoryInExplorer;
    if (!item)
        return;
    if (item->value() != url)
        item->setValue(url);
    save(*item);
}

bool KyFotoSettings::acceptablePicturesHome(const QUrl &url)
{
    return url.scheme() == QLatin1String("file") || url.scheme() == QLatin1String("photokit");
}

bool KyFotoSettings::acceptableOnlineDirectory(const QUrl &url)
{
    return url.scheme() == QLatin1String("vemopixfoto");
}

bool KyFotoSettings::startExplorerWithLastUsedDirectory() const
{
    return m_startExplorerWithLastUsedDirectory.value();
}

void KyFotoSettings::setStartExplorerWithLastUsedDirectory(bool start)
{
    m_startExplorerWithLastUsedDirectory.setValue(start);
}

QDir KyFotoSettings::faceRecognitionSearchRootFolder() const
{
    return QDir(m_faceRecognitionSearchRootFolder.value());
}

void KyFotoSettings::setFaceRecognitionSearchRootFolder(const QDir &folder)
{
    const QString path = folder.absolutePath();
    const bool changed = path != m_faceRecognitionSearchRootFolder.value();
    m_faceRecognitionSearchRootFolder.setValue(path);
    save(m_faceRecognitionSearchRootFolder);
    if (changed)
        emit faceRecognitionSearchRootFolderChanged();
}

QStringList KyFotoSettings::userFolders() const
{
    return m_userFolders.value();
}

void KyFotoSettings::addUserFolder(const QString &path)
{
    QStringList folders = m_userFolders.value();
    folders.removeAll(path);
    KyPlatformIndependent::instance()->beginFolderUse(QUrl::fromLocalFile(path));
    folders.append(path);
    m_userFolders.setValue(folders);
}

void KyFotoSettings::removeUserFolder(const QString &path)
{
    KyPlatformIndependent::instance()->endFolderUse(QUrl::fromLocalFile(path));
    QStringList folders = m_userFolders.value();
    folders.removeAll(path);
    m_userFolders.setValue(folders);
}

int KyFotoSettings::getSlideShowDuration() const
{
    return m_slideShowDuration.value();
}

void KyFotoSettings::setSlideShowDuration(int milliseconds)
{
    m_slideShowDuration.setValue(milliseconds);
    save(m_slideShowDuration);
}

bool KyFotoSettings::serviceVisible(const KyFotoDatabaseType &service) const
{
    return m_visibleServices.matches(service);
}

KyFotoDatabaseType KyFotoSettings::visibleExternalServices() const
{
    return m_visibleServices;
}

void KyFotoSettings::setServiceVisible(const KyFotoDatabaseType &service, bool visible)
{
    if (visible)
        m_visibleServices |= service;
    else
        m_visibleServices.exclude(service);
    emit serviceVisibilityChanged(service, visible);
}

QString KyFotoSettings::brannockExportRequestedPath() const
{
    return m_brannockExportRequestedPath;
}

void KyFotoSettings::setbrannockExportRequestedPath(const QString &path)
{
    if (!m_brannockExportRequestedPath.isEmpty())
        KyFotoListRegistry::instance()->removeEntry(m_brannockExportRequestedPath);
    m_brannockExportRequestedPath = path;
}

QString KyFotoSettings::externalProjectID() const
{
    return m_externalProjectID;
}

void KyFotoSettings::setExternalProjectID(const QString &id)
{
    m_externalProjectID = id;
}

KyDecision KyFotoSettings::writeDateHintsOnUpload() const
{
    return KyDecision(KyDecisionYes);
}

int KyFotoSettings::maxCacheSize()
{
    static const int ceiling = maxCacheSizeForMemory(KyPlatformIndependent::instance()->installedMemoryKiB());
    return ceiling;
}

int KyFotoSettings::maxCacheSizeForMemory(quint64 installedKiB)
{
    const quint64 memoryMiB = installedKiB / 1024;
    const quint64 lessOneGiB = memoryMiB > 1024 ? memoryMiB - 1024 : 0;
    const quint64 wanted = std::max(lessOneGiB, memoryMiB / 4);
    const quint64 highest = quint64(std::numeric_limits<int>::max()) >> 10;
    return int(std::min(std::max(wanted, quint64(MinimumCacheSizeMiB)), highest));
}

int KyFotoSettings::optimalCacheSize() const
{
    return int(std::max<qint64>(128, std::min<qint64>(fotoSettingsMemory() - 2048, 65536)));
}

QString KyFotoSettings::fotoExplorerStart() const
{
    return explorerStartsOnRoot() ? QString() : picturesHome();
}

KyFotoSourceNode KyFotoSettings::photoStartNode(bool useRequestedPath, bool ignoreLastUsed) const
{
    if (useRequestedPath && !m_brannockExportRequestedPath.isNull()) {
        const QUrl url(m_brannockExportRequestedPath, QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty())
            return KyFotoSourceNode(url);
        if (QFileInfo(m_brannockExportRequestedPath).isDir())
            return KyFotoSourceNode(QDir(m_brannockExportRequestedPath));
        QUrl fileSet;
        fileSet.setScheme(QStringLiteral("fotoset"));
        fileSet.setHost(fotoSettingsRequestedHost);
        fileSet.setPath(QLatin1Char('/') + m_brannockExportRequestedPath);
        return KyFotoSourceNode(fileSet);
    }
    if (!ignoreLastUsed && startExplorerWithLastUsedDirectory()) {
        const QUrl last = lastUsedDirectoryInExplorer();
        if (!last.isLocalFile() || QFileInfo(last.toLocalFile()).isDir())
            return KyFotoSourceNode(last);
    }
    if (explorerStartsOnRoot())
        return KyFotoSourceNode();
    return KyFotoSourceNode(QDir(picturesHome()));
}

KyFotoSourceNode KyFotoSettings::qorStartNode() const
{
    const QUrl last = lastUsedOnlineDirectoryInExplorer();
    if (startExplorerWithLastUsedDirectory() && last.isValid())
        return KyFotoSourceNode(last);
    return KyFotoSourceNode();
}
