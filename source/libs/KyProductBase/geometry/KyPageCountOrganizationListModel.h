#pragma once

#include "KyPageCountOrganization.h"
#include "kyproductbase_export.h"

#include <QAbstractListModel>

// The page counts a product may be ordered with, one row per count from the
// minimum upwards, for the page-count chooser of the product dialogs.
class KYPRODUCTBASE_EXPORT KyPageCountOrganizationListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Products that hold one photo per page count photos rather than pages.
    explicit KyPageCountOrganizationListModel(bool countsPhotos);

    void setPageOrganization(const KyPageCountOrganization &organization);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int pagesAtIndex(int row) const;
    int indexForPages(int pageCount) const;
    int lowestValue() const;
    int highestValue() const;

private:
    KyPageCountOrganization m_organization;
    const bool m_countsPhotos;
};
