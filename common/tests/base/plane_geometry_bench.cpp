// Rotations as device and text layouts use them: many points turned by one angle, through the
// cached cosine and sine, against computing them for every point.
#include <benchmark/benchmark.h>

#include "common/base/plane_geometry.h"
#include "testsupport/benchmark.h"

namespace {

void BM_RotatePointAboutOneAngle(benchmark::State& state) {
  DrawPoint out = {0, 0};
  double x = 0;
  for (auto _ : state) {
    RotatePointAbout(100, 50, 30, x, 2.5, &out);
    x += 0.5;
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_RotatePointAboutOneAngle)->Apply(testsupport::SmokeRun);

void BM_RotateAndOffsetPointOneAngle(benchmark::State& state) {
  double x = 0;
  for (auto _ : state) {
    double px = x, py = 2.5;
    RotateAndOffsetPoint(&px, &py, 100, 50, 30);
    x += 0.5;
    benchmark::DoNotOptimize(px);
    benchmark::DoNotOptimize(py);
  }
}
BENCHMARK(BM_RotateAndOffsetPointOneAngle)->Apply(testsupport::SmokeRun);

}  // namespace
