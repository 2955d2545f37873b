// The one-page print settings' two readers: the input is taken as the user settings file (the
// printer's "One-" keys) and as the host's settings INI ("PagePrintSet"), read as the print
// settings dialog reads them; every value must lie in its range, the view must be a finite box,
// and what the writers leave must read back the same.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore/testing.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "entry/one_page_settings.h"
#include "fuzz_support.h"
#include "test_host.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "settings/page_print_set.h"

namespace {

const char kUserIni[] = "ZarvoWin32/UserSettings/User.ini";
const char kHostIni[] = "ZarvoWin32/Zarvo.ini";
const char kHostIniPath[] = "C:\\ZarvoWin32\\Zarvo.ini";
const printel::DrawingView kCurrent = {0, 0, 420, 297};

void Module() {
  static bool ready = [] {
    fuzz::UseTestHostRecord("ZarvoWin32/UserSettings");
    strcpy(pageoutput::Printer().name, "Office Laser");
    return true;
  }();
  (void)ready;
}

using fuzz::Expect;

bool Switch(int v) { return v == 0 || v == 1; }
bool Within(double v, double low, double high) { return isfinite(v) && v >= low && v <= high; }

printel::PagePrintSet ReadSet() {
  const printel::PagePrintSet s = printel::ReadPagePrintSet(kHostIniPath, kCurrent, false);
  Expect(Switch(s.setMod) && Switch(s.oldSize) && Switch(s.workSize) && Switch(s.xyRate));
  Expect(isfinite(s.view.xmin) && isfinite(s.view.ymin) && isfinite(s.view.xmax) && isfinite(s.view.ymax));
  Expect(s.view.xmax > s.view.xmin && s.view.ymax > s.view.ymin);
  return s;
}

printel::OnePrintValues ReadOne() {
  printel::State() = printel::PrintelState();
  printel::SetRecordValues(printel::OnePrintValues());
  printel::LoadOnePrintSettings();
  const printel::OnePrintValues v = printel::RecordValues();
  Expect(v.copies >= printel::kMinCopies && v.copies <= printel::kMaxCopies);
  Expect(v.paperX >= printel::kMinPaperOffset && v.paperX <= printel::kMaxPaperOffset);
  Expect(v.paperY >= printel::kMinPaperOffset && v.paperY <= printel::kMaxPaperOffset);
  Expect(Within(v.rateX, printel::kMinOneRate, printel::kMaxOneRate));
  Expect(Within(v.rateY, printel::kMinOneRate, printel::kMaxOneRate));
  Expect(Switch(v.blackText));
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  if (!fuzz::WriteFile(kUserIni, data, size) || !fuzz::WriteFile(kHostIni, data, size)) return 0;
  const printel::PagePrintSet set = ReadSet();
  ReadOne();
  if (printel::WritePagePrintSet(kHostIniPath, set)) {
    const printel::PagePrintSet back = ReadSet();
    Expect(back.setMod == set.setMod && back.xyRate == set.xyRate);
    Expect(fabs(back.view.xmin - set.view.xmin) <= 1e-6 * (1 + fabs(set.view.xmin)));
  }
  return 0;
}

// Files as the dialog leaves them: the preview settings and a printer's one-page values, every key
// written.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  fuzz::RemoveFile(kHostIni);
  printel::PagePrintSet set;
  set.setMod = 0;
  set.xyRate = 1;
  set.view = {-12.5, -3, 431, 300.75};
  printel::WritePagePrintSet(kHostIniPath, set);
  seeds.push_back({"page_print_set.ini", fuzz::ReadFile(kHostIni)});
  fuzz::RemoveFile(kUserIni);
  printel::State() = printel::PrintelState();
  printel::LoadOnePrintSettings();
  printel::OnePrintValues& w = printel::State().workingValues;
  w.copies = 3;
  w.paperX = 15;
  w.rateX = w.rateY = 0.5;
  SetUserIniFile(common::UserIniPath());  // write-all mode: every key
  printel::SaveOnePrintSettings();
  SetUserIniFile(nullptr);
  seeds.push_back({"one_page_values.ini", fuzz::ReadFile(kUserIni)});
}
