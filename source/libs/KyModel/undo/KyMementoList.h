#pragma once

#include "kymodel_export.h"

#include <QList>

class KyMemento;

// Snapshots passed around together. The list owns none of them: whoever
// holds the list decides who deletes them.
class KYMODEL_EXPORT KyMementoList : public QList<KyMemento *>
{
public:
    KyMementoList() = default;
    KyMementoList(const QList<KyMemento *> &mementos);
    virtual ~KyMementoList();

    KyMementoList(const KyMementoList &) = default;
    KyMementoList(KyMementoList &&) noexcept = default;
    KyMementoList &operator=(const KyMementoList &) = default;
    KyMementoList &operator=(KyMementoList &&) noexcept = default;
};
