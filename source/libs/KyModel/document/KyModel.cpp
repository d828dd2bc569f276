#include "KyModel.h"

#include "KyAreaAbility.h"
#include "KyAreaAbstract.h"
#include "KyAreaAbstractList.h"
#include "KyAreaFotoAbstract.h"
#include "KyAreaFotoContainer.h"
#include "KyAreaQRCode.h"
#include "KyAreaType.h"
#include "KyArticle.h"
#include "KyArticleClass.h"
#include "KyArticleVariants.h"
#include "KyConfiguredArticle.h"
#include "KyDateRange.h"
#include "KyDistance.h"
#include "KyExternalId.h"
#include "KyFoto.h"
#include "KyFotoAccess.h"
#include "KyFotoList.h"
#include "KyIntRange.h"
#include "KyJigKey.h"
#include "KyMargins.h"
#include "KyMerrowinPosition.h"
#include "KyModelLoadMode.h"
#include "KyModelStatistic.h"
#include "KyOrderingDetails.h"
#include "KyPage.h"
#include "KyPageAlignment.h"
#include "KyPageFactory.h"
#include "KyPageList.h"
#include "KyPageNamingStyle.h"
#include "KyPageNumberConfig.h"
#include "KyPageSizeSpec.h"
#include "KyPageType.h"
#include "KyPageTypeList.h"
#include "KyProgramVersion.h"
#include "KyProjectIdentifier.h"
#include "KyRevision.h"
#include "KyScene.h"
#include "KySceneList.h"
#include "KySpotColor.h"
#include "KyTextFormat.h"

#include <QDate>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSet>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// Pages that carry the user's designs: card sides, normal pages and the
// covers that are printed as pictures.
constexpr int kyModelContentPageTypes = 0xD036E;

// Every second storyboard pass of the process refreshes the cover spread
// once more; the flag is shared by all documents on purpose.
std::atomic<bool> kyModelRefreshFirstSceneNext{true};

KyPageType kyModelPageType(int bits)
{
    return KyPageType(static_cast<KyPageTypeEnum>(bits));
}

} // namespace

class KyModelPrivate
{
public:
    KyModelPrivate()
        : sceneList(std::make_unique<KySceneList>(true, true))
    {
    }

    QRecursiveMutex documentLock;
    QMutex changeLock;
    // Held through a pointer only so that the destructor can take the pages
    // down while the rest of the document, the shared texts above all, is
    // still intact.
    std::unique_ptr<KySceneList> sceneList;
    bool valid = true;
    QFileInfo file;
    QString displayName;
    KyArticle article = KyArticle::null();
    KySpotColor spotColor;
    bool abandoned = false;
    KyPageNamingStyle pageNamingStyle;
    KyModelStatistic statistics;
    int predefinedProjectId = 0;
    KyProgramVersion downCastVersion;
    QMap<QString, QTextDocument *> sharedTextDocuments;
    QMap<QString, int> sharedTextDocumentCounts;
    KyExternalId externalProjectId;
    bool visibleSpotColorCache = false;
    bool visibleSpotColorCacheValid = false;
    bool spotColorFeatureCache = false;
    bool spotColorFeatureCacheValid = false;
    bool assistantRunning = false;
    QTimer changesNotifierTimer;
    // Keyed by identity taken while the scene was alive; the guard tells
    // whether it still is when the pass runs. A null key is the change of
    // no particular scene.
    QHash<QObject *, QPointer<KyScene>> changedScenes;
    // Scenes whose destruction this document listens to.
    QSet<QObject *> watchedScenes;
    KyProjectIdentifier projectIdentifier = KyProjectIdentifier::create();
    KyProjectIdentifier bundledProjectIdentifier;
    KyRevision revision;
    // Page indices and visible page numbers by page, for the page list that
    // indexedPages shares.
    KyPageList indexedPages;
    QHash<KyPage *, int> pageIndices;
    QHash<KyPage *, int> visiblePageNumbers;
    // Scene numbers by scene, for the order that indexedScenes shares.
    QList<KyScene *> indexedScenes;
    QHash<KyScene *, int> sceneNumbers;

    void indexPages(KyModel *model, const KyPageList &current);

    void markChanged(KyModel *model, KyScene *scene);
};

namespace {

// Receivers in other threads, and every signal spy, need the spread's pointer
// type known by name.
void kyModelRegisterTypes()
{
    static const int registered = qRegisterMetaType<KyScene *>("KyScene*");
    Q_UNUSED(registered)
}

} // namespace

KyModel::KyModel(const KyArticle &article, const QFileInfo &file, const KyModelLoadMode &loadMode)
    : KyProject(file, loadMode)
    , d(new KyModelPrivate)
{
    kyModelRegisterTypes();
    d->file = file;
    connectSignals();
    initChangesNotifierTimer();
    // Inside the constructor this is the base version whatever the class.
    KyModel::setArticle(article);
}

KyModel::KyModel()
    : KyProject()
    , d(new KyModelPrivate)
{
    kyModelRegisterTypes();
    d->spotColor = KySpotColor(KySpotColorNone);
    connectSignals();
}

KyModel::~KyModel()
{
    d->changesNotifierTimer.stop();
    // Areas release shared texts and may still report changes while they go,
    // so the pages go first, with the document otherwise whole.
    d->sceneList.reset();
    {
        QMutexLocker locker(&d->changeLock);
        d->changedScenes.clear();
    }
    qDeleteAll(d->sharedTextDocuments);
    d->sharedTextDocuments.clear();
    d->sharedTextDocumentCounts.clear();
}

void KyModel::connectSignals()
{
    connect(this, &KyModel::modelReset, this, &KyModel::updateWindowTitle);
}

void KyModel::initChangesNotifierTimer()
{
    d->changesNotifierTimer.setSingleShot(true);
    d->changesNotifierTimer.setInterval(200);
    connect(&d->changesNotifierTimer, &QTimer::timeout, this,
            &KyModel::updateStoryBoardForScenesAndFirstSceneExplicitly, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// Life of a document

void KyModel::initProduct(const KyArticle &article, bool blankPages)
{
    setArticle(article);
    adjustFotoBookPageCountBlankPages(blankPages);
    initVariant();
    updateSpine();
}

void KyModel::setArticle(const KyArticle &article)
{
    if (!article.isValid() || article == d->article)
        return;
    emit modelAboutToBeReset();
    d->article = article;
    d->revision = KyRevision::next();
    updateSpine();
    initVariant();
    d->spotColorFeatureCacheValid = false;
    emit modelReset();
    articleChanged(article);
}

void KyModel::articleChanged(const KyArticle &article)
{
    d->sceneList->configure(article.horizontalPages(), article.isDuplex());
}

void KyModel::initVariant()
{
    KyArticleVariants variants = d->article.defaultVariants(KyPriceClass());
    variants.insert(d->article.selectedVariants());
    setArticleVariants(variants, true, false);
}

void KyModel::setArticleVariants(const KyArticleVariants &variants, bool force, bool forceUpdate)
{
    const bool applies = force
        || (variants.isValid() && !d->article.selectedVariants().contains(variants)
            && d->article.hasVariant(variants));
    if (applies) {
        d->article.setSelectedVariants(variants);
        applyRequiredVariantTemplates(variants);
    }
    if (!applies && !forceUpdate)
        return;
    emit windowTitleChanged(windowTitle());
    emit modelAboutToBeReset();
    emit modelReset();
}

void KyModel::applyRequiredVariantTemplates(const KyArticleVariants &)
{
}

KyArticle KyModel::article() const
{
    return d->article;
}

KyArticle KyModel::article(const KyPage *) const
{
    return d->article;
}

KyArticleClass KyModel::articleClass() const
{
    return d->article.articleClass();
}

int KyModel::printDPI() const
{
    return d->article.printDPI();
}

bool KyModel::geoMapsAllowed() const
{
    return d->article.geoMapsAllowed();
}

bool KyModel::qrCodeAllowed() const
{
    return d->article.existsDependentArticle(KyArticleClass(KyArticleClassVideoAddOn));
}

bool KyModel::spotColorFeatureAvailable() const
{
    if (!d->spotColorFeatureCacheValid) {
        d->spotColorFeatureCache = detectSpotColorFeatureAvailable();
        d->spotColorFeatureCacheValid = true;
    }
    return d->spotColorFeatureCache;
}

bool KyModel::detectSpotColorFeatureAvailable() const
{
    return d->article.spotColorFeatureAvailable();
}

bool KyModel::hasArticleClass(const KyArticleClass &articleClass) const
{
    return d->article.hasArticleClass(articleClass);
}

void KyModel::postLoadChecks()
{
    d->projectIdentifier.log(QStringLiteral("loadComplexProduct"), QStringLiteral("n/a"), QStringLiteral("n/a"));
}

KyMementoPageListModel *KyModel::createSceneListMemento() const
{
    return d->sceneList->createMemento();
}

QDate KyModel::startDate()
{
    return QDate();
}

QDate KyModel::endDate()
{
    return QDate();
}

KyDateRange KyModel::dateRange()
{
    return KyDateRange();
}

bool KyModel::isStyleOnCoverEnabled(bool) const
{
    return false;
}

void KyModel::updateSpine()
{
}

bool KyModel::allowsPageNumbering() const
{
    return false;
}

void KyModel::setPageNumberConfig(const KyPageNumberConfig &)
{
}

KyAreaAbility KyModel::allowedAbilitiesByModel()
{
    return KyAreaAbility(KyAreaAbilityAll);
}

bool KyModel::requiresBundledProject() const
{
    return false;
}

bool KyModel::bundledProjectRequested() const
{
    return d->bundledProjectIdentifier.isValid();
}

void KyModel::setBundledProjectIdentifier(const KyProjectIdentifier &identifier, const KyModel *)
{
    d->bundledProjectIdentifier = identifier;
}

void KyModel::removeBundledProjectIdentifier()
{
    setBundledProjectIdentifier(KyProjectIdentifier(), nullptr);
}

KyConfiguredArticle KyModel::configuredArticle()
{
    return KyConfiguredArticle(d->article, QSize());
}

bool KyModel::chunksCanBeAdded() const
{
    return false;
}

QString KyModel::addPageChunkToolTip()
{
    return QString();
}

QString KyModel::removePageChunkToolTip()
{
    return QString();
}

QString KyModel::pageChunkText()
{
    return QString();
}

bool KyModel::convertPosterStrip()
{
    return false;
}

int KyModel::spineLogoExtraWidth() const
{
    return 0;
}

KyArticleVariants KyModel::articleVariantsForProduction()
{
    return d->article.selectedVariants();
}

KyArticleVariants KyModel::productVariant()
{
    return articleVariantsForProduction();
}

QString KyModel::windowTitle()
{
    if (d->file.exists())
        return d->file.fileName();
    return d->displayName;
}

// ---------------------------------------------------------------------------
// Change notification

void KyModel::changed(KyScene *scene)
{
    if (scene)
        scene->incrementRevision();
    setDirty();
    // Spreads do not tell their spot colour yet, so every change may have
    // touched a visible one.
    d->visibleSpotColorCacheValid = false;

    d->markChanged(this, scene);
    d->changesNotifierTimer.start();
}

void KyModelPrivate::markChanged(KyModel *model, KyScene *scene)
{
    QObject *key = scene;
    bool watch = false;
    {
        QMutexLocker locker(&changeLock);
        // A key whose guard is empty was left by a scene that has gone; an
        // object born at the same address is another scene and takes its
        // place.
        auto it = changedScenes.find(key);
        if (it == changedScenes.end())
            changedScenes.insert(key, QPointer<KyScene>(scene));
        else if (scene && it.value().isNull())
            it.value() = scene;
        if (scene && !watchedScenes.contains(key)) {
            watchedScenes.insert(key);
            watch = true;
        }
    }
    // A scene that goes before the pass must leave the set, or the pass would
    // hand a dangling pointer to the storyboard. Connected outside the change
    // lock, which is never held while another lock is taken.
    if (watch)
        QObject::connect(scene, &QObject::destroyed, model, &KyModel::forgetChangedScene, Qt::DirectConnection);
}

void KyModel::forgetChangedScene(QObject *scene)
{
    if (!scene)
        return;
    QMutexLocker locker(&d->changeLock);
    d->changedScenes.remove(scene);
    d->watchedScenes.remove(scene);
}

void KyModel::updateStoryBoardForScenes()
{
    // Collected under the lock, announced after it: a receiver may edit the
    // document and so call changed() again, which needs the lock.
    QHash<QObject *, QPointer<KyScene>> pending;
    {
        QMutexLocker locker(&d->changeLock);
        pending.swap(d->changedScenes);
    }
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        if (!it.key()) {
            emit updateStoryBoard(nullptr);
            continue;
        }
        // An earlier receiver may have deleted the scene.
        if (KyScene *scene = it.value().data())
            emit updateStoryBoard(scene);
    }
    emit priceMayHaveChanged();
}

void KyModel::updateStoryBoardForScenesAndFirstSceneExplicitly()
{
    updateStoryBoardForScenes();
    if (kyModelRefreshFirstSceneNext.exchange(false)) {
        KyScene *first = sceneAt(0);
        d->markChanged(this, first);
        d->changesNotifierTimer.start(500);
    } else {
        kyModelRefreshFirstSceneNext.store(true);
    }
}

void KyModel::setDirty()
{
    d->revision = KyRevision::next();
    emit modelIsDirty(true);
}

void KyModel::setClean()
{
    d->visibleSpotColorCacheValid = false;
    emit modelIsDirty(false);
}

void KyModel::somethingHappened()
{
    d->statistics.recordSomethingHappened();
}

void KyModel::emitSignalModelReset()
{
    emit modelReset();
}

void KyModel::rearrangeAllScenes()
{
    d->sceneList->rearrangeAllScenes();
}

void KyModel::adjustGraphicsGrid_ZRX8024()
{
    rearrangeAllScenes();
}

void KyModel::sendRequestToRestoreSpinePageOrientation()
{
    emit requestToRestoreSpinePageOrientation();
}

void KyModel::pleaseNotifyTextFormatChange(const KyTextFormat &format, const KyIntRange &fontSizeRange,
                                           int minLineHeight)
{
    emit textFormatChanged(format, fontSizeRange, minLineHeight);
}

void KyModel::lock()
{
    d->documentLock.lock();
}

void KyModel::unlock()
{
    d->documentLock.unlock();
}

bool KyModel::tryLock()
{
    return d->documentLock.tryLock(0);
}

void KyModel::setAssistantRunningState(bool running)
{
    d->assistantRunning = running;
}

void KyModel::notifyLeftSideAfterCalendarDesignChange()
{
}

void KyModel::updateWindowTitle()
{
    emit windowTitleChanged(windowTitle());
}

void KyModel::repaintNeededOnBundle(KyScene *scene)
{
    if (!scene)
        return;
    scene->update(QRectF());
    emit updateStoryBoard(scene);
}

void KyModel::repaintEverything()
{
    emit modelAboutToBeReset();
    emit modelReset();
}

void KyModel::prepareForEditorRendering()
{
    d->sceneList->prepareForEditorRendering();
}

void KyModel::prepareForPdfRendering()
{
    const bool value = d->visibleSpotColorCache;
    const bool valid = d->visibleSpotColorCacheValid;
    d->sceneList->prepareForPdfRendering();
    d->visibleSpotColorCache = value;
    d->visibleSpotColorCacheValid = valid;
}

// ---------------------------------------------------------------------------
// Plain state

QFileInfo KyModel::file() const
{
    return d->file;
}

void KyModel::setFileName(const QFileInfo &file)
{
    d->file = file;
}

void KyModel::reset()
{
    d->file = QFileInfo();
}

QString KyModel::displayName() const
{
    return d->displayName;
}

void KyModel::setDisplayName(const QString &name)
{
    d->displayName = name;
}

KyProjectIdentifier KyModel::projectIdentifier() const
{
    return d->projectIdentifier;
}

void KyModel::setProjectIdentifier(const KyProjectIdentifier &identifier, bool)
{
    d->projectIdentifier = identifier;
}

KyProjectIdentifier KyModel::bundledProjectIdentifier() const
{
    return d->bundledProjectIdentifier;
}

KyExternalId KyModel::externalProjectId() const
{
    return d->externalProjectId;
}

void KyModel::setExternalProjectId(const KyExternalId &id)
{
    d->externalProjectId = id;
}

KyRevision KyModel::revision() const
{
    return d->revision;
}

bool KyModel::hasRevision(const KyRevision &revision) const
{
    return d->revision == revision;
}

KyModelStatistic KyModel::statistics() const
{
    return d->statistics;
}

void KyModel::setStatistics(const KyModelStatistic &statistics)
{
    d->statistics = statistics;
}

int KyModel::predefinedProjectID() const
{
    return d->predefinedProjectId;
}

void KyModel::setPredefinedProjectID(int id)
{
    d->predefinedProjectId = id;
}

KyProgramVersion KyModel::downCastedByVersionNumber() const
{
    return d->downCastVersion;
}

void KyModel::setDownCastedByVersionNumber(const KyProgramVersion &version)
{
    d->downCastVersion = version;
}

bool KyModel::hasBeenDownCastedOnce() const
{
    return d->downCastVersion.isValid();
}

bool KyModel::hasBeenAbandoned() const
{
    return d->abandoned;
}

void KyModel::setHasBeenAbandoned(bool abandoned)
{
    d->abandoned = abandoned;
}

bool KyModel::assistantIsRunning() const
{
    return d->assistantRunning;
}

bool KyModel::isValid() const
{
    return d->valid && countPages() > 0;
}

void KyModel::markValid(bool valid)
{
    d->valid = valid;
}

KySpotColor KyModel::spotColor() const
{
    return d->spotColor;
}

bool KyModel::usesSpotColor() const
{
    return d->spotColor.isValid();
}

void KyModel::recordAssistantStart()
{
    d->statistics.recordAssistantRun();
}

void KyModel::recordFotosAdded(int count)
{
    if (!d->assistantRunning)
        d->statistics.recordFotosAdded(count);
}

void KyModel::recordFotosRemoved(int count)
{
    if (!d->assistantRunning)
        d->statistics.recordFotosRemoved(count);
}

void KyModel::recordFotoChanged(bool removed, bool added)
{
    if (d->assistantRunning)
        return;
    if (removed)
        d->statistics.recordFotosRemoved(1);
    if (added)
        d->statistics.recordFotosAdded(1);
}

// ---------------------------------------------------------------------------
// Photos and videos of the document

namespace {

// Keeps the first use of each photo; a 200-page book repeats photos often
// enough that a linear look-up per photo would show.
class KyModelFotoCollector
{
public:
    void add(const KyFoto &foto)
    {
        if (!foto.isValid() || m_seen.contains(foto))
            return;
        m_seen.insert(foto);
        m_fotos.append(foto);
    }
    KyFotoList fotos() const { return m_fotos; }

private:
    QSet<KyFoto> m_seen;
    KyFotoList m_fotos;
};

} // namespace

KyFotoList KyModel::fotos(const KyAreaType &type) const
{
    KyModelFotoCollector collector;
    for (KyAreaAbstract *area : allAreas(type, KyPageType(KyPageTypeAll))) {
        const auto *container = dynamic_cast<const KyAreaFotoContainer *>(area);
        if (container && container->hasValidFoto())
            collector.add(container->foto());
    }
    return collector.fotos();
}

KyFotoList KyModel::videos() const
{
    KyModelFotoCollector collector;
    const KyPageType everyPage(KyPageTypeAll);
    for (KyAreaAbstract *area : allAreas(KyAreaType(KyAreaTypeQrCodeArea), everyPage)) {
        if (const auto *code = qobject_cast<const KyAreaQRCode *>(area))
            collector.add(code->video());
    }
    // A frame printed from a video books the video too, even without a code.
    for (KyAreaAbstract *area : allAreas(KyAreaType(KyAreaTypeAbstractImageArea), everyPage)) {
        const auto *photoArea = qobject_cast<const KyAreaFotoAbstract *>(area);
        if (!photoArea || !photoArea->hasValidFoto())
            continue;
        const KyFoto shown = photoArea->foto();
        if (KyFotoAccess::isVideoFrame(shown))
            collector.add(KyFotoAccess::findFirstSourceVideo(shown));
    }
    return collector.fotos();
}

bool KyModel::containsVideos() const
{
    return !allVisibleAreas(KyAreaType(KyAreaTypeQrCodeArea)).isEmpty();
}

KyFoto KyModel::deceisivePhoto() const
{
    if (countScenes() != 1)
        return KyFoto();
    KyPage *page = firstPage();
    if (!page)
        return KyFoto();
    const KyAreaAbstractList onPage = page->areas();
    const auto photoAreas = std::count_if(onPage.begin(), onPage.end(),
                                          [](KyAreaAbstract *area) { return area && area->isFotoArea(); });
    if (photoAreas != 1)
        return KyFoto();
    const auto *frame = dynamic_cast<const KyAreaFotoContainer *>(
        page->firstArea(KyAreaType(KyAreaTypeImageArea), KyAreaContentFilterStatus(KyAreaContentFilterStatusAll)));
    return frame ? frame->foto() : KyFoto();
}

KyAreaFotoAbstract *KyModel::findFotoAreaWithId(int id) const
{
    // Area ids are unsigned; a negative id names no area rather than a huge one.
    if (id < 0)
        return nullptr;
    for (KyAreaAbstract *area : allAreas(KyAreaType(KyAreaTypeAbstractImageArea), KyPageType(KyPageTypeAll))) {
        if (area->id() == static_cast<quint32>(id))
            return qobject_cast<KyAreaFotoAbstract *>(area);
    }
    return nullptr;
}

bool KyModel::needsFotosToBeOrderable() const
{
    // Cards that carry a content template would be orderable without photos;
    // pages hold no templates yet, so no card is exempt.
    return d->article.requiresFotosForShopCart();
}

// ---------------------------------------------------------------------------
// Shared text documents

QTextDocument *KyModel::createSharedTextDocument(const QString &name)
{
    if (QTextDocument *existing = d->sharedTextDocuments.value(name)) {
        d->sharedTextDocumentCounts[name] = d->sharedTextDocumentCounts.value(name, 0) + 1;
        return existing;
    }
    auto *document = new QTextDocument;
    d->sharedTextDocuments.insert(name, document);
    d->sharedTextDocumentCounts.insert(name, 1);
    return document;
}

QTextDocument *KyModel::sharedTextDocument(const QString &name) const
{
    return d->sharedTextDocuments.value(name);
}

int KyModel::sharedTextDocumentCount(const QString &name) const
{
    return d->sharedTextDocumentCounts.value(name, 0);
}

void KyModel::removeSharedTextDocument(const QString &name)
{
    auto count = d->sharedTextDocumentCounts.find(name);
    if (count == d->sharedTextDocumentCounts.end())
        return;
    if (*count > 1) {
        --*count;
        return;
    }
    d->sharedTextDocumentCounts.erase(count);
    delete d->sharedTextDocuments.take(name);
}

// ---------------------------------------------------------------------------
// Project hooks

qint64 KyModel::diskSpaceUseInKB() const
{
    // What the pages take on disk is what their photos take; a photo used
    // twice is stored once.
    return pages().usedFotos().sizeOfLocalFilesOnDiskKB();
}

bool KyModel::isHere(const KyFotoList &fotos) const
{
    return d->sceneList->isHere(fotos);
}

int KyModel::countFotoUsagesHere(const KyFotoList &fotos, bool countEmpty) const
{
    return d->sceneList->countFotoUsagesHere(fotos, countEmpty);
}

KySceneList &KyModel::sceneList()
{
    return *d->sceneList;
}

const KySceneList &KyModel::sceneList() const
{
    return *d->sceneList;
}

// ---------------------------------------------------------------------------
// Scenes

QList<KyScene *> KyModel::allScenes() const
{
    return d->sceneList->allScenes();
}

int KyModel::countScenes() const
{
    return d->sceneList->countScenes();
}

KyScene *KyModel::sceneAt(int index) const
{
    return d->sceneList->sceneAt(index);
}

KyScene *KyModel::firstScene() const
{
    return sceneAt(0);
}

KyScene *KyModel::lastScene() const
{
    return sceneAt(countScenes() - 1);
}

KyScene *KyModel::nextScene(KyScene *scene) const
{
    return d->sceneList->nextScene(scene);
}

int KyModel::sceneNumber(KyScene *scene) const
{
    if (!scene)
        return -1;
    // Asked once per page when pages are named; kept like the page indices:
    // the scene list detaches from the copy held here when its order changes.
    const QList<KyScene *> current = allScenes();
    if (current.size() != d->indexedScenes.size() || current.constBegin() != d->indexedScenes.constBegin()) {
        d->indexedScenes = current;
        d->sceneNumbers.clear();
        d->sceneNumbers.reserve(current.size());
        for (int i = current.size() - 1; i >= 0; --i)
            d->sceneNumbers.insert(current.at(i), i);
    }
    return d->sceneNumbers.value(scene, -1);
}

QList<KyScene *> KyModel::findAllFrontScenes() const
{
    QList<KyScene *> result;
    const QList<KyScene *> scenes = allScenes();
    for (int i = 0; i < scenes.size(); i += 2)
        result.append(scenes.at(i));
    return result;
}

QList<KyScene *> KyModel::findAllRearScenes() const
{
    QList<KyScene *> result;
    const QList<KyScene *> scenes = allScenes();
    for (int i = 1; i < scenes.size(); i += 2)
        result.append(scenes.at(i));
    return result;
}

int KyModel::editorStartSceneIndex() const
{
    return d->article.editorStartPage();
}

KyScene *KyModel::editorStartScene() const
{
    return sceneAt(editorStartSceneIndex());
}

KyScene *KyModel::findNextEmptySceneWithoutSubPages(KyScene *scene) const
{
    return d->sceneList->findNextEmptyScene(scene);
}

KyScene *KyModel::findNextEmptySubProduct(KyScene *scene) const
{
    const int n = pagesPerProduct();
    // Sub-products of no scenes would never advance.
    if (n < 1)
        return nullptr;
    int a = sceneNumber(scene) + 1;
    if (a % n != 0)
        a += n - a % n;
    for (; a <= countScenes() - n; a += n) {
        bool empty = true;
        for (int i = a; i < a + n && empty; ++i) {
            KyScene *candidate = sceneAt(i);
            empty = candidate->isEmptyOfUserData() && candidate->containsOnlyNormalPages();
        }
        if (empty)
            return sceneAt(a);
    }
    return nullptr;
}

KyScene *KyModel::findSceneDuplicationTarget(KyScene *scene) const
{
    if (!scene)
        return nullptr;
    if (useTwoStoryBoards())
        return findNextEmptySubProduct(scene);
    return d->sceneList->findNextEmptyScene(scene);
}

bool KyModel::canCollapseAndExpandStoryBoard() const
{
    return countScenes() >= 2 && !useTwoStoryBoards();
}

QSet<KyJigKey> KyModel::collectAllJigs()
{
    return d->sceneList->collectAllJigs();
}

// ---------------------------------------------------------------------------
// Pages

KyPageList KyModel::pages() const
{
    return d->sceneList->pages();
}

unsigned KyModel::countPages() const
{
    return unsigned(pages().size());
}

unsigned KyModel::countPages(const KyPageType &type) const
{
    return unsigned(pages().filter(type, true).size());
}

unsigned KyModel::countNormalPages() const
{
    return countPages(KyPageType(KyPageTypeNormalPage));
}

int KyModel::countUsedPagesFromFront()
{
    return pages().filter(KyPageType(KyPageTypeNormalPage), true).countUsedPagesFromFront();
}

KyPage *KyModel::pageAtIndex(int index) const
{
    return d->sceneList->pageAtIndex(index);
}

void KyModelPrivate::indexPages(KyModel *model, const KyPageList &current)
{
    // The cache keeps a copy of the page list it was built from: the scene
    // list detaches from that copy when it changes its list, so an unchanged
    // list is one that still shares the copy's entries.
    if (current.size() == indexedPages.size() && current.constBegin() == indexedPages.constBegin())
        return;
    indexedPages = current;
    pageIndices.clear();
    visiblePageNumbers.clear();
    pageIndices.reserve(current.size());
    int visible = 0;
    for (int i = 0; i < current.size(); ++i) {
        KyPage *page = current.at(i);
        if (!page || pageIndices.contains(page))
            continue;
        pageIndices.insert(page, i);
        if (page->isType(KyPageType(KyPageTypeNormalPage)))
            visiblePageNumbers.insert(page, ++visible);
        // A page that changes its type renumbers the pages behind it while
        // the list stays the same.
        QObject::connect(page, &KyPage::propertiesChanged, model, &KyModel::forgetPageNumbers,
                         Qt::UniqueConnection);
    }
}

void KyModel::forgetPageNumbers()
{
    d->indexedPages = KyPageList();
    d->pageIndices.clear();
    d->visiblePageNumbers.clear();
}

int KyModel::pageIndex(KyPage *page) const
{
    if (!page)
        return -1;
    // Pages ask for their index all the time; a search each time would make
    // numbering a book quadratic in its pages.
    d->indexPages(const_cast<KyModel *>(this), pages());
    return d->pageIndices.value(page, -1);
}

int KyModel::visiblePageNumber(const KyPage *page) const
{
    if (!page)
        return 0;
    d->indexPages(const_cast<KyModel *>(this), pages());
    return d->visiblePageNumbers.value(const_cast<KyPage *>(page), 0);
}

KyPage *KyModel::nextPage(KyPage *page) const
{
    const int index = pageIndex(page);
    return index < 0 ? nullptr : pageAtIndex(index + 1);
}

KyPage *KyModel::previousPage(KyPage *page) const
{
    const int index = pageIndex(page);
    return index < 0 ? nullptr : pageAtIndex(index - 1);
}

KyPage *KyModel::nPagesBehind(KyPage *page, int n) const
{
    if (KyPage *behind = pageAtIndex(pageIndex(page) + n))
        return behind;
    const KyPageList content = pages().filter(kyModelPageType(kyModelContentPageTypes), true);
    return content.isEmpty() ? nullptr : content.last();
}

KyPage *KyModel::firstPage() const
{
    const KyPageList all = pages();
    return all.isEmpty() ? nullptr : all.first();
}

KyPage *KyModel::lastPage() const
{
    const KyPageList all = pages();
    return all.isEmpty() ? nullptr : all.last();
}

KyPage *KyModel::firstPageOfType(const KyPageType &type) const
{
    return pages().firstPageWithType(type);
}

KyPage *KyModel::lastPageOfType(const KyPageType &type) const
{
    return pages().lastPageOfType(type);
}

KyPage *KyModel::frontCoverPage(const KyPageType &type) const
{
    return pages().frontCoverPage(type);
}

KyPage *KyModel::backCoverPage(const KyPageType &type) const
{
    return pages().backCoverPage(type);
}

int KyModel::pageIndexFrontCover() const
{
    return pageIndex(frontCoverPage(KyPageType(KyPageTypeCover)));
}

int KyModel::pageIndexBackCover() const
{
    return pageIndex(backCoverPage(KyPageType(KyPageTypeCover)));
}

KyPage *KyModel::spinePage(const KyPageType &type) const
{
    return pages().spinePage(type);
}

KyPageList KyModel::firstPagesOfProducts()
{
    KyPageList result;
    const int n = pagesPerProduct();
    // A product of no pages has no first pages; stepping by 0 never ends.
    if (n < 1)
        return result;
    const KyPageList all = pages();
    for (int i = 0; i < all.size(); i += n)
        result.append(all.at(i));
    return result;
}

KyPageList KyModel::relevantPages(KyTemplateInsertionStrategy strategy, KyPage *page, int n)
{
    return pages().relevantPages(strategy, page, n);
}

bool KyModel::hasOnlyEmptyPages() const
{
    return pages().hasOnlyEmptyPages();
}

bool KyModel::hasContentOfType(const KyAreaType &type) const
{
    return pages().hasContentOfType(type);
}

KyAreaAbstractList KyModel::allAreas(const KyAreaType &areaType, const KyPageType &pageType) const
{
    // In page and area order: the photo browser and the order list what they
    // find in the order the user reads the product. An area reaching over two
    // pages is listed once, at its first page.
    KyAreaAbstractList result;
    QSet<KyAreaAbstract *> seen;
    for (KyPage *page : pages().filter(pageType, true)) {
        for (KyAreaAbstract *area : page->areas(areaType)) {
            if (area && !seen.contains(area)) {
                seen.insert(area);
                result.append(area);
            }
        }
    }
    return result;
}

KyAreaAbstractList KyModel::allVisibleAreas(const KyAreaType &areaType) const
{
    // On a page, in the middle of one, overlapping mostly one, or on none:
    // everything a viewer of some page of the spread sees.
    const int visible = KyAreaIntersectCenterInside | KyAreaIntersectCompletelyInside | KyAreaIntersectBleed
        | KyAreaIntersectMostly;
    KyAreaAbstractList result;
    for (KyAreaAbstract *area : allAreas(areaType, KyPageType(KyPageTypeAll))) {
        if (area->position().intersects(area->scene(), visible))
            result.append(area);
    }
    return result;
}
KyIntRange KyModel::rangeOfAllNormalPages()
{
    return KyIntRange(1, int(countNormalPages()));
}

KyIntRange KyModel::rangeOfCoverPages()
{
    return KyIntRange(-1, -1);
}

bool KyModel::surroundingCanBeHiddenByUser() const
{
    KyPage *first = firstPage();
    return first && first->surroundingDescription().canBeHiddenByUser();
}

// ---------------------------------------------------------------------------
// Cover, spine and naming

KyDistance KyModel::spineWidth()
{
    return d->article.spineWidth(countNormalPages());
}

bool KyModel::hasSpine() const
{
    return const_cast<KyModel *>(this)->spineWidth() > KyDistance();
}

KyPageAlignment KyModel::pageAlignment(KyPage *page)
{
    if (!page)
        return KyPageAlignment();
    KyScene *scene = page->scene();
    const int indexInScene = scene ? scene->indexInScene(page) : 0;
    return d->article.pageAlignment(indexInScene, page->isType(KyPageType(KyPageTypeCover)));
}

KyPageNamingStyle KyModel::pageNamingStyle()
{
    if (d->pageNamingStyle.isNull())
        d->pageNamingStyle = d->article.pageNamingStyle();
    return d->pageNamingStyle;
}

void KyModel::setPageNamingStyle(const KyPageNamingStyle &style)
{
    d->pageNamingStyle = style;
}

KyPageNumberConfig KyModel::pageNumberConfig()
{
    static const KyPageNumberConfig shared;
    return shared;
}

int KyModel::pageNumberMinimumMargin() const
{
    KyPage *first = firstPage();
    if (!first)
        return 0;
    const KyMargins bleed = first->pageSizeSpec().bleedMargins();
    const int largest = qMax(qMax(bleed.left(), bleed.right()), qMax(bleed.top(), bleed.bottom()));
    return largest / 20;
}

// ---------------------------------------------------------------------------
// Page figures

unsigned KyModel::minPages() const
{
    return d->article.minPages();
}

unsigned KyModel::maxPages() const
{
    return d->article.maxPages();
}

unsigned KyModel::pageIncrement() const
{
    return d->article.pageIncrement();
}

int KyModel::pagesPerProduct() const
{
    return d->article.pagesPerProduct();
}

bool KyModel::useTwoStoryBoards() const
{
    return d->article.useTwoStoryBoards();
}

bool KyModel::needsStoryboard() const
{
    return d->article.needsStoryboard();
}

bool KyModel::canAddFurtherPages() const
{
    return countNormalPages() < maxPages();
}

bool KyModel::hasValidNumberOfPages() const
{
    return d->article.isValidPageCount(countNormalPages());
}

unsigned KyModel::defaultSellingPages() const
{
    const unsigned min = minPages();
    const unsigned max = maxPages();
    const unsigned increment = pageIncrement();
    unsigned pagesToSell = KyOrderingDetails::instance()->defaultSellingPages();
    const KyArticleClass boxes(static_cast<KyArticleClassEnum>(KyArticleClassPictureBox | KyArticleClassNatureBundle));
    // The remainder is only asked for with an increment: unsigned modulo 0
    // is undefined.
    if (increment == 0 || (pagesToSell - min) % increment != 0 || d->file.exists()
        || d->article.hasArticleClass(boxes))
        pagesToSell = min;
    return qMax(min, qMin(max, pagesToSell));
}

unsigned KyModel::countEmptyRemovablePages() const
{
    const KyArticleClass books(static_cast<KyArticleClassEnum>(KyArticleClassBook | KyArticleClassNatureBundle));
    if (!d->article.hasArticleClass(books))
        return 0;
    unsigned empty = unsigned(pages().filter(KyPageType(KyPageTypeNormalPage), true).countEmptyPagesFromEnd());
    const unsigned increment = pageIncrement();
    if (increment != 0)
        empty -= empty % increment;
    const unsigned n = countNormalPages();
    const unsigned min = minPages();
    if (n < min)
        return 0;
    return n - empty < min ? n - min : empty;
}

// ---------------------------------------------------------------------------
// Structural edits

void KyModel::appendPages(const KyPageList &pagesToAppend)
{
    if (pagesToAppend.isEmpty())
        return;
    emit modelAboutToBeReset();
    d->sceneList->appendPages(pagesToAppend);
    emit modelReset();
}

void KyModel::removePages(int count)
{
    emit modelAboutToBeReset();
    d->sceneList->removePages(count);
    emit modelReset();
}

void KyModel::rearrangeSpineScene()
{
    emit modelAboutToBeReset();
    d->sceneList->rearrangeSpineScene();
    emit modelReset();
}

void KyModel::moveScene(KyScene *scene, KyScene *target)
{
    emit modelAboutToBeReset();
    d->sceneList->moveScene(scene, target);
    if (d->article.hasArticleClass(KyArticleClass(KyArticleClassCard)) && scene && target) {
        // Front and back stay where they are in the list: the types travel
        // back against the move.
        KyPage *moved = scene->leftPage();
        KyPage *other = target->leftPage();
        if (moved && other && moved != other) {
            const KyPageType movedType = moved->type();
            moved->setPageType(other->type());
            other->setPageType(movedType);
        }
    }
    emit sceneMoved(scene);
    emit modelReset();
    emit modelIsDirty(true);
}

bool KyModel::moveEmptyFotosToBack()
{
    const KyArticleClass boxes(static_cast<KyArticleClassEnum>(KyArticleClassPictureBox | KyArticleClassNatureBundle));
    if (!d->article.hasArticleClass(boxes))
        return true;
    return d->sceneList->moveEmptyScenesToBack();
}

KyPageTypeList KyModel::createPageGenerationList(bool blankPages) const
{
    KyPageTypeList types = d->article.pageTypes(defaultSellingPages());
    if (blankPages) {
        const int keep = types.contains(KyPageType(KyPageTypeSpine)) ? 7 : 6;
        if (types.size() > keep)
            types.erase(types.begin() + keep, types.end());
    }
    return types;
}

KyPageList KyModel::convertToPageList(const KyPageTypeList &types)
{
    KyPageList result;
    const KyPageFactory factory(this);
    for (const KyPageType &type : types)
        result.append(factory.createBlankPage(type));
    return result;
}

void KyModel::adjustFotoBookPageCountBlankPages(bool blankPages)
{
    QMutexLocker locker(&d->documentLock);
    const int count = int(countPages());
    emit modelAboutToBeReset();
    d->sceneList->removePages(count);
    emit modelReset();
    const KyPageList fresh = convertToPageList(createPageGenerationList(blankPages));
    if (!fresh.isEmpty()) {
        emit modelAboutToBeReset();
        d->sceneList->appendPages(fresh);
        emit modelReset();
    }
}

// ---------------------------------------------------------------------------
// Card sets

int KyModel::cardNumberForScene(KyScene *scene) const
{
    const int s = sceneNumber(scene);
    switch (countNormalPages()) {
    case 20:
        return s / 2 + 1;
    case 40:
        return s / 4 + 1;
    default:
        return -1;
    }
}

int KyModel::indexOfFirstPageOfScene(KyScene *scene) const
{
    const int s = sceneNumber(scene);
    const int n = int(countNormalPages());
    switch (n) {
    case 20:
        return s - s % 2;
    case 40:
        return s - s % 4;
    case 0:
        // Without normal pages there are no cards to group by: the spread is
        // its own first.
        return s;
    default:
        return s - s % n;
    }
}

// ---------------------------------------------------------------------------
// Forwarders to the editor

void KyModel::handleAreaCreationRequest(const KyAreaType &type, const KyMerrowinPosition &position,
                                        const QString &text, KyScene *targetScene)
{
    emit pleaseCreateArea(type, position, text, targetScene);
}

void KyModel::handleClipartDropEventOnPage(const KyMerrowinPosition &position, KyDecorationClipart *clipart,
                                           const KySpotColor &spotColor) const
{
    emit pleaseHandleClipartDropEventOnPage(position, clipart, spotColor);
}

void KyModel::handleFotoListDropEventOnArea(KyAreaFotoAbstract *area, const KyFotoList &fotos)
{
    emit pleaseHandleFotoListDropEventOnArea(area, fotos);
}

void KyModel::handleFotoListDropEventOnPage(const KyMerrowinPosition &position, const KyFotoList &fotos)
{
    emit pleaseHandleFotoListDropEventOnPage(position, fotos);
}

void KyModel::handleMaskDropEventOnImageArea(KyAreaAbstract *area, KyDecorationMask *mask,
                                             const KySpotColor &spotColor) const
{
    emit pleaseHandleMaskDropEventOnArea(area, mask, spotColor);
}

void KyModel::requestContextMenu(QGraphicsSceneContextMenuEvent *event)
{
    emit contextMenuRequested(event);
}

void KyModel::requestDragDropMenuForFotoList(KyAreaAbstract *area, const KyFotoList &fotos,
                                             const KyMerrowinPosition &position, const QPoint &screenPoint,
                                             bool listIsFromOutside)
{
    emit menuForDragDropEventRequestet(area, fotos, position, screenPoint, listIsFromOutside);
}

void KyModel::requestShowEditingFunctions(KyAreaAbstract *area)
{
    emit editContentRequested(area);
}

void KyModel::dropMimeData(const QMimeData *data, const KyMerrowinPosition &position, bool comesFromOutside)
{
    emit pleaseDropMimeData(data, position, comesFromOutside);
}

void KyModel::zoomSpineText(bool zoom)
{
    emit pleaseZoomSpineText(zoom);
}

void KyModel::pleaseNotifyConvertionCompatibility(const QString &header, const QString &notification) const
{
    emit convertionCompatibilityNotified(header, notification);
}
