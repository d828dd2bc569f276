#include "KyFotoAccess.h"

#include "KyCachingOption.h"
#include "KyDrawable.h"
#include "KyFoto.h"
#include "KyFotoCacheSizeDescription.h"
#include "KyFotoParentChildRelationshipRegistry.h"
#include "KyImageOption.h"
#include "KyMediaDescriptor.h"
#include "KyMediaLoader.h"

KyDrawable KyFotoAccess::highRes(const KyFoto &foto, const KyFotoCacheSizeDescription &size,
                                 KyBackgroundJobPriority priority, const KyCachingOption &option)
{
    Q_UNUSED(priority)
    Q_UNUSED(option)
    if (!foto.isValid() || !foto.isLocalFile())
        return KyDrawable();
    const KyMediaDescriptor medium(foto.localFileInfo(), foto.frameIndex());
    return KyMediaLoader::instance()->drawable(medium, size, IMAGE_OPTION_NONE);
}

KyFoto KyFotoAccess::source(const KyFoto &foto, const KyFotoRelationshipNature &nature)
{
    return KyFotoParentChildRelationshipRegistry::instance()->source(foto, nature);
}
