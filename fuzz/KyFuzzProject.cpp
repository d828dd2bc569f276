#include "KyFuzzEntries.h"

#include "KyModelCreationHistory.h"

#include <QDomDocument>

#include <cstdlib>

int kyFuzzCreationHistory(const uint8_t *data, size_t size)
{
    const QDomDocument document = kyFuzzDocument(data, size);
    const KyModelCreationHistory history(document.documentElement());
    history.toProperties();

    // What the writer stores reads back as the same history, to the minute;
    // a history without a client leaves nothing.
    QDomDocument written;
    QDomElement root = written.createElement(QStringLiteral("fotobook"));
    written.appendChild(root);
    history.toXml(root);
    if (!history.isValid()) {
        if (root.hasChildNodes())
            std::abort();
        return 0;
    }
    const KyModelCreationHistory reread(root);
    const QString format = KyModelCreationHistory::dateFormat;
    if (reread.clientId() != history.clientId() || reread.clientVersion() != history.clientVersion()
        || reread.creationDate().toString(format) != history.creationDate().toString(format))
        std::abort();
    // And through the text of a saved file.
    QDomDocument saved;
    if (saved.setContent(written.toByteArray()))
        KyModelCreationHistory(saved.documentElement()).toProperties();
    return 0;
}
