#pragma once

#include "kymodel_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

class KyArticleClass;
class KyModel;

// Base of the project-file readers and writer: binds them to the document
// they fill or save and answers what they ask of it.
class KYMODEL_EXPORT KyModelIO
{
    Q_DECLARE_TR_FUNCTIONS(KyModelIO)

public:
    explicit KyModelIO(KyModel *model);
    KyModelIO(const KyModelIO &other) = default;
    virtual ~KyModelIO();

    KyModel *model() const { return m_model; }

    // Without a document nothing matches.
    bool hasArticleClass(const KyArticleClass &articleClass) const;

    // The folders of the document's photo safe container. Readers and the
    // writer are always bound to a document; without one the answer is
    // QDir(), the working folder, rather than a crash.
    QDir persistentDir() const;
    QDir temporaryDir() const;

    // Project files store template names as typed in older versions, with
    // umlauts; the registry knows them spelled out. The replacement is lower
    // case whatever the case of the umlaut.
    static QString templateLookupName(const QString &name);

private:
    KyModel *m_model = nullptr;
};
