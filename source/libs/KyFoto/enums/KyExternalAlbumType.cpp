#include "KyExternalAlbumType.h"

template class KyEnumWrapper<KyExternalAlbumTypeEnum>;

void KyExternalAlbumType::fillTable(Table *table) const
{
    // The order matters: a keyword given twice decodes to its later value,
    // a value given two keywords encodes as its first.
    table->insert(QStringLiteral("YEAR"), EXTERNAL_ALBUM_TYPE_YEAR);
    table->insert(QStringLiteral("MONTH"), EXTERNAL_ALBUM_TYPE_MONTH);
    table->insert(QString(), EXTERNAL_ALBUM_TYPE_NONE);
    table->insert(QStringLiteral("ALBUM"), EXTERNAL_ALBUM_TYPE_ALBUM);
    table->insert(QStringLiteral("FOLDER"), EXTERNAL_ALBUM_TYPE_FOLDER);
    table->insert(QStringLiteral("EVENT"), EXTERNAL_ALBUM_TYPE_EVENT);
    table->insert(QStringLiteral("FACE"), EXTERNAL_ALBUM_TYPE_FACE);
    table->insert(QStringLiteral("LOCATIONS"), EXTERNAL_ALBUM_TYPE_LOCATIONS);
    table->insert(QStringLiteral("SPECIAL"), EXTERNAL_ALBUM_TYPE_SPECIAL);
    table->insert(QStringLiteral("GROUPING"), EXTERNAL_ALBUM_TYPE_GROUPING);
    table->insert(QStringLiteral("ALL_FOTOS"), EXTERNAL_ALBUM_TYPE_ALL_FOTOS);
    table->insert(QStringLiteral("QUERY"), EXTERNAL_ALBUM_TYPE_QUERY);
    table->insert(QStringLiteral("FRIEND_ALBUMS"), EXTERNAL_ALBUM_TYPE_FRIEND_ALBUMS);
    table->insert(QStringLiteral("CREATOR_OTHERS"), EXTERNAL_ALBUM_TYPE_CREATOR_OTHERS_OLD);
    table->insert(QStringLiteral("CREATOR_ME"), EXTERNAL_ALBUM_TYPE_CREATOR_ME_OLD);
    table->insert(QStringLiteral("ROOT"), EXTERNAL_ALBUM_TYPE_ROOT);
    table->insert(QStringLiteral("CREATOR_OTHERS"), EXTERNAL_ALBUM_TYPE_CREATOR_OTHERS);
    table->insert(QStringLiteral("CREATOR_ME"), EXTERNAL_ALBUM_TYPE_CREATOR_ME);
    table->setDefaultValue(EXTERNAL_ALBUM_TYPE_NONE);
}
