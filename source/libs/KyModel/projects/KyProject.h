#pragma once

#include "KyFotoList.h"
#include "KyModelCreationHistory.h"
#include "kymodel_export.h"

#include <QDir>
#include <QObject>

class KyFoto;
class KyFotoSafeContainer;
class KyModelLoadMode;
class QDomElement;
class QFileInfo;

// The part of an open project that does not depend on the product: its
// photo safe container, its creation history, and whether a photo or a copy
// made from it is used. The document model looks into the pages.
class KYMODEL_EXPORT KyProject : public QObject
{
    Q_OBJECT

public:
    // A project restored after a crash keeps its photo copies in the folder
    // of its project file; every other project gets fresh folders.
    KyProject(const QFileInfo &projectFile, const KyModelLoadMode &mode);
    KyProject();
    // The safe container outlives the project, see KyProject.cpp.
    ~KyProject() override;

    virtual qint64 diskSpaceUseInKB() const = 0;

    KyFotoSafeContainer *safeContainer() const { return m_safeContainer; }
    QDir temporaryDir() const;

    KyModelCreationHistory creationHistory() const { return m_creationHistory; }
    // An element without a history block leaves the project without one, so
    // that a later save writes none either.
    void loadCreationHistory(const QDomElement &element);
    void saveCreationHistory(QDomElement &element) const;

    // Whether a safe copy made from the photo is used in the project.
    bool containsFoto(const KyFoto &foto) const;
    // The uses of the safe copies made from the photo and of every member of
    // its family outside the safe container.
    int countFotoUsages(const KyFoto &foto, bool flag) const;

protected:
    virtual bool isHere(const KyFotoList &fotos) const = 0;
    virtual int countFotoUsagesHere(const KyFotoList &fotos, bool flag) const = 0;

    // The members of the photo's family that are copies made from it in the
    // safe container, and with outsiders also the members outside it; in
    // family order.
    KyFotoList safeFamilyMembers(const KyFoto &foto, bool withOutsiders) const;

private:
    KyFotoSafeContainer *m_safeContainer = nullptr;
    KyModelCreationHistory m_creationHistory;
};
