#pragma once

#include "KySharedRecord.h"
#include "kycore_export.h"

#include <QString>

enum class KyErrorType {
    FileNotFound,
    FileNotReadable,
    FileNotWritable,
    ParseError,
    Other,
    // The user stopped the operation; its value is the one stored error
    // lists use.
    CancelledByUser = 0x80000
};

class KyErrorEventImpl;

// One recorded error: its kind, a text for the user and a number (an error
// code or a line; 0 when there is none).
class KYCORE_EXPORT KyErrorEvent
{
public:
    KyErrorEvent(KyErrorType type, const QString &text, int number = 0);
    KyErrorEvent(const KyErrorEvent &other);
    KyErrorEvent(KyErrorEvent &&other) noexcept;
    KyErrorEvent &operator=(const KyErrorEvent &other);
    KyErrorEvent &operator=(KyErrorEvent &&other) noexcept;
    ~KyErrorEvent();

    void swap(KyErrorEvent &other) noexcept { d.swap(other.d); }

    KyErrorType type() const;
    QString text() const;
    int number() const;

private:
    KySharedRecord<KyErrorEventImpl> d;
};

Q_DECLARE_SHARED(KyErrorEvent)
