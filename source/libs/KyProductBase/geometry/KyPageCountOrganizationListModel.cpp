#include "KyPageCountOrganizationListModel.h"

KyPageCountOrganizationListModel::KyPageCountOrganizationListModel(bool countsPhotos)
    : m_countsPhotos(countsPhotos)
{
}

void KyPageCountOrganizationListModel::setPageOrganization(const KyPageCountOrganization &organization)
{
    beginResetModel();
    m_organization = organization;
    endResetModel();
}

int KyPageCountOrganizationListModel::rowCount(const QModelIndex &parent) const
{
    // A list has no rows below its rows.
    if (parent.isValid())
        return 0;
    return m_organization.numberOfPackages();
}

QVariant KyPageCountOrganizationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const int pages = pagesAtIndex(index.row());
    return m_countsPhotos ? tr("%1 Fotos").arg(pages) : tr("%1 Seiten").arg(pages);
}

int KyPageCountOrganizationListModel::pagesAtIndex(int row) const
{
    return m_organization.pagesWithNExtraPackages(row);
}

int KyPageCountOrganizationListModel::indexForPages(int pageCount) const
{
    return m_organization.countPackages(pageCount);
}

int KyPageCountOrganizationListModel::lowestValue() const
{
    return m_organization.minPages();
}

int KyPageCountOrganizationListModel::highestValue() const
{
    return m_organization.maxPages();
}
