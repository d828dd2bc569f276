#pragma once

#include "KyFotoBuilderAbstract.h"

#include <QAtomicInt>
#include <QSet>

class QDir;
class QFileInfo;


// Local files and folders: a supported file is one photo, a folder the
// photos of its supported files; folders name albums.
class KYFOTO_EXPORT KyFotoBuilderLocalFile : public KyFotoBuilderAbstract
{
    Q_OBJECT

public:
    using KyFotoBuilderAbstract::KyFotoBuilderAbstract;
    ~KyFotoBuilderLocalFile() override;

    // A folder gives the photos directly in it, not those of its sub-folders.
    KyFotoList buildFotos(const QUrl &url) const override;
    KyFotoList buildFotosRecursively(const KyFotoSourceNode &node) const override;
    // All photos below a folder node; a node naming a file gives none. A
    // caller stops the build by changing the value current points to away
    // from expected, and gets the photos made until then.
    KyFotoList buildFotosRecursivelyWithTracking(const KyFotoSourceNode &node, int expected,
                                                 const QAtomicInt *current) const;
    QList<KyFotoSourceNode> buildSourceNodes(const KyFotoSourceNode &node, bool recursive) const override;
    bool canHandle(const QUrl &url) const override;
    // The file or folder name.
    QString createAlbumName(const QUrl &url) const override;
    // "2020 - Summer - Beach" for a folder 2020 and its sub-folder Summer/Beach.
    QString createConcatenatedAlbumName(const QUrl &first, const QUrl &second) const override;
    // The folder holding most of the photos; the first such folder reached on a tie.
    KyFotoSourceNode findBestMatchingSource(const KyFotoList &fotos) const override;
    KyFotoSourceNode findBiggestMatchingSource(const KyFoto &foto) const override;
    bool isAvailable(const KyFoto &foto) const override;

protected:
    // Sub-folders sorted by name ignoring case, links to folders included,
    // hidden folders not; with recursive each is followed by its own. A
    // folder reached a second time (through links) is listed but not
    // entered again, so link cycles end.
    QList<KyFotoSourceNode> buildSourceNodesFromDir(const QDir &folder, bool recursive) const;
    bool isSupportedFormat(const QFileInfo &file) const;

private:
    void appendSourceNodes(const QDir &folder, bool recursive, QSet<QString> &entered,
                           QList<KyFotoSourceNode> &nodes) const;
};
