#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

#include <QCoreApplication>
#include <QString>

class QRadioButton;
class QWidget;

// Which decoration a new object on a page receives.
enum KyAutoDecorationConfigEnum : qint32 {
    KyAutoDecorationConfigNone = 0,
    // No decoration at all.
    KyAutoDecorationConfigOff = 1,
    // The user's saved default decoration.
    KyAutoDecorationConfigUser = 2,
    // The decoration the design of the target page gives the area.
    KyAutoDecorationConfigStyle = 4,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyAutoDecorationConfigEnum>;

// An unknown or empty keyword reads as "style".
class KYMODELBASE_EXPORT KyAutoDecorationConfig : public KyEnumWrapper<KyAutoDecorationConfigEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyAutoDecorationConfig)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyAutoDecorationConfig, KyAutoDecorationConfigEnum)

    // Owned by the parent; text and tool tip are empty for a value that is
    // not exactly one choice.
    QRadioButton *createRadioButton(QWidget *parent) const;

protected:
    QString description() const;
    QString tooltip() const;
    void fillTable(Table *table) const override;
};
