#include "KyProgramVersion.h"

#include <QVector>

#include <algorithm>

KyProgramVersion KyProgramVersion::decode(const QString &text)
{
    KyProgramVersion result;
    QVector<int> segments;
    for (const QString &part : text.trimmed().split(QLatin1Char('.'))) {
        // toInt alone would take signs and blanks inside the text.
        bool ok = !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
        const int segment = ok ? part.toInt(&ok, 10) : 0;
        if (!ok)
            return result;
        segments.append(segment);
    }
    while (segments.size() > 1 && segments.last() == 0)
        segments.removeLast();
    result.m_segments = segments;
    return result;
}
