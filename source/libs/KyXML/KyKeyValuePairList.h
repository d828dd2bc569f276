#pragma once

#include "KyKeyValuePair.h"
#include "kyxml_export.h"

#include <QList>

class KyAngle;
class QColor;
class QDebug;
class QDomElement;

// A small parameter set: named string values, in order, keys may repeat.
//
// Stored either as one escaped text ("a=1,b=x\,y") or as the attributes of
// one element. Typed getters read 0 for an absent key or a malformed number.
class KYXML_EXPORT KyKeyValuePairList : public QList<KyKeyValuePair>
{
public:
    KyKeyValuePairList();
    KyKeyValuePairList(const KyKeyValuePairList &other);
    KyKeyValuePairList(KyKeyValuePairList &&other) noexcept;
    KyKeyValuePairList &operator=(const KyKeyValuePairList &other);
    KyKeyValuePairList &operator=(KyKeyValuePairList &&other) noexcept;
    virtual ~KyKeyValuePairList();

    // A segment without "=" becomes an invalid pair (and a warning), so a
    // trailing "," adds one; an empty text is an empty list.
    static KyKeyValuePairList deserialize(const QString &text);
    QString serializeCSV() const;

    static KyKeyValuePairList fromXML(const QDomElement &element);
    // For repeated keys the last pair's value is the attribute's value.
    void toXml(QDomElement &element) const;

    // The list's own value(int) stays reachable beside the look-up by key.
    using QList<KyKeyValuePair>::value;
    // The first pair with the key; a null string when there is none.
    QString value(const QString &key) const;
    int intValue(const QString &key) const;
    uint uintValue(const QString &key) const;
    double realValue(const QString &key) const;
    // Always opaque: the stored number is read as RGB without alpha.
    QColor colorValue(const QString &key) const;
    KyAngle angleValue(const QString &key) const;

    // Each appends a pair, even for a key already present: value() keeps
    // giving the first one.
    void setValue(const QString &key, const QString &value);
    // A string literal would otherwise be ambiguous between QString and QColor.
    void setValue(const QString &key, const char *value);
    void setValue(const QString &key, int value);
    void setValue(const QString &key, uint value);
    void setValue(const QString &key, double value);
    void setValue(const QString &key, const KyAngle &value);
    // Stored with its alpha, as the unsigned ARGB number.
    void setValue(const QString &key, const QColor &value);

    void sort();
};

KYXML_EXPORT QDebug operator<<(QDebug debug, const KyKeyValuePairList &list);
