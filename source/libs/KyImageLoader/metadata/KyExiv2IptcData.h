#pragma once

#include "KyExiv2AbstractData.h"

#include <exiv2/iptc.hpp>

#include <QDateTime>
#include <QHash>
#include <QString>

// The IPTC datasets of a photo, their texts decoded in the character set the
// envelope declares, and the merge into an image before it is written.
class KyExiv2IptcData : public KyExiv2AbstractData
{
public:
    KyExiv2IptcData() = default;
    explicit KyExiv2IptcData(const Exiv2::Image::AutoPtr &image);
    KyExiv2IptcData(const KyExiv2IptcData &) = default;
    KyExiv2IptcData(KyExiv2IptcData &&) = default;
    KyExiv2IptcData &operator=(const KyExiv2IptcData &) = default;
    KyExiv2IptcData &operator=(KyExiv2IptcData &&) = default;
    ~KyExiv2IptcData() override;

    void clear() { iptcData.clear(); }

    // UTF-8 when the envelope declares it or the bytes are valid UTF-8,
    // else Latin-1; a repeated dataset (keywords) gives its values joined by
    // ", ".
    QString readString(const char *key) const;
    // Replaces every dataset of the key by one holding the text in UTF-8 and
    // declares UTF-8 in the envelope when the text needs it.
    void writeString(const char *key, const QString &value);
    QDateTime dateTime(const char *dateKey, const char *timeKey) const;
    void setDateTime(const QDateTime &value);

    bool mergeTo(Exiv2::Image::AutoPtr &image) const override;
    QHash<QString, QString> allData() const;

protected:
    Exiv2::MetadataId supportedMetaData() const override { return Exiv2::mdIptc; }
    bool declaresUtf8() const;

private:
    Exiv2::IptcData iptcData;
};
