#include "KyFuzzEntries.h"

#include "KyFotoListRegistryEntry.h"

#include <QFile>
#include <QFileInfo>

// A named photo list's file as another program (or a damaged disk) left it:
// read, written back and read again. "fotoset:" lines reach the registry's
// other lists, which are kept in the fuzz folder rather than the user's.
int kyFuzzNamedList(const uint8_t *data, size_t size)
{
    static const bool pointed = [] {
        const QString folder = QFileInfo(kyFuzzWriteFile(QStringLiteral("namedlists/data/.keep"), nullptr, 0)).absolutePath();
        qputenv("KY_PROGRAMDATA_DIR", QFile::encodeName(folder));
        return true;
    }();
    Q_UNUSED(pointed)
    const QString path = kyFuzzWriteFile(QStringLiteral("namedlists/list.txt"), data, size);
    {
        KyFotoListRegistryEntry list(path);
        list.readListFromDisk();
        list.writeListToDisk();
    }
    KyFotoListRegistryEntry again(path);
    again.readListFromDisk();
    return 0;
}
