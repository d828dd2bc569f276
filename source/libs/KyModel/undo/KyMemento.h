#pragma once

#include "kymodel_export.h"

// A snapshot of an editable object's state, kept by undo commands to put
// the object back. Copies are made with clone; the caller owns them.
class KYMODEL_EXPORT KyMemento
{
public:
    KyMemento() = default;
    KyMemento(const KyMemento &) = default;
    KyMemento &operator=(const KyMemento &) = default;
    virtual ~KyMemento();

    virtual bool isPage() const { return false; }
    virtual bool isEqual(const KyMemento *other) const = 0;
    virtual KyMemento *clone() const = 0;
};
