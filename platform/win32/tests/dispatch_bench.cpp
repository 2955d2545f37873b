// The cost of dispatching messages: 100,000 messages sent to a window procedure with
// SendMessage, and 100,000 posted and then taken with PeekMessage and DispatchMessage.
// (The benchmark executable's main is in another file of this folder.)

#include <windows.h>

#include <benchmark/benchmark.h>

#include "testsupport/benchmark.h"

namespace {

const int kMessages = testsupport::BenchmarkSize(100000, 1000);
long gCount = 0;

LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER + 1) {
    ++gCount;
    return static_cast<LRESULT>(wParam);
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND Window() {
  static HWND w = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = CountingProc;
    wc.lpszClassName = "DispatchBench";
    RegisterClassA(&wc);
    return CreateWindowExA(0, "DispatchBench", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  }();
  return w;
}

void BM_SendMessage100k(benchmark::State& state) {
  HWND w = Window();
  for (auto _ : state) {
    for (int i = 0; i < kMessages; ++i) benchmark::DoNotOptimize(SendMessageA(w, WM_USER + 1, i, 0));
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_SendMessage100k)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

void BM_PostPeekDispatch100k(benchmark::State& state) {
  HWND w = Window();
  for (auto _ : state) {
    for (int i = 0; i < kMessages; ++i) PostMessageA(w, WM_USER + 1, i, 0);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_PostPeekDispatch100k)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

// Messages posted one at a time, each taken at once: the modal-loop pattern.
void BM_PostThenPeekEach100k(benchmark::State& state) {
  HWND w = Window();
  for (auto _ : state) {
    MSG m;
    for (int i = 0; i < kMessages; ++i) {
      PostMessageA(w, WM_USER + 1, i, 0);
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    }
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_PostThenPeekEach100k)->Unit(benchmark::kMillisecond)->Apply(testsupport::SmokeRun);

}  // namespace
