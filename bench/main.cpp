// The benchmark program. One QApplication serves every benchmark: the window's need widgets, and a
// second application made in the same process cannot always reach the X display again. It runs
// on Qt's offscreen platform unless QT_QPA_PLATFORM names another (xcb under Xvfb).

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
