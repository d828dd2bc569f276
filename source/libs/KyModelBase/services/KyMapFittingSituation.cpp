#include "KyMapFittingSituation.h"

#include "KyExclusiveChoiceDialog.h"

#include <QImage>

#include <memory>

template class KyEnumWrapper<KyMapFittingSituationEnum>;

namespace {
// Offered from top to bottom; cancelling is the dialog's own close button.
const KyMapFittingChoiceEnum kOfferedChoices[] = {KyMapFittingChoiceRelocate, KyMapFittingChoiceExpand,
                                                  KyMapFittingChoiceNoChange};

QString unknownSituationText()
{
    return QStringLiteral("???");
}
} // namespace

KyMapFittingChoice KyMapFittingSituation::askTheUser() const
{
    std::unique_ptr<KyExclusiveChoiceDialog> dialog(createDialog());
    if (dialog->exec() == QDialog::Accepted)
        return KyMapFittingChoice(KyMapFittingChoiceEnum(dialog->result().value()));
    return KyMapFittingChoice(KyMapFittingChoiceActionCancelled);
}

KyExclusiveChoiceDialog *KyMapFittingSituation::createDialog() const
{
    auto *dialog = new KyExclusiveChoiceDialog(createWindowTitle(), createHeadline(), createHeadlineSub(), 2,
                                               QString(), QImage(), nullptr);
    for (KyMapFittingChoiceEnum choice : kOfferedChoices)
        KyMapFittingChoice(choice).createChoice(dialog, *this);
    return dialog;
}

QString KyMapFittingSituation::createWindowTitle() const
{
    switch (value()) {
    case KyMapFittingSituationUndefined:
        return unknownSituationText();
    case KyMapFittingSituationMarkersOutsideMap:
        return tr("Nicht alle der gewünschten Markierungen liegen auf der Karte");
    case KyMapFittingSituationRouteOutsideMap:
        return tr("Ihre Route liegt außerhalb der Kartendarstellung. Was möchten Sie tun? ");
    }
    return QString();
}

QString KyMapFittingSituation::createHeadline() const
{
    switch (value()) {
    case KyMapFittingSituationUndefined:
        return unknownSituationText();
    case KyMapFittingSituationMarkersOutsideMap:
        return tr("Einige der gewünschten Markierungen liegen außerhalb des sichtbaren Kartenausschnitts.");
    case KyMapFittingSituationRouteOutsideMap:
        return tr("Ihre Route liegt außerhalb der Kartendarstellung. Was möchten Sie tun? ");
    }
    return QString();
}

QString KyMapFittingSituation::createHeadlineSub() const
{
    switch (value()) {
    case KyMapFittingSituationUndefined:
        return unknownSituationText();
    case KyMapFittingSituationMarkersOutsideMap:
        return QString();
    case KyMapFittingSituationRouteOutsideMap:
        return tr("Die aktuelle Karte zeigt nicht die kompletten GPX-Tracks. Was möchten Sie tun?");
    }
    return QString();
}

void KyMapFittingSituation::fillTable(Table *) const
{
}
