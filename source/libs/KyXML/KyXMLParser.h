#pragma once

#include "KyDistance.h"
#include "KyDistanceUnit.h"
#include "KyAngle.h"
#include "KyIntRange.h"
#include "kyxml_export.h"

#include <QColor>
#include <QDateTime>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>

// Turns the text of a DOM tree into typed values.
//
// Every reader is lenient: a missing value gives the caller's default, an
// unreadable one a fixed fallback, and nothing is ever reported. The file
// formats of the suite rely on exactly these fallbacks, so they are part of
// the formats, not a convenience.
//
// Readers that take a list of names try them in order; the first name whose
// value is not empty once trimmed supplies it (the untrimmed string reader:
// not empty as stored; colours: the first name that is present at all).
//
// An integer that does not fit into an int is never wrapped around: every
// integer reader gives its default for it (the bool-returning list reader
// reports it as not found).
class KYXML_EXPORT KyXMLParser
{
public:
    KyXMLParser() = default;
    KyXMLParser(const KyXMLParser &) = default;
    KyXMLParser(KyXMLParser &&) = default;
    KyXMLParser &operator=(const KyXMLParser &) = default;
    KyXMLParser &operator=(KyXMLParser &&) = default;

    static const QStringList myBooleanValueTrue;
    static const QStringList myBooleanValueFalse;
    static const QStringList myLeftNames;
    static const QStringList myRightNames;
    static const QStringList myWidthNames;
    static const QStringList myCenterXNames;
    static const QStringList myTopNames;
    static const QStringList myBottomNames;
    static const QStringList myHeightNames;
    static const QStringList myCenterYNames;
    static const QString myWidthName;
    static const QString myHeightName;

    // Strings and navigation. A present but empty attribute gives the empty
    // string, not the default; the default itself is never trimmed.
    static QString attribute(const QDomElement &element, const QString &name,
                             const QString &defaultValue = QString(), bool trim = true);
    static QString attribute(const QDomNamedNodeMap &attributes, const QString &name,
                             const QString &defaultValue = QString(), bool trim = true);
    static QString attribute(const QDomNamedNodeMap &attributes, const QStringList &names,
                             const QString &defaultValue = QString(), bool trim = true);
    static QString lowerAttribute(const QDomElement &element, const QString &name,
                                  const QString &defaultValue = QString());
    static QString lowerAttribute(const QDomNamedNodeMap &attributes, const QString &name,
                                  const QString &defaultValue = QString());
    static QString referenceID(const QDomElement &element, const QString &defaultValue = QString());
    // Text of the first child element of that name; not trimmed.
    static QString text(const QDomNode &node, const QString &childName,
                        const QString &defaultValue = QString());
    // The child is found among all direct child nodes (namedItem), the
    // grandchild as the child's first child element of that name.
    static QString text(const QDomNode &node, const QString &childName,
                        const QString &grandchildName, const QString &defaultValue);
    static QDomElement findChildWithAttribute(const QDomNode &node, const QString &attributeName,
                                              const QString &value);
    // Pre-order successor; null after the last element of the document.
    static QDomElement nextElement(const QDomElement &element);

    // Booleans: one of ten words in any letter case, else the default.
    static bool booleanValue(const QString &text, bool defaultValue);
    static bool boolAttribute(const QDomElement &element, const QString &name,
                              bool defaultValue = false);
    static bool boolAttribute(const QDomNamedNodeMap &attributes, const QString &name,
                              bool defaultValue = false);
    static bool boolText(const QDomNode &node, const QString &childName, bool defaultValue = false);

    // Integers. A blank value gives the default, a malformed one 0 (intValue:
    // the default), one that does not fit into an int the default.
    static int fastDecodeInt(QStringView text, bool *wellFormed = nullptr);
    static int intAttribute(const QDomElement &element, const QString &name, int defaultValue = 0);
    static int intAttribute(const QDomNamedNodeMap &attributes, const QString &name,
                            int defaultValue = 0);
    static int intAttribute(const QDomNamedNodeMap &attributes, const QStringList &names,
                            int defaultValue = 0);
    // False, and *value untouched, when no name has a usable value.
    static bool intAttribute(const QDomNamedNodeMap &attributes, const QStringList &names, int *value);
    static int intText(const QDomNode &node, const QString &childName, int defaultValue = 0);
    static int intValue(const QDomElement &element, int defaultValue = 0);
    static KyIntRange intRange(const QDomElement &element, const QString &firstName,
                               const QString &secondName, int firstDefault, int secondDefault);

    // Reals, read tolerantly: a decimal comma and a unit suffix are accepted,
    // a text without a number gives 0. A number that overflows ("1e309") or
    // is not finite ("nan", "inf") is malformed and gives the default.
    static double doubleAttribute(const QDomElement &element, const QString &name,
                                  double defaultValue = 0.0);
    static double doubleAttribute(const QDomNamedNodeMap &attributes, const QString &name,
                                  double defaultValue = 0.0);
    static double doubleAttribute(const QDomNamedNodeMap &attributes, const QStringList &names,
                                  double defaultValue = 0.0);
    static double doubleText(const QDomNode &node, const QString &childName,
                             double defaultValue = 0.0);
    static KyDistance readDistance(const QDomElement &element, const QString &name,
                                   double defaultValue, const KyDistanceUnit &unit);
    static KyDistance readDistance(const QDomNamedNodeMap &attributes, const QString &name,
                                   double defaultValue, const KyDistanceUnit &unit);
    static KyDistance readDistance(const QDomNamedNodeMap &attributes, const QStringList &names,
                                   double defaultValue, const KyDistanceUnit &unit);
    // Whole degrees, halves rounded upwards, always in 0 to 359.
    static KyAngle readAngle(const QDomElement &element, const QString &name, int defaultDegrees = 0);
    static KyAngle readAngle(const QDomNamedNodeMap &attributes, const QString &name,
                             int defaultDegrees = 0);

    // Colours. A name or "#" form as QColor reads it, else a decimal ARGB
    // number, else transparent black. An absent attribute gives the default
    // when it is valid and transparent otherwise.
    static QColor readColor(const QString &text);
    static QColor colorAttribute(const QDomElement &element, const QString &name,
                                 const QColor &defaultValue = QColor());
    static QColor colorAttribute(const QDomNamedNodeMap &attributes, const QString &name,
                                 const QColor &defaultValue = QColor());
    static QColor colorAttribute(const QDomNamedNodeMap &attributes, const QStringList &names,
                                 const QColor &defaultValue = QColor());
    // "#rrggbb" optionally followed by "," and a hexadecimal alpha; anything
    // else gives the default.
    static QColor colorAttributeEx(const QDomElement &element, const QString &name,
                                   const QColor &defaultValue = QColor());
    static QColor colorAttributeEx(const QDomNamedNodeMap &attributes, const QString &name,
                                   const QColor &defaultValue = QColor());

    // Date-times. The text default is parsed as "yyyyMMddHHmm" like the value;
    // the Qt-format readers give the default for anything unreadable.
    static QDateTime dateTimeAttribute(const QDomElement &element, const QString &name,
                                       const QString &defaultText = QString());
    static QDateTime dateTimeAttribute(const QDomElement &element, const QString &name,
                                       Qt::DateFormat format, const QDateTime &defaultValue);
    static QDateTime dateTimeText(const QDomNode &node, const QString &childName,
                                  Qt::DateFormat format, const QDateTime &defaultValue);

    // Geometry.
    static QPointF readPointF(const QDomNamedNodeMap &attributes, const QString &xName,
                              const QString &yName, double xDefault = 0.0, double yDefault = 0.0);
    static QSize readSize(const QDomElement &element);
    static QSize readSize(const QDomNamedNodeMap &attributes);
    static QSizeF readSizeF(const QDomElement &element);
    static QSizeF readSizeF(const QDomNamedNodeMap &attributes);
    // Each axis from any two of start, end, length and centre under their
    // alternative names; (0, 0, 0, 0) when an axis cannot be resolved.
    static QRect readRect(const QDomNamedNodeMap &attributes);
    static QRectF readRectF(const QDomNamedNodeMap &attributes);
    // Each of the four values defaults to 1.0.
    static QRectF readRectF(const QDomNamedNodeMap &attributes, const QString &xName,
                            const QString &yName, const QString &widthName,
                            const QString &heightName);

    static QFont readFont(const QDomElement &element);
    // A Base64 PNG converted to the pixel format numbered in "format"; a null
    // image when that number is missing or names no format.
    static QImage readImage(const QDomElement &element);

    // A plain C-locale number: 0 for a text that is no number, the default
    // for one that overflows or is not finite.
    static double finiteReal(const QString &text, double defaultValue);

protected:
    static double safeDouble(const QString &text, double defaultValue);
    static QColor parseExtendedColor(const QString &text, const QColor &defaultValue);
    // One axis; false, with the largest int as start and 0 as length, when
    // it cannot be resolved.
    static bool readSegment(const QDomNamedNodeMap &attributes, const QStringList &startNames,
                            const QStringList &centreNames, const QStringList &endNames,
                            const QStringList &lengthNames, int *start, int *length);
    static bool readSegmentF(const QDomNamedNodeMap &attributes, const QStringList &startNames,
                             const QStringList &centreNames, const QStringList &endNames,
                             const QStringList &lengthNames, double *start, double *length);
};
