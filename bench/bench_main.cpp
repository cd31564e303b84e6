// The benchmarks run on Qt's offscreen platform, with the program's own font
// and style, so that window figures do not depend on a display.
#include "app/appearance.h"
#include "bench/bench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vortan::SetUpAppearance(app);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vortan::bench::ReleaseWindows();
    return 0;
}
