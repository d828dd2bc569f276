#pragma once

#include "KyEnumWrapper.h"
#include "kymodelbase_export.h"

#include <QCoreApplication>
#include <QString>

// Kinds of trouble met while a project file is loaded; each kind is shown
// to the user as one paragraph.
enum KyModelLoaderErrorSymptomTypeEnum : qint32 {
    KyModelLoaderErrorSymptomNone = 0,
    KyModelLoaderErrorSymptomMissingFont = 1,
    KyModelLoaderErrorSymptomBadFont = 2,
    KyModelLoaderErrorSymptomMissingClipart = 4,
    KyModelLoaderErrorSymptomMissingMask = 8,
    KyModelLoaderErrorSymptomMissingCss = 16,
    KyModelLoaderErrorSymptomMissingSvg = 32,
    KyModelLoaderErrorSymptomRemovedGeoMap = 64,
    KyModelLoaderErrorSymptomRemovedQr = 128,
    KyModelLoaderErrorSymptomMissingFotos = 256,
    KyModelLoaderErrorSymptomRecoveredFotos = 512,
    KyModelLoaderErrorSymptomMissingBackground = 1024,
    KyModelLoaderErrorSymptomMissingTemplate = 2048,
    KyModelLoaderErrorSymptomMissingCoverColor = 4096,
    KyModelLoaderErrorSymptomRemovedTemplate = 8192,
};

extern template class KYMODELBASE_EXPORT KyEnumWrapper<KyModelLoaderErrorSymptomTypeEnum>;

class KYMODELBASE_EXPORT KyModelLoaderErrorSymptomType : public KyEnumWrapper<KyModelLoaderErrorSymptomTypeEnum>
{
    Q_DECLARE_TR_FUNCTIONS(KyModelLoaderErrorSymptomType)

public:
    KY_ENUM_WRAPPER_CONSTRUCTORS(KyModelLoaderErrorSymptomType, KyModelLoaderErrorSymptomTypeEnum)

    // Translated; "Unbekannter Fehler." for a value without a text of its own.
    QString describeSymptom() const;
    // Translated; empty for a value without a text of its own.
    QString describeSolution() const;

protected:
    void fillTable(Table *table) const override;
};
