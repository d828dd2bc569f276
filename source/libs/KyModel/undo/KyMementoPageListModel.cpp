#include "KyMementoPageListModel.h"

KyMementoPageListModel::KyMementoPageListModel(KySceneList *sceneList, const KyMementoList &content)
    : m_sceneList(sceneList)
    , m_content(content)
{
}

KyMementoPageListModel::KyMementoPageListModel(const KyMementoPageListModel &other)
    : KyMemento(other)
    , m_sceneList(other.m_sceneList)
{
    for (const KyMemento *memento : other.m_content)
        m_content.append(memento ? memento->clone() : nullptr);
}

KyMementoPageListModel::~KyMementoPageListModel()
{
    qDeleteAll(m_content);
}

KyMemento *KyMementoPageListModel::clone() const
{
    return new KyMementoPageListModel(*this);
}

bool KyMementoPageListModel::isEqual(const KyMemento *other) const
{
    const auto *list = dynamic_cast<const KyMementoPageListModel *>(other);
    if (!list || list->m_sceneList != m_sceneList || list->m_content.size() != m_content.size())
        return false;
    for (int i = 0; i < m_content.size(); ++i) {
        const KyMemento *mine = m_content.at(i);
        const KyMemento *theirs = list->m_content.at(i);
        if (mine == theirs)
            continue;
        if (!mine || !theirs || !mine->isEqual(theirs))
            return false;
    }
    return true;
}
