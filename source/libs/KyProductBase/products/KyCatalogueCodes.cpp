#include "KyCatalogueCodes.h"

QString KyCatalogueCodes::calendarCodePrefix()
{
    return QStringLiteral("KAL");
}

QStringList KyCatalogueCodes::agendaCodes()
{
    return {QStringLiteral("KAL90"), QStringLiteral("KAL91")};
}

QStringList KyCatalogueCodes::photoBookCodeLetters()
{
    return {QStringLiteral("FB"), QStringLiteral("FBG")};
}

QString KyCatalogueCodes::defaultProductCode()
{
    return QStringLiteral("FB2_01");
}

QString KyCatalogueCodes::photoStripGalleryPrintGroup()
{
    return QStringLiteral("FLGP");
}

QString KyCatalogueCodes::photoStripAluminiumGroup()
{
    return QStringLiteral("FLAD");
}

QString KyCatalogueCodes::photoStripAcrylicGlassGroup()
{
    return QStringLiteral("FLAG");
}

QString KyCatalogueCodes::photoStripFoamBoardGroup()
{
    return QStringLiteral("FLHS");
}

QString KyCatalogueCodes::fineArtPrintGroup()
{
    return QStringLiteral("FAP");
}

QString KyCatalogueCodes::photoOnWoodGroup()
{
    return QStringLiteral("FAH");
}

QString KyCatalogueCodes::framedPhotoGroup()
{
    return QStringLiteral("FIR");
}

QString KyCatalogueCodes::streetMapPosterGroup()
{
    return QStringLiteral("PSMP");
}

QList<int> KyCatalogueCodes::adventCalendarsWithDoorBackPrint()
{
    return {23050, 23051, 23064, 23065};
}

QList<int> KyCatalogueCodes::cardsWithInsertedFoto()
{
    return {31420};
}

QList<int> KyCatalogueCodes::fotosWithoutVariableLength()
{
    return {10110, 10111, 10112};
}

int KyCatalogueCodes::preAssembledPictureBoxId()
{
    return 61210;
}

int KyCatalogueCodes::preAssembledWoodenStandId()
{
    return 61220;
}

QString KyCatalogueCodes::specialArticleClassProductCode()
{
    return QStringLiteral("PSVK");
}

QStringList KyCatalogueCodes::bookGiftBoxCodes()
{
    return {
        QStringLiteral("GB10"), QStringLiteral("GB11"), QStringLiteral("GB12"),
        QStringLiteral("GB13")
    };
}

QStringList KyCatalogueCodes::calendarGiftBoxCodes()
{
    return {QStringLiteral("GB20"), QStringLiteral("GB21")};
}

QStringList KyCatalogueCodes::calendarStripCodes()
{
    return {QStringLiteral("KL01"), QStringLiteral("KL02"), QStringLiteral("KL03")};
}

QStringList KyCatalogueCodes::calendarStandCodes()
{
    return {QStringLiteral("KS01")};
}

QStringList KyCatalogueCodes::designStyleCodes()
{
    return {
        QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("21"),
        QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("premium")
    };
}

QStringList KyCatalogueCodes::envelopeCodes()
{
    return {QStringLiteral("UM01"), QStringLiteral("UM02")};
}

QStringList KyCatalogueCodes::flyleafCodes()
{
    return {
        QStringLiteral("VS01"), QStringLiteral("VS02"), QStringLiteral("VS03"),
        QStringLiteral("VS04"), QStringLiteral("VS05"), QStringLiteral("VS06"),
        QStringLiteral("VS07")
    };
}

QString KyCatalogueCodes::frameGlassCode()
{
    return QStringLiteral("RG01");
}

QString KyCatalogueCodes::frameLaminationCode()
{
    return QStringLiteral("RL01");
}

QString KyCatalogueCodes::framePassepartoutCode()
{
    return QStringLiteral("PP01");
}

QStringList KyCatalogueCodes::linenCoverCodes()
{
    return {
        QStringLiteral("LE01"), QStringLiteral("LE02"), QStringLiteral("LE03"),
        QStringLiteral("LE04"), QStringLiteral("LE05"), QStringLiteral("LE06")
    };
}

QStringList KyCatalogueCodes::mattCoverCodes()
{
    return {
        QStringLiteral("MC01"), QStringLiteral("MC02"), QStringLiteral("MC03"),
        QStringLiteral("MC04"), QStringLiteral("MC05"), QStringLiteral("MC06"),
        QStringLiteral("MC07"), QStringLiteral("MC08")
    };
}

QStringList KyCatalogueCodes::mapCodes()
{
    return {QStringLiteral("LM01"), QStringLiteral("LM02")};
}

QStringList KyCatalogueCodes::posterWoodenStripCodes()
{
    return {
        QStringLiteral("HL01"), QStringLiteral("HL02"), QStringLiteral("HL03"),
        QStringLiteral("HL04"), QStringLiteral("HL05")
    };
}

QStringList KyCatalogueCodes::spotColorGlossCodes()
{
    return {
        QStringLiteral("SG01"), QStringLiteral("SG02"), QStringLiteral("SG03"),
        QStringLiteral("SG04"), QStringLiteral("SG05"), QStringLiteral("SG06"),
        QStringLiteral("SG07"), QStringLiteral("SG08"), QStringLiteral("SG09"),
        QStringLiteral("SG10"), QStringLiteral("SG11"), QStringLiteral("SG12"),
        QStringLiteral("SG13")
    };
}

QStringList KyCatalogueCodes::spotColorGoldSilverCodes()
{
    return {
        QStringLiteral("SF01"), QStringLiteral("SF02"), QStringLiteral("SF03"),
        QStringLiteral("SF04"), QStringLiteral("SF05"), QStringLiteral("SF06"),
        QStringLiteral("SF07"), QStringLiteral("SF08"), QStringLiteral("SF09"),
        QStringLiteral("SF10"), QStringLiteral("SF11"), QStringLiteral("SF12"),
        QStringLiteral("SF13"), QStringLiteral("SF14"), QStringLiteral("SF15"),
        QStringLiteral("SF16"), QStringLiteral("SF17"), QStringLiteral("SF18"),
        QStringLiteral("SF19"), QStringLiteral("SF20"), QStringLiteral("SF21"),
        QStringLiteral("SF22"), QStringLiteral("SF23"), QStringLiteral("SF24")
    };
}

QStringList KyCatalogueCodes::videoCodes()
{
    return {
        QStringLiteral("VI01"), QStringLiteral("VI02"), QStringLiteral("VI03"),
        QStringLiteral("VI04"), QStringLiteral("VI05"), QStringLiteral("VI06"),
        QStringLiteral("VI07"), QStringLiteral("VI08"), QStringLiteral("VI09"),
        QStringLiteral("VI10"), QStringLiteral("VI11"), QStringLiteral("VI12"),
        QStringLiteral("VI13"), QStringLiteral("VI14")
    };
}

QStringList KyCatalogueCodes::wallholderCodes()
{
    return {
        QStringLiteral("WH01"), QStringLiteral("WH02"), QStringLiteral("WH03"),
        QStringLiteral("WH04"), QStringLiteral("WH05"), QStringLiteral("WH06"),
        QStringLiteral("WH07"), QStringLiteral("WH08"), QStringLiteral("WH09"),
        QStringLiteral("WH10"), QStringLiteral("WH11"), QStringLiteral("WH12"),
        QStringLiteral("WH13"), QStringLiteral("WH14"), QStringLiteral("WH15"),
        QStringLiteral("WH16")
    };
}

QString KyCatalogueCodes::defaultVideoAddOnCode()
{
    return QStringLiteral("VI01");
}
