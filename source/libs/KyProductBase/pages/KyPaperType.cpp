#include "KyPaperType.h"

template class KyEnumWrapper<KyPaperTypeEnum>;

QString KyPaperType::humanReadableName() const
{
    return paperTypeNames().value(value());
}

KyPaperType KyPaperType::createFromHumanReadable(const QString &text)
{
    return KyPaperType(paperTypeNames().key(tr(text.toUtf8().constData())));
}

const KyPaperType::Names &KyPaperType::paperTypeNames()
{
    // Never freed: callers may still ask for names during shutdown.
    static const Names *const names = initPaperTypeNames();
    return *names;
}

KyPaperType::Names *KyPaperType::initPaperTypeNames()
{
    auto *names = new Names{
        {KyPaperTypeDigitalStandard, tr("Digitaldruck Matt")},
        {KyPaperTypeDigitalGlossy, tr("Digitaldruck Hochglanz")},
        {KyPaperTypePhotoMatt, tr("Fotopapier Matt")},
        {KyPaperTypePhotoGlossy, tr("Fotopapier Glänzend")},
        {KyPaperTypeDigitalPremium, tr("Premiumpapier")},
        {KyPaperTypeDigitalPremiumMatt, tr("Digitaldruck Premium-Matt")},
        {KyPaperTypePhotoPremiumMatt, tr("Fotopapier Premium-Matt")},
        {KyPaperTypeDigitalRecycled, tr("Digitaldruck Matt (100% recycelt)")},
    };
    names->defaultKey = KyPaperTypeDigitalStandard;
    names->defaultValue = tr("unbekannter Papiertyp");
    return names;
}

void KyPaperType::fillTable(Table *table) const
{
    // Written with its blank and capital letter; reading ignores the case.
    table->insert(QStringLiteral("unbekanntes Papier"), KyPaperTypeUnknown);
    table->insert(QStringLiteral("indigo"), KyPaperTypeDigitalStandard);
    table->insert(QStringLiteral("digital_printing_standard"), KyPaperTypeDigitalStandard);
    table->insert(QStringLiteral("indigo-glossy"), KyPaperTypeDigitalGlossy);
    table->insert(QStringLiteral("glossy"), KyPaperTypeDigitalGlossy);
    table->insert(QStringLiteral("digital_printing_glossy"), KyPaperTypeDigitalGlossy);
    table->insert(QStringLiteral("fotopaper"), KyPaperTypePhotoMatt);
    table->insert(QStringLiteral("photopaper_matt"), KyPaperTypePhotoMatt);
    table->insert(QStringLiteral("fotopaper-glossy"), KyPaperTypePhotoGlossy);
    table->insert(QStringLiteral("photopaper_glossy"), KyPaperTypePhotoGlossy);
    table->insert(QStringLiteral("premium"), KyPaperTypeDigitalPremium);
    table->insert(QStringLiteral("digital_printing_premium"), KyPaperTypeDigitalPremium);
    table->insert(QStringLiteral("premium-matt"), KyPaperTypeDigitalPremiumMatt);
    table->insert(QStringLiteral("digital_printing_matt"), KyPaperTypeDigitalPremiumMatt);
    table->insert(QStringLiteral("fotopaper-premium-matt"), KyPaperTypePhotoPremiumMatt);
    table->insert(QStringLiteral("photopaper_classy_matt"), KyPaperTypePhotoPremiumMatt);
    table->insert(QStringLiteral("digital_printing_recycled"), KyPaperTypeDigitalRecycled);
    table->setDefaultValue(KyPaperTypeDigitalStandard);
    table->setDefaultString(QStringLiteral("indigo"));
}
