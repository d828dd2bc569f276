#pragma once

#include "KyTextExcerpt.h"
#include "kycore_export.h"

#include <QString>

// Keeps the warnings of one read of outside input short. While a read is
// open on a thread, warnings of the same kind are counted instead of
// written; when the outermost read of the thread closes, each kind gives one
// line: its first message, and how often it came when more than once. A
// file with 300,000 bad tokens thus gives one line, not 300,000. Without an
// open read a warning is written at once.
//
// Warnings quote the input through excerpt(), which keeps a short prefix, so
// that a line never carries a whole hostile text.
class KYCORE_EXPORT KyReadWarnings
{
public:
    static constexpr int excerptLength = KyTextExcerpt::length;

    KyReadWarnings();
    ~KyReadWarnings();
    KyReadWarnings(const KyReadWarnings &) = delete;
    KyReadWarnings &operator=(const KyReadWarnings &) = delete;

    // Warnings with equal kinds collapse into the first one's line.
    static void warn(const QString &kind, const QString &message);
    static void warn(const QString &message) { warn(message, message); }

    // The input as it is up to excerptLength characters; a longer one is cut
    // there and followed by "..." and its full length.
    static QString excerpt(const QString &input);
};
