// The float (context) menus of the drawing area, which the host fills through the callbacks in its
// record: +8950 while no command runs, +8954 while an interactive command runs; a root version of
// each while no module is loaded and a module version while one is.
//
// Items come from three places: the module menu records (AddSTROVANMenu), the host's own items
// (Drawcore AddBaseMenu, AddFloatingMenu and the designation menu) and plain text items composed
// here from the point-chain texts. The texts start as built in and are replaced once by the
// resource strings where those exist.
#include <string.h>

#include <initializer_list>
#include <string>

#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>
#include <windows.h>

#include "core/core.h"
#include "menu_items.h"
#include "menus.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace hubrix {
namespace {

// ---- The point-chain texts ----

enum TextSlot {
  kDeleteLastPoint,  // 167
  kDeleteLast,       // 168
  kLineEnd,          // 169
  kNewLine,          // 170
  kLineClose,        // 171
  kContinue,         // 172
  kClose,            // 173
  kDiscard,          // 174
  kExit,             // 175
  kNewConnection,    // 31
  kConnectionEnd,    // 32
  kNewRing,          // 33
  kNewChannel,       // 34
  kNewBar,           // 35
  kNewShort,         // 36
  kLineDrawingOff,   // 204
  kLineDrawingOn,    // 205
  kFillDrawingOff,   // 206
  kFillDrawingOn,    // 207
  kTextSlotCount
};

struct FloatText {
  int id;
  bool ownString;       // the central library's string, else the host's
  int width;            // the longest text the slot holds
  const char* builtIn;
  char text[40];
};

FloatText g_texts[kTextSlotCount] = {
    {167, false, 22, "Utols\xf3 pont t\xf6rl\xe9se   ", {}},              // Utolsó pont törlése
    {168, false, 17, "Utols\xf3 t\xf6rl\xe9se   ", {}},                   // Utolsó törlése
    {169, false, 13, "Vonal V\xe9ge   ", {}},                             // Vonal Vége
    {170, false, 11, "\xdaj vonal   ", {}},                               // Új vonal
    {171, false, 12, "Vonal Z\xe1r   ", {}},                              // Vonal Zár
    {172, false, 10, "Folytat   ", {}},                                   //
    {173, false, 8, "Lez\xe1r   ", {}},                                   // Lezár
    {174, false, 8, "Eldob   ", {}},                                      //
    {175, false, 10, "Kil\xe9p\xe9s   ", {}},                             // Kilépés
    {31, true, 15, "\xdaj kapcsolat   ", {}},                             // Új kapcsolat
    {32, true, 17, "Kapcsolat V\xe9ge   ", {}},                           // Kapcsolat Vége
    {33, true, 16, "\xdaj k\xf6rvezet\xe9k   ", {}},                      // Új körvezeték
    {34, true, 14, "\xdaj csatrona   ", {}},                              // Új csatrona
    {35, true, 9, "\xdaj s\xedn   ", {}},                                 // Új sín
    {36, true, 14, "\xdaj r\xf6vidz\xe1r   ", {}},                        // Új rövidzár
    {204, false, 31, "Vonal rajzol\xe1s KI kapcsol\xe1sa...", {}},        // Vonal rajzolás KI kapcsolása...
    {205, false, 31, "Vonal rajzol\xe1s BE kapcsol\xe1sa...", {}},        // Vonal rajzolás BE kapcsolása...
    {206, false, 34, "Kit\xf6lt\xe9s rajzol\xe1s KI kapcsol\xe1sa...", {}},  // Kitöltés rajzolás KI kapcsolása...
    {207, false, 34, "Kit\xf6lt\xe9s rajzol\xe1s BE kapcsol\xe1sa...", {}},  // Kitöltés rajzolás BE kapcsolása...
};

// Folytatás a kijelölt bekötés pont elhelyezéssel
const char kContinuePlacingPoints[] = "Folytat\xe1s a kijel\xf6lt bek\xf6t\xe9s pont elhelyez\xe9ssel";
// A készülék-rész elhelyezés folytatása
const char kContinuePlacingPart[] = "A k\xe9sz\xfcl\xe9k-r\xe9sz elhelyez\xe9s folytat\xe1sa";
// Jelölt tervek készítése
const char kMarkerSubmenu[] = "Jel\xf6lt tervek k\xe9sz\xedt\xe9se";

void LoadTexts() {
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  const ApplDllVezMu* host = Host();
  HINSTANCE hostResources = host ? host->resource_instance : nullptr;
  for (FloatText& t : g_texts) {
    CopySlot(t.text, t.width + 1, t.builtIn);
    char text[64] = {0};
    int n = t.ownString ? VrSysString(t.id, text, t.width + 1)
                        : (hostResources ? LoadStringA(hostResources, static_cast<UINT>(t.id), text, t.width + 1) : 0);
    if (n > 0) CopySlot(t.text, t.width + 1, text);
  }
}

const char* Text(TextSlot slot) {
  LoadTexts();
  return g_texts[slot].text;
}

// ---- Appending ----

// What the menu being filled needs to know.
struct FloatMenu {
  HMENU menu;
  int index;       // the current module menu
  bool active;     // the plan may be written
  int32_t state;   // the running command's condition bits (host +8898)
  bool added = false;

  void Separator() { AppendSeparator(menu); }
  // An item of the module menu records (nothing when the command has none).
  void Module(int command, bool enabled) {
    if (AddSTROVANMenu(menu, command, enabled ? 1 : 0)) added = true;
  }
  // One of the host's own items, appended by the host to the menu it fills.
  void Base(int command, bool enabled) {
    AddBaseMenu(command, enabled ? 1 : 0);
    added = true;
  }
  void Floating(int command, bool enabled = true) {
    AddFloatingMenu(menu, command, enabled ? MF_ENABLED : MF_GRAYED);
    added = true;
  }
  void Text(int command, const char* text, bool enabled = true) {
    AppendMenuA(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(command), text);
    added = true;
  }
  // A point-chain item: its texts joined with " + ", in owner-draw mode a tab and the shortcut.
  void Chain(int command, std::initializer_list<TextSlot> parts, const char* shortcut) {
    std::string text;
    bool first = true;
    for (TextSlot part : parts) {
      if (!first) text += " + ";
      text += hubrix::Text(part);
      first = false;
    }
    if (shortcut && OwnerDrawMode()) {
      text += '\t';
      text += shortcut;
    }
    Text(command, text.c_str());
  }
  void Bit(int32_t bit, int command) {
    if (state & bit) Base(command, true);
  }
};

FloatMenu Begin(HMENU menu) {
  FloatMenu f{menu, CurrentModuleMenuIndex(), PlanActive(), MenuStateBits()};
  return f;
}

bool DataWindow(int index) { return index >= 5 && index <= 12; }
bool SymbolWindow(int index) { return index >= 7 && index <= 11; }

int32_t PageStateFlags() { return Host() ? Host()->page_state_flags : 0; }

// The new-page, previous and next items of the symbol drawing windows.
void SymbolPageItems(FloatMenu& f) {
  const PageBarFlags& pages = PageBars();
  f.Module(20101, true);
  f.Module(13766, !pages.previous);
  f.Module(13767, !pages.next);
}

void MarkerSubmenu(FloatMenu& f) {
  HMENU sub = CreatePopupMenu();
  if (!sub) return;
  FloatMenu s{sub, f.index, f.active, f.state};
  s.Module(31724, MarkerItemEnabled(31724));
  s.Separator();
  for (int id = 31725; id <= 31729; ++id) s.Module(id, MarkerItemEnabled(id));
  s.Separator();
  s.Module(31730, MarkerItemEnabled(31730));
  s.Separator();
  for (int id = 31731; id <= 31736; ++id) s.Module(id, MarkerItemEnabled(id));
  AppendMenuA(f.menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub), kMarkerSubmenu);
  f.added = true;
}

// ---- The builders ----

// No module, no command: the items of the first sub-menu of the current root menu.
int32_t RootFloatMenu(HMENU menu) {
  HMENU source = TheMenus().root ? GetSubMenu(TheMenus().root, 0) : nullptr;
  if (!menu || !source) return 0;
  int n = GetMenuItemCount(source);
  for (int i = 0; i < n; ++i) {
    MENUITEMINFOA info;
    memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA;
    if (!GetMenuItemInfoA(source, static_cast<UINT>(i), TRUE, &info) || info.hSubMenu ||
        (info.fType & MFT_SEPARATOR) || info.wID == 0) {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    char text[85] = {0};
    if ((info.fType & MFT_OWNERDRAW) && info.dwItemData)
      CopySlot(text, sizeof text, reinterpret_cast<const OwnerDrawMenuItem*>(info.dwItemData)->text);
    else
      GetMenuStringA(source, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    bool greyed = (info.fState & (MF_GRAYED | MF_DISABLED)) != 0;
    AppendMenuA(menu, MF_STRING | (greyed ? MF_GRAYED : MF_ENABLED), info.wID, text);
  }
  return 0;
}

// No module while a command runs: only the way out.
int32_t RootFloatMenuRunning(HMENU menu) {
  if (!menu) return 0;
  FloatMenu f = Begin(menu);
  f.Chain(1108, {kExit}, "Esc");
  return 0;
}

// The module version while an interactive command runs.
int32_t ModuleFloatMenuRunning(HMENU menu) {
  if (!menu) return 0;
  FloatMenu f = Begin(menu);
  const ApplDllVezMu* host = Host();
  const int32_t F = f.state;
  const int running = host ? host->running_command_id : 0;
  const DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  const int points = settings ? settings->inputPointCount : 0;
  const int32_t inputOption = settings ? settings->pointInputOption : 0;
  const PageBarFlags& pages = PageBars();

  // 1. The host's items of the running command.
  f.Bit(0x1, 301);
  f.Bit(0x2, 302);
  f.Bit(0x4, 312);
  f.Bit(0x8, 300);
  f.Bit(0x10, 306);
  f.Bit(0x20, 311);
  // 2. The running command itself.
  if ((F & 0x40) && running > 0) f.Base(running, !pages.next);
  if ((F & 0x80) && running > 0) f.Module(running, f.active);
  // 3. The toggles of the running command, a separator before each group.
  if (f.active) {
    auto group = [&f]() {
      if (f.added) f.Separator();
    };
    if ((F & 0x40) && (running == 307 || running == 323 || running == 8004)) {
      group();
      f.Floating(F & 0x800 ? 8218 : 8217);
    }
    if ((F & 0x80) && running == 14625) {
      group();
      f.Floating(F & 0x1000 ? 8218 : 8217);
    }
    if ((F & 0x80) &&
        (running == 8003 || running == 8004 || running == 25003 || running == 25007 || running == 25008)) {
      group();
      f.Floating(F & 0x1000 ? 8218 : 8217);
      if (running != 25008) f.Floating(F & 0x2000 ? 31719 : 31718);
    }
    if ((F & 0x80) && running == 13023) {
      group();
      f.Floating(F & 0x4000 ? 31720 : 31721);
      f.Floating(F & 0x8000 ? 31722 : 31723);
    }
  }
  // 4.
  if (F & 0x40000) {
    if (AddSTROVANMenuChanged(menu, 16007, 1105, 1)) f.added = true;
  }
  // 5. The device-part placement of the circuit module.
  if (f.index == 2) {
    if (inputOption == 200 && (F & 0x80) && running == 13027 && !(F & 0x2000000)) {
      if (F & 0x20000) f.Floating(31741);
      f.Separator();
      f.Floating(F & 0x10000 ? 31742 : 31743);
      f.Floating(F & 0x8000 ? 31744 : 31745);
      f.Floating(F & 0x4000 ? 31746 : 31747);
      f.Text(31748, kContinuePlacingPart);
    } else if (inputOption == 0 && (F & 0x10000)) {
      f.Floating(31737, f.active && (F & 0x8000));
      f.Floating(31738, f.active && (F & 0x4000));
      f.Floating(31739, f.active);
      f.Text(31740, kContinuePlacingPoints);
    }
  }
  // 6. Line and fill drawing switches.
  if (F & 0x200) {
    bool lineOff, fillOff;
    if (F & 0x400) {
      uint8_t bits = settings ? settings->drawBits : 0;
      lineOff = (bits & 0x2) != 0;
      fillOff = (bits & 0x4) != 0;
    } else {
      const uint8_t* display = host ? static_cast<const uint8_t*>(host->display_settings) : nullptr;
      uint8_t bits = display ? display[208] : 0;
      lineOff = (bits & 0x1) != 0;
      fillOff = (bits & 0x2) != 0;
    }
    f.Text(650, Text(lineOff ? kLineDrawingOff : kLineDrawingOn));
    f.Text(651, Text(fillOff ? kFillDrawingOff : kFillDrawingOn));
  }
  if (F & 0x800) {
    const uint8_t* display = host ? static_cast<const uint8_t*>(host->display_settings) : nullptr;
    bool lineOff = display && (display[208] & 0x1);
    f.Text(650, Text(lineOff ? kLineDrawingOff : kLineDrawingOn));
    f.Separator();
  } else if (f.added) {
    f.Separator();
  }
  // 7. Page items.
  if (SymbolWindow(f.index)) {
    SymbolPageItems(f);
    f.Separator();
    if (f.index == 7) {
      f.Chain(1108, {kExit}, "Esc");
      return 0;
    }
  } else if (f.index != 6) {
    const bool prohibited = (F & 0x100) != 0;
    f.Module(13003, !prohibited);
    f.Module(13004, !prohibited && !pages.previous);
    f.Module(13005, !prohibited && !pages.next);
    f.Separator();
  }
  // 8. Undo and the transparent host commands.
  if (inputOption == 1 || f.index != 2) {
    f.Base(1016, true);
    f.Base(32135, true);
    f.Base(32145, true);
    f.Base(32146, true);
    f.Separator();
    f.Base(1005, Is_Undo_Command(1) != 0);
    f.Base(1006, Is_Undo_Command(2) != 0);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  }
  // 9. The point chain.
  if (F & static_cast<int32_t>(0x80000000u)) {
    if (points > 1) f.Chain(1101, {kDeleteLastPoint}, "Delete");
    if (points > 2 && !(F & 0x2000000)) {
      f.Chain(1102, {kLineClose, kContinue}, nullptr);
      f.Chain(1104, {kLineClose, kNewLine}, nullptr);
      f.Chain(1103, {kLineClose, kExit}, nullptr);
    }
    if (points > 1) {
      f.Chain(1105, {kLineEnd, kNewLine}, "Insert");
      f.Chain(1106, {kLineEnd, kExit}, "End");
    }
    if (points > 0) f.Chain(1107, {kDiscard, F & 0x100000 ? kNewRing : kNewLine}, "Home");
    if (F & 0x1000000) {
      if (F & 0x600000) {
        f.Base(32135, true);
        f.Base(32145, true);
        f.Base(32146, true);
        f.Separator();
      }
      f.Chain(1101, {kDeleteLastPoint}, "Delete");
      f.Chain(1107, {kDiscard, F & 0x400000 ? kNewShort : F & 0x200000 ? kNewBar : kNewConnection}, "Home");
    }
    if (F & 0x800000) {
      f.Chain(1105, {kConnectionEnd, kNewConnection}, "Insert");
      f.Chain(1106, {kConnectionEnd, kExit}, "End");
    }
    f.Chain(1108, {kDiscard}, "Esc");
  } else if (F & 0x40000000) {
    f.Chain(1101, {kDeleteLast}, "Delete");
    f.Chain(1106, {kClose}, "End");
    f.Chain(1108, {kDiscard}, "Esc");
  } else if (F & 0x20000000) {
    if (F & 0x10000000) f.Chain(1101, {kDeleteLastPoint}, "Delete");
    if (F & 0x8000000) f.Chain(1105, {kClose, kContinue}, "Insert");
    if (F & 0x4000000) f.Chain(1106, {kClose}, "End");
    f.Chain(1108, {kDiscard}, "Esc");
  } else {
    if ((F & 0x100000) && points == 0) f.Chain(1107, {kDiscard, kNewRing}, "Home");
    if ((F & 0x80000) && points == 0) f.Chain(1107, {kDiscard, kNewChannel}, "Home");
    f.Chain(1108, {kExit}, "Esc");
  }
  return 0;
}

}  // namespace

void InstallRootFloatMenus() {
  if (ApplDllVezMu* host = Host()) {
    host->float_menu_builder = RootFloatMenu;
    host->float_menu_builder_running = RootFloatMenuRunning;
  }
}

void InstallModuleFloatMenus() {
  if (ApplDllVezMu* host = Host()) {
    host->float_menu_builder = StrovanModulFloatMemu;
    host->float_menu_builder_running = ModuleFloatMenuRunning;
  }
}

}  // namespace hubrix

using namespace hubrix;

int StrovanModulFloatMemu(HMENU menu) {
  if (!menu) return 0;
  FloatMenu f = Begin(menu);
  const int index = f.index;
  const bool active = f.active;
  const int32_t pageState = PageStateFlags();
  const PageBarFlags& pages = PageBars();

  // 1. The repeat item.
  if (index != 7) {
    AppendRepeatItem(menu, OwnerDrawMode());
    f.Separator();
  }
  // 2. Designation elements selected: their menu only.
  if (GetDesignationElemNumber() > 0) {
    if (DesignationMenuBuilder builder = TheOnd().designation_menu_builder) {
      builder(menu);
    } else if (IsDiffrent(4) && (pageState & 0x20) && !DataWindow(index)) {
      f.Module(32704, true);
      f.Separator();
      DesignationMenu(menu, 66);
    } else {
      DesignationMenu(menu, 2);
    }
    return 0;
  }
  // 3, 4. Copy and paste.
  if (index == 2 && ModuleQueryAnswers13()) f.Base(8001, active);
  if (index != 7) {
    bool paste = active && IsDataInBaseClipboard() != 0;
    f.Base(8003, paste);
    f.Base(8004, paste);
  }
  // 5. The plan markers of the page modules.
  if (index >= 0 && index <= 4) {
    f.Separator();
    MarkerSubmenu(f);
    f.Separator();
    f.Module(8804, true);
  }
  // 6. Difference display.
  if (IsDiffrent(4) && !DataWindow(index)) {
    f.Separator();
    if (pageState & 0x20) {
      f.Module(32702, true);
      if (pageState & 0x40) f.Module(32703, true);
    } else {
      f.Module(32701, true);
    }
  }
  // 7. The module's own commands.
  switch (index) {
    case 0:
      f.Separator();
      f.Module(13761, true);
      f.Separator();
      f.Module(13756, active);
      break;
    case 1:
    case 4:
      f.Separator();
      for (int id : {13601, 13602, 13603, 13604}) f.Module(id, active);
      f.Separator();
      for (int id : {13612, 13613}) f.Module(id, active);
      f.Separator();
      for (int id : {13606, 10108}) f.Module(id, active);
      f.Separator();
      for (int id : {13605, 13614, 13607, 13608, 13014}) f.Module(id, active);
      break;
    case 2: {
      f.Separator();
      for (int id : {13018, 13019, 13027, 13020, 13022, 10551, 13023, 13025, 13026}) f.Module(id, active);
      const ProjectSettingsRecord* settings = TheOnd().project_settings;
      if (settings && (settings->mode_word & 0x1)) {
        f.Separator();
        f.Module(14655, true);
      }
      break;
    }
    case 3:
      f.Separator();
      f.Module(13502, true);
      break;
    case 5:
      f.Separator();
      for (int id : {13751, 13752, 13754}) f.Module(id, true);
      break;
    case 6:
      f.Separator();
      f.Module(1007, true);
      break;
    case 8:
    case 9:
    case 10:
    case 11:
      f.Separator();
      SymbolPageItems(f);
      break;
    case 7: SymbolPageItems(f); return 0;
    default: break;
  }
  // 8. Page items of the page modules.
  if (index >= 0 && index <= 5) {
    f.Separator();
    f.Module(13007, true);
    f.Module(13008, active);
    f.Separator();
    f.Module(13003, !(MenuStateBits() & 0x100));
    f.Module(13004, !pages.previous);
    f.Module(13005, !pages.next);
  }
  // 9. The host's editing items.
  f.Separator();
  if (index == 2) {
    for (int id : {303, -1, 305, 626}) f.Base(id, active);
    f.Separator();
    for (int id : {309, 624, 623, 628}) f.Base(id, active);
  } else {
    for (int id : {303, -1, 305, 626, -2}) f.Base(id, active);
    f.Separator();
    for (int id : {513, 309, 624}) f.Base(id, active);
    f.Separator();
    for (int id : {307, 323}) f.Base(id, active);
    f.Separator();
    f.Base(1005, active && Is_Undo_Command(1));
    f.Base(1006, active && Is_Undo_Command(2));
  }
  return 0;
}
