#include "KyMediaFormatList.h"

#include <algorithm>

KyMediaFormatList::KyMediaFormatList(std::initializer_list<KyMediaFormat> formats)
    : QList<KyMediaFormat>(formats)
{
}

KyMediaFormatList::KyMediaFormatList(const QList<KyMediaFormat> &formats)
{
    for (const KyMediaFormat &format : formats)
        insertOnlyOnce(format);
}

KyMediaFormatList::KyMediaFormatList(const QList<QByteArray> &extensions)
{
    for (const QByteArray &extension : extensions)
        insertOnlyOnce(KyMediaFormat(extension));
}

KyMediaFormatList::KyMediaFormatList(const QStringList &extensions)
{
    for (const QString &extension : extensions)
        insertOnlyOnce(KyMediaFormat(extension));
}

KyMediaFormatList::~KyMediaFormatList() = default;

void KyMediaFormatList::insertOnlyOnce(const KyMediaFormat &format)
{
    if (!contains(format))
        append(format);
}

QStringList KyMediaFormatList::fileExtensions() const
{
    QStringList keywords;
    QStringList result;
    for (const KyMediaFormat &format : *this) {
        for (const QString &keyword : format.fileExtensions()) {
            if (keywords.contains(keyword))
                continue;
            keywords.append(keyword);
            result << keyword.toLower() << keyword.toUpper();
        }
    }
    return result;
}

QStringList KyMediaFormatList::fileExtensionFilters() const
{
    QStringList result;
    for (const KyMediaFormat &format : *this) {
        // Sorted, so that the same list gives the same patterns in every run.
        QStringList patterns = format.fileExtensionFilters().values();
        std::sort(patterns.begin(), patterns.end());
        for (const QString &pattern : patterns) {
            if (!result.contains(pattern))
                result.append(pattern);
        }
    }
    return result;
}

QString KyMediaFormatList::createFileFilterString() const
{
    QStringList entries;
    entries.reserve(size());
    for (const KyMediaFormat &format : *this)
        entries.append(format.fileExtensionFilterEntry());
    return entries.join(QStringLiteral(";;"));
}

KyMediaFormat KyMediaFormatList::formatByExtensionFilter(const QString &filter) const
{
    for (const KyMediaFormat &format : *this) {
        if (format.fileExtensionFilterEntry() == filter)
            return format;
    }
    return KyMediaFormat();
}

void KyMediaFormatList::sort(const KyMediaFormat &preferred)
{
    std::stable_sort(begin(), end(), [](const KyMediaFormat &first, const KyMediaFormat &second) {
        return first.priority() < second.priority();
    });
    const int at = indexOf(preferred);
    if (at > 0)
        move(at, 0);
}
