// The linking, the checks at the core ends and the tracing of the chains, with their report lines.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "common/pages/page_runs.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "hubrix/messages.h"
#include "optics/optical_lists.h"
#include "optics/optical_step.h"

namespace analyra {

namespace {

constexpr int kTextOpticalLinking = 2062;
constexpr int kTextJack = 2063;
constexpr int kTextFibre = 2064;
constexpr int kSystemPosition = 120;
constexpr int kSystemTerminal = 164;
constexpr int kSystemPassedPort = 515;
constexpr int kSystemPartnerPort = 516;

const char kDeviceLabel[] = "K\xe9" "sz\xfc" "l\xe9" "k......";
const char kCableLabel[] = "K\xe1" "bel......";
const char kCoreLabel[] = "\xc9" "r.......";
const char kFromLabel[] = "Honnan.....";
const char kToLabel[] = "Hov\xe1" "......";

bool OpticalRunGoesOn() { return common::PageRunMayGoOn(); }

std::string OpticalSystemText(int id) {
  char buffer[256] = {};
  VrSysString(id, buffer, sizeof buffer);
  return buffer;
}

void OpticalLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void OpticalLine(const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  // A line longer than 511 characters is cut, not overrun.
  vsnprintf(line, sizeof line, format, args);
  va_end(args);
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line);
}

void OpticalFibreLine(const OpticalFiberDescription& fibre) {
  char nature[80], size[80], wave[80];
  GetOpticalFiberText(fibre, nature, sizeof nature, size, sizeof size, wave, sizeof wave);
  OpticalLine("   -%s:%s, %s[\xb5m], %s[nm]", LinkModuleString(kTextFibre).c_str(), nature, size, wave);
}

void OpticalJackLine(const OpticalJackDescription& jack) {
  char type[80], nature[80];
  GetOpticalJackTypeText(jack, type, sizeof type, nature, sizeof nature);
  OpticalLine("   -%s:%s, %s", LinkModuleString(kTextJack).c_str(), type, nature);
}

void OpticalPositionLine(int textId, const OpticalPosition& at) {
  const int field = at.field + 1;
  int offset = 0;
  // The offset turns the field's page into the page counted through all fields, for the text only;
  // the cell reference gets the page within the field. Fields outside 1 to 255 have no table entry
  // and are shown without an offset.
  if (field >= 1 && field <= 255) offset = common::Stores().pageOffsets.first_page[field - 1] - 1;
  char position[64] = {};
  FormatGridPositionText(at.page + offset, at.column, at.row, position);
  char line[512];
  snprintf(line, sizeof line, "   -%s: =%s [%i.] %s", OpticalSystemText(textId).c_str(), LinkFieldId(field).c_str(),
           field, position);
  WriteErrorReportCellRef(line, 1, field, at.page, at.column, at.row);
}

enum OpticalLogLines { kLogFibre = 1, kLogJack = 2 };

void LogOpticalPort(const OpticalPort& port, int textId, int lines) {
  const OpticalLists& o = Optical();
  const OpticalDevice& d = o.devices[port.device];
  OpticalLine("-%s: %s-%s:%s", kDeviceLabel, d.place, d.name, port.name);
  if (lines & kLogFibre) OpticalFibreLine(port.fibre);
  if (lines & kLogJack) OpticalJackLine(port.jack);
  OpticalPositionLine(textId, port.position);
}

// end: 1 the start end of the cable, 0 its far end.
void LogOpticalCore(const OpticalCore& core, int lines, int end) {
  const OpticalLists& o = Optical();
  const OpticalCable& c = o.cables[core.cable];
  // An owner field of -1 means the cable belongs to the field it was met in.
  const int cableField = c.cableField >= 0 ? c.cableField : c.currentField;
  OpticalLine("-%s: [=%s] %s, %i: %s, %s: %i", kCableLabel, LinkFieldId(c.currentField + 1).c_str(),
              LinkFieldId(cableField + 1).c_str(), c.number, c.name, kCoreLabel, core.core + 1);
  OpticalLine("   -%s: %s", kFromLabel, c.startTarget);
  OpticalLine("   -%s:   %s", kToLabel, c.endTarget);
  if (lines & kLogFibre) OpticalFibreLine(c.fibre);
  // jacks[1] is the start end and jacks[0] the far end, the same order as `end`.
  if (lines & kLogJack) OpticalJackLine(c.jacks[end ? 1 : 0]);
  OpticalPositionLine(kSystemPosition, core.recorded);
}

void LogOpticalTerminal(const OpticalTerminal& t, int slot, int textId) {
  OpticalLine("%s: [=%s] %s", OpticalSystemText(kSystemTerminal).c_str(), LinkFieldId(t.field + 1).c_str(), t.text);
  OpticalJackLine(t.jack);
  OpticalPositionLine(textId, t.slots[slot].position);
}

// The next number of the chains' lines, given to the report writer before an element is logged.
void NumberOpticalElement() {
  OpticalLists& o = Optical();
  SetErrorReportLastCode(o.messageNumber++);
}

void OpticalPlainLine(const char* text) { WriteErrorReportLine(REPORT_CONTINUATION, text); }

// Moves a core end that lies on a page connection to the other end of the wire run there. The run
// may have been stored from either end, so whichever end is not the present one is taken.
bool FollowCoreEndOverLink(OpticalPosition* end) {
  OpticalLists& o = Optical();
  const std::vector<int>* at = OpticalLinksAt(*end);
  if (!at) return false;
  for (int i : *at) {
    OpticalLink& l = o.links[i];
    // Each run is used once, so two core ends arriving at the same point cannot take the same run.
    if (l.marks & 1) continue;
    *end = l.end == *end ? l.start : l.end;
    l.marks |= 1;
    return true;
  }
  return false;
}

// On an optical cable the jacks of port and cable end must agree. On any other cable it is the
// port that is wrong, and only when it has a fibre code.
void CheckPortAgainstCoreEnd(const OpticalPort& port, const OpticalCore& core, int end) {
  const OpticalCable& c = Optical().cables[core.cable];
  if (c.optical) {
    if (SameOpticalJack(c.jacks[end], port.jack)) return;
    WriteErrorReportMessage(800, -1, 0, 0);
    LogOpticalPort(port, kSystemPosition, kLogJack);
    LogOpticalCore(core, kLogJack, end);
  } else if (HasOpticalFiber(port.fibre)) {
    WriteErrorReportMessage(796, -1, 0, 0);
    LogOpticalPort(port, kSystemPosition, kLogJack);
  }
}

// Only the jacks of optical cables are compared here; a terminal on another kind of cable gets no
// message.
void CheckTerminalAgainstCoreEnd(const OpticalTerminal& t, int slot, const OpticalCore& core, int end) {
  const OpticalCable& c = Optical().cables[core.cable];
  if (!c.optical || SameOpticalJack(c.jacks[end], t.jack)) return;
  WriteErrorReportMessage(800, -1, 0, 0);
  LogOpticalTerminal(t, slot, kSystemPosition);
  LogOpticalCore(core, kLogJack, end);
}

// The first free core at x taken for the chain of s: its far end in *far.
bool TakeCoreAtPoint(const OpticalPort& s, const OpticalPosition& x, OpticalPosition* far) {
  // *far is written only when a core is taken, so a caller may pass its current point and still
  // have it after a failure.
  OpticalLists& o = Optical();
  const std::vector<int>* at = OpticalCoresAt(x);
  if (!at) return false;
  for (int i : *at) {
    OpticalCore& core = o.cores[i];
    if (core.marks & 1) continue;
    // Marked before anything else: a taken core cannot be walked again, neither back by this chain
    // nor by a later one, which also keeps the tracing loop finite.
    core.marks |= 1;
    // The chain may enter the core at either end. Entered at its start, end is 1 and the chain
    // goes on at core.end; otherwise it goes on at core.start.
    const int end = core.start == x ? 1 : 0;
    // Each core is compared with the fibre of the chain's start port, not with the core before it.
    // A difference is reported and the chain still goes on.
    if (!SameOpticalFiber(s.fibre, o.cables[core.cable].fibre)) {
      WriteErrorReportMessage(801, -1, 0, 0);
      LogOpticalPort(s, kSystemPosition, kLogFibre);
      LogOpticalCore(core, kLogFibre, end);
    }
    *far = end ? core.end : core.start;
    if (o.trace) {
      NumberOpticalElement();
      LogOpticalCore(core, kLogFibre, end);
    }
    return true;
  }
  return false;
}

// Compares the two ports that a chain joins. A sender has to meet a receiver, so equal rxTx values
// are a fault, with one message for value 2 and another for the rest.
void CheckChainEndPorts(const OpticalPort& s, const OpticalPort& e) {
  if (!SameOpticalFiber(s.fibre, e.fibre)) {
    WriteErrorReportMessage(801, -1, 0, 0);
    LogOpticalPort(s, kSystemPosition, kLogFibre);
    LogOpticalPort(e, kSystemPosition, kLogFibre);
  }
  if (s.rxTx == e.rxTx) {
    WriteErrorReportMessage(s.rxTx == 2 ? 802 : 803, -1, 0, 0);
    LogOpticalPort(s, kSystemPosition, kLogFibre | kLogJack);
    LogOpticalPort(e, kSystemPosition, kLogFibre | kLogJack);
  }
}

// The first free port at p whose fibre code is set (fibre) or not set (!fibre).
int FirstFreePortAt(const OpticalPosition& p, bool fibre) {
  // The fibre code parts the two uses of a port: ports with one start and close chains, ports
  // without one are passed through.
  OpticalLists& o = Optical();
  const std::vector<int>* at = OpticalPortsAt(p);
  if (!at) return -1;
  for (int i : *at)
    if (o.ports[i].Free() && HasOpticalFiber(o.ports[i].fibre) == fibre) return i;
  return -1;
}

// Ends the chain of s when a free fibre port lies at p. The port is marked as closing after the
// check; false means the chain has to look for another way on.
bool CloseChainAtFibrePort(const OpticalPort& s, const OpticalPosition& p) {
  OpticalLists& o = Optical();
  const int e = FirstFreePortAt(p, true);
  if (e < 0) return false;
  CheckChainEndPorts(s, o.ports[e]);
  o.ports[e].marks |= kPortClosing;
  if (o.trace) {
    NumberOpticalElement();
    LogOpticalPort(o.ports[e], kSystemPosition, kLogFibre | kLogJack);
    OpticalPlainLine("<---------------------");
    OpticalPlainLine("");
  }
  return true;
}

// 1 the chain goes on from *p, 0 no terminal slot at p, -1 the chain stops.
int PassTerminalAtPoint(const OpticalPort& s, OpticalPosition* p) {
  // Enters the terminal through the slot at *p and leaves through the first slot that still has a
  // free core. *p then is the far end of that core.
  OpticalLists& o = Optical();
  const std::vector<std::pair<int, int>>* at = OpticalSlotsAt(*p);
  if (!at) return 0;
  for (const auto& slotAt : *at) {
    OpticalTerminal& t = o.terminals[slotAt.first];
    const int j = slotAt.second;
    // Any mark rules a slot out as an entry: bit 1 says a chain came in through it, bit 2 that one
    // left through it.
    if (t.slotMarks[j] != 0) continue;
    t.slotMarks[j] |= 1;
    if (o.trace) {
      NumberOpticalElement();
      LogOpticalTerminal(t, j, kSystemPosition);
    }
    // The entry slot is tried as well, because a single cell can hold both wires. The core the
    // chain came on is already taken, so only another one can be found: slot 0 entered and left
    // this way ends with marks 3.
    for (int k = 0; k < t.slotCount; ++k) {
      if (t.slotMarks[k] & 2) continue;
      if (!TakeCoreAtPoint(s, t.slots[k].position, p)) continue;
      t.slotMarks[k] |= 2;
      if (k != j && o.trace) {
        NumberOpticalElement();
        LogOpticalTerminal(t, k, kSystemPosition);
      }
      return 1;
    }
    // The terminal was entered but no free core leads away, so the chain ends here without a
    // message.
    return -1;
  }
  return 0;
}

// Two ports face each other when they are on opposite sides and in line: top and bottom in the
// same column, left and right in the same row.
bool OpticalOppositeSides(const OpticalPort& a, const OpticalPort& b) {
  const int sa = a.Side(), sb = b.Side();
  if ((sa == kSideTop && sb == kSideBottom) || (sa == kSideBottom && sb == kSideTop))
    return a.position.column == b.position.column;
  if ((sa == kSideLeft && sb == kSideRight) || (sa == kSideRight && sb == kSideLeft))
    return a.position.row == b.position.row;
  return false;
}

// Finds where a chain leaves a device it entered at `passed`: a free port without a fibre code on
// the same part and page, straight across. The first match in list order is taken, or -1.
int FindPartnerPort(int passed) {
  OpticalLists& o = Optical();
  const OpticalPort& a = o.ports[passed];
  for (int i = 0; i < o.ports.Count(); ++i) {
    const OpticalPort& b = o.ports[i];
    if (i == passed || !b.Free() || HasOpticalFiber(b.fibre)) continue;
    if (b.device != a.device || b.part != a.part) continue;
    if (b.position.field != a.position.field || b.position.page != a.position.page) continue;
    if (OpticalOppositeSides(a, b)) return i;
  }
  return -1;
}

// Leads the chain through a device. Gives 0 without a free passing port at *p, 1 when a core leads
// on from the partner port, and -1 when there is no partner or no core there.
int PassDevicePortAtPoint(const OpticalPort& s, OpticalPosition* p) {
  OpticalLists& o = Optical();
  const int passed = FirstFreePortAt(*p, false);
  if (passed < 0) return 0;
  // Marked before the partner is looked for, so the port stays used even when the chain stops
  // here.
  o.ports[passed].marks |= kPortPassed;
  if (o.trace) {
    NumberOpticalElement();
    LogOpticalPort(o.ports[passed], kSystemPassedPort, kLogJack);
  }
  const int partner = FindPartnerPort(passed);
  if (partner < 0) return -1;
  o.ports[partner].marks |= kPortPartner;
  if (o.trace) {
    NumberOpticalElement();
    LogOpticalPort(o.ports[partner], kSystemPartnerPort, 0);
  }
  return TakeCoreAtPoint(s, o.ports[partner].position, p) ? 1 : -1;
}

}  // namespace

// Must run before the elements are indexed by position, since it moves the ends of cores.
void FollowOpenCoreEnds() {
  OpticalLists& o = Optical();
  IndexOpticalLinks();
  for (int i = 0; i < o.cores.Count() && OpticalRunGoesOn(); ++i) {
    // The flag is cleared after a successful step, so an end crosses one run at most. An end
    // without a free run keeps its flag and its place on the page connection.
    OpticalCore& core = o.cores[i];
    while (core.startOpen && FollowCoreEndOverLink(&core.start)) core.startOpen = 0;
    while (core.endOpen && FollowCoreEndOverLink(&core.end)) core.endOpen = 0;
  }
}

// Compares every port and terminal slot with all the cores that end at its position, without using
// up any of them. The marks stay as they are for the tracing that follows.
void CheckOpticalEndTypes() {
  OpticalLists& o = Optical();
  // Built after the open ends were moved, as the cores are found by their end positions; the
  // tracing uses the same index.
  IndexOpticalElements();
  for (int p = 0; p < o.ports.Count() && OpticalRunGoesOn(); ++p) {
    const std::vector<int>* at = OpticalCoresAt(o.ports[p].position);
    if (!at) continue;
    for (int i : *at) {
      const OpticalCore& core = o.cores[i];
      // 1 picks the start end's jack when the core starts at this port, 0 that of its far end.
      CheckPortAgainstCoreEnd(o.ports[p], core, core.start == o.ports[p].position ? 1 : 0);
    }
  }
  for (int t = 0; t < o.terminals.Count() && OpticalRunGoesOn(); ++t) {
    const OpticalTerminal& terminal = o.terminals[t];
    for (int s = 0; s < terminal.slotCount; ++s) {
      const std::vector<int>* at = OpticalCoresAt(terminal.slots[s].position);
      if (!at) continue;
      for (int i : *at) {
        const OpticalCore& core = o.cores[i];
        CheckTerminalAgainstCoreEnd(terminal, s, core, core.start == terminal.slots[s].position ? 1 : 0);
      }
    }
  }
}

// Follows each chain from a fibre port to the next one. With port P, core 1, terminal T, core 2
// and port Q, core 1 is taken at P, PassTerminalAtPoint takes core 2 at T, and
// CloseChainAtFibrePort ends the chain at Q.
void TraceOpticalChains() {
  OpticalLists& o = Optical();
  o.messageNumber = 16000;
  // The start ports are all marked and, with the trace switch, logged even after a stop; only the
  // chains are not followed then.
  for (int i = 0; i < o.ports.Count(); ++i) {
    // Passing ports cannot start a chain, and ports already marked by an earlier chain are left
    // out, so a connection is traced from one of its ends only.
    if (!o.ports[i].Free() || !HasOpticalFiber(o.ports[i].fibre)) continue;
    // Set before the chain is followed, so that it cannot close at its own start.
    o.ports[i].marks |= 1;
    // A copy, whose fibre and direction every later step of the chain is compared with.
    const OpticalPort s = o.ports[i];
    if (o.trace) {
      OpticalPlainLine("--------------------->");
      NumberOpticalElement();
      LogOpticalPort(s, kSystemPosition, kLogFibre | kLogJack);
    }
    if (!OpticalRunGoesOn()) continue;
    OpticalPosition p;
    // A port without a free core is no chain and gets no message here.
    if (!TakeCoreAtPoint(s, s.position, &p)) continue;
    while (OpticalRunGoesOn()) {
      // The order matters: a fibre port ends the chain before a terminal or a passing port at the
      // same point is looked at. Device ports are tried only when no free terminal slot was found
      // (0), not when the terminal was a dead end (-1).
      if (CloseChainAtFibrePort(s, p)) break;
      int next = PassTerminalAtPoint(s, &p);
      if (next == 0) next = PassDevicePortAtPoint(s, &p);
      if (next <= 0) break;
    }
  }
}

// Runs once the pages are collected. The order is fixed: the ends are moved first, then indexed
// and checked, and the chains are traced over that index. A failed collecting skips everything.
void LinkOpticalConnections() {
  OpticalLists& o = Optical();
  if (o.failed) return;
  const std::string title = LinkModuleString(kTextOpticalLinking);
  SetProgressMessageText(title.c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, title.c_str());
  // Without the optical data base neither the checks nor the tracing is done; the message is all
  // the report gets.
  if (!LoadOpticalDataBase(nullptr)) {
    WriteErrorReportMessage(795, -1, 0, 0);
    return;
  }
  FollowOpenCoreEnds();
  StepPageProgressBar(2);
  CheckOpticalEndTypes();
  StepPageProgressBar(3);
  TraceOpticalChains();
  StepPageProgressBar(5);
}

// The lists are shared by all steps of the run, so they must be emptied before the first page is
// collected.
void BeginOpticalAnalysis() {
  ClearOpticalLists();
  StepPageProgressBar(5);
}

void EndOpticalAnalysis() {
  ClearOpticalLists();
  StepPageProgressBar(5);
}

}  // namespace analyra
