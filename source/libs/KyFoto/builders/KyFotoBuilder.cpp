#include "KyFotoBuilder.h"

#include "KyExternalDatabase.h"
#include "KyFotoBuilderExternal.h"
#include "KyFotoBuilderFileSet.h"
#include "KyFotoBuilderLocalFile.h"
#include "KyFotoBuilderSearchResult.h"
#include "KyFotoBuilderVideoStrip.h"
#include "KyFotoDatabaseRegistry.h"
#include "KyFotoSourceNodeRegistry.h"
#include "KyStringHelper.h"

#include <QFutureInterface>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

KyFotoBuilder::KyFotoBuilder()
    : m_mutex(new QMutex)
{
    m_builders << new KyFotoBuilderLocalFile;
    // Stores registered later get their builder through addBuilder.
    KyFotoDatabaseRegistry *databases = KyFotoDatabaseRegistry::instance();
    for (const KyFotoDatabaseType &type : databases->allDatabases()) {
        if (KyExternalDatabase *database = databases->database(type))
            m_builders << new KyFotoBuilderExternal(database);
    }
    m_builders << new KyFotoBuilderFileSet;
    m_builders << createFotoBuilderSearchResult();
    m_builders << new KyFotoBuilderVideoStrip;
}

KyFotoBuilder::~KyFotoBuilder()
{
    for (KyFotoBuilderAbstract *builder : qAsConst(m_builders))
        delete builder;
    delete m_mutex;
}

void KyFotoBuilder::addBuilder(KyFotoBuilderAbstract *builder)
{
    if (!builder)
        return;
    QMutexLocker locker(m_mutex);
    m_builders << builder;
}

void KyFotoBuilder::addBuilder(KyExternalDatabase *database)
{
    if (!database)
        return;
    addBuilder(new KyFotoBuilderExternal(database));
}

KyFotoBuilderAbstract *KyFotoBuilder::findHandler(const QUrl &url) const
{
    for (KyFotoBuilderAbstract *builder : m_builders) {
        if (builder->canHandle(url))
            return builder;
    }
    return nullptr;
}

KyFotoList KyFotoBuilder::buildFotos(const QUrl &url) const
{
    KyFotoBuilderAbstract *builder = findHandler(url);
    return builder ? builder->buildFotos(url) : KyFotoList();
}

QFuture<KyFotoList> KyFotoBuilder::buildFotosFuture(const QUrl &url) const
{
    QFutureInterface<KyFotoList> promise;
    promise.reportStarted();
    QFuture<KyFotoList> future = promise.future();
    QThreadPool::globalInstance()->start([this, url, promise]() mutable {
        KyFotoList fotos;
        {
            QMutexLocker locker(m_mutex);
            fotos = buildFotos(url);
        }
        promise.reportResult(fotos);
        promise.reportFinished();
    });
    return future;
}

KyFotoList KyFotoBuilder::buildFotosRecursively(const KyFotoSourceNode &node) const
{
    KyFotoBuilderAbstract *builder = findHandler(node.url());
    return builder ? builder->buildFotosRecursively(node) : KyFotoList();
}

QList<KyFotoSourceNode> KyFotoBuilder::buildSourceNodes(const KyFotoSourceNode &node, bool recursive) const
{
    KyFotoBuilderAbstract *builder = findHandler(node.url());
    return builder ? builder->buildSourceNodes(node, recursive) : QList<KyFotoSourceNode>();
}

bool KyFotoBuilder::canHandle(const QUrl &url) const
{
    return findHandler(url) != nullptr;
}

QString KyFotoBuilder::createAlbumName(const QUrl &url) const
{
    KyFotoBuilderAbstract *builder = findHandler(url);
    return builder ? builder->createAlbumName(url) : QString();
}

QString KyFotoBuilder::createAlbumSortName(const QUrl &url) const
{
    KyFotoBuilderAbstract *builder = findHandler(url);
    return builder ? builder->createAlbumSortName(url) : QString();
}

QString KyFotoBuilder::createConcatenatedAlbumName(const QUrl &first, const QUrl &second) const
{
    KyFotoBuilderAbstract *builder = findHandler(first);
    return builder ? builder->createConcatenatedAlbumName(first, second) : QString();
}

KyFotoSourceNode KyFotoBuilder::findBestMatchingSource(const KyFotoList &fotos) const
{
    KyFotoBuilderAbstract *builder = bestMatchingHandler(fotos);
    return builder ? builder->findBestMatchingSource(fotos) : KyFotoSourceNode();
}

KyFotoSourceNode KyFotoBuilder::findBestMatchingSource(const KyFotoSourceNode &node, const KyFoto &foto) const
{
    if (KyFotoSourceNodeRegistry::instance()->containsFoto(node, foto))
        return node;
    return findBestMatchingSource(KyFotoList{foto});
}

KyFotoSourceNode KyFotoBuilder::findBiggestMatchingSource(const KyFoto &foto) const
{
    KyFotoBuilderAbstract *builder = findMatchingHandler(foto);
    return builder ? builder->findBiggestMatchingSource(foto) : KyFotoSourceNode();
}

bool KyFotoBuilder::isAvailable(const KyFoto &foto) const
{
    KyFotoBuilderAbstract *builder = findMatchingHandler(foto);
    return builder ? builder->isAvailable(foto) : true;
}

KyFotoList KyFotoBuilder::buildListOfComparableFotos(const KyFoto &foto) const
{
    return buildFotos(findBiggestMatchingSource(foto).url());
}

KyFotoList KyFotoBuilder::buildListOfComparableFotos(const QString &path) const
{
    return buildFotos(QUrl::fromLocalFile(path));
}

QString KyFotoBuilder::createAutoTitle(const KyFotoList &fotos) const
{
    const QString albumName = createAlbumName(findBestMatchingSource(fotos).url());
    const QString withoutDates = KyStringHelper::removeDates(albumName);
    return withoutDates.isEmpty() ? albumName : withoutDates;
}

QString KyFotoBuilder::createAutoTitle(const KyFotoSourceNode &first, const KyFotoSourceNode &second) const
{
    return createConcatenatedAlbumName(first.url(), second.url());
}

QString KyFotoBuilder::createAutoTitle(const KyFotoSourceNode &node, const KyFoto &foto) const
{
    return createAlbumName(findBestMatchingSource(node, foto).url());
}

void KyFotoBuilder::setSearchResult(const KyFotoList &theFotos)
{
    if (auto *searchResult = qobject_cast<KyFotoBuilderSearchResult *>(m_searchResultBuilder))
        searchResult->setSearchResult(theFotos);
}

KyFotoBuilderAbstract *KyFotoBuilder::bestMatchingHandler(const KyFotoList &fotos) const
{
    KyFotoBuilderAbstract *best = nullptr;
    int bestCount = 0;
    for (KyFotoBuilderAbstract *builder : m_builders) {
        const int count = builder->countHandleableFotos(fotos);
        if (count > bestCount) {
            best = builder;
            bestCount = count;
        }
    }
    return best;
}

KyFotoBuilderAbstract *KyFotoBuilder::findMatchingHandler(const KyFoto &foto) const
{
    for (KyFotoBuilderAbstract *builder : m_builders) {
        if (builder->canHandleFoto(foto))
            return builder;
    }
    return nullptr;
}

KyFotoBuilderAbstract *KyFotoBuilder::createFotoBuilderSearchResult()
{
    auto *searchResult = new KyFotoBuilderSearchResult;
    m_searchResultBuilder = searchResult;
    connect(this, &KyFotoBuilder::changeSearchResult, searchResult, &KyFotoBuilderSearchResult::setSearchResult);
    return searchResult;
}
