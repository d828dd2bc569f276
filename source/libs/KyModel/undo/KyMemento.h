#pragma once

#include "kymodel_export.h"

// A snapshot of an object's state, taken before or after an edit so that the
// edit can be undone or redone. The taker owns it.
class KYMODEL_EXPORT KyMemento
{
public:
    KyMemento() = default;
    virtual ~KyMemento();

    // A new snapshot of the same state; the caller owns it.
    virtual KyMemento *clone() const = 0;
    virtual bool isEqual(const KyMemento *other) const = 0;
    // Page snapshots say so, so that lists of mixed snapshots can be sorted
    // out without a cast that might fail.
    virtual bool isPage() const;

protected:
    KyMemento(const KyMemento &) = default;
    KyMemento &operator=(const KyMemento &) = default;
};
