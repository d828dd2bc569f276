#include "KyBackgroundColorSuggestionsAccess.h"
#include "KyDorvaAccess.h"
#include "KyTestSupport.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

// Opens the protected state to the tests. Each test has its own object; the
// analysis engine behind all of them is the process-wide one.
class Probe : public KyBackgroundColorSuggestionsAccess
{
public:
    using KyBackgroundColorSuggestionsAccess::dumpSuggestions;
    using KyBackgroundColorSuggestionsAccess::hasNewImagesToProcess;
    using KyBackgroundColorSuggestionsAccess::isIdle;
    using KyBackgroundColorSuggestionsAccess::lastImages;
    using KyBackgroundColorSuggestionsAccess::updateSuggestions;
};

// Holds Qt's global pool to one thread and queues gates in it: a task
// started after a gate waits until the gate opens, so the tests decide when
// each analysis runs.
class PoolGates
{
public:
    PoolGates()
        : m_savedMaximum(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~PoolGates()
    {
        m_gates.release(m_closed);
        QThreadPool::globalInstance()->waitForDone(10000);
        QThreadPool::globalInstance()->setMaxThreadCount(m_savedMaximum);
    }
    PoolGates(const PoolGates &) = delete;
    PoolGates &operator=(const PoolGates &) = delete;

    void close()
    {
        ++m_closed;
        QThreadPool::globalInstance()->start(QRunnable::create([this] { m_gates.acquire(); }));
    }
    void open()
    {
        --m_closed;
        m_gates.release();
    }

private:
    const int m_savedMaximum;
    QSemaphore m_gates;
    int m_closed = 0;
};

QImage solidImage(const QColor &color)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

const QImage kRed = solidImage(QColor(200, 20, 20));
const QImage kGreen = solidImage(QColor(20, 200, 40));
const QImage kBlue = solidImage(QColor(20, 40, 210));

QList<KyDesignElementID> candidates()
{
    return {301, 302, 303, 304, 305, 306};
}

std::vector<QImage> images(std::initializer_list<QImage> list)
{
    return std::vector<QImage>(list);
}

// What the library picks for one photo, asked directly.
QSet<KyDesignElementID> libraryPick(const QImage &photo)
{
    std::vector<int> ids;
    for (const KyDesignElementID &id : candidates())
        ids.push_back(id.id());
    QSet<KyDesignElementID> picked;
    for (const KyDorvaDesignColor &color : KyDorvaAccess::instance()->backgroundColorSuggestions().extractPalette(
             {photo}, {KyDorvaPaletteConstraints::brightColors(7), KyDorvaPaletteConstraints::darkColors(3)}, ids))
        picked.insert(color.getDesignElementId());
    return picked;
}

void processEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    KyTest::waitUntil([&] { return timer.elapsed() >= milliseconds; }, milliseconds + 1000);
}

class KyBackgroundColorSuggestionsAccessTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const KyDorvaBackgroundColorSuggestions engine = KyDorvaAccess::instance()->backgroundColorSuggestions();
        engine.registerDesignColor(301, QColor(230, 115, 115));
        engine.registerDesignColor(302, QColor(115, 230, 115));
        engine.registerDesignColor(303, QColor(115, 115, 230));
        engine.registerDesignColor(304, QColor(60, 60, 60));
        engine.registerDesignColor(305, QColor(72, 82, 102));
        engine.registerDesignColor(306, QColor(102, 76, 76));
        probe.setAllowedIds(candidates());
    }

    void TearDown() override
    {
        // No task may outlive the object whose watcher waits for it.
        EXPECT_TRUE(KyTest::waitUntil([&] { return probe.isIdle(); }, 10000));
    }

    Probe probe;
    QSignalSpy changed{&probe, &KyBackgroundColorSuggestionsAccess::suggestionsChanged};
};

TEST_F(KyBackgroundColorSuggestionsAccessTest, NewerPhotosReplaceWaitingOnesAndOvertakeTheRunningTask)
{
    PoolGates gates;
    gates.close();
    probe.updateSuggestions({kRed});
    EXPECT_FALSE(probe.isIdle());
    EXPECT_EQ(probe.lastImages(), images({kRed}));
    gates.close();

    probe.updateSuggestions({kGreen});
    EXPECT_TRUE(probe.hasNewImagesToProcess());
    probe.updateSuggestions({kBlue});
    EXPECT_EQ(probe.lastImages(), images({kRed})) << "a running task is never interrupted";

    // The red task ends; the blue photos, not the green ones, go next.
    gates.open();
    ASSERT_TRUE(KyTest::waitUntil([&] { return probe.lastImages() == images({kBlue}); }, 10000));
    EXPECT_FALSE(probe.hasNewImagesToProcess());
    EXPECT_FALSE(probe.isIdle());
    EXPECT_EQ(changed.count(), 0) << "the overtaken result is dropped without a signal";
    EXPECT_TRUE(probe.suggestedBackgroundColors().isEmpty());

    gates.open();
    ASSERT_TRUE(KyTest::waitUntil([&] { return changed.count() == 1; }, 10000));
    EXPECT_EQ(probe.suggestedBackgroundColors(), libraryPick(kBlue));
    EXPECT_NE(libraryPick(kBlue), libraryPick(kRed)) << "the photos must tell the runs apart";
    processEventsFor(100);
    EXPECT_EQ(changed.count(), 1);
}

// Between the end of a task and the handling of that end in the GUI thread,
// newer photos must still wait: a second task started there would have its
// result taken by the first task's notice, which would block the GUI thread
// until that second task ends and then announce its result twice.
TEST_F(KyBackgroundColorSuggestionsAccessTest, PhotosArrivingBeforeTheEndOfATaskIsHandledWaitForIt)
{
    PoolGates gates;
    gates.close();
    probe.updateSuggestions({kRed});
    QSemaphore redEnded;
    QThreadPool::globalInstance()->start(QRunnable::create([&redEnded] { redEnded.release(); }));
    gates.close();
    gates.open();
    // No events are processed here, so the red task's end is not yet handled.
    ASSERT_TRUE(redEnded.tryAcquire(1, 10000));

    probe.updateSuggestions({kBlue});
    ASSERT_EQ(probe.lastImages(), images({kRed})) << "the ended task still counts as running";
    EXPECT_TRUE(probe.hasNewImagesToProcess());

    // Handling the red end drops its result and starts the blue task, which
    // waits behind the gate without holding up the GUI thread.
    ASSERT_TRUE(KyTest::waitUntil([&] { return probe.lastImages() == images({kBlue}); }, 10000));
    processEventsFor(100);
    EXPECT_EQ(changed.count(), 0);

    gates.open();
    ASSERT_TRUE(KyTest::waitUntil([&] { return changed.count() == 1; }, 10000));
    EXPECT_EQ(probe.suggestedBackgroundColors(), libraryPick(kBlue));
    processEventsFor(100);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(KyBackgroundColorSuggestionsAccessTest, TheSamePhotosStartOneTaskOnly)
{
    {
        PoolGates gates;
        gates.close();
        probe.updateSuggestions({kRed});
        EXPECT_FALSE(probe.isIdle());
        // An equal image made apart from the first counts as the same.
        probe.updateSuggestions({solidImage(QColor(200, 20, 20))});
        EXPECT_FALSE(probe.hasNewImagesToProcess());
        gates.open();
        ASSERT_TRUE(KyTest::waitUntil([&] { return changed.count() == 1 && probe.isIdle(); }, 10000));
    }
    EXPECT_EQ(probe.suggestedBackgroundColors(), libraryPick(kRed));
    for (const KyDesignElementID &id : candidates())
        EXPECT_EQ(probe.isSuggestedBackgroundColor(id), libraryPick(kRed).contains(id)) << id.id();

    probe.updateSuggestions({kRed});
    EXPECT_TRUE(probe.isIdle());
    EXPECT_FALSE(probe.hasNewImagesToProcess());
    processEventsFor(100);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(KyBackgroundColorSuggestionsAccessTest, NoIdsOrNoUsablePhotosRunNothing)
{
    PoolGates gates;
    gates.close();

    probe.setAllowedIds({});
    probe.updateSuggestions({kRed});
    EXPECT_TRUE(probe.isIdle());
    EXPECT_TRUE(probe.lastImages().empty());
    EXPECT_TRUE(probe.setAllowedIds(candidates()));
    EXPECT_TRUE(probe.isIdle()) << "new ids alone start nothing";

    probe.updateSuggestions({QImage(), QImage()});
    EXPECT_TRUE(probe.isIdle());
    EXPECT_TRUE(probe.lastImages().empty());

    // Forgotten above, so the same photos are taken once there are ids.
    probe.updateSuggestions({QImage(), kRed});
    EXPECT_FALSE(probe.isIdle());
    EXPECT_EQ(probe.lastImages(), images({kRed})) << "null images are left out";

    gates.open();
    EXPECT_TRUE(KyTest::waitUntil([&] { return changed.count() == 1; }, 10000));
}

TEST_F(KyBackgroundColorSuggestionsAccessTest, NewIdsAfterARunWaitForNewPhotos)
{
    probe.updateSuggestions({kRed});
    ASSERT_TRUE(KyTest::waitUntil([&] { return changed.count() == 1 && probe.isIdle(); }, 10000));
    const QSet<KyDesignElementID> redPick = probe.suggestedBackgroundColors();

    EXPECT_TRUE(probe.setAllowedIds({302, 303}));
    probe.updateSuggestions({kRed});
    EXPECT_TRUE(probe.isIdle());
    EXPECT_EQ(probe.suggestedBackgroundColors(), redPick);

    probe.updateSuggestions({kBlue});
    ASSERT_TRUE(KyTest::waitUntil([&] { return changed.count() == 2; }, 10000));
    for (const KyDesignElementID &id : probe.suggestedBackgroundColors())
        EXPECT_TRUE(id == 302 || id == 303) << id.id();
}

TEST_F(KyBackgroundColorSuggestionsAccessTest, AnEmptyResultClearsTheSuggestions)
{
    probe.updateSuggestions({kRed});
    ASSERT_TRUE(KyTest::waitUntil([&] { return changed.count() == 1; }, 10000));
    ASSERT_FALSE(probe.suggestedBackgroundColors().isEmpty());

    // Known to the library, but no candidate fits either constraint.
    KyDorvaAccess::instance()->backgroundColorSuggestions().registerDesignColor(399, QColor(255, 255, 255));
    probe.setAllowedIds({399});
    probe.updateSuggestions({kBlue});
    ASSERT_TRUE(KyTest::waitUntil([&] { return changed.count() == 2; }, 10000));
    EXPECT_TRUE(probe.suggestedBackgroundColors().isEmpty());
}

TEST_F(KyBackgroundColorSuggestionsAccessTest, AllowedIdsChangeOnlyForADifferentList)
{
    const struct
    {
        const char *name;
        QList<KyDesignElementID> ids;
        bool changes;
    } steps[] = {
        {"the same list", candidates(), false},
        {"reordered", {302, 301, 303, 304, 305, 306}, true},
        {"equal again", {302, 301, 303, 304, 305, 306}, false},
        {"shorter", {302}, true},
        {"empty", {}, true},
        {"empty again", {}, false},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(probe.setAllowedIds(step.ids), step.changes);
    }
}

TEST_F(KyBackgroundColorSuggestionsAccessTest, MasterModeLogsEveryResult)
{
    const QList<KyBackgroundColorSuggestion> suggestions{{301, QColor(230, 115, 115)}, {306, QColor(102, 76, 76)}};
    {
        KyTest::ScopedEnvironment masterMode("KY_MASTER_MODE", QByteArray());
        KyTest::MessageCapture capture;
        probe.dumpSuggestions(suggestions);
        EXPECT_TRUE(capture.all().isEmpty()) << capture.all().join(QLatin1Char('\n')).toStdString();
    }
    KyTest::MessageCapture capture;
    {
        KyTest::ScopedEnvironment masterMode("KY_MASTER_MODE", "1");
        probe.dumpSuggestions(suggestions);
        probe.dumpSuggestions({});
    }
    const QStringList lines = capture.all();
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ZRX-41412 1/2, ID "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("301"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral(", color QColor(ARGB 1, 0.901961"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("ZRX-41412 2/2, ID "))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("ZRX-41412 no suggestions received"));
}

} // namespace
