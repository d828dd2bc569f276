#pragma once

#include "kymodelbase_export.h"
#include "KySingleton.h"
#include "KyXMLConfig.h"

#include <QString>

// The font tester's rules, attributes of the node "fonttester" of the
// program's shared XML configuration. Every query reads the configuration
// afresh, so a replaced file takes effect at the next query.
class KYMODELBASE_EXPORT KyFontConfig : public KyXMLConfig, public KySingleton<KyFontConfig>
{
    Q_OBJECT
    friend class KySingleton<KyFontConfig>;

public:
    // The family spot-colour text falls back to.
    QString defaultSpotColorFontFallback() const;
    // True: new families get no verdict, only those of the detection file
    // count.
    bool onlyPretestedFontsAllowed() const;
    // True: every test run publishes and saves its result.
    bool readSupportedSpotColorFontsFromMerrowinFolder() const;
    // False: new families are good without a test.
    bool testNewFonts() const;

protected:
    KyFontConfig();
};
