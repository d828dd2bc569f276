#pragma once

#include "KyMediaFormat.h"
#include "kyfoto_export.h"

#include <QSize>
#include <QString>
#include <QUrl>

// One downloadable rendition of an online photo: its pixel size, where it is
// downloaded and in which file format. The online services collect several
// per photo and sort them to pick one of a wanted size.
class KYFOTO_EXPORT KySizeUrlPair
{
public:
    // An invalid size, an empty URL, the unknown format.
    KySizeUrlPair();
    KySizeUrlPair(const QSize &size, const QUrl &url, const KyMediaFormat &format);
    KySizeUrlPair(const KySizeUrlPair &) = default;
    KySizeUrlPair &operator=(const KySizeUrlPair &) = default;
    virtual ~KySizeUrlPair();

    QSize size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    QUrl url() const { return m_url; }
    QString urlToString() const { return m_url.toString(); }
    KyMediaFormat format() const { return m_format; }

    // Both the size and the URL.
    bool isValid() const;
    bool operator==(const KySizeUrlPair &other) const;
    bool operator!=(const KySizeUrlPair &other) const { return !operator==(other); }
    // By width, then height; two renditions of one size are equivalent.
    bool operator<(const KySizeUrlPair &other) const;

    // Sort predicates that order every two different renditions: by width,
    // then height, then the URL texts.
    static bool isLessThan(const KySizeUrlPair &a, const KySizeUrlPair &b);
    static bool isMoreThan(const KySizeUrlPair &a, const KySizeUrlPair &b);

private:
    QSize m_size;
    QUrl m_url;
    KyMediaFormat m_format;
};
