// Moving a part into another device (see part_move.h).
#include "part_move.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <new>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/project/project_store.h"
#include "box_device_dialog.h"
#include "box_device_geometry.h"
#include "device_modify_dialog.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "records/appl_dll_vez_mu.h"
#include "libs/devicedialogs/sub_device_structure.h"

namespace schemora {

namespace {

constexpr char kSection[] = "DevicePartMove";
// The order is that of DevicePartMoveMode, so a radio's index k serves directly as the mode and as
// the index into PartMoveOffer::possible.
constexpr int kModeRadios[3] = {32101, 32102, 32103};
constexpr int kTerminalsText = 32201, kDeviceText = 32202, kSubDeviceText = 32203, kPrefixText = 32303;
constexpr int kHelpButton = 2082, kHelpTopic = 246;
constexpr int kTooFewFree = 396, kUnmarkedPoints = 397;
// A terminal point marked as waiting for the moved box part has this value as its ownerBox; 0
// stands for a free point and 1 or more for the box part that owns it.
constexpr int kWaitingMarked = -2;

// Both ends are inclusive, so Clamp(3, 2) gives 2 and a negative count gives 0. The counts held in
// the device records pass through here before they bound a loop over the fixed arrays.
int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

std::string HostIniPath() {
  ApplDllVezMu* host = Host();
  if (!host || !host->settings_ini_path[0]) return std::string();
  return std::string(host->settings_ini_path, strnlen(host->settings_ini_path, sizeof host->settings_ini_path));
}

std::string Joined(const std::string& all, const std::string& name) { return all.empty() ? name : all + "; " + name; }

// The terminal name composed with its sub-device prefix.
std::string Composed(const char* name, int index, int kind) {
  char prefix[7] = {}, composed[9] = {}, plain[9] = {};
  // The copy is cut to eight characters and always terminated; it is also the result when the
  // index has no sub-device prefix.
  snprintf(plain, sizeof plain, "%s", name);
  if (GetSubDevicePrefix(index, kind, prefix)) {
    ComposeTerminalName(composed, prefix, plain);
    return composed;
  }
  return plain;
}

void ShowSubDevice(PartMoveOffer& offer, int slot) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  // Negative slots are normal here: -2 stands for the base device and -1 for a sub-device that was
  // not found. The offer's texts then stay empty.
  if (slot < 0 || slot >= DEVICE_SUB_DEVICES) return;
  offer.subDeviceText = TypeWithNominalValues(w.subTypeNames[slot], w.subNominalTexts[slot]);
  offer.prefix.assign(w.subPrefixes[slot], strnlen(w.subPrefixes[slot], sizeof w.subPrefixes[slot]));
}

// The sub-device of terminal point j, -2 for one of the device itself.
int PointOwner(int j) {
  int slot = -1;
  // The -2 is the same code as in PartMoveOffer::sourceSubDevice, so callers can compare the two
  // values directly.
  return FindSubDeviceOfIndex(j, 1, &slot) ? slot : -2;
}

// 1 when a placed box part other than `skip` holds points of two sub-devices, one of them source.
bool MixedBoxPartWithSource(int source, int skip) {
  // With source 4, a placed box part whose points belong to -2 and 4 gives 1, while one with
  // points of -2 and 7 does not count because the source has no point on it. A skip of -1 leaves
  // no box part out.
  const DeviceWorkRecord& w = common::CurrentDevice();
  const DeviceBoxTable& t = common::CurrentBoxes();
  for (int b = 0; b < DEVICE_BOX_PARTS; ++b) {
    if (b == skip || t.boxes[b].state != 2) continue;
    // -3 means that no point of this box part has been seen yet; it can't be -1 or -2, as those
    // are values of an owner.
    int first = -3;
    bool mixed = false, holdsSource = false;
    for (int j = 0; j < Clamp(w.terminalPointCount, DEVICE_TERMINAL_POINTS); ++j) {
      // ownerBox counts from 1 while b counts from 0.
      if (t.points[j].ownerBox != b + 1) continue;
      const int owner = PointOwner(j);
      if (owner == source) holdsSource = true;
      if (first == -3) first = owner;
      else if (owner != first) mixed = true;
    }
    if (mixed && holdsSource) return true;
  }
  return false;
}

// One instance lives for the whole run and is shared by the dialog procedure and
// RunDevicePartMove. Each opening of the dialog settles the offer anew, so nothing from the
// previous part remains.
struct MoveDialog {
  PartMoveOffer offer;
  int mode = 0;
};
MoveDialog& M() {
  static MoveDialog dialog;
  return dialog;
}

constexpr int kLastOwnSymbol = 2048;
const char kNameReadLog[] = "\xc1ramutas szimb\xf3lum tervjel bet\xf6lt\xe9s: [2003]";
const char kCertifiedUnitError[] = "'Min\xf5s\xedtett' szimb\xf3lum adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!";

// The moved symbol's name: "?" without a symbol, read from the certified store for its numbers;
// a certified store without a valid unit is logged and named "<Hibás adat!!!>".
void ReadMovedSymbolName(int symbol, char (&name)[37]) {
  // The read below is given one byte less than the buffer, so the last zero set here always ends
  // the name.
  memset(name, 0, sizeof name);
  if (symbol > 0) {
    int unit = common::kCircuitSymbolUnit, element = symbol;
    if (symbol > kLastOwnSymbol) {
      unit = common::CertifiedSymbolUnit();
      // The certified store counts its elements from 1 again: symbol 2049 is its element 1.
      element = symbol - kLastOwnSymbol;
      if (unit < 17 || unit > 127) {
        SystemLogMap(kNameReadLog, kCertifiedUnitError);
        snprintf(name, sizeof name, "<Hib\xe1s adat!!!>");
        return;
      }
    }
    // A failed read leaves the name empty, which then becomes "?" like a part without a symbol.
    if (DataBaseNameRead(unit, 1, element, name, sizeof name - 1) < 0) name[0] = 0;
  }
  if (!name[0]) strcpy(name, "?");
}

// A symbol part alone: the device entry dialog names the device (new or existing) and its part
// that takes the moved symbol.
int SymbolPartFollowUp(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  if (d.partIndex < 0 || d.partIndex >= DEVICE_SYMBOL_PARTS) return 0;
  // The symbol number must be taken while the current parts are still those of the source device,
  // before the entry dialog names another one.
  d.symbol = common::CurrentParts().parts[d.partIndex].symbolNumber;
  ReadMovedSymbolName(d.symbol, d.symbolName);
  ReadSymbolDesignation(common::kCircuitSymbolUnit, 1, d.symbol, d.entry.symbolCodes);
  memset(d.partMarks, 0, sizeof d.partMarks);
  memset(d.boxMarks, 0, sizeof d.boxMarks);
  d.symbolPartsChanged = d.boxPartsChanged = 0;
  // The target starts as a device being entered. The source's number is no longer in the dialog
  // state from here on, which is why RunDevicePartMove notes the origin before calling this.
  d.device = kDeviceBeingEntered;
  d.entry.takenEntry = d.entry.takenDevice = -1;
  if (!PartMoveDialogs().deviceEntry) return 0;
  return DialogBoxParamA(Resources(), "KeszulekMegadBox", dialog, PartMoveDialogs().deviceEntry, 0) ? 1 : 0;
}

// A box part alone: the box device dialog names the device and the terminal points the part
// takes there; the part's former points are offered back while it is placed again.
int BoxPartFollowUp(HWND dialog) {
  (void)dialog;
  BoxCommandState& s = BoxCommand();
  memset(s.designationCodes, 0, sizeof s.designationCodes);
  ReadSymbolDesignation(common::kCircuitSymbolUnit, 0, 2, s.designationCodes);
  s.outcome = kBoxOutcomeNone;
  DeviceDialog().forcedRepresentation = 0;
  BoxPartPlacedAgain& again = BoxPartAgain();
  // This borrows the box table inside the move source and owns nothing. It is reset right after
  // the dialog, because RunDevicePartMove deletes the source when no target was named and the
  // pointer would then dangle.
  again.old = &CurrentMoveSource()->boxes;
  again.oldCount = CurrentMoveSource()->record.terminalPointCount;
  const int result = RunBoxDeviceDialog();
  again = BoxPartPlacedAgain();
  return result ? 1 : 0;
}
int TargetDeviceFollowUp(HWND dialog) { return ShowSubDevicePartMovePart(dialog); }

// Keeps the source device aside and asks for the target; without a target everything is put back.
int RunDevicePartMove(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  MoveSource* source = new (std::nothrow) MoveSource;
  if (!source) return 0;
  // Both copies are made before any shared state changes, so running out of memory ends the move
  // with nothing to undo.
  std::unique_ptr<DeviceDialogState> kept(new (std::nothrow) DeviceDialogState(d));
  if (!kept) {
    delete source;
    return 0;
  }
  common::DeviceModelState& s = common::Devices();
  // The follow-up dialogs load the target into the same shared work record, parts and boxes, so
  // the source's own data survives only in this copy.
  source->record = s.work, source->parts = s.parts, source->boxes = s.boxes;
  source->mode = M().mode;
  source->subDevice = M().offer.sourceSubDevice;
  SetMoveSource(source);
  NoteDevicePartMoveOrigin(d.device, d.part);
  // The target dialogs offer the plan's designation codes as they are stored now.
  ReadGroupIndexTable(common::Stores().fieldUnit);
  int result = 0;
  if (M().mode != kMovePartAlone) result = TargetDeviceFollowUp(dialog);
  else if (d.partKind == kBoxPart) result = BoxPartFollowUp(dialog);
  else result = SymbolPartFollowUp(dialog);
  // With a target confirmed the source is deliberately not deleted: it stays registered until
  // ApplyDevicePartMove has used it and frees it.
  if (result) return result;
  s.work = source->record, s.parts = source->parts, s.boxes = source->boxes;
  d = *kept;
  // Unregistered before the delete, so CurrentMoveSource never hands out a freed source.
  SetMoveSource(nullptr);
  delete source;
  return 0;
}

void InitDevicePartMoveBox(HWND dialog) {
  const DeviceDialogState& d = DeviceDialog();
  MoveDialog& m = M();
  m.offer = SettleDevicePartMove(d.partIndex, d.partKind, PartMoveSettings().mode);
  // This can differ from the remembered mode, for example 1 where 2 was remembered but the part
  // belongs to the base device. The setting itself changes only when a radio button is clicked.
  m.mode = m.offer.mode;
  SetDlgItemTextA(dialog, kDeviceText, m.offer.deviceText.c_str());
  SetDlgItemTextA(dialog, kSubDeviceText, m.offer.subDeviceText.c_str());
  SetDlgItemTextA(dialog, kPrefixText, m.offer.prefix.c_str());
  SetDlgItemTextA(dialog, kTerminalsText, m.offer.terminals.c_str());
  CheckRadioButton(dialog, kModeRadios[0], kModeRadios[2], kModeRadios[Clamp(m.mode, 2)]);
  bool any = false;
  for (int k = 0; k < 3; ++k) {
    EnableWindow(GetDlgItem(dialog, kModeRadios[k]), m.offer.possible[k]);
    any = any || m.offer.possible[k];
  }
  // When all three modes are refused, the dialog can only be cancelled.
  EnableWindow(GetDlgItem(dialog, IDOK), any);
}

}  // namespace

PartMoveServices& PartMoveDialogs() {
  static PartMoveServices services;
  return services;
}

DevicePartMoveSettings& PartMoveSettings() {
  static DevicePartMoveSettings settings;
  return settings;
}

void ExchangeDevicePartMoveSettings(int read) {
  const std::string path = HostIniPath();
  // Without a settings path neither direction does anything, and the settings keep their current
  // values.
  if (path.empty()) return;
  DevicePartMoveSettings& s = PartMoveSettings();
  if (read) {
    char text[3] = {};
    GetPrivateProfileStringA(kSection, "Mode", "", text, sizeof text, path.c_str());
    // A missing or different text, such as "7", leaves the mode as it was.
    if (text[0] >= '0' && text[0] <= '2') s.mode = text[0] - '0';
    // The value read becomes the reference for writing, so a later write call touches the INI only
    // if the mode has changed since. Before the first read the reference is -1, which differs from
    // every mode.
    s.readMode = s.mode;
    memset(text, 0, sizeof text);
    GetPrivateProfileStringA(kSection, "Delete", "", text, sizeof text, path.c_str());
    if (text[0] == '+') s.deleteMoved = 1;
    if (text[0] == '-') s.deleteMoved = 0;
    s.readDelete = s.deleteMoved;
    return;
  }
  if (s.mode != s.readMode) {
    const char digit[2] = {static_cast<char>('0' + Clamp(s.mode, 2)), 0};
    WritePrivateProfileStringA(kSection, "Mode", digit, path.c_str());
    s.readMode = s.mode;
  }
  if (s.deleteMoved != s.readDelete) {
    WritePrivateProfileStringA(kSection, "Delete", s.deleteMoved ? "+" : "-", path.c_str());
    s.readDelete = s.deleteMoved;
  }
}


// The nominal values are separated by tabs: type "K1" with "10A", "?", an empty value and "400V"
// gives "K1; 10A; 400V". A null pointer counts as an empty text in both arguments.
std::string TypeWithNominalValues(const char* typeName, const char* nominalText) {
  std::string out = typeName ? typeName : "";
  const char* p = nominalText;
  while (p && *p) {
    const char* tab = strchr(p, '\t');
    const std::string value(p, tab ? static_cast<size_t>(tab - p) : strlen(p));
    if (!value.empty() && value != "?") out += "; " + value;
    p = tab ? tab + 1 : nullptr;
  }
  return out;
}

PartMoveOffer SettleDevicePartMove(int index, int kind, int rememberedMode) {
  PartMoveOffer offer;
  DeviceWorkRecord& w = common::CurrentDevice();
  // Without sub-devices the border is set behind the last part and point, so that the test against
  // subFirstPart below counts every part as the base device's own. This writes into the current
  // work record, not into a copy.
  if (UsedSubDeviceSlots(w) == 0) {
    w.subFirstPart = w.symbolPartCount;
    w.subFirstPoint = w.terminalPointCount;
  }
  offer.deviceText = TypeWithNominalValues(w.typeName, w.nominalText);
  offer.mode = Clamp(rememberedMode, 2);
  const DeviceBoxTable& t = common::CurrentBoxes();
  const int points = Clamp(w.terminalPointCount, DEVICE_TERMINAL_POINTS);
  // A part allows only one of the two whole modes, depending on its owner. A remembered "part
  // alone" stays; any other remembered mode becomes the allowed one, so 2 turns into 1 for a part
  // of the base device.
  auto takePossible = [&](int wholeMode) {
    offer.possible[wholeMode] = true;
    if (offer.mode != kMovePartAlone) offer.mode = wholeMode;
  };
  if (kind == kSymbolPart) {
    if (index < 0 || index >= DEVICE_SYMBOL_PARTS) return offer;
    if (index < w.subFirstPart) {
      offer.sourceSubDevice = -2;
      takePossible(kMoveBaseDevice);
    } else {
      int slot = -1;
      FindSubDeviceOfIndex(index, 0, &slot);
      offer.sourceSubDevice = slot;
      ShowSubDevice(offer, slot);
      takePossible(kMoveSubDevice);
    }
    DevicePartRecord& p = common::CurrentParts().parts[index];
    for (int k = 0; k < Clamp(p.terminalCount, DEVICE_PART_TERMINALS); ++k)
      offer.terminals = Joined(offer.terminals, Composed(p.terminals[k].name, index, 0));
    // Without terminal points no box part can join two sub-devices, so the check below isn't
    // needed.
    if (points == 0) {
      offer.possible[kMovePartAlone] = true;
      return offer;
    }
    // A placed box part holding points of the source and of another sub-device ties the two
    // together. All modes are then withdrawn, including the one that takePossible has already
    // allowed.
    if (MixedBoxPartWithSource(offer.sourceSubDevice, -1)) {
      offer.possible[0] = offer.possible[1] = offer.possible[2] = false;
      return offer;
    }
    offer.possible[kMovePartAlone] = true;
    return offer;
  }
  if (index < 0 || index >= DEVICE_BOX_PARTS) return offer;
  int source = -3;
  bool mixed = false;
  for (int j = 0; j < points; ++j) {
    if (t.points[j].ownerBox != index + 1) continue;
    offer.terminals = Joined(offer.terminals, Composed(t.points[j].name, j, 1));
    const int owner = PointOwner(j);
    if (source == -3) source = owner;
    else if (owner != source) mixed = true;
  }
  // A box part without any points counts as the base device's.
  offer.sourceSubDevice = source == -3 ? -2 : source;
  // Points of two owners on this box part, or another placed box part shared with the source,
  // leave all three modes refused; the terminal names are already filled in and are still shown.
  // The part itself is skipped in the second test because the loop above has judged it.
  if (mixed || MixedBoxPartWithSource(offer.sourceSubDevice, index)) return offer;
  if (offer.sourceSubDevice >= 0) {
    ShowSubDevice(offer, offer.sourceSubDevice);
    takePossible(kMoveSubDevice);
  } else {
    takePossible(kMoveBaseDevice);
  }
  offer.possible[kMovePartAlone] = true;
  return offer;
}

int ShowDevicePartMoveBox(HWND owner) {
  // Only the 1 passed to EndDialog counts as confirmed; the -1 of a dialog that could not be
  // created gives 0.
  return DialogBoxParamA(Resources(), "DevicePartMove", owner, DevicePartMoveProc, 0) == 1 ? 1 : 0;
}

INT_PTR CALLBACK DevicePartMoveProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)lParam;
  switch (message) {
    case WM_INITDIALOG:
      InitDevicePartMoveBox(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      for (int k = 0; k < 3; ++k)
        if (id == kModeRadios[k]) {
          M().mode = k;
          // The choice is remembered at once and is not taken back by Cancel.
          PartMoveSettings().mode = k;
          CheckRadioButton(dialog, kModeRadios[0], kModeRadios[2], id);
          return TRUE;
        }
      switch (id) {
        case IDOK:
          // The target dialog runs while this one is still open. This one closes afterwards in
          // either case, with 0 when no target was named.
          EndDialog(dialog, RunDevicePartMove(dialog) ? 1 : 0);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case kHelpButton:
          OpenDeviceHelp(dialog, kHelpTopic);
          return TRUE;
        default:
          return FALSE;
      }
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    default:
      return FALSE;
  }
}

int CheckFreeTerminalsForBoxPart(HWND owner, int boxPart) {
  const MoveSource* source = CurrentMoveSource();
  // Without a move source there is nothing to fit in, so the caller may go on.
  if (!source) return 1;
  int needed = 0, free = 0, marked = 0;
  for (int j = 0; j < Clamp(source->record.terminalPointCount, DEVICE_TERMINAL_POINTS); ++j)
    if (source->boxes.points[j].ownerBox == boxPart) ++needed;
  const DeviceWorkRecord& w = common::CurrentDevice();
  const DeviceBoxTable& t = common::CurrentBoxes();
  for (int j = 0; j < Clamp(w.terminalPointCount, DEVICE_TERMINAL_POINTS); ++j) {
    // Waiting points are negative and count as free too, so marked is never greater than free.
    if (t.points[j].ownerBox <= 0) ++free;
    if (t.points[j].ownerBox == kWaitingMarked) ++marked;
  }
  // With 5 points needed and 3 free the warning comes up. OK returns 7, the value of IDNO, and
  // anything else returns 2, the value of IDCANCEL, so callers can handle this answer like that of
  // the question below.
  if (free < needed) return StrovanBoxQuestion(owner, Resources(), kTooFewFree, "", 16, 1) == IDOK ? 7 : 2;
  if (marked >= needed) return 1;
  char text[32];
  // With 2 points marked and 4 needed the question shows "(2/4)".
  snprintf(text, sizeof text, "(%i/%i)", marked, needed);
  return StrovanBoxQuestion(owner, Resources(), kUnmarkedPoints, text, 32, 3);
}

void AssignBoxPartTerminals(int boxPart, int targetBox) {
  MoveSource* source = CurrentMoveSource();
  if (!source) return;
  DeviceBoxTable& from = source->boxes;
  if (boxPart >= 1 && boxPart <= DEVICE_BOX_PARTS) {
    // The box keeps its size: the box dialog's current values are the part's.
    BoxCommandState& s = BoxCommand();
    s.width = from.boxes[boxPart - 1].width;
    // Five units of height make one row: a height of 40 gives 8 rows.
    s.rows = from.boxes[boxPart - 1].height / 5;
  }
  const int sourcePoints = Clamp(source->record.terminalPointCount, DEVICE_TERMINAL_POINTS);
  int left = 0;
  for (int j = 0; j < sourcePoints; ++j) {
    // A mark of 1 means that this source point still has to be given away. The variable left is
    // kept equal to the number of marks, and the passes below stop when it reaches 0.
    TakenMark(from.points[j]) = from.points[j].ownerBox == boxPart ? 1 : 0;
    left += TakenMark(from.points[j]);
  }
  DeviceBoxTable& to = common::CurrentBoxes();
  const int points = Clamp(common::CurrentDevice().terminalPointCount, DEVICE_TERMINAL_POINTS);
  // Clearing the mark ensures that each source point is given at most once, and the positive owner
  // keeps the target point out of the later passes.
  auto give = [&](int target, int k) {
    to.points[target].side = from.points[k].side;
    to.points[target].position = from.points[k].position;
    to.points[target].ownerBox = static_cast<int16_t>(targetBox + 1);
    TakenMark(from.points[k]) = 0;
    --left;
  };
  // A null name accepts any marked point, which gives the lowest index left.
  auto firstMarked = [&](const char* name) {
    for (int k = 0; k < sourcePoints; ++k)
      if (TakenMark(from.points[k]) && (!name || strncmp(from.points[k].name, name, sizeof from.points[k].name) == 0))
        return k;
    return -1;
  };
  // Equal names go first; otherwise the passes by order could use up a point whose namesake comes
  // later in the list.
  for (int j = 0; j < points && left > 0; ++j)
    if (to.points[j].ownerBox < 0) {
      const int k = firstMarked(to.points[j].name);
      if (k >= 0) give(j, k);
    }
  for (int j = 0; j < points && left > 0; ++j)
    if (to.points[j].ownerBox < 0 && j < sourcePoints && TakenMark(from.points[j])) {
      give(j, j);
      break;
    }
  // Waiting points without a namesake take what is left in order.
  for (int j = 0; j < points && left > 0; ++j)
    if (to.points[j].ownerBox < 0) {
      const int k = firstMarked(nullptr);
      if (k >= 0) give(j, k);
    }
  // Free points are used only after the waiting ones: with 3 points to give and 2 waiting, the
  // third goes to the first free point. If these run out too, the remaining source points are
  // given to none.
  for (int j = 0; j < points && left > 0; ++j)
    if (to.points[j].ownerBox == 0) {
      const int k = firstMarked(nullptr);
      if (k >= 0) give(j, k);
    }
  // Waiting points that received nothing become free again, so no negative owner is stored with
  // the target.
  for (int j = 0; j < points; ++j)
    if (to.points[j].ownerBox < 0) to.points[j].ownerBox = 0;
  // The marks lie in the source's own points, and that table is later copied back as the current
  // boxes, so none may be left set.
  for (int k = 0; k < sourcePoints; ++k) TakenMark(from.points[k]) = 0;
}

}  // namespace schemora
