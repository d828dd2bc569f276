#pragma once

#include "kyproductbase_export.h"

#include <QString>
#include <QStringList>

// Codes of the product catalogue that the vocabulary's rules compare
// against. They change with the catalogue, not with the program's logic, so
// they are kept together here rather than spread over the classes that use
// them. Each group of codes is one static function returning plain text or
// numbers; the classes wrap them in their own value types.
class KYPRODUCTBASE_EXPORT KyCatalogueCodes
{
public:
    KyCatalogueCodes() = delete;

    // Product types.

    // Every calendar product code starts with this prefix.
    static QString calendarCodePrefix();
    // The two agenda product codes: the calendar prefix and two digits.
    static QStringList agendaCodes();
    // The two letter codes of photo books; the second is the first with one
    // more capital letter.
    static QStringList photoBookCodeLetters();
    // The product type of a project file that names none.
    static QString defaultProductCode();

    // Catalogue groups of wall decor whose group value is a catalogue code
    // rather than a German name.
    static QString photoStripGalleryPrintGroup();
    static QString photoStripAluminiumGroup();
    static QString photoStripAcrylicGlassGroup();
    static QString photoStripFoamBoardGroup();
    static QString fineArtPrintGroup();
    static QString photoOnWoodGroup();
    static QString framedPhotoGroup();
    static QString streetMapPosterGroup();

    // Articles: ids of the article catalogue that some rules single out.

    // Advent calendars whose doors are printed on the back.
    static QList<int> adventCalendarsWithDoorBackPrint();
    // The card into which a printed photo is inserted.
    static QList<int> cardsWithInsertedFoto();
    // Photo prints without a variable length; consecutive ids.
    static QList<int> fotosWithoutVariableLength();
    // The picture box and the wooden stand that are sold ready-assembled.
    static int preAssembledPictureBoxId();
    static int preAssembledWoodenStandId();
    // The one product type whose articles get no special article class.
    static QString specialArticleClassProductCode();

    // Price classes: the codes of the named price-class groups. No code is
    // in two groups; codes are capital letters and digits, except the
    // design styles (two-digit numbers and one lower-case word).
    static QStringList bookGiftBoxCodes();
    static QStringList calendarGiftBoxCodes();
    static QStringList calendarStripCodes();
    static QStringList calendarStandCodes();
    static QStringList designStyleCodes();
    static QStringList envelopeCodes();
    static QStringList flyleafCodes();
    static QString frameGlassCode();
    static QString frameLaminationCode();
    static QString framePassepartoutCode();
    static QStringList linenCoverCodes();
    static QStringList mattCoverCodes();
    static QStringList mapCodes();
    static QStringList posterWoodenStripCodes();
    static QStringList spotColorGlossCodes();
    static QStringList spotColorGoldSilverCodes();
    static QStringList videoCodes();
    static QStringList wallholderCodes();
    // The standard video add-on; one of videoCodes.
    static QString defaultVideoAddOnCode();
};
