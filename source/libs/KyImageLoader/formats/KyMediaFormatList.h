#pragma once

#include "KyMediaFormat.h"
#include "kyimageloader_export.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <initializer_list>

// Media formats in the order a file dialog offers them.
class KYIMAGELOADER_EXPORT KyMediaFormatList : public QList<KyMediaFormat>
{
public:
    KyMediaFormatList() = default;
    KyMediaFormatList(const KyMediaFormatList &) = default;
    KyMediaFormatList(KyMediaFormatList &&) noexcept = default;
    // As given, duplicates included.
    KyMediaFormatList(std::initializer_list<KyMediaFormat> formats);
    // The following keep each format once, at its first occurrence; an
    // extension that names no format adds MEDIA_FORMAT_UNKNOWN (once).
    explicit KyMediaFormatList(const QList<KyMediaFormat> &formats);
    explicit KyMediaFormatList(const QList<QByteArray> &extensions);
    explicit KyMediaFormatList(const QStringList &extensions);
    KyMediaFormatList &operator=(const KyMediaFormatList &) = default;
    KyMediaFormatList &operator=(KyMediaFormatList &&) noexcept = default;
    virtual ~KyMediaFormatList();

    void insertOnlyOnce(const KyMediaFormat &format);

    // Each keyword once, in lower and then upper case: "jpeg", "JPEG", ...
    QStringList fileExtensions() const;
    QStringList fileExtensionFilters() const;
    // The entries joined by ";;", as Qt's file dialogs take them.
    QString createFileFilterString() const;
    // The format whose dialog entry is exactly the text; MEDIA_FORMAT_UNKNOWN
    // when none is.
    KyMediaFormat formatByExtensionFilter(const QString &filter) const;

    // By priority (PNG, JPEG, SVG, the rest), then the preferred format in
    // front when it is in the list.
    void sort(const KyMediaFormat &preferred);
};
