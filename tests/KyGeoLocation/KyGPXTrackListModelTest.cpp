#include "KyGPXTrackListModel.h"

#include <QDataStream>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

KyGPXConfiguredTrack namedTrack(const QString &name, double latitude = 10)
{
    const QList<KyGPXTrackPoint> points = {
        KyGPXTrackPoint(KyGeoPosition(latitude, 10), 0, QDateTime(), QString()),
        KyGPXTrackPoint(KyGeoPosition(latitude + 1, 11), 0, QDateTime(), QString()),
    };
    return KyGPXConfiguredTrack(KyGPXTrack(name, QStringLiteral("about ") + name, {KyGPXTrackSegment(points)},
                                           KyGPXTrackShape(TRACK_SHAPE_AUTO)),
                                KyGPXTrackConfiguration::defaultValue());
}

KyGPXConfiguredTrackList namedTracks(const QString &names)
{
    KyGPXConfiguredTrackList tracks;
    for (const QChar name : names)
        tracks << namedTrack(QString(name), tracks.size());
    return tracks;
}

QString namesOf(const KyGPXTrackListModel &model)
{
    QString names;
    for (const KyGPXConfiguredTrack &track : model.tracks())
        names += track.name();
    return names;
}

QMimeData *dragOf(const QStringList &rows)
{
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    for (const QString &row : rows)
        stream << row;
    auto *data = new QMimeData;
    data->setData(KyGPXTrackListModel::mimeType, encoded);
    return data;
}

TEST(KyGPXTrackListModel, ShowsNamesInTheFirstOfTwoColumns)
{
    KyGPXTrackListModel model;
    model.addTracks(namedTracks(QStringLiteral("ABC")));
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal), QVariant(QStringLiteral("Name")));
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal).isValid());
    EXPECT_EQ(model.headerData(0, Qt::Vertical), QVariant(1));

    EXPECT_EQ(model.data(model.index(1, 0)), QVariant(QStringLiteral("B")));
    EXPECT_FALSE(model.data(model.index(1, 1)).isValid());
    EXPECT_EQ(model.data(model.index(1, 1), Qt::EditRole), QVariant(QStringLiteral("B")));
    EXPECT_EQ(model.data(model.index(2, 0), Qt::ToolTipRole), QVariant(QStringLiteral("about C")));
    EXPECT_FALSE(model.data(model.index(2, 0), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex()).isValid());
    EXPECT_FALSE(static_cast<const QAbstractItemModel &>(model).parent(model.index(1, 0)).isValid());

    EXPECT_EQ(model.flags(model.index(0, 0)),
              Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::ItemIsDropEnabled);
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("Z")));
    EXPECT_EQ(namesOf(model), QStringLiteral("ABC"));
    EXPECT_EQ(model.mimeTypes(), QStringList{QStringLiteral("application/gpxtrack")});
    EXPECT_EQ(model.supportedDropActions(), Qt::MoveAction);

    EXPECT_EQ(model.trackAt(7), KyGPXConfiguredTrack());
    EXPECT_FALSE(model.isValidRow(3));
    EXPECT_FALSE(model.isValidRow(-1));
}

TEST(KyGPXTrackListModel, DragDataHoldsEachDraggedRowOnceAsAStreamedString)
{
    KyGPXTrackListModel model;
    model.addTracks(namedTracks(QStringLiteral("ABC")));
    const std::unique_ptr<QMimeData> data(
        model.mimeData({model.index(2, 0), model.index(2, 1), QModelIndex(), model.index(0, 1)}));
    // 32-bit big-endian byte count, then UTF-16 big-endian characters.
    const QByteArray expected = QByteArray::fromHex("00000002" "0032" "00000002" "0030");
    EXPECT_EQ(data->data(QStringLiteral("application/gpxtrack")), expected);
}

struct DropCase
{
    const char *name;
    QStringList dragged;
    int row;
    int column;
    int parentRow;
    QString order;
    int selected;
};

const DropCase dropCases[] = {
    {"FirstOntoEmptySpaceGoesLast", {"0"}, -1, -1, -1, "BCDEA", 4},
    {"LastOntoAnItemTakesItsPlace", {"4"}, -1, -1, 1, "AEBCD", 1},
    {"BetweenItemsAtTheTop", {"3"}, 0, 0, -1, "DABCE", 0},
    {"TwoRowsLandOneAfterTheOther", {"1", "3"}, 0, 0, -1, "BDACE", 0},
    {"BelowTheLastItemStaysInside", {"0"}, 5, 0, -1, "BCDEA", 4},
    {"TwoRowsNearTheEndMoveUpToFit", {"0", "1"}, -1, -1, -1, "BDAEC", 3},
};

class Drop : public ::testing::TestWithParam<DropCase>
{
};

TEST_P(Drop, MovesTheDraggedRowsAndAsksToSelectTheTarget)
{
    const DropCase &entry = GetParam();
    KyGPXTrackListModel model;
    model.addTracks(namedTracks(QStringLiteral("ABCDE")));
    QSignalSpy select(&model, &KyGPXTrackListModel::pleaseSelectTrack);
    const std::unique_ptr<QMimeData> data(dragOf(entry.dragged));
    const QModelIndex parent = entry.parentRow < 0 ? QModelIndex() : model.index(entry.parentRow, 0);
    EXPECT_TRUE(model.dropMimeData(data.get(), Qt::MoveAction, entry.row, entry.column, parent));
    EXPECT_EQ(namesOf(model), entry.order);
    ASSERT_EQ(select.count(), 1);
    EXPECT_EQ(select.at(0).at(0).toInt(), entry.selected);
}

INSTANTIATE_TEST_SUITE_P(KyGPXTrackListModel, Drop, ::testing::ValuesIn(dropCases),
                         [](const ::testing::TestParamInfo<DropCase> &info) { return info.param.name; });

TEST(KyGPXTrackListModel, ADragOfThisModelDropsBackIntoIt)
{
    KyGPXTrackListModel model;
    model.addTracks(namedTracks(QStringLiteral("ABCDE")));
    const std::unique_ptr<QMimeData> data(model.mimeData({model.index(1, 0), model.index(1, 1)}));
    EXPECT_TRUE(model.dropMimeData(data.get(), Qt::MoveAction, -1, -1, QModelIndex()));
    EXPECT_EQ(namesOf(model), QStringLiteral("ACDEB"));
}

TEST(KyGPXTrackListModel, RefusesDragDataThatDoesNotNameDistinctRowsOfTheList)
{
    QByteArray truncated;
    {
        QDataStream stream(&truncated, QIODevice::WriteOnly);
        stream << QStringLiteral("1");
    }
    truncated.append(char(0)).append(char(0)).append(char(1));

    const QList<QStringList> foreignRows = {
        {"5"}, {"-1"}, {"2147483647"}, {"x"}, {""}, {"1", "1"}, {"0", "1", "2", "3", "4", "0"}, {},
    };
    QList<std::shared_ptr<QMimeData>> drags;
    for (const QStringList &rows : foreignRows)
        drags << std::shared_ptr<QMimeData>(dragOf(rows));
    auto garbage = std::make_shared<QMimeData>();
    garbage->setData(KyGPXTrackListModel::mimeType, truncated);
    drags << garbage;
    auto otherFormat = std::make_shared<QMimeData>();
    otherFormat->setText(QStringLiteral("0"));
    drags << otherFormat;

    for (int i = 0; i < drags.size(); ++i) {
        SCOPED_TRACE(i);
        KyGPXTrackListModel model;
        model.addTracks(namedTracks(QStringLiteral("ABCDE")));
        QSignalSpy select(&model, &KyGPXTrackListModel::pleaseSelectTrack);
        QSignalSpy changed(&model, &KyGPXTrackListModel::dataChanged);
        EXPECT_FALSE(model.dropMimeData(drags.at(i).get(), Qt::MoveAction, 0, 0, QModelIndex()));
        EXPECT_EQ(namesOf(model), QStringLiteral("ABCDE"));
        EXPECT_EQ(select.count(), 0);
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST(KyGPXTrackListModel, AnIgnoredDropIsAcceptedWithoutChange)
{
    KyGPXTrackListModel model;
    model.addTracks(namedTracks(QStringLiteral("ABC")));
    QSignalSpy select(&model, &KyGPXTrackListModel::pleaseSelectTrack);
    EXPECT_TRUE(model.dropMimeData(nullptr, Qt::IgnoreAction, 0, 0, QModelIndex()));
    EXPECT_EQ(namesOf(model), QStringLiteral("ABC"));
    EXPECT_EQ(select.count(), 0);
}

TEST(KyGPXTrackListModel, MovingReportsTheRowsBetweenBothPlaces)
{
    KyGPXTrackListModel model;
    model.addTracks(namedTracks(QStringLiteral("ABCDE")));
    QSignalSpy changed(&model, &KyGPXTrackListModel::dataChanged);
    model.moveTrack(3, 1);
    EXPECT_EQ(namesOf(model), QStringLiteral("ADBCE"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model.index(1, 0));
    EXPECT_EQ(changed.at(0).at(1).toModelIndex(), model.index(3, 1));
    EXPECT_TRUE(changed.at(0).at(2).value<QVector<int>>().isEmpty());

    for (const auto &move : {std::make_pair(2, 2), std::make_pair(-1, 2), std::make_pair(0, 5)})
        model.moveTrack(move.first, move.second);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(namesOf(model), QStringLiteral("ADBCE"));
}

TEST(KyGPXTrackListModel, TheSameTracksCauseNoReset)
{
    KyGPXTrackListModel model;
    const KyGPXConfiguredTrackList tracks = namedTracks(QStringLiteral("ABC"));
    QSignalSpy resets(&model, &KyGPXTrackListModel::modelReset);
    model.setSelection(KyGPXTrackSelection(tracks));
    EXPECT_EQ(resets.count(), 1);
    model.setSelection(KyGPXTrackSelection(namedTracks(QStringLiteral("ABC"))));
    EXPECT_EQ(resets.count(), 1);
    model.setSelection(KyGPXTrackSelection(namedTracks(QStringLiteral("AB"))));
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(namesOf(model), QStringLiteral("AB"));

    model.remove(model.index(0, 0));
    EXPECT_EQ(namesOf(model), QStringLiteral("B"));
    model.remove(QModelIndex());
    EXPECT_EQ(resets.count(), 3);
}

TEST(KyGPXTrackListModel, ConfigurationsChangeReportOnlyChangedRows)
{
    KyGPXTrackListModel model;
    model.addTracks(namedTracks(QStringLiteral("ABC")));
    KyGPXTrackConfiguration red = KyGPXTrackConfiguration::defaultValue();
    red.setLineColor(Qt::red);
    QSignalSpy changed(&model, &KyGPXTrackListModel::dataChanged);

    model.setConfiguration(3, red);
    model.setConfiguration(-1, red);
    EXPECT_EQ(changed.count(), 0);

    model.setConfiguration(model.index(1, 0), red);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model.index(1, 0));
    EXPECT_EQ(changed.at(0).at(1).toModelIndex(), model.index(1, 1));
    EXPECT_EQ(model.trackAt(1).lineColor(), QColor(Qt::red));

    changed.clear();
    model.setConfigurationToAll(red);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(1).at(0).toModelIndex().row(), 2);
    for (const KyGPXConfiguredTrack &track : model.tracks())
        EXPECT_EQ(track.lineColor(), QColor(Qt::red));
}

} // namespace
