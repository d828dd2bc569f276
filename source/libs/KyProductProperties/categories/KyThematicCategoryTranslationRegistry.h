#pragma once

#include "kyproductproperties_export.h"

#include "KyXMLBasedRegistry.h"

#include <KySingleton.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>

class KyThematicCategory;
class KyThematicCategorySet;

// Translates category names of design content into the user's language,
// from the Qt translation (TS) files of the design-content translation
// folders. One table per locale; a look-up falls back to the language's
// default locale (de_AT finds de_DE).
//
// Only the files of the application's language are read ("*_de_*.ts" for
// German), and changed files are read again while the program runs. Tables
// only grow: a message removed from a file keeps its translation until the
// program ends.
//
// Look-ups may run in any thread; files are read in the thread that creates
// the registry and in the thread that reports file changes.
class KYPRODUCTPROPERTIES_EXPORT KyThematicCategoryTranslationRegistry
    : public KyXMLBasedRegistry,
      public KySingleton<KyThematicCategoryTranslationRegistry>
{
    Q_OBJECT
    friend class KySingleton<KyThematicCategoryTranslationRegistry>;

public:
    // The translation, or sourceText itself when there is none.
    QString translate(const QString &sourceText, const QLocale &locale) const;
    // The category's display text for the application locale; in master mode
    // followed by its visible name in parentheses.
    QString humanReadable(const KyThematicCategory &category) const;
    // humanReadable of each member, in the set's iteration order.
    QStringList toVisibleStringList(const KyThematicCategorySet &categories) const;

protected:
    KyThematicCategoryTranslationRegistry();
    void setupInstance() override;

    bool parseXML(const QFileInfo &file, bool reRead) override;
    // "*_<language>_*.ts"; the language is fixed by the first call.
    QStringList nameFilter() const override;
    QList<QDir> supervisedDirectories() const override;

    using Table = QHash<QString, QString>;
    void addTranslations(const QString &localeName, const Table &table);
    QString translation(const QString &sourceText, const QLocale &locale) const;

private:
    mutable QReadWriteLock m_lock{QReadWriteLock::Recursive};
    QHash<QString, Table> m_translations;
};
