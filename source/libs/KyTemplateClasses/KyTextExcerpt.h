#pragma once

#include <QString>

// How a warning quotes outside input: the text as it is up to a short
// prefix, a longer one cut there and followed by "..." and its full length,
// so that a log line never carries a whole hostile text.
struct KyTextExcerpt
{
    static constexpr int length = 40;

    static QString of(const QString &input)
    {
        if (input.size() <= length)
            return input;
        return QStringLiteral("%1... (%2 characters)").arg(input.left(length)).arg(input.size());
    }
};
