#include "KyGPXTrackListModel.h"

#include <QDataStream>
#include <QMimeData>
#include <QSet>

const QString KyGPXTrackListModel::mimeType = QStringLiteral("application/gpxtrack");

KyGPXTrackListModel::KyGPXTrackListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

KyGPXTrackListModel::~KyGPXTrackListModel() = default;

int KyGPXTrackListModel::columnCount(const QModelIndex &) const
{
    return 2;
}

int KyGPXTrackListModel::rowCount(const QModelIndex &) const
{
    return m_tracks.size();
}

QVariant KyGPXTrackListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? QVariant(trackAt(index).name()) : QVariant();
    case Qt::EditRole:
        return trackAt(index).name();
    case Qt::ToolTipRole:
        return trackAt(index).description();
    default:
        return QVariant();
    }
}

QVariant KyGPXTrackListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return section == 0 ? QVariant(tr("Name")) : QVariant();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags KyGPXTrackListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
}

bool KyGPXTrackListModel::setData(const QModelIndex &, const QVariant &, int)
{
    return false;
}

QStringList KyGPXTrackListModel::mimeTypes() const
{
    return {mimeType};
}

QMimeData *KyGPXTrackListModel::mimeData(const QModelIndexList &indexes) const
{
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    // A selected row comes with one index per column; the row is dragged once.
    QSet<int> written;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid() || written.contains(index.row()))
            continue;
        written.insert(index.row());
        stream << QString::number(index.row());
    }
    auto *data = new QMimeData;
    data->setData(mimeType, encoded);
    return data;
}

Qt::DropActions KyGPXTrackListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QList<int> KyGPXTrackListModel::draggedRows(const QMimeData *data) const
{
    QDataStream stream(data->data(mimeType));
    QList<int> rows;
    QSet<int> seen;
    while (!stream.atEnd()) {
        QString text;
        stream >> text;
        bool isNumber = false;
        const int row = text.toInt(&isNumber);
        if (stream.status() != QDataStream::Ok || !isNumber || !isValidRow(row) || seen.contains(row))
            return {};
        seen.insert(row);
        rows << row;
    }
    return rows;
}

bool KyGPXTrackListModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                       const QModelIndex &parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (!data || !data->hasFormat(mimeType))
        return false;
    const QList<int> rows = draggedRows(data);
    if (rows.isEmpty())
        return false;

    int target = row;
    if (row == -1 && column == -1)
        target = parent.row();
    if (target == -1)
        target = rowCount() - 1;
    target = qBound(0, target, rowCount() - rows.size());

    for (int i = 0; i < rows.size(); ++i)
        moveTrack(rows.at(i), target + i);
    emit pleaseSelectTrack(target);
    return true;
}

KyGPXConfiguredTrackList KyGPXTrackListModel::tracks() const
{
    return m_tracks;
}

KyGPXConfiguredTrack KyGPXTrackListModel::trackAt(int row) const
{
    return isValidRow(row) ? m_tracks.at(row) : KyGPXConfiguredTrack();
}

KyGPXConfiguredTrack KyGPXTrackListModel::trackAt(const QModelIndex &index) const
{
    return trackAt(index.row());
}

bool KyGPXTrackListModel::isValidRow(int row) const
{
    return row >= 0 && row < m_tracks.size();
}

void KyGPXTrackListModel::addTracks(const KyGPXConfiguredTrackList &tracks)
{
    beginResetModel();
    m_tracks.append(tracks);
    endResetModel();
}

void KyGPXTrackListModel::remove(const QModelIndex &index)
{
    if (!index.isValid() || !isValidRow(index.row()))
        return;
    beginResetModel();
    m_tracks.removeAt(index.row());
    endResetModel();
}

void KyGPXTrackListModel::setSelection(const KyGPXTrackSelection &selection)
{
    const KyGPXConfiguredTrackList tracks = selection.tracks();
    if (tracks == m_tracks)
        return;
    beginResetModel();
    m_tracks = tracks;
    endResetModel();
}

void KyGPXTrackListModel::moveTrack(int from, int to)
{
    if (from == to || !m_tracks.moveTrack(from, to))
        return;
    emit dataChanged(index(qMin(from, to), 0), index(qMax(from, to), columnCount() - 1), {});
}

void KyGPXTrackListModel::setConfiguration(int row, const KyGPXTrackConfiguration &configuration)
{
    if (m_tracks.setConfiguration(row, configuration))
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void KyGPXTrackListModel::setConfiguration(const QModelIndex &index, const KyGPXTrackConfiguration &configuration)
{
    setConfiguration(index.row(), configuration);
}

void KyGPXTrackListModel::setConfigurationToAll(const KyGPXTrackConfiguration &configuration)
{
    for (int row = 0; row < rowCount(); ++row)
        setConfiguration(row, configuration);
}
