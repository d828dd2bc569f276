#include "KyGPXFullShapeListModel.h"

#include <QIcon>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QStringList describedRows(const KyGPXFullShapeListModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.data(model.index(row, 0)).toString();
    return rows;
}

TEST(KyGPXFullShapeListModel, OffersEveryShapeWithEveryMarkerOfIt)
{
    KyGPXFullShapeListModel model;
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 1);

    model.fill(KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    EXPECT_EQ(describedRows(model), (QStringList{QStringLiteral("Fläche"), QStringLiteral("Strecke"),
                                                 QStringLiteral("Pfeil")}));
    EXPECT_EQ(model.markerAt(2), KyGPXFullShape(KyGPXTrackShape(TRACK_SHAPE_LINESTRING),
                                                KyGPXMarkerShape(MARKER_SHAPE_ARROW)));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::ToolTipRole).toString(),
              KyGPXTrackShape(TRACK_SHAPE_POLYGON).toolTip());
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::EditRole).isValid());

    model.fill(KyGPXTrackShape(TRACK_SHAPE_POLYGON));
    ASSERT_EQ(model.rowCount(), 10);
    const QList<KyGPXMarkerShape> pointMarkers = KyGPXMarkerShape::allPointShapes();
    for (int row = 0; row < 9; ++row)
        EXPECT_EQ(model.markerAt(row), KyGPXFullShape(KyGPXTrackShape(TRACK_SHAPE_POINT), pointMarkers.at(row)));
    EXPECT_EQ(model.markerAt(model.index(9, 0)), KyGPXFullShape(KyGPXTrackShape(TRACK_SHAPE_POLYGON), KyGPXMarkerShape()));
    EXPECT_EQ(model.markerAt(10), KyGPXFullShape());
    EXPECT_EQ(model.markerAt(-1), KyGPXFullShape());

    model.fill(KyGPXTrackShape(TRACK_SHAPE_AUTO));
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(KyGPXFullShapeListModel, FindsShapesByTheirNormalisedForm)
{
    KyGPXFullShapeListModel model;
    model.fill(KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    const KyGPXTrackShape line(TRACK_SHAPE_LINESTRING);
    EXPECT_EQ(model.indexOf(KyGPXFullShape(line, KyGPXMarkerShape(MARKER_SHAPE_DISK))), 1);
    EXPECT_EQ(model.indexOf(KyGPXFullShape(line, KyGPXMarkerShape(MARKER_SHAPE_ARROW))), 2);
    EXPECT_EQ(model.indexOf(KyGPXFullShape(KyGPXTrackShape(TRACK_SHAPE_POLYGON), KyGPXMarkerShape(MARKER_SHAPE_STAR6))), 0);
    EXPECT_EQ(model.indexOf(KyGPXFullShape(KyGPXTrackShape(TRACK_SHAPE_POINT), KyGPXMarkerShape(MARKER_SHAPE_DISK))), -1);
}

TEST(KyGPXFullShapeListModel, IconColoursFollowTheDisplayOptions)
{
    const QColor stroke(200, 0, 0);
    const QColor fill(0, 0, 200);
    const struct
    {
        KyGPXTrackDisplayOptionsEnum options;
        QColor stroke;
        QColor fill;
    } cases[] = {
        {TRACK_DISPLAY_NONE, Qt::black, Qt::black},
        {TRACK_DISPLAY_STROKE, stroke, Qt::transparent},
        {TRACK_DISPLAY_FILL, Qt::transparent, fill},
        {KyGPXTrackDisplayOptionsEnum(TRACK_DISPLAY_STROKE | TRACK_DISPLAY_FILL), stroke, fill},
    };
    KyGPXFullShapeListModel model;
    model.fill(KyGPXTrackShape(TRACK_SHAPE_POINT));
    model.setStrokeColor(stroke);
    model.setFillColor(fill);
    for (const auto &entry : cases) {
        SCOPED_TRACE(int(entry.options));
        model.setDisplayOptions(KyGPXTrackDisplayOptions(entry.options));
        EXPECT_EQ(model.effectiveStrokeColor(), entry.stroke);
        EXPECT_EQ(model.effectiveFillColor(), entry.fill);
        EXPECT_EQ(model.wouldBeInvisible(), entry.options == TRACK_DISPLAY_NONE);

        // Row 0 is the disk: radius 10 with an outline 5 wide around (16, 16).
        const QIcon icon = model.data(model.index(0, 0), Qt::DecorationRole).value<QIcon>();
        const QImage image = icon.pixmap(32, 32).toImage();
        EXPECT_EQ(image.pixelColor(16, 16), entry.fill);
        EXPECT_EQ(image.pixelColor(16 + 11, 16), entry.stroke);
    }
}

TEST(KyGPXFullShapeListModel, ColourChangesRedrawEveryIcon)
{
    KyGPXFullShapeListModel model;
    QSignalSpy changed(&model, &KyGPXFullShapeListModel::dataChanged);
    model.setStrokeColor(Qt::red);
    EXPECT_EQ(changed.count(), 0);

    model.fill(KyGPXTrackShape(TRACK_SHAPE_LINESTRING));
    model.setFillColor(Qt::green);
    model.setDisplayOptions(KyGPXTrackDisplayOptions(TRACK_DISPLAY_FILL));
    ASSERT_EQ(changed.count(), 2);
    for (const QList<QVariant> &arguments : changed) {
        EXPECT_EQ(arguments.at(0).toModelIndex(), model.index(0, 0));
        EXPECT_EQ(arguments.at(1).toModelIndex(), model.index(2, 0));
        EXPECT_EQ(arguments.at(2).value<QVector<int>>(), QVector<int>{Qt::DecorationRole});
    }
}

} // namespace
