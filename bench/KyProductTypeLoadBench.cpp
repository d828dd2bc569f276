// Start-up load of 1,000 product-type files against a bare DOM parse of the
// same files. The description layer should add at most half the parse time
// on top.
//
//   scripts/build.sh KyProductTypeLoadBench
//   KY_TEST_DATA_DIR=tests/data build/bin/KyProductTypeLoadBench
//
// The files are generated from the product-type fixtures of the tests into a
// temporary folder: each fixture in turn, under a product name of its own.

#include "KyProductTypeConfigRegistryAbstract.h"
#include "KyProductTypeDescription.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "KyBenchMedianReporter.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFiles = 1000;

// The fixtures that describe a product; the bad files of the tests are left out.
const char *const kFixtures[] = {
    "book.xml",       "calendar-simplex.xml", "card-duplex.xml", "card-folded.xml",    "card-vario.xml",
    "advent-calendar.xml", "slipcase.xml",    "wall-decor.xml",  "wall-decor-alu.xml", "pre-assembled.xml",
};

class FolderRegistry : public KyProductTypeConfigRegistryAbstract
{
public:
    explicit FolderRegistry(const QString &folder)
        : m_dirs{QDir(folder)}
    {
        load();
    }

protected:
    QList<QDir> supervisedDirs() const override { return m_dirs; }

private:
    QList<QDir> m_dirs;
};

struct Catalogue
{
    QTemporaryDir folder;
    QStringList files;
    bool ready = false;
};

Catalogue &catalogue()
{
    static Catalogue generated;
    if (generated.ready || !generated.folder.isValid())
        return generated;
    const QString dataDir = qEnvironmentVariableIsEmpty("KY_TEST_DATA_DIR") ? QStringLiteral("tests/data")
                                                                           : qEnvironmentVariable("KY_TEST_DATA_DIR");
    const QDir fixtures(QDir(dataDir).filePath(QStringLiteral("products/resources/products")));
    std::vector<QString> texts;
    for (const char *name : kFixtures) {
        QFile file(fixtures.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s (set KY_TEST_DATA_DIR to tests/data)\n",
                         qPrintable(file.fileName()));
            return generated;
        }
        texts.push_back(QString::fromUtf8(file.readAll()));
    }
    const QDir target(generated.folder.path());
    for (int i = 0; i < kFiles; ++i) {
        QString text = texts[size_t(i) % texts.size()];
        // A prefix of its own keeps every product type apart (and clear of
        // the photo-book code rule, which would fold "FB14-7" into "FB14").
        text.replace(QStringLiteral("<product name=\""), QStringLiteral("<product name=\"G%1-").arg(i, 4, 10, QLatin1Char('0')));
        const QString path = target.filePath(QStringLiteral("product-%1.xml").arg(i, 4, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            return generated;
        generated.files.append(path);
    }
    generated.ready = true;
    return generated;
}

bool prepared(benchmark::State &state)
{
    if (catalogue().ready)
        return true;
    state.SkipWithError("no product-type fixtures");
    return false;
}

// What the reader does below the description: open and parse every file.
int parseAll(const QStringList &files)
{
    int elements = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QDomDocument document;
        if (document.setContent(&file))
            elements += !document.documentElement().firstChildElement(QStringLiteral("product")).isNull();
    }
    return elements;
}

void parseOnly(benchmark::State &state)
{
    if (!prepared(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(parseAll(catalogue().files));
    state.SetLabel(std::to_string(kFiles) + " files");
}

// The whole start-up load: listing, parsing, descriptions, the merge.
void loadRegistry(benchmark::State &state)
{
    if (!prepared(state))
        return;
    int products = 0;
    for (auto _ : state) {
        FolderRegistry registry(catalogue().folder.path());
        products = registry.allProducts().size();
        benchmark::DoNotOptimize(products);
    }
    if (products != kFiles)
        state.SkipWithError("not every file became a product type");
}

// The descriptions alone, from documents parsed beforehand.
void describeOnly(benchmark::State &state)
{
    if (!prepared(state))
        return;
    std::vector<QDomDocument> documents;
    for (const QString &path : catalogue().files) {
        QFile file(path);
        QDomDocument document;
        if (file.open(QIODevice::ReadOnly) && document.setContent(&file))
            documents.push_back(document);
    }
    for (auto _ : state) {
        int valid = 0;
        for (const QDomDocument &document : documents)
            valid += KyProductTypeDescription(document.documentElement().firstChildElement(QStringLiteral("product")))
                         .isValid();
        benchmark::DoNotOptimize(valid);
    }
}

BENCHMARK(parseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(loadRegistry)->Unit(benchmark::kMillisecond);
BENCHMARK(describeOnly)->Unit(benchmark::kMillisecond);

} // namespace

static void printRatio(const KyBenchMedianReporter &reporter)
{
    const auto *parse = reporter.figures("parseOnly");
    const auto *load = reporter.figures("loadRegistry");
    const auto *describe = reporter.figures("describeOnly");
    if (!parse || !load || !describe || parse->milliseconds <= 0)
        return;
    const double perFile = 1000.0 / kFiles; // milliseconds to microseconds per file
    std::printf("\nper file: parse %.1f us, whole load %.1f us, descriptions alone %.1f us\n",
                parse->milliseconds * perFile, load->milliseconds * perFile, describe->milliseconds * perFile);
    // The descriptions on their own are the steadier figure on a busy
    // machine; the difference of the two whole runs is the cross-check.
    std::printf("description layer adds %.1f %% on top of the parse (whole load: %.1f %%; target: at most 50 %%)\n",
                100.0 * describe->milliseconds / parse->milliseconds,
                100.0 * (load->milliseconds - parse->milliseconds) / parse->milliseconds);
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return kyRunBenchmarks(argc, argv, printRatio);
}
