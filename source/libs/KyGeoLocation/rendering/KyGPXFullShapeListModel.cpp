#include "KyGPXFullShapeListModel.h"

KyGPXFullShapeListModel::KyGPXFullShapeListModel() = default;

KyGPXFullShapeListModel::~KyGPXFullShapeListModel() = default;

int KyGPXFullShapeListModel::columnCount(const QModelIndex &) const
{
    return 1;
}

int KyGPXFullShapeListModel::rowCount(const QModelIndex &) const
{
    return m_shapes.size();
}

QVariant KyGPXFullShapeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const KyGPXFullShape shape = markerAt(index);
    switch (role) {
    case Qt::DisplayRole:
        return shape.describe();
    case Qt::DecorationRole:
        return shape.createIcon(effectiveStrokeColor(), effectiveFillColor());
    case Qt::ToolTipRole:
        return shape.toolTip();
    default:
        return QVariant();
    }
}

void KyGPXFullShapeListModel::fill(const KyGPXTrackShape &trackShape)
{
    beginResetModel();
    m_shapes.clear();
    for (const KyGPXTrackShape &possible : trackShape.possibleShapes()) {
        for (const KyGPXMarkerShape &marker : possible.createMarkerShapes())
            m_shapes.append(KyGPXFullShape(possible, marker));
    }
    endResetModel();
}

int KyGPXFullShapeListModel::indexOf(const KyGPXFullShape &shape) const
{
    return m_shapes.indexOf(shape.normalized());
}

KyGPXFullShape KyGPXFullShapeListModel::markerAt(int row) const
{
    if (row < 0 || row >= m_shapes.size())
        return KyGPXFullShape();
    return m_shapes.at(row);
}

KyGPXFullShape KyGPXFullShapeListModel::markerAt(const QModelIndex &index) const
{
    return markerAt(index.row());
}

void KyGPXFullShapeListModel::setDisplayOptions(const KyGPXTrackDisplayOptions &options)
{
    m_displayOptions = options;
    updateVisualization();
}

void KyGPXFullShapeListModel::setStrokeColor(const QColor &color)
{
    m_strokeColor = color;
    updateVisualization();
}

void KyGPXFullShapeListModel::setFillColor(const QColor &color)
{
    m_fillColor = color;
    updateVisualization();
}

QColor KyGPXFullShapeListModel::effectiveStrokeColor() const
{
    if (wouldBeInvisible())
        return Qt::black;
    return m_displayOptions.matches(TRACK_DISPLAY_STROKE) ? m_strokeColor : QColor(Qt::transparent);
}

QColor KyGPXFullShapeListModel::effectiveFillColor() const
{
    if (wouldBeInvisible())
        return Qt::black;
    return m_displayOptions.matches(TRACK_DISPLAY_FILL) ? m_fillColor : QColor(Qt::transparent);
}

bool KyGPXFullShapeListModel::wouldBeInvisible() const
{
    return !m_displayOptions.matches(TRACK_DISPLAY_STROKE) && !m_displayOptions.matches(TRACK_DISPLAY_FILL);
}

void KyGPXFullShapeListModel::updateVisualization()
{
    if (m_shapes.isEmpty())
        return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DecorationRole});
}
