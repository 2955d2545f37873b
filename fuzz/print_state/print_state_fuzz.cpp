// The documentation module's option record "Print.Sta" and the remembered printer of the host
// settings INI. The input's first 21 bytes are "Print.Sta": read as the main dialog's opening reads
// it, its options toggled as the dialog's check boxes toggle them, written back as the close step
// writes it and read again; a written file of another size than the record's, or a change mark
// other than 255 after a read, is a fault. The rest is the host settings INI, whose printer is
// loaded as the print output loads it; a device-mode block smaller than its record is a fault.
#include <stdlib.h>
#include <string.h>

#include <string>

#include <commdlg.h>
#include <drawcore/testing.h>
#include <hubrix/state_files.h>

#include "common/base/module_state.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "fuzz_support.h"
#include "core/docuvane_state.h"
#include "shell/main_dialog_rules.h"

namespace {

const char kRelative[] = "ZarvoWin32/Strovan/Print.Sta";
const char kIni[] = "ZarvoWin32/Zarvo.ini";
constexpr size_t kRecord = sizeof(docuvane::PrintStateRecord);

void FreePrinterBlocks() {
  PRINTDLGA r = pageoutput::LoadHostPrintDialog();
  if (r.hDevMode) GlobalFree(r.hDevMode);
  if (r.hDevNames) GlobalFree(r.hDevNames);
  r.hDevMode = r.hDevNames = nullptr;
  pageoutput::StoreHostPrintDialog(r);
}

void Attach() {
  ApplDllVezMu* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  common::Module().host = host;
  strcpy(host->settings_ini_path, "C:\\ZarvoWin32\\Zarvo.ini");
  memset(host->print_dialog, 0, sizeof host->print_dialog);
  docuvane::State().print = docuvane::PrintStateRecord();
  fuzz::MakeFolder("ZarvoWin32/Strovan");
}

void Read() {
  docuvane::LoadPrintState();
  if (docuvane::State().print.ChangeMark != 255) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Attach();
  if (!fuzz::WriteFile(kRelative, data, size < kRecord ? size : kRecord)) return 0;
  if (!fuzz::WriteFile(kIni, size > kRecord ? data + kRecord : data, size > kRecord ? size - kRecord : 0)) return 0;
  pageoutput::LoadPrinterSettings();
  const PRINTDLGA printer = pageoutput::LoadHostPrintDialog();
  if (printer.hDevMode && GlobalSize(printer.hDevMode) < sizeof(DEVMODEA)) abort();
  FreePrinterBlocks();
  Read();
  docuvane::PrintStateRecord& p = docuvane::State().print;
  docuvane::JobPerFieldTicked(p);
  p.OneJobForAll = p.OneJobForAll ? 0 : 1;
  p.ChangeMark = docuvane::kRecordChanged;
  docuvane::SavePrintState();
  if (fuzz::ReadFile(kRelative).size() != sizeof(docuvane::PrintStateRecord)) abort();
  p = docuvane::PrintStateRecord();
  Read();
  return 0;
}

// Records as the close step writes them (the defaults with one job for all, and every option on),
// the second with the host settings INI of a printer the print output saved.
void WriteSeeds(fuzz::Seeds& seeds) {
  for (int all = 0; all <= 1; ++all) {
    Attach();
    fuzz::RemoveFile(kRelative);
    docuvane::PrintStateRecord& p = docuvane::State().print;
    p.OneJobForAll = 1;
    if (all) p.JobPerField = 1, p.ProgressLeft = 320, p.ProgressTop = 240;
    p.ChangeMark = docuvane::kRecordChanged;
    docuvane::SavePrintState();
    std::string bytes = fuzz::ReadFile(kRelative);
    if (all) {
      fuzz::RemoveFile(kIni);
      PRINTDLGA r = pageoutput::LoadHostPrintDialog();
      r.Flags = PD_RETURNDEFAULT;
      if (PrintDlgA(&r)) {
        r.Flags = 0;
        pageoutput::StoreHostPrintDialog(r);
        pageoutput::SavePrinterSettings();
        FreePrinterBlocks();
      }
      bytes += fuzz::ReadFile(kIni);
    }
    seeds.push_back({all ? "every_option_and_printer.sta" : "one_job.sta", bytes});
  }
}
