#include "KyHumanReadable.h"

#include <iterator>

namespace {

struct TemplateRow
{
    const char *templateName;
    const char *displayName;
};

// The frame lines after the first rows are catalogue content: their template
// names follow the catalogue's frame templates, either the display name in
// English ("<line> Frame <colour>") or "<line>_<finish>" in lower case.
const TemplateRow templateRows[] = {
    {"canvas_without_frame", QT_TRANSLATE_NOOP("KyHumanReadable", "Leinwand Ohne Rahmen")},
    {"Poster Ohne Rahmen", QT_TRANSLATE_NOOP("KyHumanReadable", "Poster Ohne Rahmen")},
    {"plastic_black", QT_TRANSLATE_NOOP("KyHumanReadable", "Kunststoff Schwarz")},
    {"plastic_white", QT_TRANSLATE_NOOP("KyHumanReadable", "Kunststoff Weiß")},
    {"passepartout_white", QT_TRANSLATE_NOOP("KyHumanReadable", "Weiß")},
    {"passepartout_black", QT_TRANSLATE_NOOP("KyHumanReadable", "Schwarz")},
    {"passepartout_gray", QT_TRANSLATE_NOOP("KyHumanReadable", "Grau")},
    {"passepartout_cream", QT_TRANSLATE_NOOP("KyHumanReadable", "Cremeweiß")},
    {"premiumposter_glas", QT_TRANSLATE_NOOP("KyHumanReadable", "Glas")},
    {"premiumposter_laminated", QT_TRANSLATE_NOOP("KyHumanReadable", "Kaschierung")},

    {"Aura Frame Black", QT_TRANSLATE_NOOP("KyHumanReadable", "Aura Schwarz")},
    {"Aura Frame White", QT_TRANSLATE_NOOP("KyHumanReadable", "Aura Weiß")},
    {"Aura Frame Oak", QT_TRANSLATE_NOOP("KyHumanReadable", "Aura Eiche")},
    {"Linea Frame Black", QT_TRANSLATE_NOOP("KyHumanReadable", "Linea Schwarz Metall")},
    {"Linea Frame Silver", QT_TRANSLATE_NOOP("KyHumanReadable", "Linea Silber Metall")},
    {"Linea Frame Gold", QT_TRANSLATE_NOOP("KyHumanReadable", "Linea Gold Metall")},
    {"Nordic Frame Pine", QT_TRANSLATE_NOOP("KyHumanReadable", "Nordic Kiefer")},
    {"Nordic Frame Walnut", QT_TRANSLATE_NOOP("KyHumanReadable", "Nordic Nussbaum")},
    {"Nordic Frame White", QT_TRANSLATE_NOOP("KyHumanReadable", "Nordic Weiß")},
    {"Vienna Frame Black", QT_TRANSLATE_NOOP("KyHumanReadable", "Vienna Schwarz")},
    {"Vienna Frame Gold", QT_TRANSLATE_NOOP("KyHumanReadable", "Vienna Gold")},
    {"Vienna Frame Bronze", QT_TRANSLATE_NOOP("KyHumanReadable", "Vienna Bronze")},
    {"Coast Frame Driftwood Dark", QT_TRANSLATE_NOOP("KyHumanReadable", "Coast Treibholz dunkel")},
    {"Coast Frame Driftwood Light", QT_TRANSLATE_NOOP("KyHumanReadable", "Coast Treibholz hell")},
    {"Coast Frame White", QT_TRANSLATE_NOOP("KyHumanReadable", "Coast Weiß")},
    {"Slim Frame Black", QT_TRANSLATE_NOOP("KyHumanReadable", "Slim Schwarz Metall")},
    {"Slim Frame Silver", QT_TRANSLATE_NOOP("KyHumanReadable", "Slim Silber Metall")},
    {"aura_pine", QT_TRANSLATE_NOOP("KyHumanReadable", "Aura Kiefer")},
    {"aura_walnut", QT_TRANSLATE_NOOP("KyHumanReadable", "Aura Nussbaum")},
    {"aura_oak", QT_TRANSLATE_NOOP("KyHumanReadable", "Aura Eiche")},
    {"linea_black_metal", QT_TRANSLATE_NOOP("KyHumanReadable", "Linea Schwarz Metall")},
    {"linea_silver_metal", QT_TRANSLATE_NOOP("KyHumanReadable", "Linea Silber Metall")},
    {"linea_gold_metal", QT_TRANSLATE_NOOP("KyHumanReadable", "Linea Gold Metall")},
    {"nordic_pine", QT_TRANSLATE_NOOP("KyHumanReadable", "Nordic Kiefer")},
    {"nordic_walnut", QT_TRANSLATE_NOOP("KyHumanReadable", "Nordic Nussbaum")},
    {"nordic_ash", QT_TRANSLATE_NOOP("KyHumanReadable", "Nordic Esche")},
    {"vienna_black", QT_TRANSLATE_NOOP("KyHumanReadable", "Vienna Schwarz")},
    {"vienna_gold", QT_TRANSLATE_NOOP("KyHumanReadable", "Vienna Gold")},
    {"coast_driftwood_dark", QT_TRANSLATE_NOOP("KyHumanReadable", "Coast Treibholz dunkel")},
    {"coast_driftwood_light", QT_TRANSLATE_NOOP("KyHumanReadable", "Coast Treibholz hell")},
    {"slim_black_metal", QT_TRANSLATE_NOOP("KyHumanReadable", "Slim Schwarz Metall")},
    {"slim_silver_metal", QT_TRANSLATE_NOOP("KyHumanReadable", "Slim Silber Metall")},
    {"classic_pine", QT_TRANSLATE_NOOP("KyHumanReadable", "Classic Kiefer")},
    {"classic_walnut", QT_TRANSLATE_NOOP("KyHumanReadable", "Classic Nussbaum")},
    {"classic_black", QT_TRANSLATE_NOOP("KyHumanReadable", "Classic Schwarz")},
};

} // namespace

KyHumanReadable::KyHumanReadable()
    : QObject(nullptr)
{
    initTemplateNames();
}

void KyHumanReadable::initTemplateNames()
{
    m_templateNames.reserve(int(std::size(templateRows)));
    for (const TemplateRow &row : templateRows)
        m_templateNames.insert(QString::fromUtf8(row.templateName), tr(row.displayName));
}

QString KyHumanReadable::templateName(const QString &name) const
{
    return m_templateNames.value(name, name);
}
