#include "KyFotoBuilderFileSet.h"

#include "KyFotoListRegistry.h"

namespace {

// A list's name also names its file in the lists' folder, so a name that is
// a path ("../x", "a/b", "C:\\x") would reach files outside that folder.
bool isPlainListName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}

} // namespace

KyFotoBuilderFileSet::~KyFotoBuilderFileSet() = default;

KyFotoList KyFotoBuilderFileSet::buildFotos(const QUrl &url) const
{
    if (!canHandle(url))
        return {};
    const QString name = url.path(QUrl::FullyDecoded);
    if (!isPlainListName(name))
        return {};
    return KyFotoListRegistry::instance()->fotoList(name);
}

bool KyFotoBuilderFileSet::canHandle(const QUrl &url) const
{
    return url.scheme() == QLatin1String("fotoset");
}

QString KyFotoBuilderFileSet::createAlbumName(const QUrl &) const
{
    return {};
}

KyFotoSourceNode KyFotoBuilderFileSet::findBestMatchingSource(const KyFotoList &) const
{
    return {};
}

KyFotoSourceNode KyFotoBuilderFileSet::findBiggestMatchingSource(const KyFoto &) const
{
    return {};
}

bool KyFotoBuilderFileSet::isAvailable(const KyFoto &) const
{
    return true;
}
