#pragma once

#include "kycore_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>

// Reads XML files into DOM documents. A file that is missing, unreadable or
// not well-formed gives a null result and a Qt warning naming the file (and
// for a parse error the parser's message, line and column).
class KYCORE_EXPORT KyXMLLoader
{
public:
    static QDomDocument loadDocument(const QFileInfo &file);
    static QDomElement loadDocumentElement(const QFileInfo &file);
};
