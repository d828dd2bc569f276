#pragma once

#include "KyEnumWrapper.h"
#include "kyfoto_export.h"

// How a child photo was made from its parent.
enum KyFotoRelationshipNatureEnum : qint32 {
    RELATIONSHIP_UNKNOWN = 0,
    // An unchanged copy, such as a project's safe copy.
    RELATIONSHIP_ONE_TO_ONE_COPY = 1,
    RELATIONSHIP_MODIFIED_COPY = 2,
    // A still frame taken from a video.
    RELATIONSHIP_IS_FRAME_OF = 4,
    // A mask for looking up relatives of any nature.
    RELATIONSHIP_ANY = RELATIONSHIP_ONE_TO_ONE_COPY | RELATIONSHIP_MODIFIED_COPY | RELATIONSHIP_IS_FRAME_OF,
};

extern template class KYFOTO_EXPORT KyEnumWrapper<KyFotoRelationshipNatureEnum>;

// Keywords are the enumerators' names.
class KYFOTO_EXPORT KyFotoRelationshipNature : public KyEnumWrapper<KyFotoRelationshipNatureEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyFotoRelationshipNature, KyFotoRelationshipNatureEnum)

protected:
    void fillTable(Table *table) const override;
};
