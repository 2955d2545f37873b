// A printer's section of the user settings file as the list printing's print settings read it:
// the input is User.ini, read for the section of "TestPrinter" and of a printer whose name holds
// blanks and a backslash; every value must lie in its range (copies 1..100, offsets -1000..1000,
// rates 0.001..100 and finite, the switches 0/1), and what the writer leaves must read back.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore/testing.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "test_host.h"
#include "libs/pageoutput/print_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace {

const char kUserIni[] = "ZarvoWin32/UserSettings/User.ini";
const char* const kPrinters[] = {"TestPrinter", "\\\\Server\\Plan Printer 2"};

void BindPrinterSettingsHost() {
  fuzz::UseTestHostRecord("ZarvoWin32/UserSettings");
}

using fuzz::Expect;

pageoutput::PrintSettingValues ReadChecked(const char* printer) {
  pageoutput::PrintSettingValues v;
  pageoutput::ReadPrintSettings(printer, v);
  Expect(v.copies >= 1 && v.copies <= 100);
  Expect(v.offsetX >= -1000 && v.offsetX <= 1000 && v.offsetY >= -1000 && v.offsetY <= 1000);
  Expect(isfinite(v.rateX) && v.rateX >= pageoutput::kMinPaperRate && v.rateX <= pageoutput::kMaxPaperRate);
  Expect(isfinite(v.rateY) && v.rateY >= pageoutput::kMinPaperRate && v.rateY <= pageoutput::kMaxPaperRate);
  Expect((v.blackText == 0 || v.blackText == 1) && (v.equalRates == 0 || v.equalRates == 1));
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BindPrinterSettingsHost();
  if (!fuzz::WriteFile(kUserIni, data, size)) return 0;
  for (const char* printer : kPrinters) {
    const pageoutput::PrintSettingValues read = ReadChecked(printer);
    pageoutput::PrintSettingValues changed = read;
    changed.copies = read.copies == 100 ? 1 : read.copies + 1;
    pageoutput::WritePrintSettings(printer, read, changed);
    const pageoutput::PrintSettingValues back = ReadChecked(printer);
    Expect(back.copies == changed.copies);
  }
  return 0;
}

// Sections as the print settings dialog writes them: two copies on TestPrinter, the smallest rate
// and an offset on the printer with a backslash in its name, and values beyond their ranges.
void WriteSeeds(fuzz::Seeds& seeds) {
  BindPrinterSettingsHost();
  fuzz::RemoveFile(kUserIni);
  pageoutput::PrintSettingValues d;
  pageoutput::PrintSettingValues v = d;
  v.copies = 2;
  pageoutput::WritePrintSettings(kPrinters[0], d, v);
  seeds.push_back({"two_copies.ini", fuzz::ReadFile(kUserIni)});
  v = d;
  v.rateX = 0.001;
  v.rateY = 0.002;
  v.offsetX = -12;
  v.equalRates = 1;
  pageoutput::WritePrintSettings(kPrinters[1], d, v);
  seeds.push_back({"two_printers.ini", fuzz::ReadFile(kUserIni)});
  seeds.push_back({"out_of_range.ini", "[TestPrinter]\r\nPrintCopyNumber=0\r\nPaperRate.X=500\r\nPaperRate.Y=nan\r\n"
                                       "Paper.X=99999\r\nPrintBlackText=7\r\nPrintEqualYX=*\r\n"});
}
