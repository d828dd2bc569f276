#include "KyXMLParser.h"

#include "KyFontCreator.h"

#include <QByteArray>
#include <QDomAttr>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <optional>

const QStringList KyXMLParser::myBooleanValueTrue = {
    QStringLiteral("1"), QStringLiteral("yes"), QStringLiteral("true"), QStringLiteral("on"),
    QStringLiteral("enabled")};
const QStringList KyXMLParser::myBooleanValueFalse = {
    QStringLiteral("0"), QStringLiteral("no"), QStringLiteral("false"), QStringLiteral("off"),
    QStringLiteral("disabled")};
const QStringList KyXMLParser::myLeftNames = {QStringLiteral("left"), QStringLiteral("x"),
                                              QStringLiteral("lleft")};
const QStringList KyXMLParser::myRightNames = {QStringLiteral("right")};
const QStringList KyXMLParser::myWidthNames = {QStringLiteral("width"), QStringLiteral("vemo:width")};
const QStringList KyXMLParser::myCenterXNames = {QStringLiteral("centerX"), QStringLiteral("centerx")};
const QStringList KyXMLParser::myTopNames = {QStringLiteral("top"), QStringLiteral("y")};
const QStringList KyXMLParser::myBottomNames = {QStringLiteral("bottom")};
const QStringList KyXMLParser::myHeightNames = {QStringLiteral("height"), QStringLiteral("vemo:height")};
const QStringList KyXMLParser::myCenterYNames = {QStringLiteral("centerY"), QStringLiteral("centery")};
const QString KyXMLParser::myWidthName = QStringLiteral("width");
const QString KyXMLParser::myHeightName = QStringLiteral("height");

namespace {

// Absent attributes come back as nullopt, present ones (even empty) as text.
std::optional<QString> rawValue(const QDomElement &element, const QString &name)
{
    // attributeNode() is not const in Qt 5; the copy only shares the node.
    const QDomAttr node = QDomElement(element).attributeNode(name);
    if (node.isNull())
        return std::nullopt;
    return node.value();
}

std::optional<QString> rawValue(const QDomNamedNodeMap &attributes, const QString &name)
{
    const QDomNode node = attributes.namedItem(name);
    if (node.isNull())
        return std::nullopt;
    return node.nodeValue();
}

bool isBlank(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// The first value among the names that is not blank.
std::optional<QString> firstUsable(const QDomNamedNodeMap &attributes, const QStringList &names)
{
    for (const QString &name : names) {
        std::optional<QString> value = rawValue(attributes, name);
        if (value && !isBlank(*value))
            return value;
    }
    return std::nullopt;
}

enum class IntStatus { Blank, Valid, Malformed, Overflow };

struct DecodedInt
{
    IntStatus status;
    int value;
};

// One pass over the characters. Digits of any script count; white space may
// surround the number but not split it. A number beyond the int range is
// told apart from a malformed text, so that it is never wrapped around.
DecodedInt decodeInt(QStringView text)
{
    const QChar *it = text.begin();
    const QChar *const end = text.end();
    while (it != end && it->isSpace())
        ++it;
    if (it == end)
        return {IntStatus::Blank, 0};

    bool negative = false;
    if (*it == QLatin1Char('-')) {
        negative = true;
        ++it;
    }
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min())
                                  : qint64(std::numeric_limits<int>::max());
    qint64 magnitude = 0;
    bool overflow = false;
    for (; it != end; ++it) {
        const ushort code = it->unicode();
        int digit;
        if (code >= '0' && code <= '9')
            digit = code - '0';
        else if (code > 127 && it->isDigit())
            digit = it->digitValue();
        else
            break;
        if (!overflow) {
            magnitude = magnitude * 10 + digit;
            overflow = magnitude > limit;
        }
    }
    for (; it != end; ++it) {
        if (!it->isSpace())
            return {IntStatus::Malformed, 0};
    }
    if (overflow)
        return {IntStatus::Overflow, 0};
    return {IntStatus::Valid, int(negative ? -magnitude : magnitude)};
}

// The attribute readers: blank and too large give the default, malformed 0.
int attributeInt(const std::optional<QString> &value, int defaultValue)
{
    if (!value)
        return defaultValue;
    const DecodedInt decoded = decodeInt(*value);
    switch (decoded.status) {
    case IntStatus::Valid:
        return decoded.value;
    case IntStatus::Malformed:
        return 0;
    case IntStatus::Blank:
    case IntStatus::Overflow:
        break;
    }
    return defaultValue;
}

bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

} // namespace

QString KyXMLParser::attribute(const QDomElement &element, const QString &name,
                               const QString &defaultValue, bool trim)
{
    const std::optional<QString> value = rawValue(element, name);
    if (!value)
        return defaultValue;
    return trim ? value->trimmed() : *value;
}

QString KyXMLParser::attribute(const QDomNamedNodeMap &attributes, const QString &name,
                               const QString &defaultValue, bool trim)
{
    const std::optional<QString> value = rawValue(attributes, name);
    if (!value)
        return defaultValue;
    return trim ? value->trimmed() : *value;
}

QString KyXMLParser::attribute(const QDomNamedNodeMap &attributes, const QStringList &names,
                               const QString &defaultValue, bool trim)
{
    for (const QString &name : names) {
        const std::optional<QString> value = rawValue(attributes, name);
        if (!value)
            continue;
        const QString candidate = trim ? value->trimmed() : *value;
        if (!candidate.isEmpty())
            return candidate;
    }
    return defaultValue;
}

QString KyXMLParser::lowerAttribute(const QDomElement &element, const QString &name,
                                    const QString &defaultValue)
{
    return attribute(element, name, defaultValue, true).toLower();
}

QString KyXMLParser::lowerAttribute(const QDomNamedNodeMap &attributes, const QString &name,
                                    const QString &defaultValue)
{
    return attribute(attributes, name, defaultValue, true).toLower();
}

QString KyXMLParser::referenceID(const QDomElement &element, const QString &defaultValue)
{
    return attribute(element, QStringLiteral("referenceid"), defaultValue, true).trimmed().toLower();
}

QString KyXMLParser::text(const QDomNode &node, const QString &childName, const QString &defaultValue)
{
    const QString value = node.firstChildElement(childName).text();
    return value.isEmpty() ? defaultValue : value;
}

QString KyXMLParser::text(const QDomNode &node, const QString &childName,
                          const QString &grandchildName, const QString &defaultValue)
{
    const QDomNode child = node.namedItem(childName);
    if (child.isNull())
        return defaultValue;
    const QString value = child.firstChildElement(grandchildName).text();
    return value.isEmpty() ? defaultValue : value;
}

QDomElement KyXMLParser::findChildWithAttribute(const QDomNode &node, const QString &attributeName,
                                                const QString &value)
{
    for (QDomElement child = node.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.attribute(attributeName) == value)
            return child;
    }
    return QDomElement();
}

QDomElement KyXMLParser::nextElement(const QDomElement &element)
{
    const QDomElement firstChild = element.firstChildElement();
    if (!firstChild.isNull())
        return firstChild;
    for (QDomNode ancestor = element; !ancestor.isNull(); ancestor = ancestor.parentNode()) {
        const QDomElement sibling = ancestor.nextSiblingElement();
        if (!sibling.isNull())
            return sibling;
    }
    return QDomElement();
}

bool KyXMLParser::booleanValue(const QString &text, bool defaultValue)
{
    const QString word = text.toLower();
    if (myBooleanValueTrue.contains(word))
        return true;
    if (myBooleanValueFalse.contains(word))
        return false;
    return defaultValue;
}

bool KyXMLParser::boolAttribute(const QDomElement &element, const QString &name, bool defaultValue)
{
    const std::optional<QString> value = rawValue(element, name);
    return value ? booleanValue(value->trimmed(), defaultValue) : defaultValue;
}

bool KyXMLParser::boolAttribute(const QDomNamedNodeMap &attributes, const QString &name,
                                bool defaultValue)
{
    const std::optional<QString> value = rawValue(attributes, name);
    return value ? booleanValue(value->trimmed(), defaultValue) : defaultValue;
}

bool KyXMLParser::boolText(const QDomNode &node, const QString &childName, bool defaultValue)
{
    return booleanValue(node.firstChildElement(childName).text(), defaultValue);
}

int KyXMLParser::fastDecodeInt(QStringView text, bool *wellFormed)
{
    const DecodedInt decoded = decodeInt(text);
    if (wellFormed)
        *wellFormed = decoded.status == IntStatus::Valid
                      || (decoded.status == IntStatus::Blank && !text.isEmpty());
    return decoded.value;
}

int KyXMLParser::intAttribute(const QDomElement &element, const QString &name, int defaultValue)
{
    return attributeInt(rawValue(element, name), defaultValue);
}

int KyXMLParser::intAttribute(const QDomNamedNodeMap &attributes, const QString &name,
                              int defaultValue)
{
    return attributeInt(rawValue(attributes, name), defaultValue);
}

int KyXMLParser::intAttribute(const QDomNamedNodeMap &attributes, const QStringList &names,
                              int defaultValue)
{
    return attributeInt(firstUsable(attributes, names), defaultValue);
}

bool KyXMLParser::intAttribute(const QDomNamedNodeMap &attributes, const QStringList &names,
                               int *value)
{
    const std::optional<QString> text = firstUsable(attributes, names);
    if (!text)
        return false;
    const DecodedInt decoded = decodeInt(*text);
    if (decoded.status == IntStatus::Overflow)
        return false;
    *value = decoded.value;
    return true;
}

int KyXMLParser::intText(const QDomNode &node, const QString &childName, int defaultValue)
{
    const QString value = node.firstChildElement(childName).text();
    if (value.isEmpty())
        return defaultValue;
    const DecodedInt decoded = decodeInt(value);
    return decoded.status == IntStatus::Overflow ? defaultValue : decoded.value;
}

int KyXMLParser::intValue(const QDomElement &element, int defaultValue)
{
    const QString value = element.text();
    const DecodedInt decoded = decodeInt(value);
    switch (decoded.status) {
    case IntStatus::Valid:
        return decoded.value;
    case IntStatus::Blank:
        // Only the empty text is not well formed; blanks read as 0.
        return value.isEmpty() ? defaultValue : 0;
    case IntStatus::Malformed:
    case IntStatus::Overflow:
        break;
    }
    return defaultValue;
}

KyIntRange KyXMLParser::intRange(const QDomElement &element, const QString &firstName,
                                 const QString &secondName, int firstDefault, int secondDefault)
{
    const int first = intAttribute(element, firstName, firstDefault);
    const int second = intAttribute(element, secondName, secondDefault);
    return KyIntRange(first, second);
}

namespace {

enum class NumberReading { Number, NoNumber, Malformed };

// QString::toDouble gives an infinity with ok false for an overflow, and
// accepts "nan" and "inf": numbers, but none a reader can use.
NumberReading readNumber(const QString &text, double *value)
{
    bool ok = false;
    const double read = text.toDouble(&ok);
    if (ok) {
        if (!std::isfinite(read))
            return NumberReading::Malformed;
        *value = read;
        return NumberReading::Number;
    }
    return std::isinf(read) ? NumberReading::Malformed : NumberReading::NoNumber;
}

} // namespace

double KyXMLParser::finiteReal(const QString &text, double defaultValue)
{
    double value = 0.0;
    switch (readNumber(text, &value)) {
    case NumberReading::Number:
        return value;
    case NumberReading::Malformed:
        return defaultValue;
    case NumberReading::NoNumber:
        break;
    }
    return 0.0;
}

double KyXMLParser::safeDouble(const QString &text, double defaultValue)
{
    double value = 0.0;
    NumberReading reading = readNumber(text, &value);
    if (reading == NumberReading::NoNumber) {
        QString decimalPoint = text;
        decimalPoint.replace(QLatin1Char(','), QLatin1Char('.'));
        reading = readNumber(decimalPoint, &value);
        if (reading == NumberReading::NoNumber) {
            // The unit stripping below also drops an exponent's letter, so a
            // number in front of a unit that overflows must be caught first:
            // "1e309mm" would read as 1309.
            static const QRegularExpression leadingNumber(
                QStringLiteral("^\\s*[+-]?(?:\\d+\\.?\\d*|\\.\\d+)[eE][+-]?\\d+"));
            const QRegularExpressionMatch match = leadingNumber.match(decimalPoint);
            if (match.hasMatch() && readNumber(match.captured(), &value) == NumberReading::Malformed)
                return defaultValue;
            static const QRegularExpression unitLetters(QStringLiteral("[A-Za-z_]*"));
            decimalPoint.remove(unitLetters);
            reading = readNumber(decimalPoint, &value);
        }
    }
    switch (reading) {
    case NumberReading::Number:
        return value;
    case NumberReading::Malformed:
        return defaultValue;
    case NumberReading::NoNumber:
        break;
    }
    return 0.0;
}

double KyXMLParser::doubleAttribute(const QDomElement &element, const QString &name,
                                    double defaultValue)
{
    const std::optional<QString> value = rawValue(element, name);
    if (!value || isBlank(*value))
        return defaultValue;
    return safeDouble(*value, defaultValue);
}

double KyXMLParser::doubleAttribute(const QDomNamedNodeMap &attributes, const QString &name,
                                    double defaultValue)
{
    const std::optional<QString> value = rawValue(attributes, name);
    if (!value || isBlank(*value))
        return defaultValue;
    return safeDouble(*value, defaultValue);
}

double KyXMLParser::doubleAttribute(const QDomNamedNodeMap &attributes, const QStringList &names,
                                    double defaultValue)
{
    const std::optional<QString> value = firstUsable(attributes, names);
    return value ? safeDouble(*value, defaultValue) : defaultValue;
}

double KyXMLParser::doubleText(const QDomNode &node, const QString &childName, double defaultValue)
{
    const QString value = node.firstChildElement(childName).text();
    return value.isEmpty() ? defaultValue : safeDouble(value, defaultValue);
}

KyDistance KyXMLParser::readDistance(const QDomElement &element, const QString &name,
                                     double defaultValue, const KyDistanceUnit &unit)
{
    return KyDistance(doubleAttribute(element, name, defaultValue), unit);
}

KyDistance KyXMLParser::readDistance(const QDomNamedNodeMap &attributes, const QString &name,
                                     double defaultValue, const KyDistanceUnit &unit)
{
    return KyDistance(doubleAttribute(attributes, name, defaultValue), unit);
}

KyDistance KyXMLParser::readDistance(const QDomNamedNodeMap &attributes, const QStringList &names,
                                     double defaultValue, const KyDistanceUnit &unit)
{
    return KyDistance(doubleAttribute(attributes, names, defaultValue), unit);
}

namespace {

// Rounds halves upwards and wraps into 0 to 359. Works on the double so that
// a huge or infinite reading never reaches an int conversion.
KyAngle wholeDegrees(double degrees, int defaultDegrees)
{
    const double rounded = std::floor(degrees + 0.5);
    if (!std::isfinite(rounded))
        return KyAngle(defaultDegrees);
    double rest = std::fmod(rounded, 360.0);
    if (rest < 0)
        rest += 360.0;
    return KyAngle(int(rest) % 360);
}

} // namespace

KyAngle KyXMLParser::readAngle(const QDomElement &element, const QString &name, int defaultDegrees)
{
    return wholeDegrees(doubleAttribute(element, name, double(defaultDegrees)), defaultDegrees);
}

KyAngle KyXMLParser::readAngle(const QDomNamedNodeMap &attributes, const QString &name,
                               int defaultDegrees)
{
    return wholeDegrees(doubleAttribute(attributes, name, double(defaultDegrees)), defaultDegrees);
}

QColor KyXMLParser::readColor(const QString &text)
{
    if (text.isNull())
        return QColor();
    // Checked first: QColor's constructor would also accept the empty text
    // as "no colour", which here must fall through to the number reading.
    if (QColor::isValidColor(text))
        return QColor(text);
    bool ok = false;
    const uint argb = text.simplified().toUInt(&ok, 10);
    return QColor::fromRgba(ok ? argb : 0u);
}

namespace {

QColor validOrTransparent(const QColor &color)
{
    return color.isValid() ? color : QColor(Qt::transparent);
}

} // namespace

QColor KyXMLParser::colorAttribute(const QDomElement &element, const QString &name,
                                   const QColor &defaultValue)
{
    const std::optional<QString> value = rawValue(element, name);
    return value ? readColor(*value) : validOrTransparent(defaultValue);
}

QColor KyXMLParser::colorAttribute(const QDomNamedNodeMap &attributes, const QString &name,
                                   const QColor &defaultValue)
{
    const std::optional<QString> value = rawValue(attributes, name);
    return value ? readColor(value->trimmed()) : validOrTransparent(defaultValue);
}

QColor KyXMLParser::colorAttribute(const QDomNamedNodeMap &attributes, const QStringList &names,
                                   const QColor &defaultValue)
{
    for (const QString &name : names) {
        const std::optional<QString> value = rawValue(attributes, name);
        if (value)
            return readColor(value->trimmed());
    }
    return validOrTransparent(defaultValue);
}

QColor KyXMLParser::parseExtendedColor(const QString &text, const QColor &defaultValue)
{
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (!parts.first().startsWith(QLatin1Char('#')))
        return defaultValue;
    QColor color(parts.first());
    if (parts.size() > 1) {
        bool ok = false;
        const int alpha = parts.at(1).toInt(&ok, 16);
        // Out of range counts as unreadable: QColor would complain and clamp.
        if (ok && alpha >= 0 && alpha <= 255)
            color.setAlpha(alpha);
    }
    return color;
}

QColor KyXMLParser::colorAttributeEx(const QDomElement &element, const QString &name,
                                     const QColor &defaultValue)
{
    const std::optional<QString> value = rawValue(element, name);
    return value ? parseExtendedColor(*value, defaultValue) : defaultValue;
}

QColor KyXMLParser::colorAttributeEx(const QDomNamedNodeMap &attributes, const QString &name,
                                     const QColor &defaultValue)
{
    const std::optional<QString> value = rawValue(attributes, name);
    return value ? parseExtendedColor(value->trimmed(), defaultValue) : defaultValue;
}

namespace {

// QDateTime::fromString takes about 5 us a call, and six times that where TZ
// is unset, since glibc then checks the zone file for every local time it
// converts. Twelve plain digits are what files hold, and they make a single
// local date-time; everything else, a time in a daylight-saving gap
// included, is left to Qt's own parser for its verdict.
QDateTime compactDateTime(const QString &text)
{
    if (text.size() == 12) {
        int fields[5] = {};
        const int widths[5] = {4, 2, 2, 2, 2};
        const QChar *digit = text.constData();
        bool allDigits = true;
        for (int field = 0; field < 5 && allDigits; ++field) {
            for (int i = 0; i < widths[field]; ++i, ++digit) {
                const ushort code = digit->unicode();
                if (code < '0' || code > '9') {
                    allDigits = false;
                    break;
                }
                fields[field] = fields[field] * 10 + (code - '0');
            }
        }
        if (allDigits) {
            const QDate date(fields[0], fields[1], fields[2]);
            const QTime time(fields[3], fields[4]);
            if (date.isValid() && time.isValid()) {
                const QDateTime result(date, time);
                if (result.isValid())
                    return result;
            }
        }
    }
    return QDateTime::fromString(text, QStringLiteral("yyyyMMddHHmm"));
}

} // namespace

QDateTime KyXMLParser::dateTimeAttribute(const QDomElement &element, const QString &name,
                                         const QString &defaultText)
{
    return compactDateTime(attribute(element, name, defaultText, true));
}

QDateTime KyXMLParser::dateTimeAttribute(const QDomElement &element, const QString &name,
                                         Qt::DateFormat format, const QDateTime &defaultValue)
{
    const std::optional<QString> value = rawValue(element, name);
    if (!value)
        return defaultValue;
    const QDateTime parsed = QDateTime::fromString(value->trimmed(), format);
    return parsed.isValid() ? parsed : defaultValue;
}

QDateTime KyXMLParser::dateTimeText(const QDomNode &node, const QString &childName,
                                    Qt::DateFormat format, const QDateTime &defaultValue)
{
    const QString value = node.firstChildElement(childName).text();
    if (value.isEmpty())
        return defaultValue;
    const QDateTime parsed = QDateTime::fromString(value, format);
    return parsed.isValid() ? parsed : defaultValue;
}

QPointF KyXMLParser::readPointF(const QDomNamedNodeMap &attributes, const QString &xName,
                                const QString &yName, double xDefault, double yDefault)
{
    return QPointF(doubleAttribute(attributes, xName, xDefault),
                   doubleAttribute(attributes, yName, yDefault));
}

QSize KyXMLParser::readSize(const QDomElement &element)
{
    return QSize(intAttribute(element, myWidthName, 0), intAttribute(element, myHeightName, 0));
}

QSize KyXMLParser::readSize(const QDomNamedNodeMap &attributes)
{
    return QSize(intAttribute(attributes, myWidthName, 0), intAttribute(attributes, myHeightName, 0));
}

QSizeF KyXMLParser::readSizeF(const QDomElement &element)
{
    return QSizeF(doubleAttribute(element, myWidthName, 0.0),
                  doubleAttribute(element, myHeightName, 0.0));
}

QSizeF KyXMLParser::readSizeF(const QDomNamedNodeMap &attributes)
{
    return QSizeF(doubleAttribute(attributes, myWidthName, 0.0),
                  doubleAttribute(attributes, myHeightName, 0.0));
}

bool KyXMLParser::readSegment(const QDomNamedNodeMap &attributes, const QStringList &startNames,
                              const QStringList &centreNames, const QStringList &endNames,
                              const QStringList &lengthNames, int *start, int *length)
{
    int s = 0;
    int c = 0;
    int e = 0;
    int l = 0;
    const bool hasStart = intAttribute(attributes, startNames, &s);
    const bool hasCentre = intAttribute(attributes, centreNames, &c);
    const bool hasEnd = intAttribute(attributes, endNames, &e);
    const bool hasLength = intAttribute(attributes, lengthNames, &l);

    // Worked out in 64 bits: two ints far apart must not wrap around into a
    // plausible-looking edge.
    qint64 first = 0;
    qint64 extent = 0;
    bool resolved = true;
    if (hasStart && hasEnd) {
        first = s;
        extent = qint64(e) - s;
    } else if (hasLength && hasStart) {
        first = s;
        extent = l;
    } else if (hasLength && hasEnd) {
        first = qint64(e) - l;
        extent = l;
    } else if (hasCentre && hasLength) {
        first = qint64(c) - l / 2;
        extent = l;
    } else if (hasCentre && hasStart) {
        first = s;
        extent = 2 * qint64(c) - 2 * qint64(s);
    } else if (hasCentre && hasEnd) {
        extent = 2 * qint64(e) - 2 * qint64(c);
        first = 2 * qint64(c) - e;
    } else {
        resolved = false;
    }
    // Both edges and the size, either way round, must be ints for a QRect.
    if (resolved && fitsInt(first) && fitsInt(first + extent) && fitsInt(extent)
        && fitsInt(-extent)) {
        *start = int(first);
        *length = int(extent);
        return true;
    }
    *start = std::numeric_limits<int>::max();
    *length = 0;
    return false;
}

bool KyXMLParser::readSegmentF(const QDomNamedNodeMap &attributes, const QStringList &startNames,
                               const QStringList &centreNames, const QStringList &endNames,
                               const QStringList &lengthNames, double *start, double *length)
{
    const double absent = std::numeric_limits<double>::max();
    const double s = doubleAttribute(attributes, startNames, absent);
    const double c = doubleAttribute(attributes, centreNames, absent);
    const double e = doubleAttribute(attributes, endNames, absent);
    const double l = doubleAttribute(attributes, lengthNames, absent);
    const bool hasStart = s != absent;
    const bool hasCentre = c != absent;
    const bool hasEnd = e != absent;
    const bool hasLength = l != absent;

    if (hasStart && hasEnd) {
        *start = s;
        *length = e - s;
    } else if (hasLength && hasStart) {
        *start = s;
        *length = l;
    } else if (hasLength && hasEnd) {
        *start = e - l;
        *length = l;
    } else if (hasCentre && hasLength) {
        *start = c - l * 0.5;
        *length = l;
    } else if (hasCentre && hasStart) {
        *start = s;
        *length = (c - s) * 2;
    } else if (hasCentre && hasEnd) {
        *length = (e - c) * 2;
        *start = e - *length;
    } else {
        *start = absent;
        *length = 0.0;
        return false;
    }
    return true;
}

QRect KyXMLParser::readRect(const QDomNamedNodeMap &attributes)
{
    int x = 0;
    int width = 0;
    if (!readSegment(attributes, myLeftNames, myCenterXNames, myRightNames, myWidthNames, &x, &width))
        return QRect(0, 0, 0, 0);
    int y = 0;
    int height = 0;
    if (!readSegment(attributes, myTopNames, myCenterYNames, myBottomNames, myHeightNames, &y, &height))
        return QRect(0, 0, 0, 0);
    // By hand rather than QRect::normalized(), which in Qt 5 turns a
    // rectangle of width -10 into one of width 12.
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    return QRect(x, y, width, height);
}

QRectF KyXMLParser::readRectF(const QDomNamedNodeMap &attributes)
{
    double x = 0.0;
    double width = 0.0;
    if (!readSegmentF(attributes, myLeftNames, myCenterXNames, myRightNames, myWidthNames, &x, &width))
        return QRectF(0.0, 0.0, 0.0, 0.0);
    double y = 0.0;
    double height = 0.0;
    if (!readSegmentF(attributes, myTopNames, myCenterYNames, myBottomNames, myHeightNames, &y,
                      &height))
        return QRectF(0.0, 0.0, 0.0, 0.0);
    return QRectF(x, y, width, height).normalized();
}

QRectF KyXMLParser::readRectF(const QDomNamedNodeMap &attributes, const QString &xName,
                              const QString &yName, const QString &widthName,
                              const QString &heightName)
{
    return QRectF(doubleAttribute(attributes, xName, 1.0), doubleAttribute(attributes, yName, 1.0),
                  doubleAttribute(attributes, widthName, 1.0),
                  doubleAttribute(attributes, heightName, 1.0));
}

QFont KyXMLParser::readFont(const QDomElement &element)
{
    const KyFontCreator *creator = KyFontCreator::instance();
    QFont font = creator->createDefaultFont();
    font.setBold(boolAttribute(element, QStringLiteral("bold"), false));
    font.setFamily(attribute(element, QStringLiteral("face"), creator->defaultFontFamily(), true));
    font.setItalic(boolAttribute(element, QStringLiteral("italic"), false));
    const int size = intAttribute(element, QStringLiteral("size"),
                                  intAttribute(element, QStringLiteral("fontsize"), 12));
    if (size > 0)
        font.setPointSize(size);
    return font;
}

QImage KyXMLParser::readImage(const QDomElement &element)
{
    const QString encoded = element.text();
    if (encoded.isEmpty())
        return QImage();
    // The number comes from the file: anything that is not one of QImage's
    // own formats would index past its conversion tables.
    const int format = intAttribute(element, QStringLiteral("format"), 0);
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return QImage();
    QImage image;
    if (!image.loadFromData(QByteArray::fromBase64(encoded.toLocal8Bit()), "PNG"))
        return QImage();
    return image.convertToFormat(QImage::Format(format));
}
