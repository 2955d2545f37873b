/*
 * Counts what a plan append would add to the open field, compares the counts with the field's
 * limits, and asks the user in a dialog whether to go on. PrepareAppendCopy drives it: it makes
 * the cable lists, has the counts taken into one shared set of counters, then runs the box. The
 * box's report is derived from those counters, in a measuring pass that sets the height and later
 * in painting passes. The same refusal test decides the closing sentence, its icon and whether OK
 * can be pressed. The counts must therefore be complete before the dialog opens.
 */
#include "planappend/append_check.h"

#include <stdio.h>
#include <string.h>

#include <memory>

#include <htmlhelp.h>

#include "cables/cable_panels.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/list_dialog_layout.h"
#include "frame/module_frame.h"
#include "libs/sheet/plan_wire_table.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_cable_copy.h"
#include "planappend/append_redirect_apply.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/append_worker.h"
#include "planappend/page_scan.h"
#include "planappend/redirect_lists.h"
#include "planappend/redirect_rows.h"

namespace schemora {

namespace {

constexpr int kQuestionTitle = 32101;
constexpr int kReportArea = 32102;
constexpr int kShowPagesCheck = 1810;
constexpr int kQuestionHelpButton = 2082;
constexpr int kQuestionHelpTopic = 206;
constexpr int kTitleText = 228;
// The colours carry meaning in the report: black for totals and headings, blue for what the copy
// adds, green for what the open field already holds, red for refusals and changed cable values,
// orange for types that get lost.
constexpr COLORREF kReportBlack = RGB(0, 0, 0);
constexpr COLORREF kReportBlue = RGB(0, 0, 255);
constexpr COLORREF kReportGreen = RGB(0, 128, 0);
constexpr COLORREF kReportRed = RGB(255, 0, 0);
constexpr COLORREF kReportOrange = RGB(255, 128, 0);
// A cable record's type reference and maker reference.
constexpr int kCableTypeOffset = 38;
// The type is read as a 16-bit value and the maker as a single byte.
constexpr int kCableMakerOffset = 789;

// Handed out by reference so that the dialog procedure can replace and clear the handle. The font
// lives from WM_INITDIALOG to WM_DESTROY.
HFONT& AppendReportFont() {
  static HFONT font = nullptr;
  return font;
}

// The listed items of a kind that have neither an explicit nor an automatic target.
template <int N>
int CountNewAppendItems(RedirectKind kind, const AppendItemList<N>& list, int base) {
  // `base` turns a 0-based list position into the number the redirect lookups take. Places are
  // asked for from 1, so position 4 with base 1 looks up item 5; bus wires, strips and wire types
  // pass 0. The loop is bounded by N as well as by the list's count, and negative positions are
  // passed over.
  int count = 0;
  for (int k = 0; k < list.count && k < N; ++k) {
    const int item = list.positions[k];
    if (item < 0) continue;
    if (!AppendRedirectOf(kind, item + base) && !AppendAutoTargetOf(kind, item + base)) ++count;
  }
  return count;
}

// Device elements 1..4090 of the open field with a designation code; the module's current device
// is the reader's buffer and is put back.
int CountAppendTargetDevices() {
  // Reading a device overwrites the module's current device and parts, so both are copied first
  // and written back after the loop. Leaving before the write-back would leave the last device
  // read as the current one.
  std::unique_ptr<DeviceWorkRecord> work(new DeviceWorkRecord(common::CurrentDevice()));
  std::unique_ptr<DevicePartTable> parts(new DevicePartTable(common::CurrentParts()));
  int count = 0;
  for (int d = 1; d <= kAppendDeviceLimit; ++d)
    if (ReadDeviceWorkRecord(common::kFieldStoreUnit, d, 0, 0) >= 0 && common::CurrentDevice().designationCode[0])
      ++count;
  common::CurrentDevice() = *work;
  common::CurrentParts() = *parts;
  return count;
}

// The bus wire list and the open field's totals are taken in either case; the counts of new wires
// and new groups stay 0 unless the source differs.
void CountAppendBusWires(AppendCheckCounters& c, bool differs) {
  PlanAppendState& s = PlanAppend();
  BuildBusWireRedirectList();
  c.busWiresListed = s.busWireList.count;
  if (differs) c.newBusWires = CountNewAppendItems(RedirectKind::BusWire, s.busWireList, 0);
  common::PlanDataState& plan = common::PlanData();
  // The order tables are built with the group scope at 0 and the caller's scope is put back
  // afterwards. The group total is read straight after the build, while its result is still in
  // place.
  const int scope = plan.groupScope;
  plan.groupScope = 0;
  c.targetBusWires = BuildBusWireOrderTables();
  c.targetGroups = plan.orderedGroups;
  plan.groupScope = scope;
  // Each listed bus wire counts its source group once; a group is new when one of its new bus
  // wires has no target group proposed for it.
  bool seen[kAppendBusWireGroups] = {}, newSeen[kAppendBusWireGroups] = {};
  for (int k = 0; s.sourceBusWires && k < s.busWireList.count && k < kAppendBusWires; ++k) {
    const int w = s.busWireList.positions[k];
    if (w < 0 || w >= kAppendBusWires) continue;
    const int group = s.sourceBusWires->wire_group[w];
    // Group numbers run from 1, hence the `group - 1` indexes; a wire without a group in range is
    // not counted here. Listed wires of groups 2, 2 and 5 give two groups.
    if (group < 1 || group > kAppendBusWireGroups) continue;
    if (!seen[group - 1]) ++c.busWireGroups;
    seen[group - 1] = true;
    // Kept apart from `seen` because a group's first wire may have a target while a later one has
    // none. If wire 3 of group 2 is redirected and wire 7 of group 2 is not, the group is still
    // counted as new at wire 7, provided no target group is proposed for it.
    if (differs && !newSeen[group - 1] && !AppendRedirectOf(RedirectKind::BusWire, w) &&
        !AppendAutoTargetOf(RedirectKind::BusWire, w) && s.busWireGroupAutoTarget[group - 1] == 0) {
      newSeen[group - 1] = true;
      ++c.newBusWireGroups;
    }
  }
}

// Reads the merged cable set list, so that list has to be built beforehand; without one the cable
// counts stay 0. Header entries are skipped by their kind. The flags are tested independently, so
// one copied cable can raise several counters.
void CountAppendCables(AppendCheckCounters& c) {
  const PlanAppendState& s = PlanAppend();
  for (int i = 0; s.cableSets.entries && i < s.cableSets.count; ++i) {
    const AppendCableEntry& e = s.cableSets.entries[i];
    if (e.kind != kAppendCable) continue;
    if (!(e.flags & kCableCopied)) {
      ++c.targetCables;
      continue;
    }
    ++c.copiedCables;
    if (e.flags & kCableNumberAbove1022) ++c.numbersAbove1022;
    if (e.flags & kCableBreakLetterChanged) ++c.lettersChanged;
    if (e.flags & kCableNumberNotAsAsked) ++c.userNumbersNotKept;
    // Copied out bytewise, since the record is a plain byte buffer and the offset promises no
    // alignment.
    int16_t type = 0;
    memcpy(&type, e.cableRecord + kCableTypeOffset, sizeof type);
    // Counted for another facility's source when the cable has a type reference but its maker byte
    // is 0.
    if (s.otherFacility && type > 0 && e.cableRecord[kCableMakerOffset] == 0) ++c.typelessCables;
  }
}

std::string AppendReportNumber(int value) {
  char text[16];
  // The longest result, "-2147483648.", takes 13 bytes with its terminator and fits the buffer.
  snprintf(text, sizeof text, "%i.", value);
  return text;
}

}  // namespace

// One instance for the whole module. It keeps the last counts until CountAppendLimits resets it,
// and the report reads it on each repaint.
AppendCheckCounters& AppendCheck() {
  static AppendCheckCounters counters;
  return counters;
}

// The sums may reach a limit but not pass it: 120 places and 7 new ones make 127 and are accepted,
// 8 new ones make 128 and set the flag. Devices are added with the full number used, not just new
// ones.
void SetAppendLimits(AppendCheckCounters& c, bool differs, int pageLimit) {
  c.placeLimit = differs && c.targetPlaces + c.newPlaces > kAppendPlaceLimit;
  c.deviceLimit = c.targetDevices + c.devicesUsed > kAppendDeviceLimit;
  c.busWireLimit = differs && c.targetBusWires + c.newBusWires > kAppendBusWireLimit;
  // Groups are refused on reaching the limit: 30 present and 1 new pass, 30 and 2 new do not. The
  // test for new groups keeps an already full field from being refused when the copy adds no
  // group.
  c.groupLimit = differs && c.newBusWireGroups > 0 && c.targetGroups + c.newBusWireGroups >= kAppendGroupLimit;
  c.stripLimit = differs && c.targetStrips + c.newStrips > kAppendStripLimit;
  c.wireTypeLimit = differs && c.targetWireTypes + c.newWireTypes > kAppendWireTypeLimit;
  c.pageLimit = c.targetPages + c.selectedPages > pageLimit;
  // The flags add up as 0 or 1, so this is the number of limits passed.
  c.limitsExceeded = c.placeLimit + c.deviceLimit + c.busWireLimit + c.groupLimit + c.stripLimit + c.wireTypeLimit +
                     c.pageLimit;
}

// Lost types, unidentified symbols and changed cable numbers or letters are reported but do not
// refuse the copy.
bool AppendCopyRefused(const AppendCheckCounters& c) {
  return c.limitsExceeded > 0 || c.devicesNotCopyable > 0 || c.facilitySymbols > 0;
}

// Needs the page scan's counters and the cable set list to be ready, since it copies from them and
// does not produce them. The other redirect lists are built here just before they are counted.
void CountAppendLimits() {
  HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  PlanAppendState& s = PlanAppend();
  AppendCheckCounters& c = AppendCheck();
  // Starts from zero on each run, so counts skipped below, such as new places of a source that
  // does not differ, read as 0 and keep their report lines out.
  c = AppendCheckCounters();
  const bool differs = AppendSourceDiffers();
  c.placesListed = s.placeList.count;
  if (differs) {
    c.newPlaces = CountNewAppendItems(RedirectKind::Place, s.placeList, 1);
    // The index is built before the number of places is read from the plan data; the strip and
    // wire type totals below follow the same order.
    BuildSzerhelyIndex();
    c.targetPlaces = common::PlanData().numberedPlaces;
  }
  const AppendScanCounters& scan = AppendScan();
  c.devicesUsed = scan.usedDevices;
  c.typelessDevices = scan.losingType;
  c.devicesNotCopyable = scan.notCopyable;
  c.unidentifiedSymbols = scan.unidentifiedSymbols;
  c.facilitySymbols = scan.facilitySymbols;
  c.targetDevices = CountAppendTargetDevices();
  CountAppendBusWires(c, differs);
  BuildTerminalRedirectList();
  c.stripsListed = s.stripList.count;
  if (differs) {
    c.newStrips = CountNewAppendItems(RedirectKind::Strip, s.stripList, 0);
    // Strips that would lose their type matter just for a source in another facility; the row's
    // red state in the redirect list is the test.
    for (int k = 0; s.otherFacility && k < s.stripList.count && k < kAppendStripEntries; ++k)
      if (s.stripList.positions[k] >= 0 && TerminalRedirectRowRed(s.stripList.positions[k])) ++c.typelessStrips;
    c.targetStrips = IndexTerminalStripOrder();
  }
  BuildWireRedirectList();
  c.wireTypesListed = s.wireTypeList.count;
  if (differs) {
    c.newWireTypes = CountNewAppendItems(RedirectKind::Wire, s.wireTypeList, 0);
    IndexPlanWireTypes();
    c.targetWireTypes = sheet::WireTypes().count;
  }
  CountAppendCables(c);
  c.selectedPages = CountSelectedAppendPages();
  c.targetPages = common::Pages().pageCount;
  // Comes last because it compares sums of the counts taken above, the pages included.
  SetAppendLimits(c, differs, common::PlanPageLimit());
  SetCursor(cursor);
}

// Works from the counters alone, without touching the dialog, so measuring and painting get the
// same lines.
std::vector<AppendReportLine> AppendReportLines(const AppendCheckCounters& c, bool other) {
  std::vector<AppendReportLine> lines;
  auto add = [&lines](bool when, const std::string& label, bool hasValue, int value, COLORREF colour) {
    if (when) lines.push_back({label, hasValue, value, colour, false});
  };
  auto text = [](int id) { return AppendModuleText(id); };
  add(c.placesListed > 0, text(231), true, c.placesListed, kReportBlack);
  add(c.newPlaces > 0, text(232), true, c.newPlaces, kReportBlue);
  add(c.placeLimit, text(233), true, c.targetPlaces, kReportGreen);
  add(c.placeLimit, text(234), false, 0, kReportRed);
  add(c.devicesUsed > 0, text(235), true, c.devicesUsed, kReportBlack);
  add(c.deviceLimit, text(236), true, c.targetDevices, kReportGreen);
  add(c.deviceLimit, text(237), false, 0, kReportRed);
  // One label serves devices, strips and cables; its place below the matching total tells which is
  // meant.
  const std::string typeless = "  -ebb\xF5l t\xEDpus n\xE9lk\xFClire alak\xEDtand\xF3: [L\xE9tes\xEDtm\xE9ny adatb\xE1zis]";
  add(other && c.typelessDevices > 0, typeless, true, c.typelessDevices, kReportOrange);
  add(other && c.devicesNotCopyable > 0,
      "  -ebb\xF5l nem m\xE1solhat\xF3 [L\xE9tes\xEDtm\xE9ny szimb\xF3lumot tartalmaz]:", true, c.devicesNotCopyable,
      kReportRed);
  add(c.unidentifiedSymbols > 0, "Azonos\xEDtatlan szimb\xF3lumok sz\xE1ma:", true, c.unidentifiedSymbols, kReportBlack);
  add(c.facilitySymbols > 0, "  -ebb\xF5l nem m\xE1solhat\xF3 [L\xE9tes\xEDtm\xE9ny szimb\xF3lum]:", true, c.facilitySymbols,
      kReportRed);
  add(c.busWireGroups > 0, "K\xF6rvezet\xE9k" "csoportok sz\xE1ma:", true, c.busWireGroups, kReportBlack);
  add(c.newBusWireGroups > 0, "  -ebb\xF5l \xFAj k\xF6rvezet\xE9k" "csoport:", true, c.newBusWireGroups, kReportBlue);
  add(c.groupLimit, "  -A terven m\xE1r megl\xE9v\xF5 k\xF6rvezet\xE9k" "csoportok:", true, c.targetGroups, kReportGreen);
  add(c.groupLimit, "Nem lehet minden \xFAj k\xF6rvezet\xE9k" "csoportot bejegyezni!!!", false, 0, kReportRed);
  add(c.busWiresListed > 0, text(238), true, c.busWiresListed, kReportBlack);
  add(c.newBusWires > 0, text(239), true, c.newBusWires, kReportBlue);
  add(c.busWireLimit, text(240), true, c.targetBusWires, kReportGreen);
  add(c.busWireLimit, text(241), false, 0, kReportRed);
  add(c.stripsListed > 0, text(242), true, c.stripsListed, kReportBlack);
  // The shared resources' text 243 is another: the label is the module's own.
  add(c.newStrips > 0, "  -ebb\xF5l \xFAj sorkapocs-t\xEDpus: ", true, c.newStrips, kReportBlue);
  add(c.stripLimit, text(244), true, c.targetStrips, kReportGreen);
  add(c.stripLimit, text(245), false, 0, kReportRed);
  add(other && c.typelessStrips > 0, typeless, true, c.typelessStrips, kReportOrange);
  add(c.wireTypesListed > 0, text(246), true, c.wireTypesListed, kReportBlack);
  add(c.newWireTypes > 0, text(247), true, c.targetWireTypes, kReportGreen);
  add(c.newWireTypes > 0, text(248), true, c.newWireTypes, kReportBlue);
  add(c.wireTypeLimit, text(249), false, 0, kReportRed);
  add(c.targetCables + c.copiedCables > 0, text(4921), true, c.targetCables + c.copiedCables, kReportBlack);
  add(c.targetCables > 0, text(4922), true, c.targetCables, kReportGreen);
  add(c.copiedCables > 0, text(4923), true, c.copiedCables, kReportBlue);
  // A sum of changes, not of cables: a cable with a number above 1022 and a changed letter adds 2.
  // Numbers above 1022 have no line of their own and show up just in this total.
  const int changed = c.numbersAbove1022 + c.lettersChanged + c.userNumbersNotKept;
  add(changed > 0, text(4924), true, changed, kReportRed);
  add(c.lettersChanged > 0, text(4925), true, c.lettersChanged, kReportRed);
  add(c.userNumbersNotKept > 0, text(4926), true, c.userNumbersNotKept, kReportRed);
  add(other && c.typelessCables > 0, typeless, true, c.typelessCables, kReportOrange);
  // The literal is split after \xF5 because the following "b" is a hex digit and would otherwise
  // be read as part of the escape.
  add(c.pageLimit, "  -A mez\xF5" "ben m\xE1r megl\xE9v\xF5 lapok:", true, c.targetPages, kReportGreen);
  add(c.pageLimit, "A mez\xF5 lapjainak sz\xE1ma nem l\xE9pheti \xE1t az 512-t!!!", false, 0, kReportRed);
  // The closing lines in the report's font: the reasons OK stays disabled.
  const size_t counted = lines.size();
  add(c.limitsExceeded > 0, text(250), false, 0, kReportRed);
  add(c.devicesNotCopyable > 0, "Nem m\xE1solhat\xF3 [L\xE9tes\xEDtm\xE9nyi] k\xE9sz\xFCl\xE9k t\xEDpus van!", false, 0,
      kReportRed);
  add(c.facilitySymbols > 0, "Nem azonos\xEDtott [L\xE9tes\xEDtm\xE9nyi] szimb\xF3lum van!", false, 0, kReportRed);
  for (size_t i = counted; i < lines.size(); ++i) lines[i].bold = true;
  return lines;
}

// The text from the resources is used as a printf format, so it is checked against the arguments
// before it replaces the built-in one.
std::string AppendQuestionTitle(int field, const char* name, const char* line) {
  char format[128] =
      "A (%i.) =%s, '%s' mez\xF5" "b\xF5l lap-(ok) vannak kijel\xF6lve a tervhez val\xF3 hozz\xE1" "f\xFBz\xE9sre!"
      "..............";
  const std::string loaded = AppendModuleText(kTitleText);
  // Only a text with the same three fields in the same order replaces the built-in one.
  const char* a = strstr(loaded.c_str(), "%i");
  // Searching on from behind the previous specifier enforces the order number, name, line.
  const char* b = a ? strstr(a + 2, "%s") : nullptr;
  const char* c = b ? strstr(b + 2, "%s") : nullptr;
  // A further % after the third field rejects the text, as no argument would be left for it. A
  // missing resource gives an empty string, finds no %i and leaves the built-in format in place.
  if (c && !strchr(c + 2, '%') && loaded.size() < 95) snprintf(format, sizeof format, "%s", loaded.c_str());
  char text[256];
  // A field number below 1 shows as 1 and null texts as empty; a title that is too long is cut to
  // 255 characters.
  snprintf(text, sizeof text, format, field >= 1 ? field : 1, name ? name : "", line ? line : "");
  return text;
}

// Both passes run through the same steps, so the height measured matches what is painted later.
// Returns 0 when the dialog has no report control.
int DrawAppendReport(HWND dialog, HFONT font, int paint) {
  HWND area = GetDlgItem(dialog, kReportArea);
  if (!area) return 0;
  const PlanAppendState& s = PlanAppend();
  const AppendCheckCounters& c = AppendCheck();
  SummaryPanel p(area, dialog, font, paint);
  // The hand icon goes on the dialog itself, outside the report control, and is left out when
  // measuring.
  if (paint && dialog) {
    HICON hand = LoadIconA(Resources(), "IconHand");
    HDC dc = GetDC(dialog);
    if (hand) DrawIcon(dc, 4, 4, hand);
    ReleaseDC(dialog, dc);
  }
  if (s.otherFacility) {
    p.Font(false);
    p.Colour(kReportBlack);
    const std::string label = "Forr\xE1s l\xE9tes\xEDtm\xE9ny:";
    const int indent = p.Width(label) + 4;
    p.Text(0, label);
    p.Colour(kReportBlue);
    // The name sits in a fixed-size buffer that may be filled to the end, so its length is bounded
    // by the buffer and not by a terminator.
    p.Text(indent, std::string(s.sourceFacilityName, strnlen(s.sourceFacilityName, sizeof s.sourceFacilityName)));
    p.Next();
    for (const auto& line : s.sourceFacilityLines) {
      const std::string text(line, strnlen(line, sizeof line));
      // Empty description lines take no row, so they add no height.
      if (text.empty()) continue;
      p.Text(indent, text);
      p.Next();
    }
  }
  p.Separator();
  p.Font(true);
  p.Colour(kReportBlack);
  p.Text(0, AppendModuleText(229));
  p.Right(AppendReportNumber(c.selectedPages));
  p.Next();
  p.Font(false);
  p.Text(0, AppendModuleText(230));
  p.Next();
  const std::vector<AppendReportLine> lines = AppendReportLines(c, s.otherFacility != 0);
  bool closing = false;
  for (const AppendReportLine& line : lines) {
    if (line.bold && !closing) {
      p.Separator();
      closing = true;
    }
    p.Font(line.bold);
    p.Colour(line.colour);
    p.Text(0, line.label);
    if (line.hasValue) p.Right(AppendReportNumber(line.value));
    p.Next();
  }
  // With no closing lines the separator has not been drawn yet; this way exactly one stands before
  // the final sentence.
  if (!closing) p.Separator();
  const bool refused = AppendCopyRefused(c);
  p.Font(true);
  p.Colour(refused ? kReportRed : kReportBlack);
  p.Icon(refused ? "IconStop" : "IconQuest");
  p.Text(0, AppendModuleText(refused ? 251 : 252));
  p.Next();
  // Done when measuring too, so OK already has its right state when the box first appears.
  if (dialog) EnableWindow(GetDlgItem(dialog, IDOK), refused ? FALSE : TRUE);
  return p.row.top + 8;
}

// Ends with the pressed button's id as the result. The report is drawn on WM_DRAWITEM, and the
// procedure owns the report font.
INT_PTR CALLBACK AppendQuestionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // A reference to the live settings: a click on the check box changes them at once, and Cancel
  // does not undo it.
  PlanAppendSettings& v = AppendSettings().values;
  switch (message) {
    case WM_INITDIALOG: {
      const PlanAppendState& s = PlanAppend();
      // A source in another facility brings its own field tables; otherwise, or when they are not
      // loaded, the open project's are used. Names and ids are chosen by the same rule.
      const ProjectFieldDescriptions* texts =
          s.otherFacility && s.sourceFieldTexts ? reinterpret_cast<const ProjectFieldDescriptions*>(s.sourceFieldTexts)
                                                : &common::Stores().descriptions;
      const ProjectFieldTable* fields = s.otherFacility && s.sourceFieldTable
                                            ? reinterpret_cast<const ProjectFieldTable*>(s.sourceFieldTable)
                                            : &common::Stores().fieldTable;
      const int field = s.sourceField >= 1 ? s.sourceField : 1;
      // The ids and names are fixed-width, so they are read up to 17 and 37 characters whether or
      // not a terminator follows.
      const std::string id(fields->field_ids[field - 1], strnlen(fields->field_ids[field - 1], 17));
      const std::string name(texts->names[field - 1], strnlen(texts->names[field - 1], 37));
      SetDlgItemTextA(dialog, kQuestionTitle, AppendQuestionTitle(field, id.c_str(), name.c_str()).c_str());
      // Frees a font still held from before, so that the assignment below does not lose its
      // handle.
      if (AppendReportFont()) DeleteObject(AppendReportFont());
      AppendReportFont() = CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
      CheckDlgButton(dialog, kShowPagesCheck, v.showPages ? BST_CHECKED : BST_UNCHECKED);
      // The report is measured first, because the dialog's height depends on how many lines the
      // counts produce.
      LayoutListDialogHeight(dialog, DrawAppendReport(dialog, AppendReportFont(), 0), 1);
      DrawAppendReport(dialog, AppendReportFont(), 0);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != kReportArea) return FALSE;
      DrawAppendReport(dialog, AppendReportFont(), 1);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
        // 7 is the No button (IDNO); PrepareAppendCopy hands it on to its caller as an answer
        // distinct from Cancel.
        case 7: EndDialog(dialog, LOWORD(wParam)); return TRUE;
        case kShowPagesCheck:
          v.showPages = v.showPages ? 0 : 1;
          CheckDlgButton(dialog, kShowPagesCheck, v.showPages ? BST_CHECKED : BST_UNCHECKED);
          return TRUE;
        case kQuestionHelpButton:
          HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kQuestionHelpTopic);
          return TRUE;
        default: return FALSE;
      }
    case WM_HELP: HtmlHelpA(dialog, Frame().helpPath, HH_HELP_CONTEXT, kQuestionHelpTopic); return TRUE;
    case WM_DESTROY:
      if (AppendReportFont()) DeleteObject(AppendReportFont());
      // Cleared so that the next WM_INITDIALOG does not delete the same handle again.
      AppendReportFont() = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

// The order matters: place table, cable lists, counts, box. The cable counts come from the set
// list, and the report from the counts.
int PrepareAppendCopy(HWND owner) {
  ReadPlanAppendGraphicsSetting();
  PlanAppendState& s = PlanAppend();
  // The cable lists are made when the place table succeeded and no target list exists yet; an
  // existing one is kept, with the set list built on it. The set list is filled only if its
  // allocation worked.
  if (BuildAppendPlaceTable(owner, 1) == 0 && !s.targetCables.entries) {
    BuildTargetCableList();
    if (AllocCableSetList()) BuildCableSetList();
  }
  CountAppendLimits();
  const INT_PTR answer = DialogBoxParamA(Resources(), "QuestionForKabelErBox", owner, AppendQuestionDlgProc, 0);
  // DialogBoxParamA gives 0 or -1 when the box cannot be run; such results become Cancel, so a
  // failed dialog never counts as consent.
  return answer == IDOK || answer == 7 ? static_cast<int>(answer) : IDCANCEL;
}

}  // namespace schemora
