#include "KyJigFeature.h"

#include "KyIconRegistry.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMutexLocker>
#include <QPixmap>
#include <QStringList>

template class KyEnumWrapper<KyJigFeatureEnum>;

QHash<int, QImage> KyJigFeature::mySymbolCache;
QMutex KyJigFeature::mySymbolCacheMutex;

namespace {

struct FeatureInfo
{
    KyJigFeatureEnum feature;
    const char *iconId;
    const char *text;
};

// In the order describe() lists them.
const FeatureInfo featureInfos[] = {
    {KyJigFeatureMultiColor, "ico_multicolor", QT_TRANSLATE_NOOP("KyJigFeature", "Farbe einstellbar")},
    {KyJigFeatureSpotColor, "ico_refinement", QT_TRANSLATE_NOOP("KyJigFeature", "Optional mit Veredelung")},
    {KyJigFeaturePremium, "ico_premium_design", QT_TRANSLATE_NOOP("KyJigFeature", "Premium Design")},
    {KyJigFeatureMapReady, "ico_map_ready", QT_TRANSLATE_NOOP("KyJigFeature", "Optional mit Landkarten")},
};

} // namespace

QString KyJigFeature::describe() const
{
    QStringList texts;
    for (const FeatureInfo &info : featureInfos) {
        if (matches(info.feature))
            texts << QCoreApplication::translate("KyJigFeature", info.text);
    }
    return texts.join(QStringLiteral(", "));
}

QImage KyJigFeature::symbol() const
{
    // Held across the load so that two threads never load one icon twice.
    QMutexLocker locker(&mySymbolCacheMutex);
    const auto found = mySymbolCache.constFind(int(value()));
    if (found != mySymbolCache.constEnd())
        return *found;
    const QImage image = loadSymbol();
    mySymbolCache.insert(int(value()), image);
    return image;
}

QImage KyJigFeature::loadSymbol() const
{
    for (const FeatureInfo &info : featureInfos) {
        if (value() != info.feature)
            continue;
        // Variant "a" of the icon list is the normal mode in the "on" state.
        const QIcon icon = KyIconRegistry::instance()->loadIconById(QString::fromLatin1(info.iconId));
        const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::On);
        return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.first(), QIcon::Normal, QIcon::On).toImage();
    }
    return QImage();
}

void KyJigFeature::fillTable(Table *table) const
{
    table->insert(QStringLiteral("spotcolor"), KyJigFeatureSpotColor);
    table->insert(QStringLiteral("premium"), KyJigFeaturePremium);
    table->insert(QStringLiteral("multicolor"), KyJigFeatureMultiColor);
    table->insert(QStringLiteral("mapready"), KyJigFeatureMapReady);
}
