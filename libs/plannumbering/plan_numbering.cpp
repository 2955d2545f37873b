/*
 * Writes drawing numbers and common stamp texts into the plans of the current field, kind by kind,
 * and keeps the settings for this in User.ini. RunPlanNumbering takes a copy of the live settings,
 * selects one page list after another and hands each to NumberPlan, which loads its stamp, has
 * FormPlanNumber build the number and saves the stamp. Settings, stop flag and plan count live in
 * the one state behind Numbering(), so the settings have to be loaded before a run. A list must be
 * selected before NumberPlan is called, since it works on the current page source.
 */
#include "libs/plannumbering/plan_numbering.h"

#include <ctype.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "libs/pageselection/page_selections.h"
#include "libs/pageselection/selection_host.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace plannumbering {

using namespace pageselection;

namespace {

constexpr int kGostFlag = 0x10000;
constexpr int kKindLabelItem = 1818;
constexpr int kNumberItem = 1824;
constexpr int kNumberedCountItem = 1826;
constexpr int kCommonPlansField = 255;

void CopyText(char* out, size_t size, const char* text) {
  // The whole field is cleared first, so no rest of a longer text stays behind the new one, and at
  // most size - 1 characters are copied, which leaves a terminator. A null text gives an empty
  // field.
  memset(out, 0, size);
  if (text) memcpy(out, text, strnlen(text, size - 1));
}

// The registry's kind label of each numbering index.
const int kLabelOfIndex[kNumberingKinds] = {0, 4, 1, 5, 6, 7, 2, 3, 1, 1};

void ShowProgressText(HWND progress, int item, const char* text) {
  if (progress) SetDlgItemTextA(progress, item, text);
}

// A stamp text replaced when it differs (the old field cleared first); true when it changed.
bool Replace(char* field, size_t size, const char* value) {
  if (strncmp(field, value, size) == 0) return false;
  CopyText(field, size, value);
  return true;
}

bool Stopped() { return Numbering().RegistryStop.load() != 0; }

}  // namespace

PlanNumberingSettings DefaultPlanNumberingSettings() {
  PlanNumberingSettings s;
  // Clears the padding and the text tails as well, which SamePlanNumberingSettings compares byte
  // by byte.
  memset(&s, 0, sizeof s);
  s.IsCommonKind = 1;
  s.IsCommonType = 1;
  for (int i = 0; i < kNumberingKinds; ++i) {
    // The indexes from kNumberingKindsPlain on are used in GOST mode only and start switched off.
    s.IsPlansUnique[i] = i < kNumberingKindsPlain ? 1 : 0;
    // Indexes 4 and 7 use their own type text, which is still empty here: with the defaults a run
    // clears the plan name in their stamps instead of writing CommonType.
    s.IsPlansType[i] = i == 4 || i == 7 ? 1 : 0;
  }
  CopyText(s.CommonNumber, sizeof s.CommonNumber, "MINTA S ");
  CopyText(s.CommonKod, sizeof s.CommonKod, "MINTA");
  CopyText(s.CommonDate, sizeof s.CommonDate, "2006.11.04.");
  CopyText(s.CommonKind, sizeof s.CommonKind, "T\xedpus terv");
  CopyText(s.CommonType, sizeof s.CommonType, "Minta terv");
  const char* const unique[kNumberingKinds] = {"T 000", "E 101", "L 102", "K 201", "M 202",
                                               "M 401", "R 301", "S 351", "D 102", "C 102"};
  for (int i = 0; i < kNumberingKinds; ++i) CopyText(s.PlansUnique[i], sizeof s.PlansUnique[i], unique[i]);
  return s;
}

bool SamePlanNumberingSettings(const PlanNumberingSettings& a, const PlanNumberingSettings& b) {
  // Everything up to the end of PlansType is compared as one block and the two delete flags
  // singly. A setting added behind PlansType needs its own comparison here.
  const size_t head = offsetof(PlanNumberingSettings, PlansType) + sizeof a.PlansType;
  return memcmp(&a, &b, head) == 0 && a.DeleteAllChange == b.DeleteAllChange &&
         a.DeleteLastChange == b.DeleteLastChange;
}

NumberingState& Numbering() {
  static NumberingState state;
  return state;
}

bool NumberingGostMode() {
  const ApplDllVezMu* host = common::Module().host;
  // Without a host record the mode counts as off.
  return host && (host->system_flags & kGostFlag) != 0;
}

void LoadPlanNumberingSettings() {
  NumberingState& n = Numbering();
  // Read once per process; later calls keep the live values, including changes not yet saved.
  if (n.loaded) return;
  n.loaded = true;
  PlanNumberingSettings& live = n.live;
  PlanNumberingSettings& stored = n.stored;
  // Both copies start from the defaults, which also remain for the GOST indexes that are not read
  // outside GOST mode.
  live = stored = DefaultPlanNumberingSettings();
  const char* section = kPlanNumberingSection;
  ReadUserIniInt(section, "IsCommonKind", &live.IsCommonKind, &stored.IsCommonKind, 0, 1);
  ReadUserIniInt(section, "IsCommonType", &live.IsCommonType, &stored.IsCommonType, 0, 1);
  ReadUserIniString(section, "CommonNumber", live.CommonNumber, stored.CommonNumber, sizeof live.CommonNumber);
  ReadUserIniString(section, "CommonKod", live.CommonKod, stored.CommonKod, sizeof live.CommonKod);
  ReadUserIniString(section, "CommonDate", live.CommonDate, stored.CommonDate, sizeof live.CommonDate);
  ReadUserIniString(section, "CommonKind", live.CommonKind, stored.CommonKind, sizeof live.CommonKind);
  ReadUserIniString(section, "CommonType", live.CommonType, stored.CommonType, sizeof live.CommonType);
  const int kinds = NumberingGostMode() ? kNumberingKinds : kNumberingKindsPlain;
  char key[32];
  for (int i = 0; i < kinds; ++i) {
    // The keys count from 1: index 0 is read from "IsPlansUnique-1".
    snprintf(key, sizeof key, "IsPlansUnique-%i", i + 1);
    ReadUserIniInt(section, key, &live.IsPlansUnique[i], &stored.IsPlansUnique[i], 0, 1);
    snprintf(key, sizeof key, "IsPlansKind-%i", i + 1);
    ReadUserIniInt(section, key, &live.IsPlansKind[i], &stored.IsPlansKind[i], 0, 1);
    snprintf(key, sizeof key, "IsPlansType-%i", i + 1);
    ReadUserIniInt(section, key, &live.IsPlansType[i], &stored.IsPlansType[i], 0, 1);
    snprintf(key, sizeof key, "PlansUnique-%i", i + 1);
    ReadUserIniString(section, key, live.PlansUnique[i], stored.PlansUnique[i], sizeof live.PlansUnique[i]);
    snprintf(key, sizeof key, "PlansKind-%i", i + 1);
    ReadUserIniString(section, key, live.PlansKind[i], stored.PlansKind[i], sizeof live.PlansKind[i]);
    snprintf(key, sizeof key, "PlansType-%i", i + 1);
    ReadUserIniString(section, key, live.PlansType[i], stored.PlansType[i], sizeof live.PlansType[i]);
  }
  ReadUserIniInt(section, "DeleteAllChange", &live.DeleteAllChange, &stored.DeleteAllChange, 0, 1);
  ReadUserIniInt(section, "DeleteLastChange", &live.DeleteLastChange, &stored.DeleteLastChange, 0, 1);
  // Deleting all changes includes the last one, so the two flags are never left on together;
  // saving applies the same rule.
  if (live.DeleteAllChange) live.DeleteLastChange = 0;
}

void SavePlanNumberingSettings() {
  NumberingState& n = Numbering();
  PlanNumberingSettings& live = n.live;
  PlanNumberingSettings& stored = n.stored;
  if (live.DeleteAllChange) live.DeleteLastChange = 0;
  const char* section = kPlanNumberingSection;
  auto writeInt = [section](const char* key, int32_t& old, int32_t value) {
    WriteUserIniInt(section, key, old, value);
    // The value just written is the old value of the next save.
    old = value;
  };
  writeInt("IsCommonKind", stored.IsCommonKind, live.IsCommonKind);
  writeInt("IsCommonType", stored.IsCommonType, live.IsCommonType);
  WriteUserIniString(section, "CommonNumber", stored.CommonNumber, live.CommonNumber);
  WriteUserIniString(section, "CommonKod", stored.CommonKod, live.CommonKod);
  WriteUserIniString(section, "CommonDate", stored.CommonDate, live.CommonDate);
  WriteUserIniString(section, "CommonKind", stored.CommonKind, live.CommonKind);
  WriteUserIniString(section, "CommonType", stored.CommonType, live.CommonType);
  // All ten indexes, also outside GOST mode, so that a later GOST session finds them.
  char key[32];
  for (int i = 0; i < kNumberingKinds; ++i) {
    snprintf(key, sizeof key, "IsPlansUnique-%i", i + 1);
    writeInt(key, stored.IsPlansUnique[i], live.IsPlansUnique[i]);
    snprintf(key, sizeof key, "IsPlansKind-%i", i + 1);
    writeInt(key, stored.IsPlansKind[i], live.IsPlansKind[i]);
    snprintf(key, sizeof key, "IsPlansType-%i", i + 1);
    writeInt(key, stored.IsPlansType[i], live.IsPlansType[i]);
    snprintf(key, sizeof key, "PlansUnique-%i", i + 1);
    WriteUserIniString(section, key, stored.PlansUnique[i], live.PlansUnique[i]);
    snprintf(key, sizeof key, "PlansKind-%i", i + 1);
    WriteUserIniString(section, key, stored.PlansKind[i], live.PlansKind[i]);
    snprintf(key, sizeof key, "PlansType-%i", i + 1);
    WriteUserIniString(section, key, stored.PlansType[i], live.PlansType[i]);
  }
  writeInt("DeleteAllChange", stored.DeleteAllChange, live.DeleteAllChange);
  writeInt("DeleteLastChange", stored.DeleteLastChange, live.DeleteLastChange);
}

// The unique part's numeric run is counted on: its value plus n - 1, with as many leading zeros
// kept as the run had beyond the new value's length ("E 007", n 5: "E 011"). A part without digits
// or with the value 0 ("T 000") stays as it is. A number over 24 characters ends in "*".
int FormPlanNumber(char* out, const PlanNumberingSettings& settings, int k, int n) {
  if (!out) return 0;
  // This text remains when the kind is unknown or not numbered; the result 0 tells the caller so.
  CopyText(out, kPlanNumberBytes, " -");
  if (k < 0 || k >= kNumberingKinds || settings.IsPlansUnique[k] == 0) return 0;
  std::string number(settings.CommonNumber, strnlen(settings.CommonNumber, sizeof settings.CommonNumber));
  const std::string u(settings.PlansUnique[k], strnlen(settings.PlansUnique[k], sizeof settings.PlansUnique[k]));
  const int length = static_cast<int>(u.size());
  // False outside the text, so the loops below stop at its end without a length test of their own.
  auto digit = [&u, length](int at) { return at >= 0 && at < length && isdigit(static_cast<unsigned char>(u[at])); };
  bool counted = false;
  if (n != 0) {
    // Becomes the position of the first digit, searched in the first eight characters; without one
    // it ends at 8.
    int i = 0;
    while (i < 8 && !digit(i)) ++i;
    // Becomes the position behind the last digit. For "E 101" i is 2 and e is 5. The search stops
    // before position 0, which the starting value 1 already covers.
    int e = 1;
    for (int at = length - 1; at >= 1; --at)
      if (digit(at)) {
        e = at + 1;
        break;
      }
    long long v = 0;
    // No further digit is taken once the value has reached 1000000000, so a long run of digits
    // can't overflow.
    for (int at = i; digit(at) && v < 1000000000LL; ++at) v = v * 10 + (u[at] - '0');
    if (v >= 1 && e > i) {
      // With "E 099" and n 2, d is "099" and s is "100": equally long, so no zero is put in front
      // and the part becomes "E 100". With "M 9" and n 3 it grows to "M 11".
      const std::string d = u.substr(static_cast<size_t>(i), static_cast<size_t>(e - i));
      const std::string s = std::to_string(v + n - 1);
      number += u.substr(0, static_cast<size_t>(i));
      if (s.size() < d.size()) number += d.substr(0, d.size() - s.size());
      number += s;
      // Text behind the last digit is kept: "K 201a" with n 2 gives "K 202a".
      if (e < length) number += u.substr(static_cast<size_t>(e));
      counted = true;
    }
  }
  if (!counted) number += u;
  // A number of 26 characters keeps its first 23 and gets the "*" as the 24th, so a cut can be
  // seen in the stamp.
  if (static_cast<int>(number.size()) > kPlanNumberLimit) {
    number.resize(kPlanNumberLimit);
    number[kPlanNumberLimit - 1] = '*';
  }
  CopyText(out, kPlanNumberBytes, number.c_str());
  return 1;
}

bool NumberPlan(const PlanNumberingSettings& settings, int k, int& counter, HWND progress) {
  LoadPlanStampData();
  LoadPlanPageCounts();
  PlanStampData& stamp = common::PlanStamp();
  if (common::Pages().pageCount <= 0) {
    // A list without pages keeps no numbering of an earlier run.
    if (IsDataBaseWrite(common::CurrentPageSource().unit)) {
      ResetPlanStampData();
      SavePlanStampData();
    }
    return false;
  }
  // Counted only after the page test, so empty lists leave no gap. The first list gets n 1, which
  // is the unique part's own value: "L 102" stays "L 102".
  ++counter;
  char number[kPlanNumberBytes];
  FormPlanNumber(number, settings, k, counter);
  ShowProgressText(progress, kNumberItem, number);
  bool changed = Replace(stamp.drawing_number, sizeof stamp.drawing_number, number);
  // |= and not ||, so that each Replace runs even when an earlier text has already changed.
  changed |= Replace(stamp.drawing_code, sizeof stamp.drawing_code, settings.CommonKod);
  changed |= Replace(stamp.date, sizeof stamp.date, settings.CommonDate);
  // The kind's own text goes before the common one; with both switched off the stamp keeps what it
  // has. The plan name below follows the same rule.
  if (settings.IsPlansKind[k]) changed |= Replace(stamp.plan_kind, sizeof stamp.plan_kind, settings.PlansKind[k]);
  else if (settings.IsCommonKind) changed |= Replace(stamp.plan_kind, sizeof stamp.plan_kind, settings.CommonKind);
  if (settings.IsPlansType[k]) changed |= Replace(stamp.plan_name, sizeof stamp.plan_name, settings.PlansType[k]);
  else if (settings.IsCommonType) changed |= Replace(stamp.plan_name, sizeof stamp.plan_name, settings.CommonType);
  if (stamp.change_count > 0) {
    if (settings.DeleteAllChange) {
      memset(stamp.changes, 0, sizeof stamp.changes);
      stamp.change_count = 0;
      // Saved without asking changed, which covers the texts only and knows nothing of the deleted
      // entries.
      SavePlanStampData();
      return true;
    }
    if (settings.DeleteLastChange) {
      // The count from the stamp is limited to the array before it serves as an index. With 3
      // changes, entry 2 is cleared and 2 remain; a second run would take away the next one.
      int count = stamp.change_count > kPlanChangeEntries ? kPlanChangeEntries : stamp.change_count;
      memset(&stamp.changes[count - 1], 0, sizeof stamp.changes[0]);
      stamp.change_count = static_cast<int16_t>(count - 1);
      SavePlanStampData();
      return true;
    }
  }
  // A stamp that already holds these texts is not written again, but the plan still counts as
  // numbered.
  if (changed) SavePlanStampData();
  return true;
}

// Each plan is one stamp segment written whole, and the stop flag is read between plans: a stopped
// run leaves every plan either numbered or as it was.
int RunPlanNumbering(HWND progress, const std::function<void(int)>& afterPlan) {
  NumberingState& n = Numbering();
  n.numberedPlans = 0;
  // A copy, so the kinds switched off below stay on in the user's settings, and a change in the
  // dialog during the run has no effect on it.
  PlanNumberingSettings s = n.live;
  const ProjectSettingsRecord* settings = common::Module().settings;
  const int field = settings ? settings->current_field : 0;
  // Field 255 gets no numbers for these three kinds, whatever the settings say.
  if (field == kCommonPlansField) s.IsPlansUnique[2] = s.IsPlansUnique[6] = s.IsPlansUnique[7] = 0;
  const bool gost = NumberingGostMode();
  if (!gost) s.IsPlansUnique[8] = s.IsPlansUnique[9] = 0;
  // Otherwise the run works on the data its caller has already opened, and closes nothing.
  const bool openField = n.PlanNumberingOpenField == 1;
  bool fieldOpened = false;
  const PlanNumberingSettings& use = s;
  auto numbered = [&use](int k) { return use.IsPlansUnique[k] != 0; };
  auto label = [progress](int k) {
    ShowProgressText(progress, kKindLabelItem, planregistry::LoadRegistryTexts().kindLabels[kLabelOfIndex[k]]);
  };
  // counter belongs to one kind and gives the number, while numberedPlans counts on over all kinds
  // for the display and the result.
  auto one = [&](int k, int& counter) {
    if (NumberPlan(use, k, counter, progress)) {
      ++n.numberedPlans;
      char text[32];
      snprintf(text, sizeof text, "%i", n.numberedPlans.load());
      ShowProgressText(progress, kNumberedCountItem, text);
      if (afterPlan) afterPlan(n.numberedPlans);
    }
  };
  // For kinds with a single list. The counter starts at 0, so the list gets the unique part
  // unchanged. select is a plain function pointer, so the lambdas passed in can't capture
  // anything.
  auto single = [&](int k, void (*select)()) {
    if (Stopped() || !numbered(k)) return;
    label(k);
    int counter = 0;
    select();
    one(k, counter);
  };
  // Runs once; it is a loop only so that a break from a stop or a failed opening still reaches the
  // closing of the field store below.
  do {
    if (Stopped()) break;
    // Index 3 is missing because the technical plans come from a database of their own, opened
    // further down. A run with that kind alone doesn't open the field data here.
    if (openField && (numbered(0) || numbered(1) || numbered(2) || numbered(4) || numbered(5) || numbered(6) ||
                      numbered(7))) {
      if (OpenFieldData(progress, field) != 0) break;
      fieldOpened = true;
    }
    single(0, [] { SetPageListKind16(); });
    single(1, [] { SetPageListKind6(); });
    single(2, [] { SetPageListKind1To4(2); });
    if (gost) {
      single(8, [] { SetPageListKind1To4(3); });
      single(9, [] { SetPageListKind1To4(4); });
    }
    if (!Stopped() && numbered(3)) {
      label(3);
      bool ok = true;
      if (openField) {
        ok = OpenTechnicalPlanDataBase(progress, 0, 1) == 0;
        if (ok) LoadTechnicalPlanList(0);
      }
      // A failed opening ends the whole run, so the kinds after this one are not numbered either.
      if (!ok) break;
      const common::TechnicalPlanState& t = common::TechnicalPlans();
      // One counter for all technical plans: with "K 201" and three plans of which the second has
      // no pages, the first gets "K 201" and the third "K 202".
      int counter = 0;
      for (int p = 0; p < t.count && p < common::kMaxTechnicalPlans && !Stopped(); ++p) {
        SetPageListKind12(t.plans[p]);
        one(3, counter);
      }
      // Only what this run opened is closed; a database opened by the caller stays open.
      if (openField && common::TechnicalPlans().open) {
        DataBaseUnitClose(common::TechnicalPlanUnit());
        common::TechnicalPlans().open = false;
      }
    }
    single(4, [] { SetPageListKind18(); });
    single(5, [] { SetPageListKind20(); });
    if (!Stopped() && (numbered(6) || numbered(7))) {
      // Loaded once for both kinds, before placeIndex is read.
      LoadSzerhelyRecords();
      BuildSzerhelyIndex();
      for (int kind : {6, 7}) {
        if (Stopped() || !numbered(kind)) continue;
        label(kind);
        // Starts again for each kind: all places are numbered for kind 6 first, then for kind 7
        // from its own unique part.
        int counter = 0;
        // The places in place-number order.
        for (int number = 1; number <= kSelectionPlaces && !Stopped(); ++number) {
          // Gives the position counted from 1 for a place number, while PlaceInUse counts from 0.
          // Numbers without a place in use are skipped and don't raise the counter.
          const int position = common::PlanData().placeIndex[number];
          if (position < 1 || !PlaceInUse(position - 1)) continue;
          if (kind == 6) SetPageListKind10_Docuvane(position);
          else SetPageListKind8_Docuvane(position);
          one(kind, counter);
        }
      }
    }
  } while (false);
  // The field store the run opened is closed the carrying module's way (its own store state).
  if (fieldOpened) pageselection::CloseFieldStore();
  // After a stop or a failed opening this is the count reached so far.
  return n.numberedPlans;
}

}  // namespace plannumbering
