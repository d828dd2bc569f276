#include "KyAreaType.h"

#include "KyBasisSettings.h"

#include <QDebug>

template class KyEnumWrapper<KyAreaTypeEnum>;

static bool textsStackWithPictures()
{
    return KyBasisSettings::instance()->hasRunOption(KyAreaType::TextsStackWithPicturesRunOption);
}

KyAreaType KyAreaType::expandedToZPositionGroup() const
{
    return expandedToZPositionGroup(textsStackWithPictures());
}

int KyAreaType::zPositionMinimum() const
{
    return zPositionMinimum(textsStackWithPictures());
}

KyAreaType KyAreaType::expandedToZPositionGroup(bool textsStackWithPictures) const
{
    const KyAreaTypeEnum pictureGroup =
        textsStackWithPictures ? KyAreaTypeWidenedStackingGroup : KyAreaTypePictureStackingGroup;
    switch (value()) {
    case KyAreaTypeNullArea:
    case KyAreaTypeImageArea:
    case KyAreaTypeClipartArea:
    case KyAreaTypeSvgArea:
    case KyAreaTypeOsm:
        return KyAreaType(pictureGroup);
    case KyAreaTypeTextArea:
        return textsStackWithPictures ? KyAreaType(pictureGroup) : *this;
    default:
        return *this;
    }
}

int KyAreaType::zPositionMinimum(bool textsStackWithPictures) const
{
    switch (expandedToZPositionGroup(textsStackWithPictures).value()) {
    case KyAreaTypeImageBackgroundArea:
        return 0;
    // Mixed texts and pictures start where pictures start, below every text,
    // so no area of the group ends up under a calendar.
    case KyAreaTypePictureStackingGroup:
    case KyAreaTypeWidenedStackingGroup:
        return 100;
    case KyAreaTypeCalendariumArea:
        return 800;
    case KyAreaTypeSpineLogoArea:
        return 6999;
    case KyAreaTypeTextArea:
    case KyAreaTypeSpineTextArea:
        return 7000;
    case KyAreaTypeQrCodeArea:
        return 10000;
    default:
        qWarning().noquote() << "requested for " << encodeCSV();
        return 1;
    }
}

QString KyAreaType::whatIsABlitzer()
{
    return tr("Produktionsbedingt können sonst ungewollte Ränder  (\"Blitzer\") entstehen.");
}

QString KyAreaType::blitzerIntro() const
{
    switch (value()) {
    case KyAreaTypeImageArea:
        return tr("Das Foto könnte durch die Produktion angeschnitten werden, weil es zu nah am Rand liegt. "
                  "Wenn Sie ein Vollbild erzeugen möchten, benutzen Sie bitte die \"Foto in den "
                  "Hintergrund\"-Funktion über die rechte Maustaste. ")
            + whatIsABlitzer();
    case KyAreaTypeTextArea:
    case KyAreaTypeSpineTextArea:
        return tr("Der Text könnte durch die Produktion angeschnitten werden, weil er zu nah am Rand liegt.");
    case KyAreaTypeCalendariumArea:
        return tr("Das Kalendarium könnte durch die Produktion angeschnitten werden, weil es zu nah am Rand "
                  "liegt  ('Blitzer').");
    case KyAreaTypeClipartArea:
        return tr("Bitte schieben Sie das Clipart nicht so nah an den Rand. ") + whatIsABlitzer();
    case KyAreaTypeOsm:
        return tr("Die Landkarte könnte durch die Produktion angeschnitten werden, weil sie zu nah am Rand "
                  "liegt. ")
            + whatIsABlitzer();
    default:
        return tr("Bitte schieben Sie den Bereich nicht so nah an den Rand. ") + whatIsABlitzer();
    }
}

QString KyAreaType::blitzerHint() const
{
    switch (value()) {
    case KyAreaTypeTextArea:
    case KyAreaTypeSpineTextArea:
        return tr("Text etwas weiter nach innen legen, so dass auf jeden Fall nichts abgeschnitten wird.");
    case KyAreaTypeCalendariumArea:
        return tr("Das Kalendarium etwas weiter nach innen legen, so dass auf jeden Fall nichts "
                  "abgeschnitten wird.");
    default:
        return tr("Bitte automatisch leicht verschieben, um Blitzer zu vermeiden.");
    }
}

QString KyAreaType::blitzerRemembering() const
{
    switch (value()) {
    case KyAreaTypeImageArea:
    case KyAreaTypeClipartArea:
        return tr("Alle weiteren Fotos und Cliparts genauso behandeln.");
    case KyAreaTypeTextArea:
    case KyAreaTypeSpineTextArea:
        return tr("Alle weiteren Texte genauso behandeln.");
    case KyAreaTypeCalendariumArea:
        return tr("Alle weiteren Kalendarien genauso behandeln.");
    case KyAreaTypeOsm:
        return tr("Alle weiteren Landkarten genauso behandeln.");
    default:
        return tr("Alle weiteren Bereiche genauso behandeln.");
    }
}

void KyAreaType::fillTable(Table *table) const
{
    table->insert(QStringLiteral("nullarea"), KyAreaTypeNullArea);
    table->insert(QStringLiteral("imagearea"), KyAreaTypeImageArea);
    table->insert(QStringLiteral("clipartarea"), KyAreaTypeClipartArea);
    table->insert(QStringLiteral("spinelogoarea"), KyAreaTypeSpineLogoArea);
    table->insert(QStringLiteral("spinetextarea"), KyAreaTypeSpineTextArea);
    table->insert(QStringLiteral("textarea"), KyAreaTypeTextArea);
    table->insert(QStringLiteral("freetextarea"), KyAreaTypeTextArea);
    table->insert(QStringLiteral("calendariumarea"), KyAreaTypeCalendariumArea);
    table->insert(QStringLiteral("calendararea"), KyAreaTypeCalendariumArea);
    table->insert(QStringLiteral("imagebackgroundarea"), KyAreaTypeImageBackgroundArea);
    table->insert(QStringLiteral("backgroundarea"), KyAreaTypeBackgroundArea);
    table->insert(QStringLiteral("usablearea"), KyAreaTypeUsableArea);
    table->insert(QStringLiteral("unusablearea"), KyAreaTypeUsableArea);
    table->insert(QStringLiteral("allareatypes"), KyAreaTypeAllAreaTypes);
    table->insert(QStringLiteral("abstracttextarea"), KyAreaTypeAbstractTextArea);
    table->insert(QStringLiteral("contentareas"), KyAreaTypeContentAreas);
    table->insert(QStringLiteral("abstractimagearea"), KyAreaTypeAbstractImageArea);
    table->insert(QStringLiteral("svgarea"), KyAreaTypeSvgArea);
    table->insert(QStringLiteral("locrmaparea"), KyAreaTypeLocrMapArea);
    table->insert(QStringLiteral("locrmapbackgroundarea"), KyAreaTypeLocrMapBackgroundArea);
    table->insert(QStringLiteral("osm"), KyAreaTypeOsm);
    table->insert(QStringLiteral("qrcodearea"), KyAreaTypeQrCodeArea);
}
