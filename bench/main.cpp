// Runs the benchmarks on Qt's offscreen platform, or, asked for the resident mode, starts one
// window and prints its resident memory.
#include "RatioReporter.h"
#include "ResidentMemory.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

#include <unistd.h>

namespace {

// The offscreen platform warns about what it cannot do with window frames; none of it touches
// what is measured, and it would bury the report.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")) ||
        message.contains(QLatin1String("XDG_RUNTIME_DIR"))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Logical and device pixels the same, as in the GUI tests.
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qInstallMessageHandler(QuietMessages);
    QApplication app(argc, argv);

    if (const std::optional<int> code =
            ostrivan::bench::RunResidentMode(QCoreApplication::arguments())) {
        return *code;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ostrivan::bench::RatioReporter reporter(isatty(STDOUT_FILENO) != 0
                                                ? benchmark::ConsoleReporter::OO_ColorTabular
                                                : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
