#include "frame/list_scope_slots.h"

#include <string.h>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/masterdata/project_folder.h"
#include "frame/library_state.h"
#include "frame/list_fill.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/scope_preparation.h"
#include "frame/shared_operations.h"
#include "libs/datascope/scope_combo.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace pickora {

const char kLocalSlotLabels[3][24] = {"<L\xe9tes\xedtm\xe9ny>", "<Munkahelyi>", "<K\xf6zponti>"};
const int kLocalSlotScopes[3] = {kScopeProject, kScopeWorkspace, kScopeCentral};
const int kLocalSlotFlags[3] = {kAllowProject, kAllowWorkspace, kAllowCentral};

namespace {
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
constexpr int kListSlots = 51;
}  // namespace

std::string LocalScopeFolder(int index) {
  if (index == 0) return common::GetProjectAllFolder();
  const SystemStateBlock* s = Application() ? Application()->system_state : nullptr;
  if (!s) return std::string();
  return index == 1 ? Field(s->data_folder, sizeof s->data_folder) : Field(s->centre_folder, sizeof s->centre_folder);
}

int SlotOfComboPosition(int position) {
  const datascope::ScopeComboState& c = datascope::ScopeCombo();
  if (position == datascope::kNotInCombo) return -1;
  const int slot = position - (c.positions[0] != datascope::kNotInCombo ? 1 : 0);
  return slot >= 0 && slot < kListSlots ? slot : -1;
}

int LocalComboPosition(int index) { return datascope::ScopeCombo().positions[index + 1]; }

int OpenLocalListStore(int index, int dataKind, const char* baseName, const char* signature) {
  int unit = Scope().scopeUnits[index];
  if (unit > 0) return unit;
  unit = GetFirstFreeUnit();
  const std::string folder = LocalScopeFolder(index);
  if (unit < 0 || OpenMasterDataFile(unit, folder.c_str(), dataKind, baseName, signature, 0) < 0) return -1;
  Scope().scopeUnits[index] = unit;
  Scope().scopeLevels[index] = common::MasterData().versionLevel;
  return unit;
}

void CloseListScopeUnits() {
  for (int i = 0; i < 3; ++i) {
    if (Scope().scopeUnits[i] > 0) DataBaseUnitClose(Scope().scopeUnits[i]);
    Scope().scopeUnits[i] = -1;
  }
}

int ChosenListScope(HWND dialog, int qualifiedKind) {
  const int position = static_cast<int>(SendDlgItemMessageA(dialog, datascope::kScopeCombo, CB_GETCURSEL, 0, 0));
  const datascope::ScopeComboState& c = datascope::ScopeCombo();
  if (c.positions[0] != datascope::kNotInCombo && position == c.positions[0]) return kScopeAll;
  for (int i = 0; i < 3; ++i) {
    if (c.positions[i + 1] != position) continue;
    Scope().takeOver = i;
    if (QualifiedKindState* k = KindState(qualifiedKind)) k->qualified = 0;
    return kLocalSlotScopes[i];
  }
  const int makerSlot = datascope::SelectedManufacturerSlot(dialog);
  if (makerSlot >= 0 && (Scope().flags & kAllowManufacturers)) {
    int write = 0;
    if (datascope::SelectQualifiedManufacturerDataBase(dialog, makerSlot, &write)) return 0;
    Scope().takeOver = kTakeOverQualified;
    memset(Scope().currentMaker, 0, sizeof Scope().currentMaker);
    memcpy(Scope().currentMaker, c.chosenName, strnlen(c.chosenName, sizeof Scope().currentMaker - 1));
    if (QualifiedKindState* k = KindState(qualifiedKind)) k->qualified = 1;
    return kScopeManufacturer;
  }
  MessageBoxA(dialog, "Rendszer hiba: [1001]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis kiv\xe1laszt\xe1si hiba!", "",
              MB_OK | MB_ICONHAND);
  return 0;
}

std::string MakerNameOfSlot(int makerSlot) {
  for (const std::pair<std::string, int>& entry : datascope::ScopeCombo().names)
    if (entry.second == makerSlot) return entry.first;
  return std::string();
}

int MakerSlotOfComboRow(HWND dialog, int row) {
  const datascope::ScopeComboState& c = datascope::ScopeCombo();
  if (c.firstManufacturer == datascope::kNotInCombo || row < c.firstManufacturer) return -1;
  const LRESULT value = SendDlgItemMessageA(dialog, datascope::kScopeCombo, CB_GETITEMDATA, static_cast<WPARAM>(row), 0);
  if (value == CB_ERR || value < c.firstManufacturer || value - c.firstManufacturer >= datascope::kManufacturerSlots)
    return -1;
  return static_cast<int>(value) - c.firstManufacturer;
}

int ComboRowOfListScope(HWND dialog, int scope, const char* maker) {
  const datascope::ScopeComboState& c = datascope::ScopeCombo();
  if (scope == kScopeAll) return c.positions[0] != datascope::kNotInCombo ? c.positions[0] : -1;
  for (int i = 0; i < 3; ++i)
    if (scope == kLocalSlotScopes[i]) return c.positions[i + 1] != datascope::kNotInCombo ? c.positions[i + 1] : -1;
  if (scope != kScopeManufacturer || !maker || !maker[0]) return -1;
  const std::string wanted(maker, strnlen(maker, 24));
  const int count = static_cast<int>(SendDlgItemMessageA(dialog, datascope::kScopeCombo, CB_GETCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    const int makerSlot = MakerSlotOfComboRow(dialog, row);
    if (makerSlot >= 0 && MakerNameOfSlot(makerSlot) == wanted) return row;
  }
  return -1;
}

void ShowListScopeInCombo(HWND dialog, int scope, const char* maker) {
  const int row = ComboRowOfListScope(dialog, scope, maker);
  SendDlgItemMessageA(dialog, datascope::kScopeCombo, CB_SETCURSEL, static_cast<WPARAM>(row < 0 ? 0 : row), 0);
}

std::vector<MakerListEntry> MakerListEntries(HWND dialog) {
  std::vector<MakerListEntry> entries;
  if (!(Scope().flags & kAllowManufacturers)) return entries;
  const int scope = Scope().current;
  if (scope != kScopeAll && scope != kScopeManufacturer) return entries;
  HWND combo = GetDlgItem(dialog, datascope::kScopeCombo);
  const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  const int chosen = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
  for (int row = 0; row < count; ++row) {
    if (scope == kScopeManufacturer && row != chosen) continue;
    MakerListEntry e;
    e.makerSlot = MakerSlotOfComboRow(dialog, row);
    e.slot = SlotOfComboPosition(row);
    if (e.makerSlot < 0 || e.slot < 0) continue;
    const std::string name = MakerNameOfSlot(e.makerSlot);
    if (name.empty()) continue;
    memcpy(e.name, name.data(), name.size() < sizeof e.name - 1 ? name.size() : sizeof e.name - 1);
    entries.push_back(e);
  }
  return entries;
}

int OpenMakerListStore(HWND dialog, int makerSlot) {
  int write = 0;
  const int unit = ReOpenQualifiedDataBase_Manufacturer(dialog, datascope::ScopeCombo().group, makerSlot, &write);
  return unit >= 17 ? unit : -1;
}

bool MakerCallerMark(int startScope, const char* maker) {
  return startScope == kScopeManufacturer && Scope().callerMaker[0] &&
         strncmp(Scope().callerMaker, maker, sizeof Scope().callerMaker) == 0;
}

bool MakerRememberedMark(const char* maker) {
  return Scope().rememberedQualified == 1 && strncmp(Scope().rememberedMaker, maker, sizeof Scope().rememberedMaker) == 0;
}

bool OpenLocalScopeSlot(ListScopeSlotBase& s, int index, int startScope, int dataKind, const char* baseName,
                        const char* signature) {
  const int unit = OpenLocalListStore(index, dataKind, baseName, signature);
  if (unit < 0) return false;
  s.unit = unit;
  s.conversionLevel = Scope().scopeLevels[index];
  CopyListField(s.label, sizeof s.label, kLocalSlotLabels[index], sizeof kLocalSlotLabels[index]);
  s.callerMark = startScope == kLocalSlotScopes[index];
  s.rememberedMark = Scope().rememberedQualified != 1 && s.callerMark;
  return true;
}

bool OpenMakerScopeSlot(ListScopeSlotBase& s, HWND dialog, const MakerListEntry& e, int startScope) {
  const int unit = OpenMakerListStore(dialog, e.makerSlot);
  if (unit < 0) return false;
  s.unit = unit;
  s.conversionLevel = kMakerStoreLevel;
  CopyListField(s.label, sizeof s.label, e.name, sizeof e.name);
  s.callerMark = MakerCallerMark(startScope, e.name);
  s.rememberedMark = MakerRememberedMark(e.name);
  return true;
}

bool ListFaceScopeComboMessage(UINT message, LPARAM lParam) {
  if (message == WM_MEASUREITEM) {
    if (MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))
      m->itemHeight = m->CtlID == static_cast<UINT>(datascope::kScopeCombo) ? 20 : 13;
    return true;
  }
  if (message != WM_DRAWITEM) return false;
  const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  if (!item || item->CtlID != static_cast<UINT>(datascope::kScopeCombo)) return false;
  datascope::DrawDataBaseScopeItem(item);
  return true;
}

std::string MakerPositionFile(const char* maker, const char* baseName) {
  return ManufacturersFolder() + maker + "-" + baseName + ".Sta";
}

void ShowListSlotMakerProperty(HWND dialog, int qualifiedKind, const char* label) {
  if (!label || !label[0] || label[0] == '<') {
    MessageBeep(0);
    return;
  }
  ManufacturerRef maker;
  memset(&maker, 0, sizeof maker);
  memcpy(maker.name, label, strnlen(label, sizeof maker.name));
  maker.version = -1;
  GetQualifiedDataBase_Property(dialog, maker, qualifiedKind, datascope::kPropertyButton);
}

int SetListComboScope(HWND dialog, int qualifiedKind, int scope, const char* maker) {
  const datascope::ScopeComboState& c = datascope::ScopeCombo();
  int row = ComboRowOfListScope(dialog, scope, maker);
  for (int i = 0; i < 3 && row < 0; ++i)
    if (c.positions[i + 1] != datascope::kNotInCombo) row = c.positions[i + 1];
  if (row < 0) return 0;
  SendDlgItemMessageA(dialog, datascope::kScopeCombo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
  return ChosenListScope(dialog, qualifiedKind);
}

void ShowSlotVersionInTitle(HWND dialog, int level) {
  int& stamped = common::MasterData().stampedLevel;  // what the title shows; the pickers stamp nothing
  const int kept = stamped;
  stamped = level;
  ShowMasterDataVersionInTitle(dialog);
  stamped = kept;
}

void ShowListFillFailure(HWND dialog) {
  char text[128] = {0};
  LoadStringA(Resources(), kThreadFailedMessage, text, sizeof text);
  MessageBoxA(dialog, text, "", MB_OK | MB_ICONHAND);
}

bool ListFieldHolds(const char* field, const char* part, int exact) {
  return field[0] && IsTextInText(field, part, exact) == 0;  // 0: found
}

void CopyListField(char* field, size_t size, const char* text, size_t textSize) {
  memset(field, 0, size);
  const size_t n = strnlen(text, textSize);
  memcpy(field, text, n < size - 1 ? n : size - 1);
}

void ClearListForFill(HWND rows, ListControlDesc& desc) {
  SendMessageA(rows, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = 0;
  desc.current_item = -1;
}

void FillAtFirstDrawing(ListFill& fill, HWND rows, ListControlDesc& desc) {
  ClearListForFill(rows, desc);
  ListControlShowSelected(rows, &desc);  // the empty-list row, the first item drawn
  fill.firstDrawing = true;
}

bool FirstDrawingStartsFill(HWND dialog, ListFill& fill, const DRAWITEMSTRUCT* item, int listId) {
  if (!fill.firstDrawing || !item || item->CtlID != static_cast<UINT>(listId)) return false;
  fill.firstDrawing = false;
  PostMessageA(dialog, WM_COMMAND, kStartListFill, 0);
  return true;
}

int InsertListKeyRow(HWND rows, ListControlDesc& desc, int slot, int index) {
  LVITEMA item = {};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = static_cast<int>(SendMessageA(rows, LVM_GETITEMCOUNT, 0, 0));
  item.pszText = LPSTR_TEXTCALLBACKA;
  item.lParam = EncodeListItemKey(slot, index);
  const int at = static_cast<int>(SendMessageA(rows, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  desc.item_count++;
  return at;
}

bool LaunchListFill(HWND dialog, ListFill& fill, LPTHREAD_START_ROUTINE worker, void* job) {
  StartListFillAnimation(dialog, kListFillPlace);
  if (StartListFill(fill, worker, job)) return true;
  ShowListFillFailure(dialog);
  return false;
}

bool FinishListFill(HWND dialog, ListFill& fill, HWND rows, ListControlDesc& desc, LPARAM* currentKey) {
  StopListFill(fill);
  if (HWND animation = GetDlgItem(dialog, kFillAnimationId)) DestroyWindow(animation);
  ShowWindow(GetDlgItem(dialog, kListFillPlace), SW_HIDE);
  ListControlShowSelected(rows, &desc);
  LVITEMA item = {};
  item.mask = LVIF_PARAM;
  item.iItem = desc.current_item;
  if (item.iItem < 0 || !SendMessageA(rows, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return false;
  *currentKey = item.lParam;
  return true;
}

bool ListShowsAllScopes() { return (Scope().flags & kScopeAll) && Scope().current == kScopeAll; }

void EndListFace(ListFill& fill, HWND tabulonWindow, int qualifiedKind) {
  StopListFill(fill);  // nothing runs once the dialog is gone
  SetNewHwnd(tabulonWindow);
  if (QualifiedKindState* k = KindState(qualifiedKind)) k->select_from_all = ListShowsAllScopes() ? 1 : 0;
}

int ShowListStartScope(HWND dialog, int qualifiedKind, bool callers, int startScope, int startQualified) {
  const char* maker = callers ? Scope().callerMaker : Scope().rememberedMaker;
  const bool qualified =
      (callers || startQualified == 1) && maker[0] && (Scope().flags & kAllowManufacturers);
  if (QualifiedKindState* k = KindState(qualifiedKind)) {
    k->qualified = qualified ? 1 : 0;
    memset(k->name, 0, sizeof k->name);
    if (qualified) memcpy(k->name, maker, strnlen(maker, sizeof k->name));
  }
  const int scope = qualified && startScope != kScopeAll ? kScopeManufacturer : startScope;
  const int shown = SetListComboScope(dialog, qualifiedKind, scope, maker);
  if (!shown) return 0;
  Scope().current = datascope::ScopeCombo().current = shown;
  CheckRadioButton(dialog, 32331, 32332, callers ? 32332 : 32331);
  return shown;
}

int ReadOwnersNameList(int unit, int level, int owner, void* list, int bytes, int itemBytes, int room, const char* tag,
                       int tagBytes) {
  memset(list, 0, static_cast<size_t>(bytes));
  int count = 0;
  if (owner < 1 || DataNameListBE_Version(unit, level, bytes, itemBytes, room, list, owner, &count, tag, tagBytes) < 0 ||
      count < 0)
    return 0;
  return count > room ? room : count;
}

}  // namespace pickora
