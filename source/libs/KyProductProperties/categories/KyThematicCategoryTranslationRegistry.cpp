#include "KyThematicCategoryTranslationRegistry.h"

#include "KyThematicCategory.h"
#include "KyThematicCategorySet.h"

#include <KyApplicationLocale.h>
#include <KyBasisSettings.h>
#include <KyDirectoryConfig.h>
#include <KyXMLLoader.h>
#include <KyXMLParser.h>

#include <QDomElement>

KyThematicCategoryTranslationRegistry::KyThematicCategoryTranslationRegistry()
    : KyXMLBasedRegistry(QStringLiteral("ts"), true)
{
}

void KyThematicCategoryTranslationRegistry::setupInstance()
{
    // Reading calls the virtual filters, so it waits until the object is complete.
    init();
}

QStringList KyThematicCategoryTranslationRegistry::nameFilter() const
{
    static const QString language = KyApplicationLocale::instance()->name().left(2);
    return {QStringLiteral("*_%1_*.%2").arg(language, fileSuffix())};
}

QList<QDir> KyThematicCategoryTranslationRegistry::supervisedDirectories() const
{
    QList<QDir> folders;
    for (const QString &path : KyDirectoryConfig::instance()->allMerrowinThematicTranslationsDirectories())
        folders.append(QDir(path));
    return folders;
}

bool KyThematicCategoryTranslationRegistry::parseXML(const QFileInfo &file, bool reRead)
{
    Q_UNUSED(reRead)
    const QDomElement root = KyXMLLoader::loadDocumentElement(file);
    if (root.tagName() != QLatin1String("TS")) {
        qWarning().noquote() << QStringLiteral("File %1 has no TS element at beginning.").arg(file.absoluteFilePath());
        return false;
    }
    const QString language = KyXMLParser::attribute(root, QStringLiteral("language"), QString(), false);
    if (language.isEmpty()) {
        qWarning().noquote() << QStringLiteral("File %1 has no language attribute.").arg(file.absoluteFilePath());
        return false;
    }
    // Only the first context counts; its name does not.
    const QDomElement context = root.firstChildElement(QStringLiteral("context"));
    if (context.isNull()) {
        qWarning().noquote() << QStringLiteral("File %1 has no contextElement element after TS.").arg(file.absoluteFilePath());
        return false;
    }

    Table table;
    table.reserve(1000);
    for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
         message = message.nextSiblingElement(QStringLiteral("message"))) {
        const QDomElement source = message.firstChildElement(QStringLiteral("source"));
        const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        if (source.isNull() || translation.isNull())
            continue;
        // Unfinished translations are taken as well: the file's text is
        // still better than the internal name.
        const QString translated = translation.text();
        if (!translated.isEmpty())
            table.insert(source.text().simplified(), translated);
    }
    addTranslations(QLocale(language).name(), table);
    return true;
}

void KyThematicCategoryTranslationRegistry::addTranslations(const QString &localeName, const Table &table)
{
    QWriteLocker locker(&m_lock);
    Table &existing = m_translations[localeName];
    if (existing.isEmpty())
        existing = table;
    else
        existing.insert(table);
}

QString KyThematicCategoryTranslationRegistry::translate(const QString &sourceText, const QLocale &locale) const
{
    return translation(sourceText, locale);
}

QString KyThematicCategoryTranslationRegistry::translation(const QString &sourceText, const QLocale &locale) const
{
    QReadLocker locker(&m_lock);
    QString key = sourceText.simplified();

    const auto own = m_translations.constFind(locale.name());
    if (own != m_translations.cend()) {
        const auto found = own->constFind(key);
        if (found != own->cend())
            return *found;
        // Metallic variants of a finish share its name; only the locale's own
        // table knows them.
        key.remove(QStringLiteral("_metallic"));
        const auto shortened = own->constFind(key);
        if (shortened != own->cend())
            return *shortened;
    }

    const auto fallback = m_translations.constFind(QLocale(locale.language()).name());
    if (fallback != m_translations.cend()) {
        const auto found = fallback->constFind(key);
        if (found != fallback->cend())
            return *found;
    }
    return sourceText;
}

QString KyThematicCategoryTranslationRegistry::humanReadable(const KyThematicCategory &category) const
{
    const QString visibleName = category.visibleName();
    QString text = translation(visibleName, KyApplicationLocale::instance()->locale());
    if (KyBasisSettings::instance()->runsInMasterMode())
        text += QStringLiteral(" (%1)").arg(visibleName);
    return text;
}

QStringList KyThematicCategoryTranslationRegistry::toVisibleStringList(const KyThematicCategorySet &categories) const
{
    QStringList texts;
    texts.reserve(categories.size());
    for (const KyThematicCategory &category : categories)
        texts.append(humanReadable(category));
    return texts;
}
