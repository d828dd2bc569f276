#pragma once

#include "KyGPXFullShape.h"
#include "KyGPXTrackDisplayOptions.h"
#include "kygeolocation_export.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>

// The shapes a track may be drawn as, each with its marker, for a shape
// chooser. The icons show the colours the track would be drawn in.
class KYGEOLOCATION_EXPORT KyGPXFullShapeListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    KyGPXFullShapeListModel();
    ~KyGPXFullShapeListModel() override;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Every shape a track of the given shape may take, with every marker
    // offered for it.
    void fill(const KyGPXTrackShape &trackShape);
    // The row of the shape in its normalised form, or -1.
    int indexOf(const KyGPXFullShape &shape) const;
    // Outside the list, a shape of no track shape and no marker.
    KyGPXFullShape markerAt(int row) const;
    KyGPXFullShape markerAt(const QModelIndex &index) const;

    void setDisplayOptions(const KyGPXTrackDisplayOptions &options);
    void setStrokeColor(const QColor &color);
    void setFillColor(const QColor &color);

    // With neither stroke nor fill the icons are drawn black all the same,
    // so that the user still sees the shapes.
    QColor effectiveStrokeColor() const;
    QColor effectiveFillColor() const;
    bool wouldBeInvisible() const;

protected:
    void updateVisualization();

private:
    QList<KyGPXFullShape> m_shapes;
    QColor m_strokeColor = Qt::black;
    QColor m_fillColor = Qt::gray;
    KyGPXTrackDisplayOptions m_displayOptions;
};
