#pragma once

#include "KyGPXConfiguredTrackList.h"
#include "KyGPXTrackConfiguration.h"
#include "KyGPXTrackSelection.h"
#include "kygeolocation_export.h"

#include <QAbstractTableModel>

// The configured tracks of a map as a table the user reorders by drag and
// drop and whose rows take new configurations.
//
// A drag carries the dragged rows under "application/gpxtrack": a data
// stream of one decimal row number per dragged row, as strings.
class KYGEOLOCATION_EXPORT KyGPXTrackListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static const QString mimeType;

    explicit KyGPXTrackListModel(QObject *parent = nullptr);
    ~KyGPXTrackListModel() override;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    // Moves the dragged rows to the drop target, one after the other. Data
    // that does not name distinct rows of this list (another program's, or
    // a stale drag) is refused as a whole; a target too near the end is
    // moved up so that every dragged row lands inside the list.
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

    KyGPXConfiguredTrackList tracks() const;
    KyGPXConfiguredTrack trackAt(int row) const;
    KyGPXConfiguredTrack trackAt(const QModelIndex &index) const;
    bool isValidRow(int row) const;

    void addTracks(const KyGPXConfiguredTrackList &tracks);
    void remove(const QModelIndex &index);
    // Resets the model only when the tracks differ from the ones shown.
    void setSelection(const KyGPXTrackSelection &selection);
    void moveTrack(int from, int to);
    void setConfiguration(int row, const KyGPXTrackConfiguration &configuration);
    void setConfiguration(const QModelIndex &index, const KyGPXTrackConfiguration &configuration);
    void setConfigurationToAll(const KyGPXTrackConfiguration &configuration);

signals:
    void pleaseSelectTrack(int row);

private:
    // The rows a drag names, or nothing when the data is not a valid drag
    // of this list.
    QList<int> draggedRows(const QMimeData *data) const;

    KyGPXConfiguredTrackList m_tracks;
};
