#include "KyMapFittingChoice.h"

#include "KyExclusiveChoiceDialog.h"
#include "KyMapFittingSituation.h"

template class KyEnumWrapper<KyMapFittingChoiceEnum>;

namespace {
bool isAboutARoute(const KyMapFittingSituation &situation)
{
    return (int(situation.value()) & KyMapFittingSituationRouteOutsideMap) != 0;
}
} // namespace

void KyMapFittingChoice::createChoice(KyExclusiveChoiceDialog *dialog, const KyMapFittingSituation &situation) const
{
    dialog->addPossibility(createDescription(situation), createDescriptionDetails(situation), int(value()), encode());
}

QString KyMapFittingChoice::createDescription(const KyMapFittingSituation &situation) const
{
    switch (value()) {
    case KyMapFittingChoiceNoChange:
        return isAboutARoute(situation) ? tr("Karte beibehalten", "CMDLNKTITLE")
                                        : tr("Nur passende Markierungen anlegen", "CMDLNKTITLE");
    case KyMapFittingChoiceExpand:
        return tr("Karte erweitern", "CMDLNKTITLE");
    case KyMapFittingChoiceRelocate:
        return tr("Karte anpassen", "CMDLNKTITLE");
    case KyMapFittingChoiceActionCancelled:
        return tr("Abbrechen");
    }
    return QString();
}

QString KyMapFittingChoice::createDescriptionDetails(const KyMapFittingSituation &situation) const
{
    switch (value()) {
    case KyMapFittingChoiceNoChange:
        return isAboutARoute(situation)
            ? tr("Die Karte bleibt, wie sie ist. Die hinzugefügte Route ist dann möglicherweise nur teilweise oder "
                 "gar nicht sichtbar.",
                 "CMDLINKTEXT")
            : tr("Nur Markierungen, die auch im aktuellen Kartenausschnitt liegen, werden angelegt.", "CMDLINKTEXT");
    case KyMapFittingChoiceExpand:
        return tr("Der vorhandene Kartenausschnitt wird erweitert, um die neuen Markierungen einfügen zu können.",
                  "CMDLNKTITLE");
    case KyMapFittingChoiceRelocate:
        return tr("Es wird eine genau passende Karte für alle Markierungen erstellt.", "CMDLNKTITLE");
    case KyMapFittingChoiceActionCancelled:
        return tr("Diese Aktion abbrechen.");
    }
    return QString();
}

void KyMapFittingChoice::fillTable(Table *table) const
{
    table->insert(QStringLiteral("NoChange"), KyMapFittingChoiceNoChange);
    table->insert(QStringLiteral("Expand"), KyMapFittingChoiceExpand);
    table->insert(QStringLiteral("Relocate"), KyMapFittingChoiceRelocate);
    table->insert(QStringLiteral("ActionCancelled"), KyMapFittingChoiceActionCancelled);
    table->setDefaultValue(KyMapFittingChoiceActionCancelled);
}
