#pragma once

#include "kycore_export.h"

#include <QtGlobal>

// A mark of one state of a changing object. Holders of a cached result keep
// the revision it was made for and compare it with the object's current one.
//
// Every new revision is drawn from one process-wide counter, so two marks
// are equal only when they stem from the same increment: an object created
// at the address of a destroyed one never repeats the old object's marks.
class KYCORE_EXPORT KyRevision
{
public:
    // The "no state yet" mark; unequal to every drawn revision.
    KyRevision() = default;

    // A fresh mark, unequal to every mark drawn before.
    static KyRevision next();

    bool isValid() const { return m_value != 0; }

    bool operator==(const KyRevision &other) const { return m_value == other.m_value; }
    bool operator!=(const KyRevision &other) const { return m_value != other.m_value; }

private:
    explicit KyRevision(quint64 value)
        : m_value(value)
    {
    }

    quint64 m_value = 0;
};
