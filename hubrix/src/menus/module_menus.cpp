// Module menus: appending the items of the module menu records, the repeat item, choosing the main
// menu, enabling the items of a popup as it opens and the page and plan-marker commands by the
// state of the page, and the page-bar flags with the host's page-bar callback.
#include <string.h>

#include <initializer_list>

#include <string>

#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <knobset.h>
#include <windows.h>

#include "core/core.h"
#include "menu_items.h"
#include "menus.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace hubrix {
namespace {

constexpr int kModuleStart = 105;  // the last command right after a module started

// The repeat item 1015: a slot of the host-level table showing "<prefix><last command's text>".
struct RepeatState {
  bool looked = false;
  int index = -1;              // the slot in the host-level table, -1 = none
  OwnerDrawMenuItem kept{};    // the slot's own record, its text cut to the prefix
  int16_t prefixWidth = 0;
  bool borrowed = false;       // the slot holds another command's record (and its bitmap)
  OwnerDrawMenuItem spare{};   // the item's record when the table has no slot for it
};

RepeatState& Repeat() {
  static RepeatState r;
  return r;
}

// Once per process: the record of 1015 among the host-level items, its text cut after the first
// ": ", which leaves the prefix.
void KeepRepeatRecord() {
  RepeatState& r = Repeat();
  if (r.looked) return;
  r.looked = true;
  int count = 0;
  OwnerDrawMenuItem* items = HostLevelItems(&count);
  OwnerDrawMenuItem* own = FindHostLevelItem(kRepeatCommand);
  if (!own) return;
  r.index = static_cast<int>(own - items);
  r.kept = *own;
  std::string prefix(r.kept.text, strnlen(r.kept.text, sizeof r.kept.text));
  size_t colon = prefix.find(": ");
  if (colon != std::string::npos) prefix.resize(colon + 2);
  CopySlot(r.kept.text, sizeof r.kept.text, prefix.c_str());
  r.prefixWidth = static_cast<int16_t>(MenuTextWidth(r.kept.text));
  r.kept.textWidth = r.prefixWidth;
}

OwnerDrawMenuItem* RepeatSlot() {
  RepeatState& r = Repeat();
  int count = 0;
  OwnerDrawMenuItem* items = HostLevelItems(&count);
  if (items && r.index >= 0 && r.index < count) return &items[r.index];
  return &r.spare;
}

// The record of the repeat item for the last command, stored in its slot; enabled says whether
// there is a command to repeat.
OwnerDrawMenuItem* RepeatRecord(bool* enabled) {
  KeepRepeatRecord();
  RepeatState& r = Repeat();
  const ApplDllVezMu* host = Host();
  int last = host ? host->last_command : 0;
  OwnerDrawMenuItem* source = nullptr;
  if (last > 0 && last != kModuleStart && last != kRepeatCommand) {
    source = FindHostLevelItem(last);
    if (!source) source = FindModuleItem(last);
  }
  OwnerDrawMenuItem* slot = RepeatSlot();
  OwnerDrawMenuItem record;
  if (source) {
    record = *source;
    record.command = kRepeatCommand;
    memcpy(record.shortcut, r.kept.shortcut, sizeof record.shortcut);
    record.shortcutWidth = r.kept.shortcutWidth;
    std::string text = std::string(r.kept.text) + std::string(source->text, strnlen(source->text, sizeof source->text));
    CopySlot(record.text, sizeof record.text, text.c_str());
    record.textWidth = static_cast<int16_t>(source->textWidth + r.prefixWidth);
    r.borrowed = slot != &r.spare;
    *enabled = true;
  } else {
    // A module has just started (or nothing can be repeated): the prefix with " -", greyed.
    record = r.kept;
    size_t n = strnlen(record.text, sizeof record.text);
    if (n + 2 < sizeof record.text) memcpy(record.text + n, " -", 3);
    record.textWidth = static_cast<int16_t>(record.textWidth + 4);
    r.borrowed = false;
    *enabled = false;
  }
  *slot = record;
  return slot;
}

// The positions of an item in a menu, by command (not searching sub-menus).
int PositionOf(HMENU menu, int command) {
  int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i)
    if (!GetSubMenu(menu, i) && static_cast<int>(GetMenuItemID(menu, i)) == command) return i;
  return -1;
}

void EnableAt(HMENU menu, int position, bool enabled) {
  EnableMenuItem(menu, static_cast<UINT>(position), MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool TranslationOn() {
  const ApplDllVezMu* host = Host();
  const int32_t* settings = host ? static_cast<const int32_t*>(host->display_translation_settings) : nullptr;
  return settings && *settings != 0;
}

}  // namespace

// ---- State words of the host record ----

bool PlanActive() { return Host() && Host()->plan_writable != 0; }
bool OwnerDrawMode() { return Host() && (Host()->host_flags & 0x4) != 0; }
int32_t MenuStateBits() { return Host() ? Host()->menu_state_bits : 0; }

bool FieldIsCurrent() {
  const ProjectSettingsRecord* settings = TheOnd().project_settings;
  int field = settings ? settings->current_field : 0;
  return field >= 1 && field <= 254;
}

bool ModuleQueryAnswers13() {
  const ApplDllVezMu* host = Host();
  return host && host->element_callback && host->element_callback(13, 0, 0, 0) == 1;
}

// ---- Appending ----

void AppendRecordItem(HMENU menu, int command, OwnerDrawMenuItem* record, bool enabled, bool ownerDraw) {
  if (!menu || !record) return;
  UINT state = enabled ? MF_ENABLED : MF_GRAYED;
  if (ownerDraw)
    AppendMenuA(menu, MF_OWNERDRAW | state, static_cast<UINT_PTR>(command), reinterpret_cast<LPCSTR>(record));
  else
    AppendMenuA(menu, MF_STRING | state, static_cast<UINT_PTR>(command), record->text);
}

void AppendSeparator(HMENU menu) {
  static OwnerDrawMenuItem separator{};  // all zero: command 0, no text, no bitmap
  if (OwnerDrawMode())
    AppendMenuA(menu, MF_OWNERDRAW, 0, reinterpret_cast<LPCSTR>(&separator));
  else
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
}

void AppendRepeatItem(HMENU menu, bool ownerDraw) {
  if (!menu) return;
  DeleteMenu(menu, kRepeatCommand, MF_BYCOMMAND);
  bool enabled = false;
  OwnerDrawMenuItem* record = RepeatRecord(&enabled);
  AppendRecordItem(menu, kRepeatCommand, record, enabled, ownerDraw);
}

const OwnerDrawMenuItem* BorrowedRepeatSlot(HBITMAP* ownBitmap) {
  RepeatState& r = Repeat();
  if (ownBitmap) *ownBitmap = r.kept.bitmap;
  if (!r.borrowed) return nullptr;
  const OwnerDrawMenuItem* slot = RepeatSlot();
  return slot == &r.spare ? nullptr : slot;
}

void EnableItem(HMENU menu, int command, bool enabled) {
  EnableMenuItem(menu, static_cast<UINT>(command), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// ---- Page-bar flags ----

PageBarFlags& PageBars() {
  static PageBarFlags flags;
  return flags;
}

void PageBarCallback(int32_t flag) {
  int index = CurrentModuleMenuIndex();
  bool symbolWindow = index >= 7 && index <= 11;
  const int newPage = symbolWindow ? 20102 : 1001;
  const int previous = symbolWindow ? 13766 : 13004;
  const int next = symbolWindow ? 13767 : 13005;
  const int fourth = symbolWindow ? 20101 : 13003;
  if (flag && (MenuStateBits() & 0x100)) {
    DisabledToolBar(newPage, 1);
    DisabledToolBar(previous, 1);
    DisabledToolBar(next, 1);
    DisabledToolBar(fourth, 1);
    return;
  }
  const PageBarFlags& f = PageBars();
  DisabledToolBar(newPage, f.newPage);
  DisabledToolBar(previous, f.previous);
  DisabledToolBar(next, f.next);
  DisabledToolBar(fourth, 0);
}

}  // namespace hubrix

using namespace hubrix;

int AddSTROVANMenu(HMENU menu, int command, int enabled) {
  OwnerDrawMenuItem* record = FindModuleItem(command);
  if (!menu || !record) return 0;
  AppendRecordItem(menu, command, record, enabled != 0, OwnerDrawMode());
  return 1;
}

int AddSTROVANMenuChanged(HMENU menu, int sourceCommand, int newCommand, int enabled) {
  OwnerDrawMenuItem* record = FindModuleItem(sourceCommand);
  if (!menu || !record) return 0;
  AppendRecordItem(menu, newCommand, record, enabled != 0, OwnerDrawMode());
  return 1;
}

int GetSTROVANMenuItembyId(int command, OwnerDrawMenuItem* record) {
  const OwnerDrawMenuItem* found = FindModuleItem(command);
  if (!found || !record) return 0;
  memcpy(record, found, sizeof *record);
  return 1;
}

int CheckSTROVANMenu(int command, int flag, int graphicTools) {
  SetBaseGrafikTools(graphicTools);
  Menus& menus = TheMenus();
  bool field = FieldIsCurrent();
  HMENU chosen;
  bool enableModules;
  if (command == 1001) {
    chosen = field ? menus.zarvoStrovan : menus.zarvoStrovanSec;
    enableModules = flag == 0;
  } else {
    chosen = field ? menus.zarvoWin : menus.zarvoStrovanMinSec;
    enableModules = flag != 0;
  }
  menus.root = chosen;
  if (enableModules) UpdateModuleMenuItems();
  if (MainWindow() && chosen) {
    SetMenu(MainWindow(), chosen);
    DrawMenuBar(MainWindow());
  }
  return 0;
}

int CheckMenuItems(HMENU bar, HMENU previousPopup, HMENU popup, int position) {
  if (!popup || popup == previousPopup) return 1;
  const bool active = PlanActive();
  if (!bar || GetSubMenu(bar, position) != popup) {
    // The page popup of a bar with more menus: its translation items live in the bar.
    if (position == 10 && GetMenuItemCount(popup) == 33) {
      EnableItem(bar, 654, TranslationOn() && active);
      EnableItem(bar, 657, TranslationOn() && active);
      return 0;
    }
    return 1;
  }
  switch (position) {
    case 2:
      EnableItem(popup, 11001, active);
      EnableItem(popup, 11003, active);
      break;
    case 4: {
      static const int kByPage[] = {303, 305, 626, 307, 11010, 610, 501, 502,
                                    308, 310, 513, 309, 624, 637, 19081, 19082};
      for (int id : kByPage) EnableItem(popup, id, active);
      for (int at : {1, 4, 5, 22, 23, 24}) EnableAt(popup, at, active);
      break;
    }
    case 5: {
      bool clipboard = IsDataInBaseClipboard() != 0;
      EnableItem(popup, 8003, clipboard && active);
      EnableItem(popup, 8004, clipboard && active);
      int designations = GetDesignationElemNumber();
      EnableItem(popup, 8001, designations > 0 || ModuleQueryAnswers13());
      if (designations <= 0) {
        for (int id : {8002, 8005, 8006, 8007, 8008}) EnableItem(popup, id, false);
      } else {
        EnableItem(popup, 8002, true);
        for (int id : {8005, 8006, 8007}) EnableItem(popup, id, active);
        bool differences = IsDiffrent(4) && Host() && (Host()->page_state_flags & 0x20);
        EnableItem(popup, 8008, differences || active);
      }
      for (int at = 10; at <= 15; ++at) EnableAt(popup, at, active);
      EnableItem(popup, 390, active);
      EnableItem(popup, 1005, active && Is_Undo_Command(1));
      EnableItem(popup, 1006, active && Is_Undo_Command(2));
      // The repeat item takes the place of 1015, always owner-drawn.
      int at = PositionOf(popup, kRepeatCommand);
      if (at >= 0) {
        bool enabled = false;
        OwnerDrawMenuItem* record = RepeatRecord(&enabled);
        DeleteMenu(popup, static_cast<UINT>(at), MF_BYPOSITION);
        InsertMenuA(popup, static_cast<UINT>(at), MF_BYPOSITION | MF_OWNERDRAW | (enabled ? MF_ENABLED : MF_GRAYED),
                    kRepeatCommand, reinterpret_cast<LPCSTR>(record));
      }
      break;
    }
    case 6:
      EnableItem(popup, 654, TranslationOn() && active);
      EnableItem(popup, 657, TranslationOn() && active);
      break;
    case 7:
      for (int id : {323, 324, 325, 512, 326, 327, 328}) EnableItem(popup, id, active);
      break;
    case 8: EnableAt(popup, 2, active); break;
    default: return 1;
  }
  return 0;
}

int CheckRootModulMenu(HMENU menu, int pageActive, int page, int pageCount, int pageLimit) {
  const bool active = pageActive != 0;
  EnableItem(menu, 1003, active && IsPageChange());
  EnableItem(menu, 1005, active && Is_Undo_Command(1));
  EnableItem(menu, 1006, active && Is_Undo_Command(2));
  for (int id : {13008, 13009, 13010}) EnableItem(menu, id, active);
  PageBarFlags flags;
  flags.newPage = !(page < pageLimit) || pageCount < page || !active;
  flags.previous = !(page >= 2);
  flags.next = !(pageCount >= page && page < pageLimit);
  EnableItem(menu, 1001, !flags.newPage);
  EnableItem(menu, 13004, !flags.previous);
  EnableItem(menu, 13005, !flags.next);
  EnableItem(menu, 13003, !(MenuStateBits() & 0x100));
  PageBars() = flags;
  return 0;
}

int CheckMarkeredModulMenu(HMENU menu) {
  for (int id = 31724; id <= 31736; ++id) EnableItem(menu, id, MarkerItemEnabled(id));
  return 0;
}

int IsPageChange(void) {
  const ApplDllVezMu* host = Host();
  if (!host) return 0;
  if (host->current_drawing_record && *host->current_drawing_record &&
      static_cast<const uint8_t*>(*host->current_drawing_record)[8] != 0)
    return 1;
  if (host->logical_page_state != -1) return 1;
  if (host->drawing_size && host->drawing_size->changed != 0) return 1;
  return 0;
}

void SetMainSTROVANPageBars(int newPageEnabled, int previousEnabled, int nextEnabled) {
  PageBarFlags& f = PageBars();
  f.newPage = newPageEnabled ? 0 : 1;
  f.previous = previousEnabled ? 0 : 1;
  f.next = nextEnabled ? 0 : 1;
}
