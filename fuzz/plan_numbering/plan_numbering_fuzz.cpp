// Section [PlanNumbering] of "User.ini" and the plan name histories of "TervNevLista.ini": the input
// is the two files, the user's settings before the first form feed and the histories after it, read
// as the numbering dialog reads them. Whatever they hold, every switch is 0 or 1, never both change
// deletions are on, every text ends inside its field, every number formed from the stored parts is
// at most 24 characters, and every history entry fits the combo's text.
#include <string.h>

#include <string>

#include <windows.h>

#include "common/base/combo_history.h"
#include "fuzz_support.h"
#include "libs/plannumbering/plan_numbering.h"
#include "settings_project.h"

namespace {

constexpr const char* kUserIni = "ZarvoWin32/UserSettings/User.ini";
constexpr const char* kHistories = "ZarvoWin32/UserSettings/TervNevLista.ini";
constexpr int kCombo = 12005;

void Ready() { fuzz::SettingsProject(); }

void Flag(int32_t v) {
  if (v != 0 && v != 1) __builtin_trap();
}
void Ends(const char* text, size_t size) {
  if (!memchr(text, 0, size)) __builtin_trap();
}

void Check(const plannumbering::PlanNumberingSettings& s) {
  Flag(s.IsCommonKind);
  Flag(s.IsCommonType);
  Flag(s.DeleteAllChange);
  Flag(s.DeleteLastChange);
  if (s.DeleteAllChange && s.DeleteLastChange) __builtin_trap();
  for (int i = 0; i < plannumbering::kNumberingKinds; ++i) {
    Flag(s.IsPlansUnique[i]);
    Flag(s.IsPlansKind[i]);
    Flag(s.IsPlansType[i]);
    Ends(s.PlansUnique[i], sizeof s.PlansUnique[i]);
    Ends(s.PlansKind[i], sizeof s.PlansKind[i]);
    Ends(s.PlansType[i], sizeof s.PlansType[i]);
  }
  Ends(s.CommonNumber, sizeof s.CommonNumber);
  Ends(s.CommonKod, sizeof s.CommonKod);
  Ends(s.CommonDate, sizeof s.CommonDate);
  Ends(s.CommonKind, sizeof s.CommonKind);
  Ends(s.CommonType, sizeof s.CommonType);
}

void CheckNumbers(const plannumbering::PlanNumberingSettings& s) {
  const int sequence[] = {0, 1, 2, 7, 99, 1000000, 2147483647};
  for (int k = 0; k < plannumbering::kNumberingKinds; ++k)
    for (int n : sequence) {
      char out[plannumbering::kPlanNumberBytes + 8];
      memset(out, 'x', sizeof out);
      const int numbered = plannumbering::FormPlanNumber(out, s, k, n);
      const size_t length = strnlen(out, plannumbering::kPlanNumberBytes);
      if (length > static_cast<size_t>(plannumbering::kPlanNumberLimit)) __builtin_trap();
      if (!numbered && strcmp(out, " -") != 0) __builtin_trap();
    }
}

// Both histories loaded into a combo box as the dialog loads them.
void CheckHistories() {
  HWND parent = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  CreateWindowExA(0, "ComboBox", "", WS_CHILD | CBS_DROPDOWN, 0, 0, 200, 100, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCombo)), nullptr, nullptr);
  for (const char* section : {plannumbering::kKindHistorySection, plannumbering::kTypeHistorySection}) {
    const int count = LoadComboHistory(parent, kCombo, section, plannumbering::kPlanNameHistoryFile);
    const LRESULT rows = SendDlgItemMessageA(parent, kCombo, CB_GETCOUNT, 0, 0);
    if (count < 0 || rows != count) __builtin_trap();
  }
  DestroyWindow(parent);
}

void Load() {
  plannumbering::Numbering().loaded = false;
  plannumbering::LoadPlanNumberingSettings();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Ready();
  if (!fuzz::WriteFilePair(kUserIni, kHistories, data, size)) return 0;
  Load();
  Check(plannumbering::Numbering().live);
  Check(plannumbering::Numbering().stored);
  CheckNumbers(plannumbering::Numbering().live);
  // Written and read again, the settings come back as they were.
  const plannumbering::PlanNumberingSettings before = plannumbering::Numbering().live;
  plannumbering::SavePlanNumberingSettings();
  Load();
  if (!plannumbering::SamePlanNumberingSettings(before, plannumbering::Numbering().live)) __builtin_trap();
  CheckHistories();
  return 0;
}

// The files as the settings' writer and the history's writer leave them: the defaults changed in
// every kind of unique part (digits at the end, at the start, none, zeros, eight characters) and a
// common part of the most characters, with texts in both histories.
void WriteSeeds(fuzz::Seeds& seeds) {
  Ready();
  const char* const uniques[][plannumbering::kNumberingKinds] = {
      {"T 000", "E 101", "L 102", "K 201", "M 202", "M 401", "R 301", "S 351", "D 102", "C 102"},
      {"12AB", "ABC", "99999999", "E 007", "A12B", "0", "Z9", "00000001", "D", "7"},
  };
  for (int variant = 0; variant < 2; ++variant) {
    fuzz::RemoveFile(kUserIni);
    fuzz::RemoveFile(kHistories);
    plannumbering::NumberingState& n = plannumbering::Numbering();
    n.loaded = false;
    n.live = n.stored = plannumbering::DefaultPlanNumberingSettings();
    plannumbering::PlanNumberingSettings& s = n.live;
    for (int i = 0; i < plannumbering::kNumberingKinds; ++i) {
      snprintf(s.PlansUnique[i], sizeof s.PlansUnique[i], "%s", uniques[variant][i]);
      s.IsPlansUnique[i] = variant == 0 ? (i < 8) : 1;
      s.IsPlansKind[i] = variant;
      snprintf(s.PlansKind[i], sizeof s.PlansKind[i], "Fajta %i", i);
    }
    snprintf(s.CommonNumber, sizeof s.CommonNumber, "%s", variant ? "ABCDEFGHIJKLMNO" : "MINTA S ");
    snprintf(s.CommonKod, sizeof s.CommonKod, "%s", variant ? "KOD-24-CHARACTERS-LONG.." : "MINTA");
    s.DeleteAllChange = variant;
    plannumbering::SavePlanNumberingSettings();
    HWND parent = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    CreateWindowExA(0, "ComboBox", "", WS_CHILD | CBS_DROPDOWN, 0, 0, 200, 100, parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCombo)), nullptr, nullptr);
    const char* const texts[] = {"T\xedpus terv", "Minta terv", "Kapcsol\xf3szekr\xe9ny"};
    for (const char* text : texts) {
      int changed = 0;
      SetDlgItemTextA(parent, kCombo, text);
      AddComboTextToHistory(parent, kCombo, plannumbering::kKindHistorySection, plannumbering::kPlanNameHistoryFile, 73, &changed);
      AddComboTextToHistory(parent, kCombo, plannumbering::kTypeHistorySection, plannumbering::kPlanNameHistoryFile, 73, &changed);
    }
    DestroyWindow(parent);
    seeds.push_back({variant ? "every_kind_of_part.ini" : "defaults_changed.ini",
                     fuzz::ReadFile(kUserIni) + "\f" + fuzz::ReadFile(kHistories)});
  }
}
