#include "KyModelLoaderErrorSymptomType.h"

template class KyEnumWrapper<KyModelLoaderErrorSymptomTypeEnum>;

QString KyModelLoaderErrorSymptomType::describeSymptom() const
{
    switch (value()) {
    case KyModelLoaderErrorSymptomMissingFont:
        return tr("Einige verwendete Schriftarten sind nicht auf diesem System installiert.");
    case KyModelLoaderErrorSymptomBadFont:
        return tr("Einige verwendete Schriftarten können nicht korrekt produziert werden.");
    case KyModelLoaderErrorSymptomMissingClipart:
        return tr("Einige verwendete Cliparts sind nicht auf diesem System installiert.");
    case KyModelLoaderErrorSymptomMissingMask:
        return tr("Einige verwendete Masken und Rahmen sind nicht auf diesem System installiert.");
    case KyModelLoaderErrorSymptomMissingCss:
        return tr("Einige verwendete CSS Stylesheets sind nicht auf diesem System installiert.");
    case KyModelLoaderErrorSymptomMissingSvg:
        return tr("Einige verwendete SVGs sind nicht auf diesem System installiert.");
    case KyModelLoaderErrorSymptomRemovedGeoMap:
        return tr("Alle Kartenbereiche wurden aus Ihrem Produkt entfernt.");
    case KyModelLoaderErrorSymptomRemovedQr:
        return tr("Alle QR-Codes wurden aus Ihrem Produkt entfernt.");
    case KyModelLoaderErrorSymptomMissingFotos:
    case KyModelLoaderErrorSymptomRecoveredFotos:
        return tr("Einige Fotos oder Videos im Projekt wurden nicht gefunden.");
    case KyModelLoaderErrorSymptomMissingBackground:
        return tr("Einige verwendete Hintergründe sind nicht auf diesem System installiert.");
    case KyModelLoaderErrorSymptomMissingTemplate:
        return tr("Einige verwendete Vorlagen sind nicht auf diesem System installiert.");
    case KyModelLoaderErrorSymptomMissingCoverColor:
        return tr("Der bisher ausgewählte Einband steht nicht mehr zur Verfügung und wird durch eine andere "
                  "Vorauswahl ersetzt.");
    case KyModelLoaderErrorSymptomRemovedTemplate:
        return tr("Einige Vorlagen wurden aus dem Sortiment gestrichen. Die Seiten bekommen ggf. einen weissen "
                  "Hintergrund.");
    case KyModelLoaderErrorSymptomNone:
        break;
    }
    return tr("Unbekannter Fehler.");
}

QString KyModelLoaderErrorSymptomType::describeSolution() const
{
    switch (value()) {
    case KyModelLoaderErrorSymptomMissingFont:
        return tr("Die fehlenden Schriftarten wurden durch eine Standard-Schriftart ersetzt.");
    case KyModelLoaderErrorSymptomBadFont:
        return tr("Die entsprechenden Schriftarten wurden durch eine Standard-Schriftart ersetzt.");
    case KyModelLoaderErrorSymptomMissingClipart:
        return tr("Fehlende Cliparts können nicht im Buch angezeigt werden.");
    case KyModelLoaderErrorSymptomMissingMask:
        return tr("Fotos mit fehlenden Masken oder Rahmen werden 'einfach eckig' angezeigt.");
    case KyModelLoaderErrorSymptomMissingCss:
        return tr("SVG-Bereiche mit fehlenden CSS Stylesheets werden nicht angezeigt.");
    case KyModelLoaderErrorSymptomMissingSvg:
        return tr("Fehlende SVG-Bereiche werden nicht angezeigt.");
    case KyModelLoaderErrorSymptomRemovedGeoMap:
        return tr("Entfernte Kartenbereiche werden nicht angezeigt.");
    case KyModelLoaderErrorSymptomRemovedQr:
        return tr("Entfernte QR-Codes werden nicht angezeigt.");
    case KyModelLoaderErrorSymptomMissingFotos:
        return tr("Es wurde versucht, diese wieder aus den Originaldateien herzustellen, aber das hat nicht "
                  "funktioniert.");
    case KyModelLoaderErrorSymptomRecoveredFotos:
        return tr("Sie wurden aus den Originaldateien wiederhergestellt. Bitte prüfen Sie, ob alle Fotos und "
                  "Videos vorhanden sind und jeweils der richtige Ausschnitt angezeigt wird.");
    case KyModelLoaderErrorSymptomMissingBackground:
        return tr("Fehlende Hintergründe werden nicht angezeigt.");
    case KyModelLoaderErrorSymptomMissingTemplate:
        return tr("Fehlende Vorlagen werden nicht angezeigt.");
    case KyModelLoaderErrorSymptomMissingCoverColor:
        return tr("Bitte kontrollieren Sie deshalb den Einband.");
    case KyModelLoaderErrorSymptomRemovedTemplate:
        return tr("Betroffene Vorlagen:");
    case KyModelLoaderErrorSymptomNone:
        break;
    }
    return QString();
}

void KyModelLoaderErrorSymptomType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("missingfont"), KyModelLoaderErrorSymptomMissingFont);
    table->insert(QStringLiteral("badfont"), KyModelLoaderErrorSymptomBadFont);
    table->insert(QStringLiteral("missingclipart"), KyModelLoaderErrorSymptomMissingClipart);
    table->insert(QStringLiteral("missingmask"), KyModelLoaderErrorSymptomMissingMask);
    table->insert(QStringLiteral("missingcss"), KyModelLoaderErrorSymptomMissingCss);
    table->insert(QStringLiteral("missingsvg"), KyModelLoaderErrorSymptomMissingSvg);
    table->insert(QStringLiteral("removedgeomap"), KyModelLoaderErrorSymptomRemovedGeoMap);
    table->insert(QStringLiteral("removedqr"), KyModelLoaderErrorSymptomRemovedQr);
    table->insert(QStringLiteral("missingfotos"), KyModelLoaderErrorSymptomMissingFotos);
    table->insert(QStringLiteral("recoveredFotos"), KyModelLoaderErrorSymptomRecoveredFotos);
    table->insert(QStringLiteral("missingbackground"), KyModelLoaderErrorSymptomMissingBackground);
    table->insert(QStringLiteral("missingtemplate"), KyModelLoaderErrorSymptomMissingTemplate);
    table->insert(QStringLiteral("missingcovercolor"), KyModelLoaderErrorSymptomMissingCoverColor);
    table->insert(QStringLiteral("removedTemplate"), KyModelLoaderErrorSymptomRemovedTemplate);
}
