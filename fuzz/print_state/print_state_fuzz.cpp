// The documentation module's option record "Print.Sta": the input is read as the main dialog's
// opening reads it, its options toggled as the dialog's check boxes toggle them, written back as
// the close step writes it and read again; a written file of another size than the record's, or a
// change mark other than 255 after a read, is a fault.
#include <stdlib.h>
#include <string.h>

#include <drawcore/testing.h>
#include <hubrix/state_files.h>

#include "common/base/module_state.h"
#include "fuzz_support.h"
#include "shell/docuvane_state.h"
#include "shell/main_dialog_rules.h"

namespace {

const char kRelative[] = "ZarvoWin32/Strovan/Print.Sta";

void Attach() {
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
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
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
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

// Records as the close step writes them: the defaults with one job for all, and every option on.
void WriteSeeds(fuzz::Seeds& seeds) {
  for (int all = 0; all <= 1; ++all) {
    Attach();
    fuzz::RemoveFile(kRelative);
    docuvane::PrintStateRecord& p = docuvane::State().print;
    p.OneJobForAll = 1;
    if (all) p.JobPerField = 1, p.ProgressLeft = 320, p.ProgressTop = 240;
    p.ChangeMark = docuvane::kRecordChanged;
    docuvane::SavePrintState();
    seeds.push_back({all ? "every_option.sta" : "one_job.sta", fuzz::ReadFile(kRelative)});
  }
}
