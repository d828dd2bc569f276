#include "KySpellCheckerConfig.h"

#include "KyDirectoryConfig.h"
#include "KyTextSettings.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kNode = QStringLiteral("hunspell");
} // namespace

KySpellCheckerConfig::KySpellCheckerConfig()
    : KyXMLConfig(KyResourceFile(KyResourceFileConfiguration), true)
{
}

QStringList KySpellCheckerConfig::availableHunSpellFiles() const
{
    const QDir folder(KyDirectoryConfig::instance()->resource(QStringLiteral("international/")));
    QFileInfoList candidates = folder.entryInfoList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name);
    const QFileInfo current(KyTextSettings::instance()->spellCheckingDictionary());
    if (current.exists() && current.isFile())
        candidates.append(current);

    QStringList names;
    for (const QFileInfo &candidate : qAsConst(candidates)) {
        if (candidate.baseName().startsWith(QLatin1String("hyph")))
            continue;
        names.append(candidate.completeBaseName());
    }
    return names;
}

QString KySpellCheckerConfig::hunSpellDict() const
{
    const QStringList available = availableHunSpellFiles();
    if (available.isEmpty())
        return QString();
    return getAttributeOfNode(kNode, QStringLiteral("dict"), available.first());
}

bool KySpellCheckerConfig::spellCheckingFeatureActive() const
{
    return getBoolAttributeOfNode(kNode, QStringLiteral("enabled"), true);
}

bool KySpellCheckerConfig::useHunSpell() const
{
    return spellCheckingFeatureActive() && !availableHunSpellFiles().isEmpty();
}
