#pragma once

#include "kyfoto_export.h"

#include <QString>

#include <memory>

class KyMetaData;

// The metadata of one photo as the photo model hands it around: empty, or
// one metadata record shared by every copy of the value. So far it carries
// the record; the model's own getters and changers join later.
class KYFOTO_EXPORT KyFotoMetaData
{
public:
    // The empty value.
    KyFotoMetaData();
    explicit KyFotoMetaData(const KyMetaData &metaData);
    KyFotoMetaData(const KyFotoMetaData &other);
    KyFotoMetaData(KyFotoMetaData &&other) noexcept;
    KyFotoMetaData &operator=(const KyFotoMetaData &other);
    KyFotoMetaData &operator=(KyFotoMetaData &&other) noexcept;
    ~KyFotoMetaData();

    bool isValid() const;
    // The record; an empty one for the empty value.
    KyMetaData metaData() const;

    // The empty value gives no rating and no camera.
    int adobeRating() const;
    int vemoRating() const;
    QString cameraMake() const;
    QString cameraModel() const;

    // Copies of one value are equal, as are two empty values. Two values
    // read apart are not, even when they read alike: a write of one must
    // never stand in for a write of the other.
    bool operator==(const KyFotoMetaData &other) const;
    bool operator!=(const KyFotoMetaData &other) const { return !operator==(other); }

private:
    std::shared_ptr<const KyMetaData> d;
};
