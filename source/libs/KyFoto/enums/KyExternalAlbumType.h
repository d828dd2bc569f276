#pragma once

#include "KyEnumWrapper.h"
#include "kyfoto_export.h"

// The kind of an album or folder in an external photo store; bits combine.
enum KyExternalAlbumTypeEnum : qint32 {
    EXTERNAL_ALBUM_TYPE_NONE = 0,
    EXTERNAL_ALBUM_TYPE_ALBUM = 0x1,
    EXTERNAL_ALBUM_TYPE_FACE = 0x2,
    EXTERNAL_ALBUM_TYPE_MONTH = 0x4,
    EXTERNAL_ALBUM_TYPE_YEAR = 0x8,
    EXTERNAL_ALBUM_TYPE_LOCATIONS = 0x10,
    EXTERNAL_ALBUM_TYPE_SPECIAL = 0x20,
    EXTERNAL_ALBUM_TYPE_GROUPING = 0x40,
    EXTERNAL_ALBUM_TYPE_ALL_FOTOS = 0x80,
    EXTERNAL_ALBUM_TYPE_QUERY = 0x100,
    EXTERNAL_ALBUM_TYPE_FRIEND_ALBUMS = 0x200,
    EXTERNAL_ALBUM_TYPE_FOLDER = 0x400,
    EXTERNAL_ALBUM_TYPE_EVENT = 0x800,
    // Earlier values of the two creator bits: they still encode under the
    // creator keywords, which decode to the current values.
    EXTERNAL_ALBUM_TYPE_CREATOR_OTHERS_OLD = 0x1000,
    EXTERNAL_ALBUM_TYPE_CREATOR_ME_OLD = 0x2000,
    EXTERNAL_ALBUM_TYPE_ROOT = 0x4000,
    EXTERNAL_ALBUM_TYPE_CREATOR_OTHERS = 0x8000,
    EXTERNAL_ALBUM_TYPE_CREATOR_ME = 0x10000,
};

extern template class KYFOTO_EXPORT KyEnumWrapper<KyExternalAlbumTypeEnum>;

// Keywords are the enumerators' names without the prefix ("YEAR", "ALBUM");
// 0 is the empty keyword, and text that names no type reads as 0.
class KYFOTO_EXPORT KyExternalAlbumType : public KyEnumWrapper<KyExternalAlbumTypeEnum>
{
public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyExternalAlbumType, KyExternalAlbumTypeEnum)

protected:
    void fillTable(Table *table) const override;
};
