// The refresh run over the single-line pages (see equipment_refresh.h).
#include "libs/singleline/equipment/equipment_refresh.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <memory>
#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/format_text.h"
#include "common/base/small_routines.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/place_designation.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "libs/singleline/equipment/equipment_entry.h"
#include "libs/singleline/equipment/equipment_model.h"
#include "libs/singleline/equipment/label_templates.h"
#include "libs/singleline/frame/linova_state.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/recordgroups/record_groups.h"
#include "records/project_settings_record.h"
#include "libs/singleline/symbols/symbol_graphics.h"
#include "libs/singleline/symbols/symbol_placement.h"

namespace linova {

void RefreshSeenDevices::Clear() { memset(seen_, 0, sizeof seen_); }
// Tracked is asked before the array is indexed, so a number outside the table is simply not seen.
// Such a device can therefore never count as a duplicate, and UnplaceUnseenDevices has to test
// Tracked itself so as not to take it for missing.
bool RefreshSeenDevices::Seen(int device) const { return Tracked(device) && seen_[device] != 0; }
void RefreshSeenDevices::Mark(int device) {
  if (Tracked(device)) seen_[device] = 2;
}

namespace {

// Text ids in the module's resources. Each is used with a fallback text, so a missing resource
// string still gives a readable report.
constexpr int kRefreshTitle = 1901, kRefreshFirstLine = 1902;
constexpr int kRefreshSymbolNumberText = 1903, kRefreshStoreNameText = 1904, kRefreshRecordedNameText = 1905;
constexpr int kRefreshDeletedAtText = 1906, kRefreshRecordedAtText = 1907, kRefreshDrawnAtText = 1908;
constexpr int kRefreshTemplateText = 1909;
constexpr int kRefreshSymbolKind = 5;
// Byte offsets into the group head of a plain symbol. RefreshPlainSymbolElement reads them
// straight from the head's bytes, so they must follow the record's layout.
constexpr int kRefreshHeadFlags = 136, kRefreshHeadLineSet = 137, kRefreshHeadLineColour = 139;
// The low two bits of the record's flag byte 13776 of an equipment without a symbol.
constexpr uint8_t kSymbolLessEquipment = 2;
// Greatest difference at which two coordinates or angles still count as equal. Without it,
// rounding in the stored values would be reported as a move on each run.
constexpr double kRefreshSameValue = 1e-6;

// Where an element stands on the page: its insertion point and its stored angle (the head holds
// the angle the transform turned by, the stored angle's negative).
struct RefreshElementPlace {
  double x = 0, y = 0, angle = 0;
};

// What the run carries from page to page. The seen table lives through all the pages, which is how
// a second drawing of a device on a later page is found; page is set anew by RefreshPage.
struct RefreshRun {
  HWND owner = nullptr;
  RefreshSeenDevices seen;
  int field = 0;
  int page = 0;
  int planKind = 0;
  int unit = 0;
};

// A text from the module's resources, or the fallback when the string is missing or empty. The
// fallbacks write accented letters as hex escapes; an escape swallows each following character
// that is a hex digit, so mind a letter from a to f coming right after one.
std::string RefreshModuleText(int id, const char* fallback) {
  char text[256] = {0};
  if (LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text) > 0 && text[0]) return text;
  return fallback;
}

std::string RefreshSharedText(int id, const char* fallback) {
  char text[128] = {0};
  if (VrSysString(id, text, sizeof text) > 0 && text[0]) return text;
  return fallback;
}

// Record fields have a fixed length and may lack a terminator when full. strnlen stops at the
// field's end: a 4-byte field holding AB and two zeros gives AB, and one holding ABCD gives all
// four letters.
std::string RefreshBytesText(const void* bytes, size_t size) {
  const char* text = static_cast<const char*>(bytes);
  return std::string(text, strnlen(text, size));
}

// Brings an angle into 0 up to 360. Values within half the tolerance below 360 become 0, so
// 359.9999999 is reported as 0.00 and not as 360.00.
double RefreshNormalizedAngle(double a) {
  a = fmod(a, 360.0);
  if (a < 0) a += 360.0;
  // + 0.0 turns a negative zero into zero.
  return a >= 360.0 - kRefreshSameValue / 2 ? 0.0 : a + 0.0;
}

// The second test covers angles on both sides of the wrap. For 0.0000002 and 359.9999994 the plain
// difference is 359.9999992, but 360 minus that is 0.0000008, which is within the tolerance.
bool RefreshSameAngle(double a, double b) {
  const double d = fabs(RefreshNormalizedAngle(a) - RefreshNormalizedAngle(b));
  return d <= kRefreshSameValue || 360.0 - d <= kRefreshSameValue;
}

// Must be called while the element's head is the current one and before the group is deleted, as
// the reports and the new drawing both need the place. A head angle of 270 gives the stored angle
// 90. Without a head all three values are 0.
RefreshElementPlace PlaceOfCurrentHead() {
  RefreshElementPlace p;
  const GroupHeadRecord* head = recordgroups::GroupHead();
  if (!head) return p;
  double turned = 0;
  memcpy(&p.x, &head->insertion.x, sizeof p.x);
  memcpy(&p.y, &head->insertion.y, sizeof p.y);
  memcpy(&turned, &head->angle, sizeof turned);
  p.angle = RefreshNormalizedAngle(-turned);
  return p;
}

// For 12.5, 3 and 90 the piece reads [X=12.50, Y=3.00 Fi=90.00]. It is rounded for reading only;
// comparisons use the full values.
std::string RefreshPositionPieces(double x, double y, double angle) {
  return common::FormatText("[X=%.2f, Y=", x) + common::FormatText("%.2f", y) + common::FormatText(" Fi=%.2f]", angle);
}

// A line that belongs to the finding before it. RefreshFinding therefore has to come first, and
// the detail lines follow in the order they are to be read.
void RefreshLine(const std::string& text) { WriteErrorReportLine(REPORT_CONTINUATION, text.c_str()); }
// Adds a page and a point to the line. The page is a parameter of its own because a recorded
// position may lie on another page than the one being checked.
void RefreshLocatedLine(const RefreshRun& run, const std::string& text, int page, double x, double y) {
  WriteErrorReportPointRef(text.c_str(), kRefreshLocatorModule, run.field, 0, page, x, y);
}

// "   Készülék: <field><place>-<designation>   Típus: <type>".
void RefreshDeviceLine(const DeviceWorkRecord& w) {
  char field[64] = {0};
  // The call is given the place number less one, while MakePlaceDesignation below takes the number
  // itself: place 3 passes 2 here and 3 there. The buffer starts empty because the text is
  // appended to it.
  AppendFieldDesignation(field, w.placeNumber - 1, 1);
  char place[64] = {0};
  MakePlaceDesignation(0, w.placeNumber, w.panelNumber, place);
  RefreshLine("   " + RefreshSharedText(158, "K\xE9sz\xFCl\xE9k") + ": " + field + place + "-" +
              RefreshBytesText(w.designation, sizeof w.designation) + "   " + RefreshSharedText(163, "T\xEDpus") +
              ": " + RefreshBytesText(w.typeName, sizeof w.typeName));
}

std::string RefreshPageWord() { return RefreshSharedText(448, "Tervlap"); }

// "   Hely Tervlap 3. [X=..., Y=... Fi=...]" with its locator.
void RefreshPositionLine(const RefreshRun& run, int page, double x, double y, double angle) {
  const std::string text = common::FormatText("   %s %s %i. ", RefreshSharedText(449, "Hely").c_str(),
                                         RefreshPageWord().c_str(), page) +
                           RefreshPositionPieces(x, y, angle);
  RefreshLocatedLine(run, text, page, x, y);
}
void RefreshRecordedPositionLine(const RefreshRun& run, const DeviceWorkRecord& w) {
  RefreshPositionLine(run, w.equipmentPage, w.equipmentPlacement[0], w.equipmentPlacement[1], w.equipmentPlacement[2]);
}

void RefreshSymbolNumberLine(int number) {
  RefreshLine(common::FormatText("   %s: %i", RefreshModuleText(kRefreshSymbolNumberText, "Szimb\xF3lum sz\xE1ma").c_str(), number));
}
void RefreshStoreNameLine(const char* name, int numberOrZero) {
  const std::string label = RefreshModuleText(kRefreshStoreNameText, "Szimb\xF3lum neve az adatb\xE1zisban");
  // The symbol number is added only when it has not been told yet. Where the names differ,
  // RefreshRecordedNameLine has already shown it, and the callers pass 0.
  if (numberOrZero > 0)
    RefreshLine(common::FormatText("  %s: %s, [%s %i]", label.c_str(), name,
                              RefreshSharedText(380, "Szimb\xF3lum").c_str(), numberOrZero));
  else
    RefreshLine(common::FormatText("  %s: %s", label.c_str(), name));
}
void RefreshRecordedNameLine(const std::string& name, int number) {
  RefreshLine(common::FormatText("  %s: %s, [%s %i]",
                            RefreshModuleText(kRefreshRecordedNameText, "R\xF6gz\xEDtett szimb\xF3lumn\xE9v").c_str(),
                            name.c_str(), RefreshSharedText(380, "Szimb\xF3lum").c_str(), number));
}
// A label line followed by a position, with its locator.
void RefreshPlacedAtLine(const RefreshRun& run, int textId, const char* fallback, const char* format, int page,
                         double x, double y, double angle) {
  const std::string text = common::FormatText(format, RefreshModuleText(textId, fallback).c_str(),
                                         RefreshPageWord().c_str(), page) +
                           RefreshPositionPieces(x, y, angle);
  RefreshLocatedLine(run, text, page, x, y);
}
void RefreshDeletedAtLine(const RefreshRun& run, const RefreshElementPlace& p) {
  RefreshPlacedAtLine(run, kRefreshDeletedAtText, "T\xF6r\xF6lt rajz", "   %s: %s %i.lap ", run.page, p.x, p.y, p.angle);
}
void RefreshRecordedAtLine(const RefreshRun& run, const DeviceWorkRecord& w) {
  RefreshPlacedAtLine(run, kRefreshRecordedAtText, "R\xF6gz\xEDtett hely", "   %s: %s %i.", w.equipmentPage,
                      w.equipmentPlacement[0], w.equipmentPlacement[1], w.equipmentPlacement[2]);
}
void RefreshDrawnAtLine(const RefreshRun& run, const RefreshElementPlace& p) {
  RefreshPlacedAtLine(run, kRefreshDrawnAtText, "Rajzolt hely", "   %s: %s %i.", run.page, p.x, p.y, p.angle);
}

void RefreshFinding(int code) { WriteErrorReportMessage(code, -1, 0, 0); }

// The second drawing of a device met before: it was deleted.
void ReportRefreshDuplicate(const RefreshRun& run, const DeviceWorkRecord& w, const RefreshElementPlace& p,
                            bool withRecorded) {
  // Expects p to have been read before the deletion, as the head is gone by now. The recorded
  // place is left out for a device whose symbol failed the store check.
  RefreshFinding(kRefreshDuplicate);
  RefreshDeviceLine(w);
  if (withRecorded) RefreshRecordedAtLine(run, w);
  RefreshDeletedAtLine(run, p);
}

void DeleteRefreshedElement(char* at) {
  DrawingDataAdress(1);
  recordgroups::DeleteGroupAt(at);
}

// The equipment drawn again from its store for the record (the module's current symbol and the
// equipment entry's values set as the dialogs leave them), on the element's layer.
void RedrawRefreshedEquipment(const RefreshRun& run, int device, const DeviceWorkRecord& w,
                              const RefreshElementPlace& p, int layer) {
  EquipmentEntryState& e = EquipmentEntry();
  e = EquipmentEntryState();
  e.symbol = w.singleLineSymbol;
  e.x = p.x;
  e.y = p.y;
  const DrawingSettingsBlock* s = Drawing();
  // The entry's angle contains the view's turn and the element's does not: an element at 90 under
  // a view turned by 30 is entered as 120. Leaving this out would turn the equipment each time it
  // is refreshed under a turned view.
  e.angle = p.angle + (s && s->rotationFlag ? s->rotationAngle : 0);
  e.offsetX = w.equipmentPlacement[3];
  e.offsetY = w.equipmentPlacement[4];
  memcpy(e.labelBlock, w.labelTextStyle, sizeof e.labelBlock);
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  d.device = device;
  // The precision stops the copy at the end of the record's field, which may have no terminating
  // zero.
  snprintf(d.designation, sizeof d.designation, "%.*s", static_cast<int>(sizeof w.designation), w.designation);
  CurrentSymbolState& c = CurrentSymbol();
  c.kind = kRefreshSymbolKind;
  c.number = w.singleLineSymbol;
  // Cleared and then filled to one byte short of the buffer, so the name is terminated whatever
  // the record's field holds.
  memset(c.name, 0, sizeof c.name);
  memcpy(c.name, w.symbolName, sizeof c.name - 1);
  c.mirror = ((w.ownLineAttributes[0] & kMirrorXFlag) ? kMirrorX : 0) | ((w.ownLineAttributes[0] & kMirrorYFlag) ? kMirrorY : 0);
  SymbolLineState& l = SymbolLines();
  l.workingLineSet = (w.ownLineAttributes[0] & kOwnLineFlag) ? 1 : 0;
  l.workingStyle.LineColor = w.ownLineAttributes[1];
  if (run.owner) InvalidateRect(GetDlgItem(run.owner, kLabelSampleControl), nullptr, FALSE);
  PlaceEquipmentDrawing(layer);
}

// One equipment element (the head read): the checks against its symbol store and its record, the
// template, the duplicate and the move, then the drawing made again.
void RefreshEquipmentElement(RefreshRun& run, char* at, int layer) {
  // Device and place are taken from the head at once, since later steps delete the group and place
  // new records.
  const int device = recordgroups::GroupHeadSymbol().device;
  const RefreshElementPlace p = PlaceOfCurrentHead();
  // An element that names no readable device is left as it stands.
  if (device < 1 || ReadDeviceWorkRecord(run.unit, device, 0, 0) < 0) return;
  DeviceWorkRecord& w = common::CurrentDevice();
  const int s = w.singleLineSymbol;
  // An equipment may rightly have no symbol: then it has no symbol number, is of the plan kind
  // being run, and the low two bits of value_13776 are 2. A value of 6 fits, as 6 & 3 is 2; 7
  // gives 3 and does not. Such an element skips the store check and the redrawing, and only its
  // place is compared.
  const bool symbolLess =
      s < 1 && w.equipmentPlanKind == run.planKind && (w.value_13776 & 3) == kSymbolLessEquipment;
  bool changed = false;
  if (!symbolLess) {
    if (s > 0) {
      const SymbolStoreEntry entry = LookUpSymbolEntry(kRefreshSymbolKind, s);
      const std::string recorded = RefreshBytesText(w.symbolName, sizeof w.symbolName);
      const bool unusable = !entry.present || !entry.name[0];
      // Names are compared only when both are there. An empty recorded name is no contradiction;
      // it is filled in further down.
      const bool differs = !unusable && !recorded.empty() && recorded != entry.name;
      if (unusable) {
        RefreshFinding(entry.present ? kRefreshEmptySymbolName : kRefreshNoSymbol);
        RefreshSymbolNumberLine(s);
        RefreshDeviceLine(w);
        RefreshRecordedPositionLine(run, w);
      } else if (differs) {
        RefreshFinding(kRefreshSymbolNameDiffers);
        RefreshRecordedNameLine(recorded, s);
        RefreshStoreNameLine(entry.name, 0);
        RefreshDeviceLine(w);
      }
      // The drawing stays as it is; only a second drawing of the device goes.
      if (unusable || differs) {
        // On the first meeting the element stays and the device is marked. A further element of
        // the same device is deleted and reported, so one drawing is left even though the symbol
        // cannot be refreshed.
        if (run.seen.Seen(device)) {
          DeleteRefreshedElement(at);
          ReportRefreshDuplicate(run, w, p, false);
        }
        run.seen.Mark(device);
        return;
      }
      // A record without a symbol name takes the store's. Only the work record changes here; the
      // write further down stores it together with a changed template or place.
      if (recorded.empty()) {
        RefreshFinding(kRefreshSymbolNameRecorded);
        RefreshStoreNameLine(entry.name, s);
        RefreshDeviceLine(w);
        memset(w.symbolName, 0, sizeof w.symbolName);
        memcpy(w.symbolName, entry.name, strnlen(entry.name, sizeof entry.name));
        changed = true;
      }
    }
    // The drawing is made again below (a duplicate or a device without symbol is not).
    DeleteRefreshedElement(at);
    // The device has neither a symbol nor the symbol-less mark, so its drawing is not made again.
    // It is not marked as seen either, which has no effect later: UnplaceUnseenDevices passes over
    // devices of this sort.
    if (s < 1) {
      RefreshFinding(kRefreshDeviceWithoutSymbol);
      RefreshDeviceLine(w);
      RefreshPositionLine(run, run.page, p.x, p.y, p.angle);
      return;
    }
    // Done before the drawing is made again, because the redraw takes the label's offsets and text
    // style from this record.
    if (ApplyDeviceLabelTemplate(LabelTemplates().working, &w)) {
      changed = true;
      RefreshFinding(kRefreshTemplateApplied);
      RefreshDeviceLine(w);
      RefreshRecordedPositionLine(run, w);
      // Template numbers in the record start at 1 and the letters are counted from 0, so number 1
      // asks for letter 0.
      RefreshLine(common::FormatText("   %s: [%c]", RefreshModuleText(kRefreshTemplateText, "C\xEDmkesablon").c_str(),
                                LabelTemplateLetter(w.labelTemplate - 1)));
    }
  }
  // For an element with a symbol the old drawing is already gone at this point. Returning without
  // a redraw is what removes the duplicate.
  if (run.seen.Seen(device)) {
    ReportRefreshDuplicate(run, w, p, true);
    return;
  }
  // The drawing decides, not the record. A difference in page, or of more than the tolerance in x,
  // y or angle, counts as a move: 100.0000005 against a recorded 100 does not.
  const bool moved = w.equipmentPage != run.page || fabs(w.equipmentPlacement[0] - p.x) > kRefreshSameValue ||
                     fabs(w.equipmentPlacement[1] - p.y) > kRefreshSameValue ||
                     !RefreshSameAngle(w.equipmentPlacement[2], p.angle);
  if (moved) {
    RefreshFinding(kRefreshMoved);
    RefreshDeviceLine(w);
    RefreshRecordedAtLine(run, w);
    RefreshDrawnAtLine(run, p);
    // Only after the two report lines above, because RefreshRecordedAtLine reads the old place
    // from these same fields.
    w.equipmentPage = static_cast<int16_t>(run.page);
    w.equipmentPlacement[0] = p.x;
    w.equipmentPlacement[1] = p.y;
    w.equipmentPlacement[2] = p.angle;
    w.equipmentPlanKind = static_cast<uint8_t>(run.planKind);
    changed = true;
  }
  // One write for all the changes gathered above. An element that agrees with its record costs no
  // write.
  if (changed) WriteDeviceWorkRecord(run.unit, device, 1, 0, 0);
  run.seen.Mark(device);
  if (!symbolLess) RedrawRefreshedEquipment(run, device, w, p, layer);
}

// One plain single-line symbol (the head read): checked against its store by name and drawn
// again from the store when the names agree (or the element had none, which it then takes).
void RefreshPlainSymbolElement(const RefreshRun& run, char* at, int layer, int number) {
  // Name, mirror and line values are read from the head's bytes first. DeleteRefreshedElement
  // takes the head away, so nothing may be read from it afterwards.
  const uint8_t* head = reinterpret_cast<const uint8_t*>(recordgroups::GroupHead());
  if (!head) return;
  const RefreshElementPlace p = PlaceOfCurrentHead();
  const std::string recorded = RefreshBytesText(head + recordgroups::kSymbolHeadName, kSymbolNameBytes);
  // The head holds the mirror bits in the form CurrentSymbol() uses, so masking is enough. The
  // device record has flags of its own, which RedrawRefreshedEquipment has to translate.
  const int mirror = head[kRefreshHeadFlags] & (kMirrorX | kMirrorY);
  const int lineSet = head[kRefreshHeadLineSet] ? 1 : 0;
  const int colour = head[kRefreshHeadLineColour];
  const SymbolStoreEntry entry = LookUpSymbolEntry(kRefreshSymbolKind, number);
  // A missing store entry, an empty store name and a differing name each end in a report with the
  // element left standing. Only matching names, or an element without a name, go on to the
  // deletion below.
  if (!entry.present) {
    RefreshFinding(kRefreshPlainNoSymbol);
    RefreshRecordedNameLine(recorded, number);
    RefreshPositionLine(run, run.page, p.x, p.y, p.angle);
    return;
  }
  if (!entry.name[0]) {
    RefreshFinding(kRefreshPlainEmptyName);
    RefreshSymbolNumberLine(number);
    return;
  }
  if (recorded.empty()) {
    RefreshFinding(kRefreshPlainNameTaken);
    RefreshStoreNameLine(entry.name, number);
  } else if (recorded != entry.name) {
    RefreshFinding(kRefreshPlainNameDiffers);
    RefreshRecordedNameLine(recorded, number);
    RefreshStoreNameLine(entry.name, 0);
    return;
  }
  DeleteRefreshedElement(at);
  CurrentSymbolState& c = CurrentSymbol();
  c.kind = kRefreshSymbolKind;
  c.number = number;
  memset(c.name, 0, sizeof c.name);
  memcpy(c.name, entry.name, strnlen(entry.name, sizeof c.name - 1));
  c.mirror = mirror;
  c.apparatus = 0;
  c.designationOn = false;
  SymbolLineState& l = SymbolLines();
  l.workingLineSet = lineSet;
  l.workingStyle.LineColor = colour;
  if (!LoadCurrentSymbolGraphics()) return;
  // The paste block is built from the graphics just loaded, so the loading has to come first and
  // the placing last.
  BuildSymbolPasteBlock(mirror);
  if (run.owner) InvalidateRect(GetDlgItem(run.owner, kLabelSampleControl), nullptr, FALSE);
  // The element's angle goes in as it is, without the view's turn; DetachEquipment likewise takes
  // that turn off before it places a plain symbol.
  PlaceSymbolGroup(kPlainSymbolGraphicType, {p.x, p.y}, p.angle, layer);
}

// One page: its elements up to the records it had when loaded (the drawings made again during
// the walk are appended behind them), then the page stored.
void RefreshPage(RefreshRun& run, int page) {
  run.page = page;
  common::LoadPlanPageForRun(page);
  DrawingDataAdress(1);
  // Taken before the first change. With a limit read later the walk would reach the drawings
  // appended in this pass, find their devices already seen and delete them as duplicates.
  char* const end = get_record_adress(DC_ADDRESS_END);
  CommandTypeChange();
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != DC_REC_END; type = next_record(DC_WALK_ALL, 1)) {
    char* const at = get_record_adress(DC_ADDRESS_CURRENT);
    if (!at || at >= end) break;
    // Groups are handled as a whole through their heads, so other records are passed over.
    if (type != DC_REC_GROUP_HEAD || !record_data_read(DC_REC_GROUP_HEAD)) continue;
    const int graphicType = GetGrafikType();
    const recordgroups::GroupSymbol symbol = recordgroups::GroupHeadSymbol();
    const bool equipment = graphicType == kEquipmentGraphicType;
    // A plain symbol is refreshed only if it is of the kind the single-line store is asked for and
    // has a number to look up. Other plain groups stay untouched.
    const bool plain = graphicType == kPlainSymbolGraphicType && symbol.kind == kRefreshSymbolKind && symbol.number > 0;
    if (!equipment && !plain) continue;
    const int layer = get_record_layer();
    SetWriteLayer(layer);
    if (equipment)
      RefreshEquipmentElement(run, at, layer);
    else
      RefreshPlainSymbolElement(run, at, layer, symbol.number);
    // The walk goes on behind the element, whether it stayed, went or was drawn again.
    DrawingDataAdress(1);
    // Reading records, deleting and placing all move the current position. Setting it back to the
    // element lets next_record go on from where the walk stood.
    set_record_adress(at);
  }
  SaveCurrentPlanPage(page);
}

// After the pages: every device of this plan kind with a symbol (or a symbol-less equipment)
// that no page showed loses its placement.
void UnplaceUnseenDevices(RefreshRun& run) {
  // Goes through the designation codes and their devices, and leaves out devices of another plan
  // kind, those without any equipment drawing and those that cannot be read. It relies on every
  // page having been walked; otherwise devices on pages still to come would lose their placement.
  ReadGroupIndexTable(run.unit);
  common::DeviceModelState& model = common::Devices();
  for (int code = 0; code < model.codeCount; ++code) {
    const int codesBefore = model.codeCount;
    if (ReadDeviceGroupItems(run.unit, model.codes[code].groupElement) < 0) continue;
    // The code's devices first: the record reads below reuse the model's work record.
    std::unique_ptr<int[]> devices(new int[model.groupCount > 0 ? model.groupCount : 1]);
    int count = 0;
    for (int i = 0; i < model.groupCount; ++i)
      if (model.group[i].device > 0) devices[count++] = model.group[i].device;
    for (int i = 0; i < count; ++i) {
      const int device = devices[i];
      // Untracked devices are left alone: they could not be marked during the pages, so nothing is
      // known about whether they were shown.
      if (!RefreshSeenDevices::Tracked(device) || run.seen.Seen(device)) continue;
      if (ReadDeviceWorkRecord(run.unit, device, 0, 0) < 0) continue;
      const DeviceWorkRecord& w = common::CurrentDevice();
      if (w.equipmentPlanKind != run.planKind) continue;
      const bool symbolLess = (w.value_13776 & 3) == kSymbolLessEquipment;
      if (w.singleLineSymbol < 1 && !symbolLess) continue;
      // Reported before the unplacing, as w refers to the shared work record. The mark keeps a
      // device that is listed again under another code from being reported twice.
      RefreshFinding(kRefreshNotShown);
      RefreshDeviceLine(w);
      run.seen.Mark(device);
      schemora::UnplaceDeviceSymbolPart(device, -1, -1);
    }
    ReadGroupIndexTable(run.unit);
    // Unplacing may have removed the code itself, and the following codes then move down one
    // place. If code 4 of 10 goes, the former code 5 stands at 4; stepping back lets the loop's
    // increment return to 4 instead of skipping it.
    if (model.codeCount < codesBefore) --code;
  }
}

// Registered while the report is open, so that database errors appear among the findings. A
// missing text is written as an empty one.
void RefreshReportTabulonError(int code, const char* text) {
  WriteErrorReportLine(-1, common::FormatText("Tabulon [%i]: %s", code, text ? text : "").c_str());
}

// What the run changes of the module's working state, put back at its end.
struct RefreshKeptState {
  // The values are copied when the object is built, so it has to be created before the first page
  // is touched. Restore is called by hand and not by a destructor, which lets the end of the run
  // choose its place in the order.
  CurrentSymbolState symbol = CurrentSymbol();
  SymbolLineState lines = SymbolLines();
  EquipmentEntryState entry = EquipmentEntry();
  int device = schemora::DeviceDialog().device;
  char designation[sizeof schemora::DeviceDialogState::designation];
  RefreshKeptState() { memcpy(designation, schemora::DeviceDialog().designation, sizeof designation); }
  void Restore() const {
    CurrentSymbol() = symbol;
    SymbolLines() = lines;
    EquipmentEntry() = entry;
    schemora::DeviceDialog().device = device;
    memcpy(schemora::DeviceDialog().designation, designation, sizeof designation);
  }
};

}  // namespace

// Checks and redraws all pages, then unplaces the devices that none of them showed. The steps
// depend on their order: report open, state kept, shown page saved, pages walked, missing devices
// handled, state put back, shown page loaded again.
void RefreshSingleLineEquipment(HWND owner) {
  const ProjectSettingsRecord* settings = Settings();
  DrawingSettingsBlock* drawing = Drawing();
  std::unique_ptr<RefreshRun> run(new RefreshRun());
  run->owner = owner;
  run->field = settings ? settings->current_field : 0;
  run->planKind = common::CurrentPlanKind();
  run->unit = common::Stores().fieldUnit;
  BeginWaitCursor();
  const std::string title = RefreshModuleText(kRefreshTitle, "Egyvonalas berendez\xE9sek friss\xEDt\xE9se");
  // When the report cannot be opened the run ends here, with only the wait cursor to take back; no
  // page or record has been changed yet.
  if (OpenErrorReport(owner, run->field, kRefreshReportName, title.c_str()) != 0) {
    EndWaitCursor();
    return;
  }
  WriteErrorReportStartTime();
  DataBaseSetErrorMapping(RefreshReportTabulonError);
  WriteErrorReportLine(0, RefreshModuleText(kRefreshFirstLine, "A tervlapok ellen\xF5rz\xE9se:").c_str());

  const RefreshKeptState kept;
  const int shownPage = common::CurrentPlanPage();
  const double scaleX = drawing ? drawing->scaleX : 1.0, scaleY = drawing ? drawing->scaleY : 1.0;
  // The run works at scale 1, whatever the drawing is set to. Both factors are kept above and put
  // back before the shown page is loaded again.
  if (drawing) drawing->scaleX = drawing->scaleY = 1.0;
  const int layer = GetWriteLayer();
  // The walk loads each page in place of the one before, so edits on the shown page have to be
  // stored first. They are then also part of what is checked.
  SaveCurrentPlanPage(shownPage);
  run->seen.Clear();
  const int pages = common::Pages().pageCount;
  for (int page = 1; page <= pages; ++page) RefreshPage(*run, page);
  // Only after the last page, since a device missing on page 1 may be drawn on page 5.
  UnplaceUnseenDevices(*run);

  CloseErrorReport();
  DataBaseSetErrorMapping(nullptr);
  SetWriteGrafikType(0);
  if (drawing) {
    drawing->scaleX = scaleX;
    drawing->scaleY = scaleY;
  }
  SetWriteLayer(layer);
  kept.Restore();
  EndWaitCursor();
  // The walk leaves its last page loaded, so the page the user was on is fetched again, now in its
  // refreshed state. Without a shown page there is nothing to load.
  if (shownPage >= 1) common::LoadPlanPageForRun(shownPage);
  WindowRedrawExt();
}

}  // namespace linova
