#pragma once

#include "KyFotoList.h"
#include "KySingleton.h"
#include "kyfoto_export.h"

class KyFotoSourceNode;

// Which photos a photo source holds. The photo sources' own registry takes
// this over; until then only folder nodes are answered, straight from the
// file system.
class KYFOTO_EXPORT KyFotoSourceNodeRegistry : public KySingleton<KyFotoSourceNodeRegistry>
{
    friend class KySingleton<KyFotoSourceNodeRegistry>;

public:
    virtual ~KyFotoSourceNodeRegistry();

    // For a folder node: the photo's file lies directly in the folder.
    bool containsFoto(const KyFotoSourceNode &node, const KyFoto &foto) const;
    // For a folder node: the images and videos directly in the folder, by
    // path; nothing for other nodes.
    KyFotoList containedPhotos(const KyFotoSourceNode &node) const;

protected:
    KyFotoSourceNodeRegistry() = default;
};
