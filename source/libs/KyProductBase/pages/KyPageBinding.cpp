#include "KyPageBinding.h"

#include "KyXMLBuilder.h"

template class KyEnumWrapper<KyPageBindingEnum>;

QString KyPageBinding::humanReadableName() const
{
    return pageBindingNames().value(value());
}

void KyPageBinding::toTemplates2Format(QDomElement &element) const
{
    if (isNull() || matches(KyPageBindingEnum(KyPageBindingGlue | KyPageBindingLayFlat | KyPageBindingStapled)))
        return;
    KyXMLBuilder::buildDomElement(element, QStringLiteral("pageBinding"), encodeCSV());
}

const KyPageBinding::Names &KyPageBinding::pageBindingNames()
{
    // Never freed: callers may still ask for names during shutdown.
    static const Names *const names = initPageBindingNames();
    return *names;
}

KyPageBinding::Names *KyPageBinding::initPageBindingNames()
{
    auto *names = new Names{
        {KyPageBindingGlue, tr("klassische Buchbindung")},
        {KyPageBindingLayFlat, tr("Lay-Flat-Bindung")},
        {KyPageBindingStapled, tr("Rückstichbindung")},
    };
    names->defaultKey = KyPageBindingUnknown;
    return names;
}

void KyPageBinding::fillTable(Table *table) const
{
    table->insert(QStringLiteral("unknown"), KyPageBindingUnknown);
    table->insert(QStringLiteral("glue"), KyPageBindingGlue);
    table->insert(QStringLiteral("glued"), KyPageBindingGlue);
    table->insert(QStringLiteral("layflat"), KyPageBindingLayFlat);
    table->insert(QStringLiteral("lay_flat"), KyPageBindingLayFlat);
    table->insert(QStringLiteral("stapled"), KyPageBindingStapled);
    table->insert(QStringLiteral("spiral"), KyPageBindingSpiral);
    table->setDefaultValue(KyPageBindingUnknown);
}
