#pragma once

#include "KySingleton.h"
#include "KyXMLConfig.h"
#include "kymodelbase_export.h"

#include <QString>
#include <QStringList>

// The installation's spell-checker set-up: the "hunspell" node of the
// program's shared XML configuration says whether the feature is offered
// ("enabled") and which installed dictionary is the default ("dict", a base
// name). Installed dictionaries are the "*.dic" files of the resource folder
// "international/", each with its ".aff" beside it.
class KYMODELBASE_EXPORT KySpellCheckerConfig : public KyXMLConfig, public KySingleton<KySpellCheckerConfig>
{
    Q_OBJECT
    friend class KySingleton<KySpellCheckerConfig>;

public:
    // Base names of the installed dictionaries sorted by file name, then the
    // user's current dictionary when that file exists (so it may be listed
    // twice). Hyphenation patterns ("hyph...") are skipped.
    QStringList availableHunSpellFiles() const;
    // Empty when no dictionary is available.
    QString hunSpellDict() const;
    bool spellCheckingFeatureActive() const;
    bool useHunSpell() const;

protected:
    KySpellCheckerConfig();
};
