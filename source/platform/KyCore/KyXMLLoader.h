#pragma once

#include "kycore_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>

class QByteArray;
class QString;

// Reads XML documents from outside (files, and texts taken from archives or
// other files) into DOM documents. A file that is missing, unreadable or not
// well-formed gives a null result and a Qt warning naming the file (and for
// a parse error the parser's message, line and column).
//
// Qt's DOM parser recurses once per nesting level and its tree is freed the
// same way, so a hostile file nested a hundred thousand levels deep would
// overflow the stack; and its per-element attribute handling grows faster
// than the attribute count. Every document is therefore checked first, by a
// linear scan that does not recurse, against a nesting depth and an
// attribute count per element far beyond what any real file uses; a
// document beyond them is refused like a malformed one.
class KYCORE_EXPORT KyXMLLoader
{
public:
    static constexpr int maxNesting = 1000;
    static constexpr int maxAttributesPerElement = 10000;

    static QDomDocument loadDocument(const QFileInfo &file);
    static QDomElement loadDocumentElement(const QFileInfo &file);

    // The same for a text already in memory; source names it in the warning
    // and in the message handed back through errorMessage.
    static QDomDocument parseDocument(const QString &text, const QString &source, bool namespaceProcessing = false,
                                      QString *errorMessage = nullptr);
    // Raw bytes decoded as the XML parser would: a byte-order mark, else
    // UTF-16/32 recognised by its zero bytes, else the declared encoding,
    // else UTF-8.
    static QDomDocument parseDocument(const QByteArray &content, const QString &source,
                                      bool namespaceProcessing = false, QString *errorMessage = nullptr);
    static QString decode(const QByteArray &content);

    // Empty when the text keeps both limits, otherwise why it does not, with
    // ":line:column: " in front. Takes time linear in the text's length. A
    // reader that needs fewer attributes per element may ask for fewer.
    static QString checkLimits(const QString &text, int maxAttributes = maxAttributesPerElement);
};
