#include "typechange/type_change_progress.h"

#include <string.h>

#include <atomic>
#include <memory>
#include <new>
#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "records/ond.h"
#include "typechange/type_change_lists.h"
#include "typechange/type_change_mapping.h"
#include "typechange/type_change_run.h"

namespace schemora {
namespace {

const char kSection[] = "AllDeviceType";
const char kProgressText[] = "K\xe9sz\xfcl\xe9k t\xedpus csere:";
const char kTemplate[] = "DeviceChangeGeneralasBox";
const char kDeviceBase[] = "Keszulek";
const char kDeviceSignature[] = "AparatDataBase for Brinvexo STROVAN V9.3";
constexpr int kDeviceKind = 5, kMasterDeviceKind = 6, kLocalDeviceUnit = 12;
// Sent by the worker to the progress dialog: the error question, answered on its thread.
constexpr UINT kAskErrorsMessage = WM_APP + 0x165;
// The devices the run left unchanged because their cells were not found.
constexpr int kLeftUnchangedMessage = 291;

std::atomic<bool>& Running() {
  static std::atomic<bool> running{false};
  return running;
}

bool& MessageRead() {
  static bool read = false;
  return read;
}

std::string& LeftUnchanged() {
  static std::string names;
  return names;
}

bool Eligible(const TypeChangeSession& s, const TypeChangeListEntry& e) {
  return e.marked && (e.state & kEntryChangeable) && InScope(s, e);
}

void Step() { StepPageProgressBar(1); }

INT_PTR CALLBACK ProgressProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kAskErrorsMessage) {
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, AskAfterTypeChangeErrors(dialog) ? 1 : 0);
    return TRUE;
  }
  return PageRunProgressDlgProc(dialog, message, wParam, lParam);
}

// The target's point lists; false when the target's database cannot be opened.
bool ReadTargetLists(TypeChangeRun& run, const DeviceTypeImage& target) {
  int unit = -1;
  bool local = false;
  if (target.maker.name[0]) {
    unit = OpenQualifiedDataBase_Manufacturer(common::PageRun().progress, kDeviceKind, target.maker.name, 1);
    if (unit < 17 || unit > 127) return false;
  } else {
    if (OpenMasterDataFile(kLocalDeviceUnit, nullptr, kMasterDeviceKind, kDeviceBase, kDeviceSignature, 0) < 0)
      return false;
    unit = kLocalDeviceUnit;
    local = true;
  }
  run.symbols.reset(new (std::nothrow) DeviceConnectPointList());
  run.box.reset(new (std::nothrow) BoxConnectPointList());
  if (!run.symbols || !run.box) {
    run.symbols.reset();
    run.box.reset();
    if (local) DataBaseUnitClose(kLocalDeviceUnit);
    return false;
  }
  ReadDeviceSymbolConnectPoints(unit, target.typeNumber);
  ReadDeviceBoxConnectPoints(unit, target.typeNumber);
  *run.symbols = common::DeviceConnectPoints();
  *run.box = common::BoxConnectPoints();
  if (local) DataBaseUnitClose(kLocalDeviceUnit);
  return true;
}

}  // namespace

bool TypeChangeRunning() { return Running(); }

int& TypeChangeMessageSetting() {
  static int message = 1;
  return message;
}

DWORD WINAPI RunDeviceTypeChange(LPVOID) {
  Running() = true;
  common::PageRunState& progress = common::PageRun();
  progress.total = 2;
  progress.counter = 0;
  SetProgressMessageText(kProgressText);
  TypeChangeSession& s = TypeChange();
  TypeChangeRun& run = TypeChangeRunState();
  ClearTypeChangeRun();
  LeftUnchanged().clear();
  const int unit = common::kFieldStoreUnit;
  if (s.target.typeNumber > 0) {
    for (const TypeChangeListEntry& e : s.list)
      if (Eligible(s, e)) progress.total += 2;
    if (ReadTargetLists(run, s.target)) {
      Step();
      bool stopped = false;
      for (size_t i = 0; i < s.list.size(); ++i) {
        if (!Eligible(s, s.list[i])) continue;
        if (!common::PageRunMayGoOn()) {
          stopped = true;
          break;
        }
        ApplyTypeChangeToDevice(static_cast<int>(i), unit);
        Step();
      }
      HWND dialog = progress.progress;
      const bool refused = !stopped && common::PageRunMayGoOn() && dialog && SendMessageA(dialog, kAskErrorsMessage, 0, 0) != 0;
      if (!stopped && !refused && common::PageRunMayGoOn()) {
        const int written = WriteChangedDevices(unit);
        UpdatePlacedDeviceTypes();
        if (run.redraw) WindowRedraw();
        if (written > 0) SaveTypeChangePair(s.source, s.target);
        for (const std::string& name : run.leftUnchanged) LeftUnchanged() += (LeftUnchanged().empty() ? "" : ", ") + name;
      }
    }
  }
  run.symbols.reset();
  run.box.reset();
  ClearTypeChangeSession();
  ClearTypeChangeRun();
  Running() = false;
  common::SetPageRunBusy(false);
  if (progress.progress) PostMessageA(progress.progress, WM_COMMAND, common::kRunEndedCommand, 0);
  return 0;
}

void DeviceChangeGeneralasDlg() {
  if (Running() || common::PageRunBusy()) {
    MessageBeep(0);
    ClearTypeChangeSession();
    return;
  }
  int& message = TypeChangeMessageSetting();
  if (!MessageRead()) {
    int32_t value = 1, fallback = 1;
    ReadUserIniInt(kSection, "Message", &value, &fallback, 0, 1);
    message = value;
    MessageRead() = true;
  }
  const int before = message;
  common::PageRunState& progress = common::PageRun();
  progress.position = POINT{-16384, -16384};
  progress.worker = RunDeviceTypeChange;
  progress.owner = MainWindow();
  progress.hideOwner = 0;
  Ond* ond = common::Module().ond;
  if (ond) ond->progress_texts_on = message;
  DialogBoxParamA(Resources(), kTemplate, MainWindow(), ProgressProc, 0);
  if (ond) message = ond->progress_texts_on ? 1 : 0;
  WriteUserIniInt(kSection, "Message", before, message);
  if (!LeftUnchanged().empty()) {
    StrovanBoxQuestion(MainWindow(), Resources(), kLeftUnchangedMessage, LeftUnchanged().c_str(), 16, 0);
    LeftUnchanged().clear();
  }
}

}  // namespace schemora
