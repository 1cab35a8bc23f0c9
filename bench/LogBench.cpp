// Speed of the results log's files beside their floors, measured in the same run and
// interleaved: fread of the file, and QPlainTextEdit::setPlainText of the same text into a
// control of the log's size. Sizes 1, 10 and 50 MB of short conversion lines; and a seeded
// random-Unicode corpus (line and paragraph separators, C0 and C1 controls, combining marks,
// astral and CJK characters): one line of 20,000 characters, and 5,000 lines of 40.
//
// Undo and Redo beside them: a 10,000-line table appended and undone, and Clear + Undo of a
// whole log.
//
//   log_bench                        times (median of 3)
//   log_bench --peak WHAT MB         one run of WHAT and its peak memory: floor, open, save;
//                                    open-history (open recorded as a step of the history),
//                                    clear-undo (open with the history, Clear, Undo, Redo)
#include "LogControl.h"
#include "LogFiles.h"
#include "LogUndo.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

using namespace dravenholm::resultslog;

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// A log file of about `megabytes` MB of lines such as the Add command makes.
QString logFile(int megabytes) {
    static std::map<int, QString> made;
    if (auto it = made.find(megabytes); it != made.end())
        return it->second;
    const QString path = folder().filePath(QStringLiteral("log%1.DRVH").arg(megabytes));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray chunk;
    qint64 written = 0;
    for (int i = 0; written < qint64(megabytes) << 20; ++i) {
        chunk += QByteArray::number(i % 1000) +
                 ".000 cm/sec\xC2\xB2 = " + QByteArray::number(i % 1000) +
                 "0.0000 m/sec\xC2\xB2\r\n";
        if (chunk.size() > 1 << 20) {
            written += file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    made[megabytes] = path;
    return path;
}

// A log file of `lines` lines of `length` characters drawn, with a fixed seed, from the
// characters that need care: separators and controls the log shows by stand-ins, combining
// marks, surrogate pairs, CJK, and plain letters. No line end or Ctrl+Z inside a line.
QString unusualFile(int lines, int length) {
    static std::map<std::pair<int, int>, QString> made;
    if (auto it = made.find({lines, length}); it != made.end())
        return it->second;
    std::mt19937 random(20261213);
    const char32_t pools[][2] = {
        {U'a', U'z'},       {0x2028, 0x2029}, {0x0085, 0x0085}, {0x0001, 0x0009},
        {0x000B, 0x000C},   {0x000E, 0x0019}, {0x0080, 0x009F}, {0x0300, 0x036F},
        {0x1F600, 0x1F64F}, {0x4E00, 0x4FFF}, {0x00B0, 0x00B3}, {U'0', U'9'},
    };
    QString text;
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < length; ++i) {
            const auto& pool = pools[random() % std::size(pools)];
            const char32_t c = pool[0] + char32_t(random() % (pool[1] - pool[0] + 1));
            text += QString::fromUcs4(&c, 1);
        }
        text += QStringLiteral("\r\n");
    }
    const QString path =
        folder().filePath(QStringLiteral("unusual%1x%2.DRVH").arg(lines).arg(length));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    made[{lines, length}] = path;
    return path;
}

std::unique_ptr<QPlainTextEdit> logControl() {
    auto log = std::make_unique<QPlainTextEdit>();
    SetUpLogControl(log.get());
    log->resize(341, 93);
    log->show();
    QApplication::processEvents();
    return log;
}

QByteArray readAll(const QString& path) {
    QByteArray bytes(QFile(path).size(), Qt::Uninitialized);
    FILE* file = std::fopen(path.toLocal8Bit().constData(), "rb");
    const size_t got = std::fread(bytes.data(), 1, size_t(bytes.size()), file);
    std::fclose(file);
    bytes.truncate(qsizetype(got));
    return bytes;
}

void floorFread(benchmark::State& state) {
    const QString path = logFile(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readAll(path).size());
}

void floorSetPlainText(benchmark::State& state) {
    const QString path = logFile(int(state.range(0)));
    for (auto _ : state) {
        auto log = logControl();
        log->setPlainText(QString::fromUtf8(readAll(path)));
        benchmark::DoNotOptimize(log->document()->blockCount());
    }
}

void openLog(benchmark::State& state) {
    const QString path = logFile(int(state.range(0)));
    for (auto _ : state) {
        auto log = logControl();
        const auto text = ReadLogFileText(path);
        AppendLogText(log.get(), text->joinedLines, text->lineCount);
        benchmark::DoNotOptimize(log->document()->blockCount());
    }
}

// The unusual corpus: range(0) lines of range(1) characters.
void floorSetPlainTextUnusual(benchmark::State& state) {
    const QString path = unusualFile(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        auto log = logControl();
        log->setPlainText(QString::fromUtf8(readAll(path)));
        benchmark::DoNotOptimize(log->document()->blockCount());
    }
}

// The same text as the log shows it: its break characters as their stand-in glyphs, so that a
// line stays one row as in the log, and the control scrolled to its end as the log is after an
// Open. setPlainText of the raw text (above) makes a paragraph of each piece between U+2029s
// and lays out only the rows in view, which the log cannot do and stay true to the file.
void floorSetPlainTextShownUnusual(benchmark::State& state) {
    const QString path = unusualFile(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        auto log = logControl();
        QString text = QString::fromUtf8(readAll(path));
        text.replace(QChar(0x2028), QChar(0x21B5)).replace(QChar(0x2029), QChar(0x00B6));
        log->setPlainText(text);
        log->moveCursor(QTextCursor::End);
        log->ensureCursorVisible();
        benchmark::DoNotOptimize(log->document()->blockCount());
    }
}

void openLogUnusual(benchmark::State& state) {
    const QString path = unusualFile(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        auto log = logControl();
        const auto text = ReadLogFileText(path);
        AppendLogText(log.get(), text->joinedLines, text->lineCount);
        benchmark::DoNotOptimize(log->document()->blockCount());
    }
}

void saveLog(benchmark::State& state) {
    const QString path = logFile(int(state.range(0)));
    const QString target = folder().filePath(QStringLiteral("saved.DRVH"));
    auto log = logControl();
    const auto text = ReadLogFileText(path);
    AppendLogText(log.get(), text->joinedLines, text->lineCount);
    for (auto _ : state)
        SaveLogFile(target, log.get());
}

void floorAppendPlainText(benchmark::State& state) {
    auto log = logControl();
    for (int i = 0; i < 100000; ++i)
        log->appendPlainText(QStringLiteral("1.000 cm/sec\u00B2 = 0.010000 m/sec\u00B2"));
    for (auto _ : state)
        log->appendPlainText(QStringLiteral("1.000 cm/sec\u00B2 = 0.010000 m/sec\u00B2"));
}

void addOneLine(benchmark::State& state) {
    auto log = logControl();
    AppendLogLines(
        log.get(),
        QStringList(100000, QStringLiteral("1.000 cm/sec\u00B2 = 0.010000 m/sec\u00B2")));
    for (auto _ : state)
        AppendLogLine(log.get(), QStringLiteral("1.000 cm/sec\u00B2 = 0.010000 m/sec\u00B2"));
}

// Opens the file into the log as the window does, as one step of the history.
void openWithHistory(LogHistory& history, QPlainTextEdit* log, const QString& path) {
    const auto text = ReadLogFileText(path);
    AppendStep(history, log, QStringLiteral("Open Results Log file"),
               [&] { return AppendLogText(log, text->joinedLines, text->lineCount); });
}

void clearWithHistory(LogHistory& history, QPlainTextEdit* log) {
    RemoveStep(history, log, QStringLiteral("Clear Results log"), 0, LogEnd(log));
    ClearLog(log);
}

// A log of range(0) MB cleared and brought back by Undo; the log is filled again untimed.
void clearAndUndo(benchmark::State& state) {
    const QString path = logFile(int(state.range(0)));
    auto log = logControl();
    LogHistory history;
    openWithHistory(history, log.get(), path);
    for (auto _ : state) {
        clearWithHistory(history, log.get());
        UndoLogStep(history, log.get());
        benchmark::DoNotOptimize(log->document()->blockCount());
        state.PauseTiming();
        history.clear();
        state.ResumeTiming();
    }
}

// Clear alone, for the cost of packing the text into the history.
void clearWithUndoStep(benchmark::State& state) {
    const QString path = logFile(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto log = logControl();
        LogHistory history;
        openWithHistory(history, log.get(), path);
        state.ResumeTiming();
        clearWithHistory(history, log.get());
        benchmark::DoNotOptimize(history.keptBytes());
    }
}

// A conversion table of 10,000 lines appended to a log of 100,000, undone and made again.
void undoTable(benchmark::State& state) {
    auto log = logControl();
    LogHistory history;
    AppendLogLines(
        log.get(),
        QStringList(100000, QStringLiteral("1.000 cm/sec\u00B2 = 0.010000 m/sec\u00B2")));
    const QStringList table(10000, QStringLiteral("10.000 m (metre) = 32.808399 ft (foot)"));
    AppendStep(history, log.get(), QStringLiteral("Conversion table"), [&] {
        AppendLogLines(log.get(), table);
        return true;
    });
    for (auto _ : state) {
        UndoLogStep(history, log.get());
        RedoLogStep(history, log.get());
    }
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long currentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int peakRun(const char* what, int megabytes) {
    const QString path = logFile(megabytes);
    const long before = peakKilobytes();
    auto log = logControl();
    if (std::strcmp(what, "open-history") == 0 || std::strcmp(what, "clear-undo") == 0) {
        LogHistory history;
        openWithHistory(history, log.get(), path);
        std::printf("open with history %d MB: peak %ld MB, now %ld MB (before %ld MB)\n", megabytes,
                    peakKilobytes() / 1024, currentKilobytes() / 1024, before / 1024);
        if (std::strcmp(what, "clear-undo") != 0)
            return 0;
        const auto report = [&](const char* step) {
            std::printf("  %-6s peak %ld MB, now %ld MB, the history keeps %.1f MB\n", step,
                        peakKilobytes() / 1024, currentKilobytes() / 1024,
                        double(history.keptBytes()) / (1 << 20));
        };
        clearWithHistory(history, log.get());
        report("clear");
        UndoLogStep(history, log.get());
        report("undo");
        RedoLogStep(history, log.get());
        report("redo");
        return 0;
    }
    if (std::strcmp(what, "floor") == 0) {
        log->setPlainText(QString::fromUtf8(readAll(path)));
    } else {
        const auto text = ReadLogFileText(path);
        AppendLogText(log.get(), text->joinedLines, text->lineCount);
        if (std::strcmp(what, "save") == 0)
            SaveLogFile(folder().filePath(QStringLiteral("saved.DRVH")), log.get());
    }
    std::printf("%s %d MB: peak %ld MB (before %ld MB)\n", what, megabytes, peakKilobytes() / 1024,
                before / 1024);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0)
        return peakRun(argv[2], std::atoi(argv[3]));
    // The long runs: once each, three times over, the median reported.
    using Run = std::pair<const char*, void (*)(benchmark::State&)>;
    const auto medianOfThree = [](const char* name, void (*f)(benchmark::State&)) {
        return benchmark::RegisterBenchmark(name, f)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    };
    for (const int megabytes : {1, 10, 50})
        for (const auto& [name, f] :
             {Run{"Floor_fread", floorFread}, Run{"Floor_setPlainText", floorSetPlainText},
              Run{"Log_open", openLog}, Run{"Log_save", saveLog}})
            medianOfThree(name, f)->Arg(megabytes);
    for (const auto& [lines, length] : {std::pair{1, 20000}, std::pair{5000, 40}})
        for (const auto& [name, f] :
             {Run{"Floor_setPlainText_unusual", floorSetPlainTextUnusual},
              Run{"Floor_setPlainText_shown_unusual", floorSetPlainTextShownUnusual},
              Run{"Log_open_unusual", openLogUnusual}})
            medianOfThree(name, f)->Args({lines, length});
    for (const int megabytes : {1, 10})
        for (const auto& [name, f] :
             {Run{"Log_clearUndo", clearAndUndo}, Run{"Log_clearWithUndoStep", clearWithUndoStep}})
            medianOfThree(name, f)->Arg(megabytes);
    benchmark::RegisterBenchmark("Log_undoRedoTable_10000", undoTable)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Floor_appendPlainText_100000", floorAppendPlainText)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Log_addOneLine_100000", addOneLine)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
