// Converting pasted values into the results log: 10,000 and 100,000 lines of the clipboard, each
// converted with the current pair and appended to the log as one batch, through the main window's
// own command (the summary box answered without a modal loop).
//
//   batch_bench          times (median of 3)
#include "Dravenholm_Branding_001.h"
#include "Dravenholm_MainForm.h"
#include "Dravenholm_Splash.h"
#include "LogControl.h"
#include "MessageBoxes.h"
#include "Paths.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace dravenholm;

namespace {

void ConvertPasted(benchmark::State& state) {
    QTemporaryDir data;
    platform::ScopedDataFolder folder(data.path());
    platform::ScopedBoxHandler boxes(
        [](const platform::BoxRequest&) { return platform::BoxAnswer::Ok; });
    ScopedSplashSession noSplash([](TFormDravenholmSplash&) {});
    TFormDravenholm window;
    window.show();
    QString pasted;
    for (int i = 0; i < state.range(0); ++i)
        pasted += QString::number(i % 1000) + QStringLiteral(".25\r\n");
    QGuiApplication::clipboard()->setText(pasted);
    for (auto _ : state) {
        resultslog::ClearLog(window.MemoResultsLog);
        window.ConvertPastedValues(false);
    }
    state.counters["lines"] = double(state.range(0));
}

} // namespace

BENCHMARK(ConvertPasted)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CreateFormDravenholmBranding();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
