#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSharedDataPointer>

#include <utility>

// The record a default-constructed value holds. A value class whose empty
// state is not the record's default construction specialises this for its
// record, in the one source file that defines the record.
template <typename Record>
Record *kyNewEmptyRecord()
{
    return new Record;
}

// The handle of an implicitly shared value class. A default-constructed
// handle and a handle that was moved from both hold one shared empty record
// per record type, never null: a moved-from value can still be read,
// compared, copied and assigned, and a fresh value costs no allocation.
// Writing through the handle detaches as usual, so the shared empty record
// itself is never changed.
template <typename Record, typename Pointer = QSharedDataPointer<Record>>
class KySharedRecord : public Pointer
{
public:
    KySharedRecord() noexcept
        : Pointer(emptyRecord())
    {
    }
    explicit KySharedRecord(Record *record) noexcept
        : Pointer(record)
    {
    }
    KySharedRecord(const KySharedRecord &other) = default;
    KySharedRecord(KySharedRecord &&other) noexcept
        : Pointer(emptyRecord())
    {
        Pointer::swap(other);
    }
    ~KySharedRecord() = default;

    KySharedRecord &operator=(const KySharedRecord &other) = default;
    KySharedRecord &operator=(KySharedRecord &&other) noexcept
    {
        if (this != &other) {
            Pointer::operator=(std::move(static_cast<Pointer &>(other)));
            static_cast<Pointer &>(other) = emptyRecord();
        }
        return *this;
    }
    KySharedRecord &operator=(Record *record) noexcept
    {
        Pointer::operator=(record);
        return *this;
    }

    // Function-local, so that it is ready before any static value uses it.
    static const Pointer &emptyRecord() noexcept
    {
        static const Pointer empty(kyNewEmptyRecord<Record>());
        return empty;
    }
};

// For records that are never changed after construction and so need no copy
// on write.
template <typename Record>
using KyExplicitlySharedRecord = KySharedRecord<Record, QExplicitlySharedDataPointer<Record>>;
