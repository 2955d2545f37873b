/*
 * Works out which numbers and break letters the current copied cable can take, and stores a chosen
 * letter. Two lists are in play: PlanAppend().cableSets is read for who holds what after the copy,
 * while a choice is written to the cable's entry in cableCopies, reached through
 * CopyEntryOfSetRow. After such a write RebuildAppendCableSet brings the set list up to date.
 * Letter rows are 0-based and letters 1-based, so row 4 stands for letter 5.
 */
#include "planappend/cable_number_break.h"

#include <string>

#include <hubrix/messages.h>

#include "common/fieldfiles/cable_records.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/cable_set_choices.h"

namespace schemora {

CableNumberBoxFlags& CableNumberFlags() {
  static CableNumberBoxFlags flags;
  return flags;
}

namespace {

constexpr int kLetterClashText = 4935, kLetterSwapText = 4937;
constexpr int kLetterBoxStop = 16;
constexpr int kLetterBoxOne = 0, kLetterBoxYesNoCancel = 3, kLetterBoxYesNo = 4;
constexpr int kLetterAnswerCancel = 2, kLetterAnswerYes = 6;
constexpr int kCableLetterRows = kAllBreakLettersHeld + 1;  // the letters and "-"

// The current row of the cable set dialog when it is a copied cable, else null.
AppendCableEntry* CurrentCopiedSetEntry() {
  const int row = CableSetDialog().currentRow;
  // The copy entry serves only as a test here. What is returned is the set list's entry, with the
  // field, number and letter after the copy; a wish must not be written to it.
  if (!CopyEntryOfSetRow(row)) return nullptr;
  return &PlanAppend().cableSets.entries[row];
}

}  // namespace

std::vector<int> CableNumberRows(int* selected) {
  *selected = -1;
  std::vector<int> rows;
  const AppendCableEntry* current = CurrentCopiedSetEntry();
  const AppendCableList& list = PlanAppend().cableSets;
  if (!current) return rows;
  // Indexed by the number itself, slot 0 staying unused. When two cables in the field hold the
  // same number, the first in the set list is kept.
  std::vector<int> holder(kCableEntries + 1, -1);
  for (int i = 0; i < list.count; ++i) {
    const AppendCableEntry& e = list.entries[i];
    if (e.kind == kAppendCable && e.field == current->field && e.number >= 1 && e.number <= kCableEntries &&
        holder[e.number] < 0)
      holder[e.number] = i;
  }
  const CableNumberBoxFlags& flags = CableNumberFlags();
  const CableSetView& view = CableSetDialog();
  const bool remembered = view.rememberedField >= 0 || view.rememberedNumber >= 0;
  for (int n = 1; n <= kCableEntries; ++n) {
    const int h = holder[n];
    const bool copied = h >= 0 && AppendCableCopied(list.entries[h]);
    if (h < 0 && !flags.freeNumbers) continue;
    if (h >= 0 && !copied && !flags.targetCables) continue;
    // A free number 5 becomes kFreeNumberRows + 4; a number held by set list row 12 becomes 12.
    rows.push_back(h < 0 ? kFreeNumberRows + n - 1 : h);
    if (*selected >= 0) continue;
    // The first match wins, so a listed free number 3 is selected ahead of a remembered copied
    // cable at number 7. A target cable's number is never selected.
    const bool pick = h < 0 || (copied && (!remembered || (list.entries[h].newField == view.rememberedField &&
                                                           list.entries[h].newNumber == view.rememberedNumber)));
    if (pick) *selected = static_cast<int>(rows.size()) - 1;
  }
  return rows;
}

int FindFreeCableNumber(int direction, int* number) {
  const AppendCableEntry* current = CurrentCopiedSetEntry();
  if (!current || AppendSettings().values.cableClearFixing) return 0;
  const AppendCableList& list = PlanAppend().cableSets;
  std::vector<bool> taken(kCableEntries + 2, false);
  for (int i = 0; i < list.count; ++i) {
    const AppendCableEntry& e = list.entries[i];
    if (e.kind != kAppendCable || e.field != current->field || e.number < 1 || e.number > kCableEntries) continue;
    // Copies with automatic numbers don't block the search. From number 5 upwards, with 6 held by
    // a target's cable and 7 by an automatic copy, the result is 7.
    const bool userFixed = (e.flags & kCableCopied) && (e.flags & kCableNumberUserFixed);
    if (!(e.flags & kCableCopied) || userFixed) taken[e.number] = true;
  }
  const int step = direction > 0 ? 1 : -1;
  // The search starts beside the current number and stops at 1 or kCableEntries without wrapping
  // round; *number is left untouched when it fails.
  for (int n = current->number + step; n >= 1 && n <= kCableEntries; n += step)
    if (!taken[n]) {
      *number = n;
      return 1;
    }
  return 0;
}

std::vector<int> CableBreakRows(int* selected) {
  std::vector<int> rows(kCableLetterRows, -1);
  *selected = kCableLetterRows - 1;
  const AppendCableEntry* current = CurrentCopiedSetEntry();
  const AppendCableList& list = PlanAppend().cableSets;
  // Without a current copied cable the loop does not run: all rows stay -1 and row 0 is selected,
  // which CheckCableBreakChoice then refuses.
  for (int i = 0; current && i < list.count; ++i) {
    const AppendCableEntry& e = list.entries[i];
    if (e.kind != kAppendCable || e.field != current->field || !AppendSameEnds(e, *current)) continue;
    if (e.breakLetter >= 1 && e.breakLetter <= kAllBreakLettersHeld && rows[e.breakLetter - 1] < 0)
      rows[e.breakLetter - 1] = i;
  }
  for (int a = 0; a < kAllBreakLettersHeld; ++a)
    if (rows[a] < 0) {
      *selected = a;
      break;
    }
  return rows;
}

namespace {

// What ChooseCableBreakLetter gives the current cable for letter a + 1, the row holding that
// letter in *holder; the cable's letter and mark are put back.
int TryCableBreakLetter(int row, int a, int* holder) {
  // ChooseCableBreakLetter is given only the row, so the letter to try has to be written into the
  // set list entry itself. Both values must be put back before returning, or a mere check would
  // change what the list shows.
  AppendCableEntry& e = PlanAppend().cableSets.entries[row];
  const uint8_t letter = e.breakLetter, mark = e.breakMark;
  e.breakLetter = static_cast<uint8_t>(a + 1);
  e.breakMark = static_cast<uint8_t>(a + 1);
  const int result = ChooseCableBreakLetter(row, kBreakKeptOnly, holder);
  e.breakLetter = letter;
  e.breakMark = mark;
  return result;
}

}  // namespace

bool CheckCableBreakChoice(int row) {
  if (row < 0 || row >= kCableLetterRows) {
    MessageBeep(0);
    return false;
  }
  if (row == kCableLetterRows - 1) return true;
  const int current = CableSetDialog().currentRow;
  if (!CurrentCopiedSetEntry()) return false;
  int holder = -1;
  if (TryCableBreakLetter(current, row, &holder) == row + 1) return true;
  // A letter held by another copy is allowed, because SetCableBreakLetter can take it away after a
  // question. One held by a target's cable is not.
  return holder >= 0 && AppendCableCopied(PlanAppend().cableSets.entries[holder]);
}

int SetCableBreakLetter(HWND owner, int row, bool fromBox) {
  AppendCableEntry* wish = CopyEntryOfSetRow(CableSetDialog().currentRow);
  if (!wish || row < 0 || row >= kCableLetterRows) {
    MessageBeep(0);
    return 0;
  }
  if (row == kCableLetterRows - 1) {
    // kNoBreakLetter is a wish of its own, for having no letter; 0 would mean that no wish is set.
    wish->newBreakLetter = kNoBreakLetter;
    RebuildAppendCableSet();
    return 0;
  }
  int holder = -1;
  if (TryCableBreakLetter(CableSetDialog().currentRow, row, &holder) != row + 1) {
    const AppendCableList& list = PlanAppend().cableSets;
    const bool copiedHolder = holder >= 0 && AppendCableCopied(list.entries[holder]);
    const CableSetView& view = CableSetDialog();
    std::string text = AppendModuleText(kLetterClashText) + "\n";
    if (holder >= 0) text += DescribeAppendCable(list.entries[holder], view.placeMode, view.firstPlace);
    if (copiedHolder) text += "\n" + AppendModuleText(kLetterSwapText);
    const int buttons = !copiedHolder ? kLetterBoxOne : fromBox ? kLetterBoxYesNoCancel : kLetterBoxYesNo;
    const int answer = StrovanBoxQuestion(owner, Resources(), -1, text.c_str(), kLetterBoxStop, buttons);
    if (!copiedHolder || answer != kLetterAnswerYes) return fromBox && answer == kLetterAnswerCancel ? 1 : 0;
    // The former holder's wish is cleared before the new one is stored, so the two copies don't
    // both ask for the letter, and one rebuild covers both changes.
    if (AppendCableEntry* taken = CopyEntryOfSetRow(holder)) taken->newBreakLetter = 0;
  }
  wish->newBreakLetter = static_cast<uint8_t>(row + 1);
  RebuildAppendCableSet();
  return 0;
}

}  // namespace schemora
