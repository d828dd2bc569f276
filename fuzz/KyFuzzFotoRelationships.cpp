#include "KyFuzzEntries.h"

#include "KyFoto.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyFotoRelationshipNature.h"
#include "KyFotoSafeContainer.h"

#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QImage>
#include <QUrl>

namespace {

// A project's folders with a few real photos, so that ids can decode and a
// lost copy can be made anew: o/root.jpg (an original), p/a.jpg
// (persistent), t/b.jpg (temporary).
struct RelationshipFolders
{
    QString originals;
    QString persistent;
    QString temporary;
};

const RelationshipFolders &relationshipFolders()
{
    static const RelationshipFolders folders = [] {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        const auto bytes = reinterpret_cast<const uint8_t *>(jpeg.constData());
        const QFileInfo root(kyFuzzWriteFile(QStringLiteral("relationships/o/root.jpg"), bytes, size_t(jpeg.size())));
        const QFileInfo a(kyFuzzWriteFile(QStringLiteral("relationships/p/a.jpg"), bytes, size_t(jpeg.size())));
        const QFileInfo b(kyFuzzWriteFile(QStringLiteral("relationships/t/b.jpg"), bytes, size_t(jpeg.size())));
        return RelationshipFolders{root.absolutePath(), a.absolutePath(), b.absolutePath()};
    }();
    return folders;
}

// Copies made anew would pile up from run to run.
void removeNewCopies(const QString &folder, const QString &kept)
{
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (name != kept)
            dir.remove(name);
    }
}

} // namespace

// A project document's "fotoRelationships" block as the project loader hands
// it to the registry ("%O%" stands for the URL of the originals' folder, so
// that a saved input names the same files in every run), then the block
// written back for every photo it linked, and the family walks over them.
int kyFuzzFotoRelationships(const uint8_t *data, size_t size)
{
    const RelationshipFolders &folders = relationshipFolders();
    QString text = kyFuzzText(data, size);
    text.replace(QStringLiteral("%O%"), QUrl::fromLocalFile(folders.originals).toString());
    QDomDocument document;
    document.setContent(text);

    auto *registry = KyFotoParentChildRelationshipRegistry::instance();
    {
        KyFotoSafeContainer container(folders.temporary, folders.persistent);
        const QHash<QString, KyFoto> replacements = registry->loadFamilyTree(document.documentElement(), &container);
        QSet<KyFoto> fotos(replacements.cbegin(), replacements.cend());
        const KyFotoRelationshipNature any(RELATIONSHIP_ANY);
        for (const KyFoto &parent : registry->allParents()) {
            fotos.insert(parent);
            for (const KyFoto &child : registry->allDescendants(parent, &container, any))
                fotos.insert(child);
            registry->family(parent, nullptr, any);
            registry->bloodLine(parent, &container);
            registry->sourceVideo(parent);
        }
        QDomDocument written;
        QDomElement top = written.createElement(QStringLiteral("project"));
        written.appendChild(top);
        registry->createFamilyTree(top, &container, fotos);
        registry->removeAll();
        registry->loadFamilyTree(top, &container);
        registry->removeAll();
    }
    removeNewCopies(folders.temporary, QStringLiteral("b.jpg"));
    return 0;
}
