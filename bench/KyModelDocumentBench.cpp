// A photo book of 200 pages against one of 400: building the whole document,
// numbering and naming every page, and 10,000 change notifications of its
// spreads that come out as one storyboard pass. Twice the pages may cost at
// most 2.2 times as much.
//
//   scripts/build.sh KyModelDocumentBench
//   KY_TEST_DATA_DIR=tests/data QT_QPA_PLATFORM=offscreen build/bin/KyModelDocumentBench

#include "KyAPMDataBase.h"
#include "KyArticle.h"
#include "KyArticleId.h"
#include "KyBenchMedianReporter.h"
#include "KyModel.h"
#include "KyModelLoadMode.h"
#include "KyPage.h"
#include "KyPageList.h"
#include "KyPageType.h"
#include "KyPageTypeList.h"
#include "KyProductTypeConfigRegistry.h"
#include "KyScene.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// The catalogue's photo book: a cover spread, then pairs of pages.
constexpr int kBookArticle = 1001;
constexpr int kNotifications = 10000;

class BenchModel : public KyModel
{
public:
    using KyModel::KyModel;
    KyMementoModel *createMemento() override { return nullptr; }
    QString defaultSaveName() override { return QStringLiteral("Bench"); }

protected:
    KyProductConverter *createConverter(const KyConfiguredArticle &, KyScene *, bool) override { return nullptr; }
    KyModelCheckerAbstract *createModelChecker() const override { return nullptr; }
};

KyArticle benchArticle()
{
    return KyArticle::createFromArticleId(KyArticleId(kBookArticle));
}

// The article's own page types for that many inner pages: covers and spine
// included, as a new book gets them.
std::unique_ptr<BenchModel> buildBook(int innerPages)
{
    const KyArticle article = benchArticle();
    auto model = std::make_unique<BenchModel>(article, QFileInfo(), KyModelLoadMode(KyModelLoadModeNormal));
    model->appendPages(model->convertToPageList(article.pageTypes(unsigned(innerPages))));
    return model;
}

void buildDocument(benchmark::State &state, int innerPages)
{
    for (auto _ : state) {
        std::unique_ptr<BenchModel> model = buildBook(innerPages);
        benchmark::DoNotOptimize(model->countScenes());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = double(buildBook(innerPages)->countPages());
}

void numberAndNamePages(benchmark::State &state, int innerPages)
{
    std::unique_ptr<BenchModel> model = buildBook(innerPages);
    for (auto _ : state) {
        const KyPageList pages = model->pages();
        for (KyPage *page : pages) {
            benchmark::DoNotOptimize(model->visiblePageNumber(page));
            benchmark::DoNotOptimize(model->pageIndex(page));
            benchmark::DoNotOptimize(model->sceneNumber(page->scene()));
        }
    }
    state.counters["pages"] = double(model->countPages());
}

void coalesceNotifications(benchmark::State &state, int innerPages)
{
    std::unique_ptr<BenchModel> model = buildBook(innerPages);
    const QList<KyScene *> scenes = model->allScenes();
    int reported = 0;
    QObject::connect(model.get(), &KyModel::updateStoryBoard, model.get(), [&](KyScene *) { ++reported; });
    int passes = 0;
    QObject::connect(model.get(), &KyModel::priceMayHaveChanged, model.get(), [&] { ++passes; });
    for (auto _ : state) {
        reported = 0;
        passes = 0;
        for (int i = 0; i < kNotifications; ++i)
            model->changed(scenes.at(i % scenes.size()));
        // What the notifier's timer runs when the burst is over.
        model->updateStoryBoardForScenes();
        if (passes != 1 || reported != scenes.size())
            state.SkipWithError("the burst did not come out as one pass over every spread");
    }
    state.counters["spreads"] = double(scenes.size());
}

void printGrowth(const KyBenchMedianReporter &reporter)
{
    std::printf("\nTwice the pages (400 against 200), at most 2.2 times the time:\n");
    for (const char *name : {"buildDocument", "numberAndNamePages", "coalesceNotifications"}) {
        const KyBenchMedianReporter::Figures *small = reporter.figures(std::string(name) + "/200");
        const KyBenchMedianReporter::Figures *large = reporter.figures(std::string(name) + "/400");
        if (!small || !large || small->milliseconds <= 0)
            continue;
        const double ratio = large->milliseconds / small->milliseconds;
        std::printf("  %-24s %8.3f ms -> %8.3f ms  x%.2f  %s\n", name, small->milliseconds, large->milliseconds, ratio,
                    ratio <= 2.2 ? "ok" : "TOO SLOW");
    }
}

} // namespace

// Registered by name with the page count in it: the reporter keeps its
// figures by name.
void registerBenchmarks()
{
    for (int pages : {200, 400}) {
        const std::string suffix = "/" + std::to_string(pages);
        benchmark::RegisterBenchmark(("buildDocument" + suffix).c_str(), buildDocument, pages)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("numberAndNamePages" + suffix).c_str(), numberAndNamePages, pages)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("coalesceNotifications" + suffix).c_str(), coalesceNotifications, pages)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Spreads are graphics scenes.
    QApplication application(argc, argv);
    const QString dataDir = qEnvironmentVariableIsEmpty("KY_TEST_DATA_DIR") ? QStringLiteral("tests/data")
                                                                           : qEnvironmentVariable("KY_TEST_DATA_DIR");
    qputenv("KY_RESOURCE_DIR", QFile::encodeName(QDir(dataDir).filePath(QStringLiteral("articles/resources"))));
    KyProductTypeConfigRegistry::instance()->load();
    const QString catalogue = QDir(dataDir).filePath(QStringLiteral("articles/catalogue.xml"));
    if (!KyAPMDataBase::instance()->load(catalogue) || !benchArticle().isValid()) {
        std::fprintf(stderr, "cannot read the article catalogue %s (set KY_TEST_DATA_DIR to tests/data)\n",
                     qPrintable(catalogue));
        return 1;
    }
    registerBenchmarks();
    return kyRunBenchmarks(argc, argv, printGrowth);
}
