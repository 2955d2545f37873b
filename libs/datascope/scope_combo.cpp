// The database scope combo of the master-data dialogs (see scope_combo.h).
#include "libs/datascope/scope_combo.h"

#include <string.h>

#include <algorithm>

#include <hubrix/qualified.h>

#include "common/base/module_state.h"
#include "common/lists/list_sort.h"
#include "common/masterdata/masterdata_files.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace datascope {

namespace {

// Offers the database scopes a dialog allows as rows of one combo box and turns the selected row
// back into a manufacturer slot. One shared ScopeComboState links the steps: the allowed flags and
// the current scope are set first, the fill derives the group, the row values and the sorted names
// from them, and drawing and reading the selection decode those same row values, so the fill must
// come before both. Choosing a manufacturer reopens its database and records it in the shared kind
// table, where the next fill and the property display find it.
constexpr int kFirstMakerKind = 3;
constexpr int kLastMakerGroup = 8;
constexpr int kSecondTextOffset = 90;
// The reopen call's result counts as an open unit from this number up; a lower result is taken as
// failure.
constexpr int kFirstQualifiedUnit = 17;

// Entry i here belongs to kFixedFlags[i] and to positions[i] of the state, so the three must keep
// one order. ScopeComboState::index counts differently: project is 0 there but entry 1 here.
const char* const kFixedTexts[5] = {"Valamennyi adatb\xe1zis", "Project...", "WorkSpace...", "Central...",
                                    "Qualified..."};
const uint8_t kFixedFlags[5] = {kAllDatabases, kProjectData, kWorkspaceData, kCentralData, kCertifiedData};

QualifiedDataBaseTable* Table() {
  const Ond* ond = common::Module().ond;
  return ond ? ond->qualified_databases : nullptr;
}

bool IsMakerGroup(int group) { return group >= kFirstMakerKind && group <= kLastMakerGroup; }

// The table holds QUALIFIED_SYMBOL_KINDS slots first, then 48 for each maker group from 3 on.
// Group 4, slot 2 is thus entry QUALIFIED_SYMBOL_KINDS + 1 * 48 + 2. Null without a table or
// outside either range, so callers test the result instead of the indexes.
QualifiedDataBaseSlot* SlotOf(int group, int slot) {
  QualifiedDataBaseTable* table = Table();
  if (!table || !IsMakerGroup(group) || slot < 0 || slot >= kManufacturerSlots) return nullptr;
  return &table->slots[QUALIFIED_SYMBOL_KINDS + (group - kFirstMakerKind) * kManufacturerSlots + slot];
}

// Accepts a wider range than SlotOf: a group below 3 can have a kind state and still no slots.
QualifiedKindState* GroupOf(int group) {
  QualifiedDataBaseTable* table = Table();
  return table && group >= 0 && group < QUALIFIED_KINDS ? &table->kinds[group] : nullptr;
}

// A name that fills all 24 bytes has no terminator, hence the bounded length.
std::string Name24(const char* name) { return std::string(name, strnlen(name, 24)); }

void StopBox(HWND owner, const char* text) { MessageBoxA(owner, text, "ERROR", MB_OK | MB_ICONSTOP); }

// The edit permission is kept in two places, which must agree; one that is not there is skipped.
void SetEditWords(int value) {
  if (Ond* ond = common::Module().ond) ond->edit_permission = value;
  if (ApplDllVezMu* host = common::Module().host) host->plan_writable = value;
}

// Holds a single saved state: a second save before the restore replaces the first.
ScopeComboState& Saved() {
  static ScopeComboState saved;
  return saved;
}

}  // namespace

ScopeComboState& ScopeCombo() {
  static ScopeComboState state;
  return state;
}

const char* ScopeKindWord(int kind) {
  switch (kind) {
    case 4: return "Elrendez";
    case 5: return "Szekreny";
    case 6: return "Keszulek";
    case 7: return "Kabelek";
    case 8: return "Sorkapoc";
    case 9: return "Anyagok";
    default: return "";
  }
}

// Leaves the current scope as the only allowed one. A dialog that offers more has to widen the
// flags after this call and before the fill.
int InitDataBaseScopeFromState(int scopeByte) {
  ScopeComboState& s = ScopeCombo();
  switch (scopeByte) {
    case 0: s.current = kWorkspaceData; s.index = 1; break;
    case 1: s.current = kCentralData; s.index = 2; break;
    case 3: s.current = kManufacturerData; s.index = 4; break;
    default: s.current = kProjectData; s.index = 0; break;
  }
  s.allowed = static_cast<uint8_t>(s.current);
  return scopeByte;
}

// Each name is paired with its slot, because sorting separates the list order from the slot order.
// A group without slots gives an empty list and a count of 0.
void CollectQualifiedDataBaseNames(int group, int* count) {
  ScopeComboState& s = ScopeCombo();
  s.names.clear();
  for (int slot = 0; slot < kManufacturerSlots; ++slot) {
    const QualifiedDataBaseSlot* entry = SlotOf(group, slot);
    if (entry && entry->used) s.names.emplace_back(Name24(entry->name), slot);
  }
  // A result of 1 from CompareTextNumeric is taken as "a comes before b"; equal names stay in slot
  // order.
  std::stable_sort(s.names.begin(), s.names.end(),
                   [](const std::pair<std::string, int>& a, const std::pair<std::string, int>& b) {
                     return CompareTextNumeric(a.first.c_str(), b.first.c_str(), 24) == 1;
                   });
  if (count) *count = static_cast<int>(s.names.size());
}

// Searches the list left by the last collection, so that must have run for the wanted group. The
// match is exact over at most 24 characters; the third name gives 3.
int FindManufacturerNameIndex(const char* name) {
  if (!name) return 0;
  const std::string wanted = Name24(name);
  const std::vector<std::pair<std::string, int>>& names = ScopeCombo().names;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].first == wanted) return static_cast<int>(i) + 1;
  return 0;
}

int FillDataBaseScopeCombo(HWND dialog) {
  ScopeComboState& s = ScopeCombo();
  HWND combo = GetDlgItem(dialog, kScopeCombo);
  if (!combo) return 1;
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  // Drawing, selecting and saving use this group later, so a change of the current kind needs a
  // new fill.
  s.group = GetFromModul_Manufacturer(common::MasterData().currentKind);
  // Scopes that are not offered keep 255, which no row value reaches: the highest is 5 fixed rows
  // plus slot 47, that is 52.
  std::fill(std::begin(s.positions), std::end(s.positions), kNotInCombo);
  s.firstManufacturer = kNotInCombo;
  int position = 0, select = -1;
  // Returns the running count as the row number, which holds only while the combo keeps its rows
  // in the order added.
  auto add = [&](const char* text, int value) {
    const LRESULT row = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(row), static_cast<LPARAM>(value));
    return position++;
  };
  for (int i = 0; i < 5; ++i) {
    if (!(s.allowed & kFixedFlags[i])) continue;
    // Leaving out the default manufacturer also removes the "Qualified..." row.
    if (kFixedFlags[i] == kCertifiedData && (s.allowed & kWithoutDefaultManufacturer)) continue;
    s.positions[i] = add(kFixedTexts[i], position);
    if (s.current == kFixedFlags[i]) select = s.positions[i];
  }
  if (s.allowed & kManufacturerData) {
    CollectQualifiedDataBaseNames(s.group, nullptr);
    const QualifiedKindState* group = GroupOf(s.group);
    // Without a valid selection this is -1, which matches no slot.
    const int selectedSlot = group && group->qualified == 1 ? group->selected : -1;
    int firstOffered = -1;
    for (const std::pair<std::string, int>& entry : s.names) {
      const int slot = entry.second;
      // The restriction to the selected manufacturer wins when both flags are set; with no
      // selected slot it offers no manufacturer at all.
      if (s.allowed & kOnlySelectedManufacturer) {
        if (slot != selectedSlot) continue;
      } else if (s.allowed & kWithoutDefaultManufacturer) {
        if (group && slot == group->lift_data) continue;
      }
      if (s.firstManufacturer == kNotInCombo) s.firstManufacturer = position;
      // The value carries the slot, not the row. With three fixed rows (values 0 to 2) the first
      // manufacturer value is 3, so slot 5 is stored as 8 wherever its name sorts, and values
      // below 3 remain fixed scopes.
      const int row = add(entry.first.c_str(), slot + s.firstManufacturer);
      if (firstOffered < 0) firstOffered = row;
      if (s.current == kManufacturerData && slot == selectedSlot) select = row;
    }
    // The selected slot may be filtered out or unset; then the first manufacturer offered stands
    // in for it.
    if (s.current == kManufacturerData && select < 0) select = firstOffered;
  }
  if (select < 0) select = 0;
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(select), 0);
  const LRESULT value = SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(select), 0);
  // An empty combo answers CB_ERR, which becomes 0.
  s.selectedValue = value == CB_ERR ? 0 : static_cast<int>(value);
  if (position <= 1) {
    EnableWindow(combo, FALSE);
    return 1;
  }
  EnableWindow(combo, TRUE);
  return 0;
}

// Reverses the coding of the fill: value 8 with a first manufacturer value of 3 is slot 5. No
// selection, a fixed row or a fill without manufacturers gives -1.
int SelectedManufacturerSlot(HWND dialog) {
  const ScopeComboState& s = ScopeCombo();
  const LRESULT row = SendDlgItemMessageA(dialog, kScopeCombo, CB_GETCURSEL, 0, 0);
  if (row < 0 || s.firstManufacturer == kNotInCombo) return -1;
  const LRESULT value = SendDlgItemMessageA(dialog, kScopeCombo, CB_GETITEMDATA, static_cast<WPARAM>(row), 0);
  if (value == CB_ERR || value < s.firstManufacturer) return -1;
  return std::min(static_cast<int>(value) - s.firstManufacturer, kManufacturerSlots - 1);
}

void DrawDataBaseScopeItem(const DRAWITEMSTRUCT* item) {
  if (!item || item->CtlID != kScopeCombo || !item->hDC) return;
  const ScopeComboState& s = ScopeCombo();
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const bool grey = (item->itemState & (ODS_DISABLED | ODS_GRAYED)) != 0;
  // Selection takes precedence over the disabled look.
  const COLORREF back = selected ? RGB(0, 0, 127) : grey ? RGB(192, 192, 192) : GetSysColor(COLOR_WINDOW);
  RECT rect = item->rcItem;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(item->hDC, &rect, brush);
  DeleteObject(brush);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  const int value = static_cast<int>(item->itemData);
  if (s.firstManufacturer != kNotInCombo && value >= s.firstManufacturer) {
    const int slot = std::min(value - s.firstManufacturer, kManufacturerSlots - 1);
    const QualifiedDataBaseSlot* entry = SlotOf(s.group, slot);
    // The background is already painted, so such a row stays blank.
    if (!entry) return;
    RECT text = rect;
    text.top += 3;
    text.left += 2;
    const std::string name = Name24(entry->name);
    DrawTextA(item->hDC, name.c_str(), -1, &text, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    text.left = rect.left + kSecondTextOffset;
    // The logo is drawn before the second text, so the text stays on top where they overlap.
    if (entry->logo) ManufacturerDLGListBMPDraw(item->hDC, text, s.group, slot);
    const std::string second = "| " + std::string(entry->text_a, strnlen(entry->text_a, sizeof entry->text_a));
    DrawTextA(item->hDC, second.c_str(), -1, &text, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    return;
  }
  for (int i = 0; i < 5; ++i)
    if (s.positions[i] == value) {
      RECT text = rect;
      text.top += 2;
      text.left += 2;
      DrawTextA(item->hDC, kFixedTexts[i], -1, &text, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
      return;
    }
}

// The kind table is shared with the nested dialog, so for kinds 4 and 5 the group's selection is
// saved along with the combo state. Group and kind are read as they stand at the call, before the
// state is copied back; they must be those of the save for the selection to return to its own
// group.
void SaveOrRestoreScopeState(int save) {
  ScopeComboState& s = ScopeCombo();
  QualifiedKindState* group = GroupOf(s.group);
  const int kind = common::MasterData().currentKind;
  if (save) {
    Saved() = s;
    if (const ApplDllVezMu* host = common::Module().host) Saved().hostEditState = host->plan_writable;
    if ((kind == 4 || kind == 5) && group) {
      Saved().groupSlot = group->selected;
      Saved().groupSelected = group->qualified;
      memcpy(Saved().groupName, group->name, 24);
    }
    // Only the rows and the index are cleared; allowed flags, current scope and group carry over
    // into the nested dialog.
    std::fill(std::begin(s.positions), std::end(s.positions), kNotInCombo);
    s.index = -1;
    return;
  }
  s = Saved();
  if (ApplDllVezMu* host = common::Module().host) host->plan_writable = s.hostEditState;
  if ((kind == 4 || kind == 5) && group) {
    group->selected = s.groupSlot;
    group->qualified = s.groupSelected;
    memcpy(group->name, s.groupName, 24);
    memcpy(s.chosenName, s.groupName, sizeof s.chosenName);
  }
}

int SelectQualifiedManufacturerDataBase(HWND owner, int slot, int* write) {
  ScopeComboState& s = ScopeCombo();
  // Editing is switched off first, so a failure up to and including the reopen leaves it off.
  SetEditWords(0);
  if (slot < 0 || slot >= kManufacturerSlots) {
    StopBox(owner, "Rendszer hiba: [1001]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis kiv\xe1laszt\xe1si hiba!");
    return 1;
  }
  QualifiedDataBaseSlot* entry = SlotOf(s.group, slot);
  if (!entry || !entry->used) {
    StopBox(owner, "Rendszer hiba: [1002]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis kijel\xf6l\xe9si hiba!");
    return 1;
  }
  // Goes in as the access wanted and comes back as the access granted; without a pointer, 0 is
  // asked for.
  int access = write ? *write : 0;
  const int unit = ReOpenQualifiedDataBase_Manufacturer(owner, s.group, slot, &access);
  if (write) *write = access;
  if (unit < kFirstQualifiedUnit) return 1;
  // Clearing all 25 bytes first keeps a terminator behind a name of full 24 characters.
  memset(s.chosenName, 0, sizeof s.chosenName);
  memcpy(s.chosenName, entry->name, strnlen(entry->name, 24));
  s.chosenUnit = unit;
  // The next fill preselects this slot, and the property display takes the name from here.
  if (QualifiedKindState* group = GroupOf(s.group)) {
    memcpy(group->name, entry->name, 24);
    group->selected = slot;
    group->qualified = 1;
  }
  const Ond* ond = common::Module().ond;
  const SystemStateBlock* system = ond ? ond->system_state : nullptr;
  const std::string folder =
      system ? std::string(system->manufacturers_folder, strnlen(system->manufacturers_folder, sizeof system->manufacturers_folder))
             : std::string();
  // No separator is added, so the folder must end with one: "C:\M\", "Abc" and kind 5 give
  // "C:\M\Abc-Szekreny.Sta".
  s.stateFile = folder + s.chosenName + "-" + ScopeKindWord(common::MasterData().currentKind) + ".Sta";
  SetEditWords(access ? 1 : 0);
  // With write access the manufacturer data must also load; its code and sheet are dropped and
  // only the result counts.
  if (access) {
    char code[8] = {0};
    QualifiedDataSheet sheet;
    if (LoadQualifiedDataBase_ManufacturerData(owner, unit, code, &sheet) != 0) return 1;
  }
  return 0;
}

// Looks at the group passed in, not the combo's own, and beeps unless that group has a valid
// selected slot.
void ShowQualifiedDataBaseProperty(HWND owner, int group, int listKind) {
  const ScopeComboState& s = ScopeCombo();
  const QualifiedKindState* kind = GroupOf(group);
  if (!(s.allowed & kManufacturerData) || s.current != kManufacturerData || !kind || kind->qualified != 1 ||
      kind->selected < 0 || kind->selected >= kManufacturerSlots) {
    MessageBeep(0);
    return;
  }
  ManufacturerRef maker;
  memset(&maker, 0, sizeof maker);
  memcpy(maker.name, kind->name, sizeof maker.name);
  maker.version = -1;
  GetQualifiedDataBase_Property(owner, maker, group, listKind);
}

// Reads the state, not the combo's row, so it has to be called again after the current scope
// changes.
void EnableQualifiedPropertyButton(HWND dialog) {
  if (HWND button = GetDlgItem(dialog, kPropertyButton))
    EnableWindow(button, ScopeCombo().current == kManufacturerData ? TRUE : FALSE);
}

}  // namespace datascope
