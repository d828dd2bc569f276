#include "KyFotoDatabaseType.h"

#include <QCoreApplication>

template class KyEnumWrapper<KyFotoDatabaseTypeEnum>;

void KyFotoDatabaseType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("vemopixfoto"), FOTO_DATABASE_VEMOPIXFOTO);
    table->insert(QStringLiteral("googleplus"), FOTO_DATABASE_GOOGLEPLUS);
    table->insert(QStringLiteral("instagram"), FOTO_DATABASE_INSTAGRAM);
    table->insert(QStringLiteral("wpd"), FOTO_DATABASE_WPD);
}

QString KyFotoDatabaseType::displayName() const
{
    switch (value()) {
    case FOTO_DATABASE_VEMOPIXFOTO:
        return QCoreApplication::translate("KyFotoDatabaseType", "VEMO pixHold");
    case FOTO_DATABASE_GOOGLEPLUS:
        return QCoreApplication::translate("KyFotoDatabaseType", "Google Fotos");
    case FOTO_DATABASE_INSTAGRAM:
        return QCoreApplication::translate("KyFotoDatabaseType", "Instagram");
    case FOTO_DATABASE_WPD:
        return QCoreApplication::translate("KyFotoDatabaseType", "Geräte",
                                           "Angeschlossene Geräte wie z.B. Kameras und Smartphones");
    default:
        return QString();
    }
}

QString KyFotoDatabaseType::displayName(const QString &keywords)
{
    return KyFotoDatabaseType(keywords).displayName();
}

KyOnlineServiceType KyFotoDatabaseType::serviceType() const
{
    switch (value()) {
    case FOTO_DATABASE_VEMOPIXFOTO:
        return ONLINE_SERVICE_PIXHOLD;
    case FOTO_DATABASE_GOOGLEPLUS:
        return ONLINE_SERVICE_GOOGLEPHOTOS;
    case FOTO_DATABASE_INSTAGRAM:
        return ONLINE_SERVICE_INSTAGRAM;
    default:
        qFatal("Das ist kein Onlineservice!");
    }
    return ONLINE_SERVICE_UNKNOWN;
}

bool KyFotoDatabaseType::ignoreEmptyAlbums() const
{
    return value() != FOTO_DATABASE_VEMOPIXFOTO;
}
