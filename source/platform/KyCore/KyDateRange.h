#pragma once

#include "KyRange.h"
#include "kycore_export.h"

#include <QDate>
#include <QMetaType>
#include <QString>

class QJsonObject;

// A period of whole days from minimum() to maximum(), both included.
//
// begin() and end() bound the days the way iterators do: end() is the day
// after the last one, so `for (QDate d = r.begin(); d < r.end(); d = d.addDays(1))`
// visits every day. A range is valid only when both ends are valid dates in
// order; an invalid range contains and intersects nothing.
class KYCORE_EXPORT KyDateRange : public KyRange<QDate>
{
public:
    KyDateRange() = default;
    KyDateRange(const QDate &minimum, const QDate &maximum);
    // Implicit: expandedTo(), intersection() and friends hand back the base type.
    KyDateRange(const KyRange<QDate> &range);

    bool isValid() const override;
    using KyRange<QDate>::contains;
    bool contains(const QDate &date) const override;

    QDate begin() const;
    QDate end() const;

    // Adds the valid ends to the object, so a period can share the object
    // of the thing it belongs to; fromJson reads what toJson wrote, and a
    // missing or unreadable end stays a null date.
    void toJson(QJsonObject &object) const;
    static KyDateRange fromJson(const QJsonObject &object);

    // A short German text for lists and logs, relative to the reference day
    // (usually today): "Heute" and "Gestern" for those single days, dates
    // without the year when both ends fall in the reference year, and the
    // empty text for an invalid range.
    QString dateDescription(const QDate &reference) const;
};

Q_DECLARE_METATYPE(KyDateRange)
