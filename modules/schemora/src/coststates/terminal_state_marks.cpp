// The apply of the terminal state dialog (see terminal_state_marks.h).
#include "coststates/terminal_state_marks.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "cables/escape_key.h"
#include "coststates/change_summary.h"
#include "coststates/state_dialog_frame.h"
#include "common/fieldfiles/list_files.h"
#include "common/pages/page_manager.h"
#include "frame/circuit_state.h"
#include "frame/construction_states.h"
#include "libs/sheet/logical_page.h"
#include "records/plan_state_record.h"
#include "terminals/strip_page_workers.h"

namespace schemora {

namespace {

using sheet::Plane;

// Holds the dialog for ShowApplyProgress, which is handed to WalkPageMarks as a plain function and
// gets only the text. ApplyTerminalCostCodes sets it just before the walk and clears it right
// after.
HWND& ApplyDialog() {
  static HWND dialog = nullptr;
  return dialog;
}
void ShowApplyProgress(const char* text) { SetCostStatus(ApplyDialog(), text); }

// Every accepted terminal in order: numbered places by index, strips 0..61, terminals in order.
// The visitor answers false to stop.
template <class Visit>
bool ForEachAccepted(TerminalCostData& data, Visit visit) {
  // Returns true only when no visit stopped it. The filter runs immediately before each visit, so
  // a visitor may change its own terminal's record without disturbing the pass.
  for (int p = 0; p < kTerminalPlaceSlots; ++p) {
    if (data.slots[p].placeNumber == 0) continue;
    for (int s = 0; s < kPlaceStrips; ++s)
      for (int t = 0; t < data.slots[p].strips[s].count(); ++t)
        if (TerminalCostFilter(p, s, t) && !visit(p, s, t)) return false;
  }
  return true;
}

// The pages 1..512 of every reference entry of the terminal (the entry count clamped to 4).
template <class Visit>
void ForEachTerminalPage(const TerminalConnectRecord& r, Visit visit) {
  // At least one entry is looked at, even when the record's level count is 0.
  const int entries = std::clamp(termrec::LevelCount(r), 1, kTerminalConnections);
  for (int level = 0; level < entries; ++level)
    for (int k = 0; k < 4; ++k) {
      const int page = termrec::EndPage(r, level, k);
      if (page >= 1 && page <= kStripPageMarks) visit(page);
    }
}

// The flags are flat, place index * kPlaceStrips + strip index. A flagged strip has at least one
// terminal, because flags are set only while visiting one, so terminal(0) exists here.
void StoreChangedStrips(TerminalCostData& data, const std::vector<bool>& changed) {
  for (int p = 0; p < kTerminalPlaceSlots; ++p)
    for (int s = 0; s < kPlaceStrips; ++s) {
      if (!changed[p * kPlaceStrips + s]) continue;
      StripCostData& strip = data.slots[p].strips[s];
      StoreStripRecords(data.slots[p].placeNumber, s, strip.header(), &strip.terminal(0), strip.count());
    }
}

void Stopped(HWND dialog) { SetCostStatus(dialog, CostText(648, "Megszak\xedtva!").c_str()); }

}  // namespace

// Takes a private copy of one strip: the header at the front, then n records. Each new state
// starts as the current one, so after loading only a terminal with a repaint mark counts as
// needing work.
void StripCostData::Load(const TerminalStripHeader& h, const TerminalConnectRecord* records, int n) {
  n = std::clamp(n, 0, kStripPositions);
  // With n = 0 the buffer is just kStripCopyExtra bytes, which therefore has to hold the whole
  // header copied next.
  copy.assign(static_cast<size_t>(n) * sizeof(TerminalConnectRecord) + kStripCopyExtra, 0);
  memcpy(copy.data(), &h, sizeof h);
  // The clamped count replaces the one in the copied header, so that the header never announces
  // more records than were copied.
  header().count = static_cast<int16_t>(n);
  if (n > 0) memcpy(&terminal(0), records, static_cast<size_t>(n) * sizeof(TerminalConnectRecord));
  newState.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) newState[i] = static_cast<uint8_t>(termrec::ConstructionState(terminal(i)));
}

// Fills the slot from scratch, which drops its pending states, and returns the number of strips
// that have terminals. With 0 the slot still has its number, so it is treated as in use but empty.
int LoadTerminalCostPlace(PlaceTerminalSlot& slot, int placeIndex) {
  slot = PlaceTerminalSlot();
  slot.placeNumber = placeIndex + 1;
  int loaded = 0;
  for (int s = 0; s < kPlaceStrips; ++s) {
    LoadTerminalStrip(13, slot.placeNumber, s + 1);
    // One buffer serves all strips and is refilled on each turn, so a strip must be copied into
    // the slot before the next one is loaded.
    const TerminalStripBuffer& buffer = common::StripBuffer();
    if (buffer.header.count < 1) continue;
    // The first strip with terminals becomes the slot's current one, and the place's settings are
    // loaded once, at that point.
    if (loaded == 0) {
      LoadPlaceTerminalStripSettings(slot.placeNumber);
      slot.currentStrip = s;
    }
    LoadTerminalStripWires(10, slot.placeNumber, s + 1, 1);
    MarkTerminalLinkFlags();
    slot.strips[s].Load(buffer.header, buffer.terminals, buffer.header.count);
    ++loaded;
  }
  return loaded;
}

// Decides which terminals the dialog counts and changes. Scope 0 takes all places, 1 the current
// place, 2 only its current strip. Indexes out of range give false, so callers may pass -1 for an
// unknown place or strip.
bool TerminalCostFilter(int placeIndex, int strip, int terminal) {
  TerminalCostData& data = TerminalCostTerminals();
  const CostCodeSettings& c = CostCodes().now;
  if (c.terminalScope >= 1 && placeIndex != data.currentPlace) return false;
  if (c.terminalScope == 2 && strip != data.currentStrip) return false;
  if (placeIndex < 0 || placeIndex >= kTerminalPlaceSlots || strip < 0 || strip >= kPlaceStrips) return false;
  if (data.slots[placeIndex].placeNumber == 0) return false;
  StripCostData& s = data.slots[placeIndex].strips[strip];
  if (!s.loaded() || terminal < 0 || terminal >= s.count()) return false;
  const TerminalConnectRecord& r = s.terminal(terminal);
  if (!c.terminalNo && r.kind < 1) return false;
  // A marked terminal passes even when its state is hidden; otherwise a repaint left over from a
  // stopped apply could not be finished.
  if (termrec::RepaintMark(r)) return true;
  const int current = termrec::ConstructionState(r);
  // A state outside the known ones is accepted, and the test order keeps it from indexing show.
  return !IsConstructionState(current) || c.show[current] != 0;
}

TerminalCostData& TerminalCostTerminals() {
  static TerminalCostData data;
  return data;
}

// Bit 0 is set so that an id is never 0; the place is in bits 2..9, the terminal in 15..24, the
// strip in 25..30. Place 2, strip 3, terminal 5 give 1 + 8 + 0x28000 + 0x6000000 = 0x6028009.
uint32_t TerminalItemId(int placeIndex, int strip, int terminal) {
  return 1u | (static_cast<uint32_t>(placeIndex & 0xFF) << 2) | (static_cast<uint32_t>(terminal & 0x3FF) << 15) |
         (static_cast<uint32_t>(strip & 0x3F) << 25);
}

void SplitTerminalItemId(uint32_t id, int* placeIndex, int* strip, int* terminal) {
  *placeIndex = static_cast<int>((id >> 2) & 0xFF);
  *terminal = static_cast<int>((id >> 15) & 0x3FF);
  *strip = static_cast<int>((id >> 25) & 0x3F);
}

// Indexes are not checked here: call it only for a terminal that TerminalCostFilter accepted or
// that is known to exist.
bool TerminalNeedsRepaint(TerminalCostData& data, int placeIndex, int strip, int terminal) {
  StripCostData& s = data.slots[placeIndex].strips[strip];
  const TerminalConnectRecord& r = s.terminal(terminal);
  return s.newState[terminal] != termrec::ConstructionState(r) || termrec::RepaintMark(r);
}

// Recounts everything and stores the changed total in data.changedCount, which
// ApplyTerminalCostCodes tests first. It must therefore run after pending states change and before
// an apply.
CostChangeCounters CountTerminalCostStates(TerminalCostData& data) {
  CostChangeCounters c;
  for (int p = 0; p < kTerminalPlaceSlots; ++p) {
    PlaceTerminalSlot& place = data.slots[p];
    place.terminals = place.changed = 0;
    if (place.placeNumber == 0) continue;
    for (int s = 0; s < kPlaceStrips; ++s) {
      StripCostData& strip = place.strips[s];
      strip.terminals = strip.changed = 0;
      for (int t = 0; t < strip.count(); ++t) {
        const TerminalConnectRecord& r = strip.terminal(t);
        if (r.kind < 1) continue;
        ++c.total;
        ++place.terminals;
        ++strip.terminals;
        // Totals above include terminals the filter hides; the counts by state and the changed
        // counts below do not.
        if (!TerminalCostFilter(p, s, t)) continue;
        const int current = termrec::ConstructionState(r);
        if (IsConstructionState(current)) ++c.current[current];
        if (!TerminalNeedsRepaint(data, p, s, t)) continue;
        ++c.changed;
        ++place.changed;
        ++strip.changed;
        // A terminal that is only marked counts as changed to the state it already has.
        if (IsConstructionState(strip.newState[t])) ++c.changedTo[strip.newState[t]];
      }
    }
  }
  data.changedCount = c.changed;
  return c;
}

std::string TerminalCostStatusText(const CostChangeCounters& c) {
  if (c.total < 1) return std::string();
  auto states = [](const int* counts) {
    std::string out;
    for (int state = 0; state < kConstructionStates; ++state) {
      if (counts[state] < 1) continue;
      char part[96];
      snprintf(part, sizeof part, " -%s: %i", ConstructionStateWord(state, false), counts[state]);
      out += part;
    }
    return out + "]";
  };
  char head[96];
  snprintf(head, sizeof head, "%s: %i: [", CostText(681, "\xd6sszes:....").c_str(), c.total);
  std::string text = head + states(c.current);
  if (c.changed > 0) {
    // Module text 680 is the device list's count of devices left out: the word has 683.
    snprintf(head, sizeof head, " ---> %s: %i [", CostText(683, "Kijel\xf6lve:....").c_str(), c.changed);
    text += head + states(c.changedTo);
  }
  return text;
}

// Called by the page walk for a cell; returns 1 when the cell's mark was altered, else 0.
int UpdateTerminalCellMark(int column, int row, int rowTimes80) {
  if (sheet::GetCellConnectPointType(column, row) - 2 < 0) return 0;
  // Bits 8..17 hold the terminal number from 1: 0x0500 gives number 5, index 4. A number of 0
  // becomes -1 and is rejected.
  const int terminal = static_cast<int>((sheet::CellWord(Plane::Leir, column, row) >> 8) & 0x3FFu) - 1;
  if (terminal < 0 || terminal >= kStripPositions) return 0;
  int panel = 0;
  const int place = sheet::GetCellPlaceNumber(rowTimes80, column, nullptr, &panel);
  const int strip = panel != 0 ? panel : sheet::GetCellPanelNumber(column, row);
  TerminalCostData& data = TerminalCostTerminals();
  if (!TerminalCostFilter(place - 1, strip - 1, terminal)) return 0;
  if (!TerminalNeedsRepaint(data, place - 1, strip - 1, terminal)) return 0;
  const int state = data.slots[place - 1].strips[strip - 1].newState[terminal];
  // A cell already showing the state is left alone, so repeating a stopped apply does not count it
  // again.
  if (sheet::GetCellWireKind(column, row) == state) return 0;
  sheet::SetCellTerminalStateMark(column, row, state);
  return 1;
}

// Works in fixed order: collect the pages, store the repaint marks, repaint the cells, then store
// the new states with the marks cleared. Returns the number of cells altered, also after a stop.
int ApplyTerminalCostCodes(HWND dialog) {
  TerminalCostData& data = TerminalCostTerminals();
  if (data.changedCount == 0) {
    MessageBeep(0);
    return 0;
  }
  HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const PlanStateRecord* plan = PlanState();
  const int current = plan ? plan->current_page : 0;
  std::vector<bool> marks(kStripPageMarks + 1, false);
  // ESC during this pass leaves records and pages untouched, since it only collects page numbers.
  const bool marked = ForEachAccepted(data, [&](int p, int s, int t) {
    if (PollEscapeKey(dialog)) return false;
    if (TerminalNeedsRepaint(data, p, s, t))
      ForEachTerminalPage(data.slots[p].strips[s].terminal(t), [&](int page) { marks[page] = true; });
    return true;
  });
  int cells = 0;
  std::vector<bool> changed(static_cast<size_t>(kTerminalPlaceSlots) * kPlaceStrips, false);
  if (!marked) {
    Stopped(dialog);
  } else {
    // The strips first take the repaint mark of every terminal whose cells are to change, so
    // that a pass stopped (ESC) or cut short (a killed process) leaves each terminal whose cells
    // may differ from its stored state marked, and the next apply repaints it.
    std::vector<bool> marking(changed.size(), false);
    ForEachAccepted(data, [&](int p, int s, int t) {
      TerminalConnectRecord& r = data.slots[p].strips[s].terminal(t);
      if (TerminalNeedsRepaint(data, p, s, t) && !termrec::RepaintMark(r)) {
        termrec::SetRepaintMark(r, true);
        marking[p * kPlaceStrips + s] = true;
      }
      return true;
    });
    StoreChangedStrips(data, marking);
    // The walk gets a plain array because std::vector<bool> packs its bits and cannot supply a
    // bool pointer.
    bool pageMarks[kStripPageMarks + 1];
    for (int i = 0; i <= kStripPageMarks; ++i) pageMarks[i] = marks[i];
    ApplyDialog() = dialog;
    int stoppedAt = 0;
    cells = WalkPageMarks(pageMarks, dialog, ShowApplyProgress, UpdateTerminalCellMark, PollEscapeKey, &stoppedAt);
    ApplyDialog() = nullptr;
    // After a stopped walk the new states stay pending and the marks stay set, in memory and as
    // stored.
    if (stoppedAt > 0) {
      Stopped(dialog);
    } else {
      const bool whole = ForEachAccepted(data, [&](int p, int s, int t) {
        if (PollEscapeKey(dialog)) return false;
        StripCostData& strip = data.slots[p].strips[s];
        TerminalConnectRecord& r = strip.terminal(t);
        if (!TerminalNeedsRepaint(data, p, s, t)) return true;
        termrec::SetConstructionState(r, strip.newState[t]);
        termrec::SetRepaintMark(r, false);
        changed[p * kPlaceStrips + s] = true;
        return true;
      });
      // Stored even when ESC ended the pass: terminals already handled have their new state and no
      // mark, the rest keep their mark for the next apply.
      StoreChangedStrips(data, changed);
      if (!whole) {
        Stopped(dialog);
      } else {
        const std::string status = CostText(629, "Megv\xe1ltoztatott sorkapcsok:") + " " + std::to_string(cells);
        SetCostStatus(dialog, status.c_str());
      }
    }
  }
  if (current >= 1) LoadPlanPage(current);
  // The null check matters: InvalidateRect with a null window would redraw every window on the
  // screen.
  if (dialog) InvalidateRect(dialog, nullptr, FALSE);
  SetCursor(cursor);
  return cells;
}

}  // namespace schemora
