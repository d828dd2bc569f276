#pragma once

#include "KyConfigItem.h"
#include "KyDecision.h"
#include "KyFotoDatabaseType.h"
#include "KyFotoSourceNode.h"
#include "KySettings.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

#include <QDir>
#include <QStringList>
#include <QUrl>

// The photo library's settings: where the user's pictures live, where the
// photo browser starts, the user's extra folders, which online photo
// services show, the slide-show duration, thumbnail and face-grouping
// preferences, and the folders exchanged with the Brannock program.
class KYFOTO_EXPORT KyFotoSettings : public KySettings, public KySingleton<KyFotoSettings>
{
    Q_OBJECT
    friend class KySingleton<KyFotoSettings>;

public:
    ~KyFotoSettings() override;

    // Both under the settings lock. Loading drops the keys of services
    // that are gone; an old Picasa visibility becomes Google's.
    void loadSettings();
    void saveSettings();

    // A stored folder that no longer exists gives the platform's pictures
    // folder, without changing what is stored; photo-library paths
    // ("photokit:" and the like) are returned as they are.
    QString picturesHome() const;
    // A local folder always: the home's "Pictures" for a photo library.
    QString picturesHomePath() const;
    void setPicturesHome(const QString &path);
    bool picturesHomeWasChosenByUser() const;
    void setPicturesHomeWasChosenByUser(bool chosen);
    bool explorerStartsOnRoot() const;
    void setBrowserStartsOnRoot(bool onRoot);
    QString downloadPicturesFromInternet() const;
    // Saves at once.
    void setDownloadPicturesFromInternet(const QString &path);
    bool showFilenamesInBrowser() const;
    void setShowFilenamesInBrowser(bool show);
    bool gotoToolBoxOnDoubleClick() const;
    void setGotoToolBoxOnDoubleClick(bool go);
    QString brannockExportPath() const;
    void setBrannockExportPath(const QString &path);
    bool preferExifThumbnail() const;
    void setPreferExifThumbnail(bool prefer);
    bool respectXmpRegionNames() const;
    void setRespectXmpRegionNames(bool respect);
    bool saveFaceCutouts() const;
    void setSaveFaceCutouts(bool save);
    QUrl lastUsedDirectoryInExplorer() const;
    QUrl lastUsedOnlineDirectoryInExplorer() const;
    // A local or photo-library URL, or one of the maker's cloud; any other
    // is ignored. Saves what it keeps.
    void trySetLastUsedDirectoryInExplorer(const QUrl &url);
    bool startExplorerWithLastUsedDirectory() const;
    void setStartExplorerWithLastUsedDirectory(bool start);
    QDir faceRecognitionSearchRootFolder() const;
    // Saves at once.
    void setFaceRecognitionSearchRootFolder(const QDir &folder);
    QStringList userFolders() const;
    void addUserFolder(const QString &path);
    void removeUserFolder(const QString &path);
    int getSlideShowDuration() const;
    // Saves at once.
    void setSlideShowDuration(int milliseconds);

    bool serviceVisible(const KyFotoDatabaseType &service) const;
    KyFotoDatabaseType visibleExternalServices() const;
    void setServiceVisible(const KyFotoDatabaseType &service, bool visible);

    // Held for this run only.
    QString brannockExportRequestedPath() const;
    // The named list of the previous requested folder goes.
    void setbrannockExportRequestedPath(const QString &path);
    QString externalProjectID() const;
    void setExternalProjectID(const QString &id);

    KyDecision writeDateHintsOnUpload() const;

    // The drawable cache's maximum in MiB, worked out once per process from
    // the memory this process may use (maxCacheSizeForMemory).
    static int maxCacheSize();
    // The memory less 1 GiB, but never below a quarter of the memory nor
    // below 64 MiB, so small machines and tight control groups still cache;
    // and never above what the cache's KiB count (an int) can hold.
    static int maxCacheSizeForMemory(quint64 installedKiB);
    static constexpr int MinimumCacheSizeMiB = 64;
    // In MiB: the memory less 2 GiB, at least 128 and at most 65536.
    int optimalCacheSize() const;

    // Empty when the browser starts on its root.
    QString fotoExplorerStart() const;
    KyFotoSourceNode photoStartNode(bool useRequestedPath, bool ignoreLastUsed) const;
    // Where the browser of the maker's photo cloud starts.
    KyFotoSourceNode qorStartNode() const;

signals:
    void picturesHomeChanged();
    void showTextInBrowserChanged();
    void faceRecognitionSearchRootFolderChanged();
    void saveFaceCutoutsChanged();
    void serviceVisibilityChanged(KyFotoDatabaseType service, bool visible);

protected:
    KyFotoSettings();
    void setupInstance() override;
    bool picturesHomeIsLocalPath() const;
    static bool acceptablePicturesHome(const QUrl &url);
    static bool acceptableOnlineDirectory(const QUrl &url);

private:
    void loadServiceVisibility();
    void removeEntries(const QStringList &keys);

    KyConfigItemT<QString> m_picturesHome;
    KyConfigItemT<bool> m_picturesHomeWasChosenByUser;
    KyConfigItemT<bool> m_browserStartsOnRoot;
    KyConfigItemT<QString> m_downloadPicturesFromInternet;
    KyConfigItemT<bool> m_showFilenamesInBrowser;
    KyConfigItemT<bool> m_gotoToolBoxOnDoubleClick;
    KyConfigItemT<QString> m_brannockExportPath;
    KyConfigItemT<bool> m_preferExifThumbnail;
    KyConfigItemT<bool> m_respectXmpRegionNames;
    KyConfigItemT<bool> m_saveFaceCutouts;
    KyConfigItemT<QUrl> m_lastUsedDirectoryInExplorer;
    KyConfigItemT<QUrl> m_lastUsedOnlineDirectoryInExplorer;
    KyConfigItemT<bool> m_startExplorerWithLastUsedDirectory;
    KyConfigItemT<QString> m_faceRecognitionSearchRootFolder;
    KyConfigItemT<QStringList> m_userFolders;
    KyConfigItemT<int> m_slideShowDuration;
    KyFotoDatabaseType m_visibleServices;
    QString m_brannockExportRequestedPath;
    QString m_externalProjectID;
};
