#pragma once

#include "KyMemento.h"
#include "KyMementoList.h"
#include "kymodel_export.h"

class KySceneList;

// The pages of a document's scene list, one page snapshot each, in page
// order. Unlike a plain memento list it owns the snapshots it holds: the
// list it was made from hands them over.
class KYMODEL_EXPORT KyMementoPageListModel : public KyMemento
{
public:
    KyMementoPageListModel(KySceneList *sceneList, const KyMementoList &content);
    ~KyMementoPageListModel() override;

    KyMementoPageListModel &operator=(const KyMementoPageListModel &) = delete;

    // The snapshots stay owned by this memento.
    KyMementoList content() const { return m_content; }
    KySceneList *sceneList() const { return m_sceneList; }

    // Clones every snapshot.
    KyMemento *clone() const override;
    // Of the same scene list, with pairwise equal snapshots.
    bool isEqual(const KyMemento *other) const override;

private:
    KyMementoPageListModel(const KyMementoPageListModel &other);

    KySceneList *m_sceneList;
    KyMementoList m_content;
};
