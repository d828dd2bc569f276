#include "KyAutoDecorationConfig.h"

#include <QRadioButton>

template class KyEnumWrapper<KyAutoDecorationConfigEnum>;

QRadioButton *KyAutoDecorationConfig::createRadioButton(QWidget *parent) const
{
    auto *button = new QRadioButton(description(), parent);
    button->setToolTip(tooltip());
    return button;
}

QString KyAutoDecorationConfig::description() const
{
    switch (value()) {
    case KyAutoDecorationConfigOff:
        return tr("Nur Objekt übernehmen");
    case KyAutoDecorationConfigUser:
        return tr("Gespeicherten Standard verwenden");
    case KyAutoDecorationConfigStyle:
        return tr("An Zieldekoration anpassen");
    case KyAutoDecorationConfigNone:
        break;
    }
    return QString();
}

QString KyAutoDecorationConfig::tooltip() const
{
    switch (value()) {
    case KyAutoDecorationConfigOff:
        return tr("Neue Objekte (Fotos, Textfelder, etc.) ohne Dekoration einfügen.");
    case KyAutoDecorationConfigUser:
        return tr("Meine gespeicherten Standardeinstellungen für Dekorationen verwenden.");
    case KyAutoDecorationConfigStyle:
        return tr("Neue Objekte (Fotos, Textfelder, etc.) werden automatisch mit Dekorationen versehen, "
                  "entsprechend der Gestaltung auf dieser Seite.");
    case KyAutoDecorationConfigNone:
        break;
    }
    return QString();
}

void KyAutoDecorationConfig::fillTable(Table *table) const
{
    table->insert(QStringLiteral("off"), KyAutoDecorationConfigOff);
    table->insert(QStringLiteral("user"), KyAutoDecorationConfigUser);
    table->insert(QStringLiteral("style"), KyAutoDecorationConfigStyle);
    table->setDefaultValue(KyAutoDecorationConfigStyle);
}
