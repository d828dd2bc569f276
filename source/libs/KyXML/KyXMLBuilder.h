#pragma once

#include "KyAngle.h"
#include "KyDistance.h"
#include "KyDistanceUnit.h"
#include "kyxml_export.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class KyErrorHistory;
class QXmlStreamWriter;

// Builds DOM trees in the value forms KyXMLParser reads back, and stores
// documents in one canonical form: attributes sorted by name, indented,
// UTF-8, so that the same document always gives the same bytes.
//
// saveUTF8 replaces its target atomically. The new document goes to a hidden
// file beside the target, is synced and parsed back whole, the current target
// is kept as the backup (hard-linked, so the target never disappears), and a
// single rename puts the new file in place. A crash at any moment leaves the
// old or the new document at the target. A failed save leaves the target as
// it was, and the backup too unless only the final rename failed. The hidden
// files are named after the target, and every save of it first removes those
// that a killed or failed save left, so they never pile up. (Not QSaveFile:
// it has no step between writing and renaming in which to parse the written
// file.)
class KYXML_EXPORT KyXMLBuilder
{
public:
    KyXMLBuilder() = default;
    KyXMLBuilder(const KyXMLBuilder &) = default;
    KyXMLBuilder(KyXMLBuilder &&) = default;
    KyXMLBuilder &operator=(const KyXMLBuilder &) = default;
    KyXMLBuilder &operator=(KyXMLBuilder &&) = default;

    // Every element builder appends the new element as the parent's last
    // child and returns it.
    static QDomElement buildRootElement(QDomDocument &document, const QString &tag);
    // Call before buildRootElement so that the instruction comes first.
    static void buildUTF8ProcessingInstructions(QDomDocument &document);
    static QDomElement buildDomElement(QDomNode &parent, const QString &tag);
    // Holds a text node even for an empty text, so it is written as a start
    // and an end tag rather than as an empty element.
    static QDomElement buildDomElement(QDomNode &parent, const QString &tag, const QString &text);
    static QDomElement buildDomElement(QDomNode &parent, const QString &tag, int number);
    static QDomElement buildDomElement(QDomNode &parent, const QString &tag,
                                       const QString &attributeName, const QString &attributeValue);
    // A string literal would otherwise pick the bool overload.
    static QDomElement buildDomElement(QDomNode &parent, const QString &tag,
                                       const QString &attributeName, const char *attributeValue)
    {
        return buildDomElement(parent, tag, attributeName, QString::fromUtf8(attributeValue));
    }
    static QDomElement buildDomElement(QDomNode &parent, const QString &tag,
                                       const QString &attributeName, bool attributeValue);
    // The image as Base64 PNG text with its pixel format number in "format";
    // a null image gives an empty element without "format".
    static QDomElement buildDomElement(QDomNode &parent, const QString &tag, const QImage &image);
    static QDomElement buildDomElementCData(QDomNode &parent, const QString &tag,
                                            const QString &text);

    // Attribute builders replace an attribute of the same name.
    static void addAttribute(QDomElement &element, const QString &name, const QString &value);
    // A string literal would otherwise pick the bool overload.
    static void addAttribute(QDomElement &element, const QString &name, const char *value)
    {
        addAttribute(element, name, QString::fromUtf8(value));
    }
    static void addAttribute(QDomElement &element, const QString &name, int value);
    // "yes" or "no".
    static void addAttribute(QDomElement &element, const QString &name, bool value);
    // "#rrggbb" when opaque, otherwise "#aarrggbb".
    static void addAttribute(QDomElement &element, const QString &name, const QColor &color);
    // The value in that unit with 6 significant digits.
    static void addAttribute(QDomElement &element, const QString &name, const KyDistance &distance,
                             const KyDistanceUnit &unit);
    // "bold", "face", "italic" and "size" (whole points).
    static void addAttribute(QDomElement &element, const QFont &font);
    // "#rrggbb", followed by "," and the alpha in upper-case hexadecimal
    // only when the colour is not opaque.
    static void addColorAttributeEx(QDomElement &element, const QString &name, const QColor &color);
    // "left", "top", "height", "width" of the normalised rectangle.
    static void addRect(QDomElement &element, const QRectF &rect);
    static void addRotation(QDomElement &element, const KyAngle &angle, const QString &name);

    // True when the document now stands at the target. A document that was
    // written and checked but could not be put in place stays in the hidden
    // file until the next save of the target. A path inside a monolith
    // container is written straight into it.
    static bool saveUTF8(const QDomDocument &document, const QFileInfo &target,
                         KyErrorHistory *errorHistory);
    // The canonical form; a negative indentation indents with tabs.
    static QString toString(const QDomDocument &document, int indentation);
    // The longest prefix whose XML-escaped length stays within maxLength.
    static QString saveLeft(const QString &text, int maxLength);

protected:
    // False when the writer reported an error; the output then stops at the
    // node that caused it.
    static bool saveCanonicalXML(const QDomDocument &document, QIODevice *device, int indentation);
    static void saveNodeCanonically(QXmlStreamWriter &writer, const QDomNode &node);
    // Writes the canonical form into a new file, syncs it to disk and parses
    // it back; true only when every step succeeded and the file holds a whole
    // document.
    static bool tryToSaveToTempFile(const QDomDocument &document, const QString &path,
                                    KyErrorHistory *errorHistory);
    // Makes the backup file hold the target's current content without
    // touching the target, through a second name at linkPath that is gone
    // again afterwards. True when there is no target to keep.
    static bool tryToCreateBackupFile(const QFileInfo &target, const QString &linkPath,
                                      KyErrorHistory *errorHistory);
    // One rename over the target.
    static bool tryToCopyTempFileToRealFile(const QFileInfo &target, const QString &tempPath,
                                            KyErrorHistory *errorHistory);
    // A file holds a whole document when it parses from its first to its
    // last byte, with exactly one root element.
    static bool isCompleteXML(const QString &path);
    static QString backupPath(const QFileInfo &target);

private:
    static bool writeAndCheck(const QDomDocument &document, QFile &file, QIODevice::OpenMode mode,
                              KyErrorHistory *errorHistory);
};
