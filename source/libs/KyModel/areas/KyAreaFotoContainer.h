#pragma once

#include "kymodel_export.h"

class KyFoto;

// What every element that shows one photo answers, whatever area kind it is;
// the document asks through this to collect the photos of its pages.
class KYMODEL_EXPORT KyAreaFotoContainer
{
public:
    virtual ~KyAreaFotoContainer();

    virtual KyFoto foto() const = 0;
    // An empty frame and a frame whose photo was lost both hold no photo.
    bool hasValidFoto() const;

protected:
    KyAreaFotoContainer() = default;
    KyAreaFotoContainer(const KyAreaFotoContainer &) = default;
    KyAreaFotoContainer &operator=(const KyAreaFotoContainer &) = default;
};
