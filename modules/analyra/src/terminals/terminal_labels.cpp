/*
 * Decides what every terminal of an arranged strip shows and reports labels that repeat, fall out
 * of order or clash with a fixed slot. CheckTerminalLabels writes label modes and shown numbers
 * into the strip's slots; FillLevelLabels must run after it, because it skips slots whose mode is
 * still unset and copies labels from level 0. The two bridge predicates compare neighbouring slots
 * and let CheckBridgedGroupDirections find runs of bridged terminals. A report first writes its
 * message and then the lines that belong to it, so the order of the calls is the layout of the
 * report.
 */
#include "terminals/terminal_labels.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include <hubrix/messages.h>

#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"

namespace analyra {

namespace {

// The ids come from two text sources: kTextStrip is read with SharedText, the others with
// ModuleText. An id passed to the wrong helper would fetch an unrelated text.
constexpr int kTextStrip = 231;          // H: "Sorkapocsléc: ..."
constexpr int kTextSlotNumber = 474;     // M
constexpr int kTextPosition = 475;       // M
constexpr int kTextUniqueLabel = 476;    // M
constexpr int kTextLabelNumber = 477;    // M
constexpr int kTextRunningNumber = 478;  // M
constexpr int kTextNotAscending = 484;   // M
constexpr int kTextMeetsFixed = 485;     // M
constexpr int kTextFixedSlot = 486;      // M
constexpr int kTextDesignation = 493;    // M

// A text of its source cut to its size (the zero included), or its default.
std::string Cut(std::string text, const char* fallback, size_t size) {
  // The default is put in before the cut, so it is shortened too. Size 23 leaves 22 characters,
  // just enough for the default of SlotNumberText. A size of 0 must not be passed, as size - 1
  // would wrap round.
  if (text.empty()) text = fallback;
  if (text.size() > size - 1) text.resize(size - 1);
  return text;
}
std::string ModuleText(int id, const char* fallback, size_t size = 256) {
  return Cut(LinkModuleString(id), fallback, size);
}
std::string SharedText(int id, const char* fallback, size_t size) {
  // Zeroed so that a lookup that writes nothing leaves an empty text, which Cut then replaces with
  // the default.
  char text[128] = {};
  VrSysString(id, text, sizeof text);
  return Cut(text, fallback, size);
}
std::string SlotNumberText() { return ModuleText(kTextSlotNumber, "Sorkapocs sorsz\xe1ma:...", 23); }
// The literal is split after \xed because a hex escape takes in every hex digit that follows, and
// the "c" of the next part is one. The same holds for the other split texts below.
std::string PositionText() { return ModuleText(kTextPosition, "Poz\xed" "ci\xf3ja:...", 14); }
std::string UniqueLabelText() { return ModuleText(kTextUniqueLabel, "Egyedi sorsz\xe1m felirat:.....", 29); }

void Line(const std::string& text) { WriteErrorReportLine(REPORT_CONTINUATION, text.c_str()); }
// The format holds "%s" and then "%i".
std::string Printf(const char* format, const std::string& s, int a) {
  char text[320];
  snprintf(text, sizeof text, format, s.c_str(), a);
  return text;
}

// A line at the slot's first appearance, then a locator line for each further one.
void AppearanceLines(TerminalSlot slot, const CurrentStrip& at, const std::string& head, int level = 0) {
  bool first = true;
  for (int s = 0; s < kSlotAppearances; ++s) {
    const int page = slot.Page(level, s);
    // A page below 1 marks an unused appearance. It is skipped and does not end the loop, so
    // appearances behind a gap are still listed.
    if (page < 1) continue;
    const std::string position = LinkPosition(at.field, page, slot.Column(level, s), slot.Row(level, s));
    const std::string text = first ? head + position : "       " + position;
    WriteErrorReportCellRef(text.c_str(), 1, at.field, page, slot.Column(level, s), slot.Row(level, s));
    first = false;
  }
  // Without any appearance the head is written as a plain line, so that the slot is still named in
  // the report.
  if (first) Line(head);
}

std::string PlaceWithField(const CurrentStrip& at) {
  char text[64] = {};
  MakePlaceDesignation(1, at.place, 0, text);
  return text;
}

bool SameLabel(TerminalSlot a, int ea, TerminalSlot b, int eb) {
  // Tests only b for a label and an appearance; the caller has already checked them for a.
  return b.HasLabel(eb) && b.Page(eb, 0) > 0 && a.LabelText(ea) == b.LabelText(eb);
}

// Equal labels: each group of equal labels (levels with an appearance) gives one 727 listing
// every slot of the group; each slot and level is reported once.
void ReportEqualLabels(TerminalStripBuffer& strip, const CurrentStrip& at) {
  const int count = StripSlotCount(strip);
  // One flag per slot and level, found at slot × kSlotLevels + level. It keeps a group from being
  // reported again when the outer loops reach its later members.
  std::vector<uint8_t> reported(static_cast<size_t>(count) * kSlotLevels, 0);
  auto done = [&](int slot, int e) -> uint8_t& { return reported[static_cast<size_t>(slot) * kSlotLevels + e]; };
  for (int i = 0; i < count; ++i) {
    TerminalSlot a(strip.terminals[i]);
    if (!a.Present() || !a.HasLabel(0)) continue;
    for (int ea = 0; ea < a.LevelCount(); ++ea) {
      if (done(i, ea) || !a.HasLabel(ea) || a.Page(ea, 0) < 1) continue;
      int listed = 0;
      for (int j = i; j < count; ++j) {
        TerminalSlot b(strip.terminals[j]);
        if (!b.Present()) continue;
        // Within slot i the search starts behind level ea, so two levels of one terminal with the
        // same label are found too, and a level is never compared with itself.
        for (int eb = (j == i ? ea + 1 : 0); eb < b.LevelCount(); ++eb) {
          if (done(j, eb) || !SameLabel(a, ea, b, eb)) continue;
          if (listed == 0) {
            WriteErrorReportMessage(kMessageEqualLabels, -1, 0, 0);
            Line(UniqueLabelText() + " " + a.LabelText(ea));
            Line(StripDesignationLine(at));
            char head[160];
            snprintf(head, sizeof head, "%4i. %s: %4i. %s ", ++listed, SlotNumberText().c_str(), i + 1,
                     PositionText().c_str());
            AppearanceLines(a, at, head, ea);
            done(i, ea) = 1;
          }
          char head[160];
          snprintf(head, sizeof head, "%4i. %s: %4i. %s ", ++listed, SlotNumberText().c_str(), j + 1,
                   PositionText().c_str());
          AppearanceLines(b, at, head, eb);
          done(j, eb) = 1;
        }
      }
    }
  }
}

// The previous (or else the next) slot is the slot's side-1 bridge partner on the same page, fixed
// and unlabelled: the slot keeps its slot number beside it.
bool IsFixedPartner(TerminalSlot slot, TerminalSlot other) {
  // Bridge number 0 means no bridge; without the test for > 0 two unbridged neighbours would pass
  // as partners.
  return slot.Bridge(0, 1) > 0 && other.Present() && other.Bridge(0, 1) == slot.Bridge(0, 1) &&
         other.Page(0, 0) == slot.Page(0, 0) && other.Fixed() && !other.HasLabel(0) &&
         other.LabelMode() == kLabelNone;
}
bool KeepsBesideFixedPartner(TerminalStripBuffer& strip, int i) {
  TerminalSlot slot(strip.terminals[i]);
  if (i > 0 && IsFixedPartner(slot, TerminalSlot(strip.terminals[i - 1]))) return true;
  return i + 1 < StripSlotCount(strip) && IsFixedPartner(slot, TerminalSlot(strip.terminals[i + 1]));
}

void ReportNotAscending(TerminalSlot slot, const CurrentStrip& at, int i, int m, int n) {
  WriteErrorReportMessage(kMessageLabelsNotAscending, -1, 0, 0);
  Line(ModuleText(kTextNotAscending, "Sorkapocs feliratok nem n\xf6vekv\xf5" "ek......."));
  Line(UniqueLabelText() + " " + slot.LabelText(0));
  char text[96];
  // m is the number read from the label, n the running number already reached: a label "3" after a
  // "7" gives 3 and 7.
  snprintf(text, sizeof text, "%s %4i.", ModuleText(kTextLabelNumber, "Felirat sz\xe1ma:...").c_str(), m);
  Line(text);
  snprintf(text, sizeof text, "%s %4i.", ModuleText(kTextRunningNumber, "Fut\xf3 sorsz\xe1m:...").c_str(), n);
  Line(text);
  Line(StripDesignationLine(at));
  AppearanceLines(slot, at, Printf("%s: %4i. ", SlotNumberText(), i + 1) + PositionText() + " ");
}

void ReportMeetsFixed(TerminalStripBuffer& strip, const CurrentStrip& at, int i, int n) {
  TerminalSlot slot(strip.terminals[i]);
  // n is a slot number counted from 1 and is used as an index here, so the caller must make sure
  // that it lies within the strip.
  TerminalSlot fixed(strip.terminals[n - 1]);
  WriteErrorReportMessage(kMessageNumberMeetsFixed, -1, 0, 0);
  Line(ModuleText(kTextMeetsFixed, "A sorsz\xe1m egy fix sorkapocs\xe9......."));
  Line(StripDesignationLine(at));
  AppearanceLines(slot, at, Printf("%s: %4i. ", SlotNumberText(), i + 1) + PositionText() + " ");
  char text[96];
  snprintf(text, sizeof text, "%s %4i.", UniqueLabelText().c_str(), n);
  Line(text);
  AppearanceLines(fixed, at,
                  Printf("%s %4i. ", ModuleText(kTextFixedSlot, "Fix sorkapocs:..."), n) + PositionText() + " ");
}

// The running number shown by an unlabelled slot: mode 16 and the number in the slot's number
// field, and the number's text as the label of every level when it fits the 4 characters of the
// label field (a longer text would run into the target text behind it).
void ShowNumber(TerminalSlot slot, int n) {
  slot.SetLabelMode(kLabelNumber);
  slot.SetShownNumber(n);
  char text[16];
  snprintf(text, sizeof text, "%i", n);
  // kSlotLabelRoom counts the closing zero: 9999 goes into the label, while 10000 leaves the label
  // blank and stands in the number field alone.
  const bool fits = strlen(text) < kSlotLabelRoom;
  for (int e = 0; e < slot.LevelCount(); ++e) slot.SetLabel(e, fits ? text : "");
}

bool Side3Or4Opens(int code) { return code == 1 || code == 10; }
bool Side3Or4Continues(int code) {
  // No code is in both sets, so a middle member with code 2 is linked to its previous slot but
  // does not itself open towards the next.
  return code == 2 || code == 3 || code == 4 || code == 5 || code == 20 || code == 30;
}
bool SameBridge(TerminalSlot a, TerminalSlot b, int side) {
  // The page has to match as well, so equal bridge numbers on different pages count as different
  // bridges.
  return a.Bridge(0, side) > 0 && a.Bridge(0, side) == b.Bridge(0, side) &&
         a.BridgePage(0, side) == b.BridgePage(0, side);
}

}  // namespace

std::string StripSign(const CurrentStrip& at) {
  const MountingPlaceRecord* place = common::PlaceAt(at.place);
  if (!place || at.strip < 1 || at.strip > kMountingPlaceRails) return "";
  // The length is bounded at 17 because the sign may fill its field without a closing zero.
  return std::string(place->rail_signs[at.strip - 1], strnlen(place->rail_signs[at.strip - 1], 17));
}

int TerminalLabelNumber(const char* label) {
  const size_t length = strnlen(label, kSlotLabelRoom - 1);
  for (size_t at = 0; at < 4 && at < length; ++at) {
    // atoi gives 0 for a text that starts with a letter, which moves the search one character on.
    // "A0B7" fails at "A0B7", "0B7" and "B7" and gives 7; "-5" fails as negative and then gives 5.
    const int n = atoi(std::string(label + at, length - at).c_str());
    if (n > 0) return n;
  }
  return 0;
}

std::string StripDesignationLine(const CurrentStrip& at) {
  char text[160] = {};
  snprintf(text, sizeof text, "%s %s", SharedText(kTextStrip, "Sorkapocsl\xe9""c: ...", 18).c_str(),
           PlaceWithField(at).c_str());
  // The device sign is appended inside the buffer. The texts before it take at most 17 + 1 + 63
  // characters of the 160, which leaves it room.
  AppendDeviceSign(text);
  return text + StripSign(at);
}

void CheckTerminalLabels(TerminalStripBuffer& strip, const CurrentStrip& at, bool numbering, int all) {
  const int count = StripSlotCount(strip);
  bool anyLabel = false;
  // Runs before the early returns so that a strip with a single terminal, or one without
  // numbering, still gets the mode that FillLevelLabels depends on.
  for (int i = 0; i < count; ++i) {
    TerminalSlot slot(strip.terminals[i]);
    if (slot.Present() && slot.HasLabel(0)) {
      slot.SetLabelMode(kLabelOwn);
      anyLabel = true;
    }
  }
  if (count < 2) return;
  ReportEqualLabels(strip, at);
  // With no label on level 0 of any slot there is nothing to number around, and the modes stay as
  // they are.
  if (!anyLabel || !numbering) return;

  // The running number n: a label's number raises it (a lower one is reported), an unlabelled
  // slot takes the next one unless it shows its own slot number anyway.
  int n = 0;
  // Example with four loose, unbridged slots labelled "5", none, none, "3": n becomes 5, the next
  // two show 6 and 7, and the "3" is reported against 7 while n stays 7.
  for (int i = 0; i < count; ++i) {
    TerminalSlot slot(strip.terminals[i]);
    if (!slot.Present()) continue;
    if (slot.HasLabel(0)) {
      const int m = TerminalLabelNumber(slot.LabelText(0).c_str());
      // An equal number passes here, since repeated labels are ReportEqualLabels' matter. A label
      // without a number gives m = 0, which neither lowers n nor is reported.
      if (m >= n) {
        n = m;
      } else if (m >= 1) {
        ReportNotAscending(slot, at, i, m, n);
      }
      continue;
    }
    if (slot.Fixed() && all == 0 && slot.LabelMode() == kLabelNone) {
      // A fixed terminal sets the count to its own slot number even if that is lower: in slot 4
      // after a label "20", n goes back to 4.
      n = i + 1;
      continue;
    }
    // Counted before the tests below, so a slot that keeps what it shows still uses up a number.
    // Where n equals the slot number the mode stays unset, which already stands for the slot
    // number.
    ++n;
    if ((slot.Fixed() && all == 0) || n == i + 1 || slot.LabelMode() != kLabelNone) continue;
    if (all == 0 && KeepsBesideFixedPartner(strip, i)) {
      n = i + 1;
      continue;
    }
    // The number may be the slot number of a fixed terminal: when slot 3 is to show 5 and slot 5
    // is fixed, this is reported, and slot 3 still gets the 5.
    if (all == 0 && n - 1 < count && n - 1 != i) {
      TerminalSlot fixed(strip.terminals[n - 1]);
      if (fixed.Present() && fixed.Fixed()) ReportMeetsFixed(strip, at, i, n);
    }
    ShowNumber(slot, n);
  }
}

void FillLevelLabels(TerminalStripBuffer& strip, int start) {
  const int count = StripSlotCount(strip);
  for (int i = 0; i < count; ++i) {
    TerminalSlot slot(strip.terminals[i]);
    if (!slot.Present() || slot.LabelMode() <= 0) continue;
    for (int e = 1; e < slot.LevelCount(); ++e) {
      if (slot.HasLabel(e) || slot.Page(e, 0) < 1) continue;
      // Beside an own label a further level gets its slot number, offset by start: i = 4 and start
      // = 10 give "15". With a generated number it repeats the text of level 0.
      if (slot.LabelMode() == kLabelOwn) {
        char text[16];
        snprintf(text, sizeof text, "%i", i + start + 1);
        slot.SetLabel(e, strlen(text) < kSlotLabelRoom ? text : "");
      } else {
        char level0[kSlotLabelRoom] = {};
        // Copies at most kSlotLabelRoom - 1 characters into a zeroed buffer, so the text is closed
        // even when the label fills its field.
        strncpy(level0, slot.Label(0), kSlotLabelRoom - 1);
        slot.SetLabel(e, level0);
      }
    }
  }
}

int IsBridgedToNext(TerminalStripBuffer& strip, int i, int marks) {
  const int count = StripSlotCount(strip);
  if (i < 0 || i + 1 >= count) return 0;
  TerminalSlot slot(strip.terminals[i]);
  if (!slot.Present()) return 0;
  TerminalSlot next(strip.terminals[i + 1]);
  // Sides 1 and 2 compare bridge numbers with the neighbour, while the chain mark and the codes of
  // sides 3 and 4 are read from this slot alone.
  return SameBridge(slot, next, 1) || (marks && slot.ChainMark(0) == 1) || Side3Or4Opens(slot.Side3Code(0)) ||
         SameBridge(slot, next, 2) || Side3Or4Opens(slot.Side4Code(0));
}

int IsBridgedToPrevious(TerminalStripBuffer& strip, int i, int marks) {
  if (i < 1 || i >= StripSlotCount(strip)) return 0;
  TerminalSlot slot(strip.terminals[i]);
  TerminalSlot previous(strip.terminals[i - 1]);
  const int mark = slot.ChainMark(0);
  return SameBridge(slot, previous, 1) || (marks && (mark == 2 || mark == 3)) ||
         Side3Or4Continues(slot.Side3Code(0)) || SameBridge(slot, previous, 2) ||
         Side3Or4Continues(slot.Side4Code(0));
}

void CheckBridgedGroupDirections(TerminalStripBuffer& strip, const CurrentStrip& at, int message, int marks) {
  const int count = StripSlotCount(strip);
  for (int i = 0; i < count; ++i) {
    // A group is opened by IsBridgedToNext but grown by IsBridgedToPrevious, because middle
    // members may carry codes that only point back. If the next slot does not point back, the
    // group is this one slot and cannot be mixed.
    if (!TerminalSlot(strip.terminals[i]).Present() || !IsBridgedToNext(strip, i, marks)) continue;
    // The group: slot i and every following slot bridged to its previous one.
    int last = i;
    while (last + 1 < count && IsBridgedToPrevious(strip, last + 1, marks)) ++last;
    int basic = 0, reversed = 0;
    for (int k = i; k <= last; ++k) {
      const uint8_t flags = TerminalSlot(strip.terminals[k]).TwoCellFlags(0);
      // A member that is not two-cell counts for neither direction, yet it keeps the group
      // together.
      if (flags & kTwoCell) ++((flags & kTurned180) ? reversed : basic);
    }
    if (basic > 0 && reversed > 0) {
      WriteErrorReportMessage(message, -1, 0, 0);
      for (int k = i; k <= last; ++k) {
        TerminalSlot member(strip.terminals[k]);
        const uint8_t flags = member.TwoCellFlags(0);
        if (!(flags & kTwoCell)) continue;
        char head[160];
        snprintf(head, sizeof head, "%s-%s:%-5i:", PlaceWithField(at).c_str(), StripSign(at).c_str(),
                 at.start + k + 1);
        const int page = member.Page(0, 0);
        const std::string text = head + LinkPosition(at.field, page, member.Column(0, 0), member.Row(0, 0)) +
                                 "   " + ((flags & kTurned180) ? "Ford\xedtott........" : "Alap........");
        WriteErrorReportCellRef(text.c_str(), 1, at.field, page, member.Column(0, 0), member.Row(0, 0));
      }
    }
    // Continues behind the group; otherwise its tail would be examined as a group of its own and
    // reported again.
    i = last;
  }
}

void WriteTerminalDesignationLine(TerminalSlot s, const CurrentStrip& at, int slot) {
  char place[64] = {};
  MakePlacePanelName(1, at.place, 0, place);
  const MountingPlaceRecord* record = common::PlaceAt(at.place);
  // A missing place record or a field number of 0 is written as field 1.
  const int field = record && record->field_number ? record->field_number : 1;
  std::string text = ModuleText(kTextDesignation, "Sorkapocs......") + " =" + LinkFieldId(field) + place + "-" +
                     StripSign(at);
  char tail[16];
  if (s.LabelMode() < 1) {
    snprintf(tail, sizeof tail, ":%i", slot + 1);
  } else {
    // Prints at most 4 characters, so a label that fills its field is not read past its end.
    snprintf(tail, sizeof tail, ":%.4s", s.Label(0));
  }
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, (text + tail).c_str());
}

}  // namespace analyra
