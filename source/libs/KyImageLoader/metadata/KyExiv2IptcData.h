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
    void setInt(const char *key, int value);
    QDateTime dateTime(const char *dateKey, const char *timeKey) const;
    // The date and time taken ("Iptc.Application2.DateCreated" and
    // "Iptc.Application2.TimeCreated").
    void setDateTime(const QDateTime &value);
    void setDateTime(const char *dateKey, const char *timeKey, const QDateTime &value);
    // The default-language text of a language alternative kept in the
    // dataset's text, its language tags removed; empty when absent.
    QString stringWithLocale(const char *key) const;
    // Stores the text form of a language alternative holding the text in
    // the first dataset of the key.
    void writeStringWithLocale(const char *key, const QString &value);

    bool mergeTo(Exiv2::Image::AutoPtr &image) const override;
    // The merge of mergeTo without the access test.
    void mergeInto(Exiv2::IptcData &target) const;
    QHash<QString, QString> allData() const;

protected:
    Exiv2::MetadataId supportedMetaData() const override { return Exiv2::mdIptc; }
    bool declaresUtf8() const;
    // Declares UTF-8 in the envelope when the text needs more than ASCII.
    void declareUtf8For(const QString &value);
    Exiv2::IptcData::const_iterator findKey(const char *key) const;

private:
    Exiv2::IptcData iptcData;
};
