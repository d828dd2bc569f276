// Saving a 5 MB document safely against writing it straight into its file.
// Besides the time, each run counts the bytes the process wrote and read,
// in copies of the document: a safe save should write one copy (the backup
// is a second name for the old file, not a copy) and read one back.
//
//   scripts/build.sh KyXMLSaveBench
//   build/bin/KyXMLSaveBench
//
// The folder is QTemporaryDir's (TMPDIR); sync times depend on its disk.

#include "KyXMLBuilder.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include "KyBenchMedianReporter.h"

#include <cstdio>
#include <map>
#include <string>

#include <unistd.h>

namespace {

constexpr qint64 kTargetBytes = 5 * 1000 * 1000;

class CanonicalWriter : public KyXMLBuilder
{
public:
    using KyXMLBuilder::saveCanonicalXML;
};

QDomDocument makeDocument()
{
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, QStringLiteral("project"));
    // About 150 bytes per page element in the canonical form.
    const int pages = int(kTargetBytes / 150);
    for (int i = 0; i < pages; ++i) {
        QDomElement page = KyXMLBuilder::buildDomElement(root, QStringLiteral("page"), QStringLiteral("id"),
                                                         QStringLiteral("page-%1").arg(i));
        KyXMLBuilder::addRect(page, QRectF(i % 700, i % 900, 100 + i % 50, 80 + i % 30));
        KyXMLBuilder::addAttribute(page, QStringLiteral("color"), QColor::fromRgb(i * 2654435761u % 0xFFFFFF));
        KyXMLBuilder::addAttribute(page, QStringLiteral("visible"), i % 3 != 0);
        KyXMLBuilder::buildDomElement(page, QStringLiteral("caption"), QStringLiteral("Seite %1").arg(i));
    }
    return document;
}

const QDomDocument &document()
{
    static const QDomDocument built = makeDocument();
    return built;
}

qint64 documentBytes()
{
    static const qint64 bytes = KyXMLBuilder::toString(document(), 4).toUtf8().size();
    return bytes;
}

QString targetPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("project.xml"));
}

// Bytes this process has passed to write and read calls so far.
struct IoCounters
{
    qint64 written = 0;
    qint64 read = 0;
};

IoCounters ioCounters()
{
    IoCounters counters;
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return counters;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("wchar: "))
            counters.written = line.mid(7).toLongLong();
        else if (line.startsWith("rchar: "))
            counters.read = line.mid(7).toLongLong();
    }
    return counters;
}

template <typename Save>
void measure(benchmark::State &state, Save save)
{
    const qint64 size = documentBytes();
    const QString target = targetPath();
    IoCounters total;
    for (auto _ : state) {
        const IoCounters before = ioCounters();
        if (!save(target)) {
            state.SkipWithError("saving failed");
            break;
        }
        const IoCounters after = ioCounters();
        total.written += after.written - before.written;
        total.read += after.read - before.read;
    }
    state.counters["copiesWritten"] =
        benchmark::Counter(double(total.written) / double(size), benchmark::Counter::kAvgIterations);
    state.counters["copiesRead"] =
        benchmark::Counter(double(total.read) / double(size), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(state.iterations() * size);
    state.SetLabel(std::to_string(size) + " bytes");
}

void plainWrite(benchmark::State &state)
{
    measure(state, [](const QString &target) {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return CanonicalWriter::saveCanonicalXML(document(), &file, 4) && file.flush();
    });
}

// The plain write made durable: what part of a safe save is the sync.
void plainWriteSynced(benchmark::State &state)
{
    measure(state, [](const QString &target) {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return CanonicalWriter::saveCanonicalXML(document(), &file, 4) && file.flush()
            && ::fsync(file.handle()) == 0;
    });
}

void safeSave(benchmark::State &state)
{
    measure(state, [](const QString &target) { return KyXMLBuilder::saveUTF8(document(), QFileInfo(target), nullptr); });
}

BENCHMARK(plainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(plainWriteSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(safeSave)->Unit(benchmark::kMillisecond);

} // namespace

// The safe save against the plain write.
static void printRatio(const KyBenchMedianReporter &reporter)
{
    const auto *plain = reporter.figures("plainWrite");
    const auto *synced = reporter.figures("plainWriteSynced");
    const auto *safe = reporter.figures("safeSave");
    if (!plain || !synced || !safe)
        return;
    std::printf("\n%.1f MB document\n", double(documentBytes()) / 1e6);
    const std::pair<const char *, const KyBenchMedianReporter::Figures *> rows[] = {
        {"plainWrite", plain}, {"plainWriteSynced", synced}, {"safeSave", safe}};
    for (const auto &[name, figures] : rows) {
        const auto counter = [&](const char *key) {
            const auto it = figures->counters.find(key);
            return it == figures->counters.end() ? 0.0 : it->second;
        };
        std::printf("%-17s %8.1f ms, %.2f copies written, %.2f copies read\n", name, figures->milliseconds,
                    counter("copiesWritten"), counter("copiesRead"));
    }
    std::printf("safe save takes %.2fx the time of the plain write (%.2fx of the synced one)\n",
                safe->milliseconds / plain->milliseconds, safe->milliseconds / synced->milliseconds);
}

int main(int argc, char **argv)
{
    return kyRunBenchmarks(argc, argv, printRatio);
}
