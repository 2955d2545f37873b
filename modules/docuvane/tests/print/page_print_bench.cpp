// A generated sheet of 20000 records (lines, hatched fills and texts in turn) printed through the
// page output's layered walk, against a loop that issues the same GDI calls on the printer
// directly.
//
// Target: the page output at least half as fast as the direct loop (the walk, the mapping and the
// clipping cost less than the drawing itself).
#include <benchmark/benchmark.h>

#include <string.h>

#include <drawcore.h>
#include <standin/display_list.h>
#include <testsupport/benchmark.h>
#include <testsupport/module_fixture.h>

#include "../generated_sheet.h"

#include "libs/pageoutput/device_mapping.h"
#include "libs/pageoutput/page_walk.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace {

// Times two ways of printing the same number of records in the same mix, chosen by i % 3.
// PrintedSheet sets up the printer state and the recorded sheet; it uses a test fixture outside a
// test run, so it calls SetUp and TearDown itself. Open comes before the timed loop and Close
// after it, which keeps both out of the result. Both loops draw on the sheet's printer DC and end
// the page through EndPrintedPage, so what differs is how the records reach GDI.
class PrintedSheet : public testsupport::ModuleFixture {
 public:
  // The test base class leaves TestBody pure virtual; without a body here no PrintedSheet object
  // could be created.
  void TestBody() override {}
  void Open(int records) {
    SetUp();
    pageoutput::PrinterState& p = pageoutput::Printer();
    p.dc = CreateDCA("winspool", "Bench", nullptr, nullptr);
    // 4960 dots over 420 and 3508 over 297 both give about 11.8 dots per unit. These sizes have to
    // be in place before PrepareDeviceFactors runs.
    p.horzSize = 420;
    p.vertSize = 297;
    p.horzRes = 4960;
    p.vertRes = 3508;
    DrawingSizeBlock* z = host->drawing_size;
    z->originX = z->originY = 0;
    z->drawingScale = 1;
    z->sheetWidth = 420;
    z->sheetHeight = 297;
    for (int i = 0; i < 8; ++i) z->lineWidths[i] = 0.25 + 0.1 * i;
    pageoutput::PrepareDeviceFactors();
    const docuvanetest::GeneratedStyles styles = docuvanetest::StartGeneratedSheet();
    const LineStyleData& line = styles.line;
    const FillStyleData& fill = styles.fill;
    const TextStyleData& text = styles.text;
    for (int i = 0; i < records; ++i) {
      // x runs from 10 to 409 and y from 10 to 289, so even with 5 and 4 added the shapes stay on
      // the 420 by 297 sheet. The fourth point repeats the first and closes the triangle; a line
      // uses two of the points and a text one.
      const double x = 10 + (i * 7) % 400, y = 10 + (i * 13) % 280;
      const DrawPoint points[4] = {{x, y}, {x + 5, y}, {x + 5, y + 4}, {x, y}};
      switch (i % 3) {
        case 0:
          // Style and points are set first, because record_write is given nothing but the record
          // type.
          SetLine(&line, 2, points);
          record_write(DC_REC_LINE);
          break;
        case 1:
          SetBrush(&fill);
          SetLine(&line, 4, points);
          record_write(DC_REC_FILLED);
          break;
        default:
          SetText(&text, 2, &points[0], "K1");
          record_write(DC_REC_TEXT);
          break;
      }
    }
  }
  void Close() {
    DrawingDataAdress(1);
    grafik_layers_clear();
    // The DC is deleted before the state is replaced, since the assignment drops the handle.
    DeleteDC(pageoutput::Printer().dc);
    pageoutput::Printer() = pageoutput::PrinterState();
    TearDown();
  }
};

// The page and its document ended; what the printer kept of them dropped outside the timing.
void EndPrintedPage(benchmark::State& state, HDC dc) {
  EndPage(dc);
  EndDoc(dc);
  state.PauseTiming();
  standin::gdi::ClearPrintedDocuments();
  state.ResumeTiming();
}

void PrintThroughThePageOutput(benchmark::State& state) {
  PrintedSheet sheet;
  sheet.Open(static_cast<int>(state.range(0)));
  HDC dc = pageoutput::Printer().dc;
  for (auto _ : state) {
    char title[] = "Bench";
    pageoutput::StartPrintDocument(nullptr, title);
    StartPage(dc);
    pageoutput::OutputLayeredRecords();
    EndPrintedPage(state, dc);
  }
  sheet.Close();
}

// The same calls as the page output makes for each record, straight onto the printer.
void PrintDirectly(benchmark::State& state) {
  PrintedSheet sheet;
  const int records = static_cast<int>(state.range(0));
  sheet.Open(records);
  HDC dc = pageoutput::Printer().dc;
  for (auto _ : state) {
    DOCINFOA doc;
    memset(&doc, 0, sizeof doc);
    doc.cbSize = sizeof doc;
    doc.lpszDocName = "Bench";
    StartDocA(dc, &doc);
    StartPage(dc);
    for (int i = 0; i < records; ++i) {
      // The operators bind from the left: ((i * 7) % 400) * 12. The figures follow the sheet's
      // scale roughly: 10 units become 118 dots, 5 become 59 and 4 become 47. The y part is
      // subtracted because device y grows downwards.
      const int x = 118 + (i * 7) % 400 * 12, y = 3300 - (i * 13) % 280 * 12;
      switch (i % 3) {
        case 0: {
          HPEN pen = CreatePen(PS_SOLID, 4, RGB(255, 0, 0));
          HGDIOBJ old = SelectObject(dc, pen);
          SetROP2(dc, R2_COPYPEN);
          MoveToEx(dc, x, y, nullptr);
          LineTo(dc, x + 59, y);
          // The old pen goes back first, as GDI does not delete a pen that is still selected into
          // a DC.
          SelectObject(dc, old);
          DeleteObject(pen);
          break;
        }
        case 1: {
          HBRUSH brush = CreateHatchBrush(HS_BDIAGONAL, RGB(0, 160, 0));
          HGDIOBJ oldBrush = SelectObject(dc, brush);
          HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
          SetBkMode(dc, TRANSPARENT);
          // This mode ANDs the hatch colour with what is already on the page; the copy mode is set
          // again after the polygon. Three points are enough, since Polygon closes the figure
          // itself.
          SetROP2(dc, R2_MASKPEN);
          const POINT points[3] = {{x, y}, {x + 59, y}, {x + 59, y - 47}};
          Polygon(dc, points, 3);
          SetROP2(dc, R2_COPYPEN);
          SelectObject(dc, oldPen);
          SelectObject(dc, oldBrush);
          DeleteObject(brush);
          break;
        }
        default: {
          SetTextColor(dc, RGB(0, 0, 0));
          HFONT font = CreateFontA(35, 24, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
          HGDIOBJ old = SelectObject(dc, font);
          SIZE extent;
          GetTextExtentPoint32A(dc, "K1", 2, &extent);
          SetBkMode(dc, TRANSPARENT);
          // By default the given point is the top of the text, so the measured height is taken off
          // to make the text stand on y.
          TextOutA(dc, x, y - extent.cy, "K1", 2);
          SelectObject(dc, old);
          DeleteObject(font);
          break;
        }
      }
    }
    EndPrintedPage(state, dc);
  }
  sheet.Close();
}

// Both benchmarks take the same record count, so the target is met when this time is at most twice
// the direct one.
BENCHMARK(PrintThroughThePageOutput)->Arg(testsupport::BenchmarkSize(20000, 30))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintDirectly)->Arg(testsupport::BenchmarkSize(20000, 30))->Apply(testsupport::SmokeRun)->Unit(benchmark::kMillisecond);

}  // namespace
