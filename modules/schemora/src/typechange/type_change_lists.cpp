/*
 * Shows what a type change can and cannot do, before it runs and after it failed for some devices.
 * The session's list is turned into report lines of heading, entry and separator kinds, and one
 * drawing routine both measures and paints them, so the dialog height found at the start fits what
 * is painted later. The two dialogs share one static state that must be set before either opens,
 * and a common answer routine for painting, buttons and help. The line builders draw nothing
 * themselves and read only the session, the project settings and the string resources.
 */
#include "typechange/type_change_lists.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/project/designation_tools.h"
#include "devices/device_modify_dialog.h"
#include "frame/circuit_state.h"
#include "frame/list_dialog_layout.h"
#include "records/project_settings_record.h"

namespace schemora {
namespace {

constexpr int kMessageItem = 32101, kListItem = 32102, kHelpItem = 2082, kNoItem = 7;
constexpr int kHelpTopic = 279;
constexpr int kOkText = 174;
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 164, 0), kDarkRed = RGB(164, 0, 0), kGrey = RGB(128, 128, 128);
constexpr int kEntryIndent = 20, kDetailColumn = 240, kSubHeadingIndent = 10;

// Accented letters are single bytes for the ANSI calls, so they must not be turned into UTF-8. A
// hex escape swallows any hex digit after it, so a letter from a to f directly behind one would
// need a split literal.
const char kPartlyText[] = "A t\xedpus csere szimb\xf3lum fel\xe9p\xedt\xe9s elt\xe9r\xe9s miatt csak r\xe9szben hajthat\xf3 v\xe9gre!";
const char kQuestionText[] = "V\xe9grehajtja a kijel\xf6lt k\xe9sz\xfcl\xe9k t\xedpus cser\xe9ket?";
const char kErrorMessage[] = "A v\xe9grehajt\xe1s k\xf6zben hiba van!";
const char kErrorHeading[] = "A k\xe9sz\xfcl\xe9kek:";
const char kErrorQuestion[] = "V\xe9grahajtja a cser\xe9t a hib\xe1s k\xe9sz\xfcl\xe9kek kihagy\xe1s\xe1val?";

std::string ModuleString(int id, const char* fallback) {
  char text[256] = {};
  // A missing or empty resource string gives the fallback; longer texts are cut to the 255
  // characters the buffer holds.
  if (LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text) <= 0) return fallback;
  return text;
}

char SubDeviceSeparator() {
  const ProjectSettingsRecord* s = common::Module().settings;
  // Without project settings, or with no separator set in them, a colon is used.
  const char c = s ? s->sub_device_terminal_separator : 0;
  return c ? c : ':';
}

// Looks only at placed parts within the source type's count, so the default kind that the matching
// gives to the others plays no role.
bool HasPlacedKind(const TypeChangeSession& s, const TypeChangeListEntry& e, bool (*kind)(uint8_t)) {
  const int parts = std::min<int>(std::max<int>(s.source.symbolPartCount, 0), kTypeChangeParts);
  for (int l = 0; l < parts; ++l)
    if (e.placedParts[l] && kind(e.matchKind[l])) return true;
  return false;
}

// For fixed-width fields that may be filled to the last byte without a terminator.
std::string Cut(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// The dialogs' shared state while one of them is open.
struct ReportBox {
  // One static object serves both dialogs, so only one of them can be open at a time. The font is
  // made when the dialog starts and freed when it is destroyed.
  bool question = false;
  bool errors = false;
  HFONT font = nullptr;
};
ReportBox& Box() {
  static ReportBox box;
  return box;
}

HFONT HeadingFont() {
  return CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH, "MS Sans Serif");
}

// Draws (paint) or measures the lines into the list frame; the height used.
int DrawLines(HWND dialog, const std::vector<ReportLine>& lines, bool paint, bool questionLine, const char* question) {
  HWND area = GetDlgItem(dialog, kListItem);
  if (!area) return 0;
  HDC dc = GetDC(area);
  HGDIOBJ oldFont = Box().font ? SelectObject(dc, Box().font) : nullptr;
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  const int textHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
  RECT client{};
  GetClientRect(area, &client);
  // The icons stand outside the list frame, so they are drawn on the dialog itself, with origin
  // converting the frame's top into dialog coordinates.
  HDC boxDc = paint ? GetDC(dialog) : nullptr;
  POINT origin{0, 0};
  MapWindowPoints(area, dialog, &origin, 1);
  const int iconHeight = GetSystemMetrics(SM_CYICON) > 0 ? GetSystemMetrics(SM_CYICON) : 32;
  if (paint) {
    SetBkMode(dc, TRANSPARENT);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  }
  int y = 0;
  int listed = 0;
  // With a text height of 13, a heading takes 19, two entries 15 each and a separator 5, which
  // makes 54 in all.
  for (const ReportLine& line : lines) {
    RECT r{client.left, y, client.right, y + textHeight};
    switch (line.kind) {
      case ReportLine::kSeparator:
        if (paint) {
          MoveToEx(dc, client.left, y + 2, nullptr);
          LineTo(dc, client.right, y + 2);
        }
        y += 5;
        continue;
      case ReportLine::kHeading:
      case ReportLine::kSubHeading:
        if (line.kind == ReportLine::kSubHeading) r.left += kSubHeadingIndent;
        if (paint) {
          SetTextColor(dc, line.colour);
          DrawTextA(dc, line.text.c_str(), -1, &r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        }
        y += textHeight + 6;
        continue;
      case ReportLine::kTooMany:
      case ReportLine::kEllipsis:
        if (paint) {
          SetTextColor(dc, line.colour);
          DrawTextA(dc, line.text.c_str(), -1, &r,
                    (line.kind == ReportLine::kTooMany ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE | DT_NOPREFIX);
        }
        y += textHeight + 2;
        continue;
      case ReportLine::kEntry:
        if (paint) {
          RECT name = r;
          name.left += kEntryIndent;
          SetTextColor(dc, line.colour);
          DrawTextA(dc, line.text.c_str(), -1, &name, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
          RECT detail = r;
          detail.left += kDetailColumn;
          SetTextColor(dc, line.detailColour);
          DrawTextA(dc, line.detail.c_str(), -1, &detail, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        }
        ++listed;
        y += textHeight + 2;
        continue;
    }
  }
  // Centred on the height of the list: at y = 100 and an icon of 32 it starts 50 - 16 = 34 below
  // the frame's top. The maximum keeps it from rising above a very short list.
  if (paint && listed > 0)
    DrawIcon(boxDc, 4, origin.y + std::max(0, y / 2 - iconHeight / 2), LoadIconA(Resources(), "IconHand"));
  if (questionLine) {
    y += iconHeight / 2;
    if (paint) {
      RECT r{client.left, y, client.right, y + textHeight};
      SetTextColor(dc, RGB(0, 0, 0));
      DrawTextA(dc, question, -1, &r, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
      DrawIcon(boxDc, 4, origin.y + y, LoadIconA(Resources(), Box().errors ? "IconStop" : "IconQuest"));
    }
    y += textHeight + 2;
  }
  // The old font goes back before the DC is released, because the dialog's font is deleted later
  // and must not be selected anywhere then.
  if (oldFont) SelectObject(dc, oldFont);
  ReleaseDC(area, dc);
  if (boxDc) {
    if (!Box().errors) DrawIcon(boxDc, 4, 4, LoadIconA(Resources(), "IconStop"));
    ReleaseDC(dialog, boxDc);
  }
  return y;
}

int DrawCheckList(HWND dialog, bool paint) {
  TypeChangeSession& s = TypeChange();
  // The measuring call at the start also prepares the buttons: when nothing is asked, No and
  // Cancel disappear and OK gets its text from the resources, cut to 8 characters.
  if (!paint && !Box().question) {
    ShowWindow(GetDlgItem(dialog, kNoItem), SW_HIDE);
    ShowWindow(GetDlgItem(dialog, IDCANCEL), SW_HIDE);
    const std::string ok = ModuleString(kOkText, "Rendben").substr(0, 8);
    SetDlgItemTextA(dialog, IDOK, ok.c_str());
  }
  return DrawLines(dialog, TypeChangeCheckLines(s), paint, Box().question, kQuestionText);
}

// The check dialog's layout: the frame takes the list height, the buttons go below it (in question
// form OK, No and Cancel side by side), the dialog centred over its owner.
void LayoutTypeChangeCheckDialog(HWND dialog, int listHeight) {
  LayoutListDialogHeight(dialog, listHeight, 0);
}

// What the two list dialogs answer alike after their start: the list drawn by `draw` on paint,
// the buttons (Yes, No, Cancel end the dialog with their id) and help, the heading font freed.
INT_PTR ListDialogAnswer(HWND dialog, UINT message, WPARAM wParam, int (*draw)(HWND dialog, bool paint)) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // This pair only validates the update region, without which Windows would keep sending
      // WM_PAINT. The drawing follows through DCs of its own, so it is not clipped to the invalid
      // part.
      BeginPaint(dialog, &ps);
      EndPaint(dialog, &ps);
      draw(dialog, true);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      // The button's id becomes the return value of DialogBoxParamA, which the callers compare
      // with IDOK or pass on.
      if (id == IDOK || id == IDCANCEL || id == kNoItem) EndDialog(dialog, id);
      if (id == kHelpItem) OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DESTROY:
      if (Box().font) DeleteObject(Box().font);
      Box().font = nullptr;
      return FALSE;
  }
  return FALSE;
}

INT_PTR CALLBACK CheckListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_INITDIALOG) return ListDialogAnswer(dialog, message, wParam, DrawCheckList);
  const TypeChangeSession& s = TypeChange();
  // There are three cases: a difference with some devices still changeable, a difference with
  // none, and no structure difference at all.
  const std::string text = s.structureDifference && s.someChangeable ? std::string(kPartlyText)
                           : s.structureDifference ? ModuleString(124, "")
                                                   : ModuleString(125, "");
  SetDlgItemTextA(dialog, kMessageItem, text.c_str());
  Box().font = HeadingFont();
  // The font must exist by now, since the measuring pass takes the line height from it.
  LayoutTypeChangeCheckDialog(dialog, DrawCheckList(dialog, false));
  return TRUE;
}

int DrawErrorList(HWND dialog, bool paint) {
  std::vector<ReportLine> lines = TypeChangeErrorLines(TypeChange());
  // The question line is always drawn here, whatever the shared question flag says.
  return DrawLines(dialog, lines, paint, true, kErrorQuestion);
}

INT_PTR CALLBACK ErrorListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_INITDIALOG) return ListDialogAnswer(dialog, message, wParam, DrawErrorList);
  SetDlgItemTextA(dialog, kMessageItem, kErrorMessage);
  Box().font = HeadingFont();
  LayoutListDialogHeight(dialog, DrawErrorList(dialog, false), 0);
  return TRUE;
}

}  // namespace

std::string FormatTypeChangeDeviceName(const TypeChangeListEntry& e) {
  char text[256] = {};
  // The entry's place number is passed less one, so place 3 goes to these calls as 2.
  AppendFieldDesignation(text, e.place - 1, 1);
  AppendPlaceDesignation(text, e.place - 1, e.panel, 1);
  AppendDeviceSign(text);
  std::string name = text + Cut(e.designation, sizeof e.designation);
  if (e.subDevice >= 0) {
    const std::string suffix = Cut(e.subSuffix, sizeof e.subSuffix);
    if (!suffix.empty()) {
      name += SubDeviceSeparator();
      name += suffix;
    } else {
      char index[16];
      // A sub-device without a suffix is shown by its position counted from 1, so subDevice 0
      // gives "[1]".
      snprintf(index, sizeof index, "[%i]", e.subDevice + 1);
      name += index;
    }
  }
  return name.substr(0, 255);
}

std::vector<ReportLine> TypeChangeCheckLines(const TypeChangeSession& s) {
  std::vector<ReportLine> lines;
  // The someChangeable flag is set only by a matching run with reporting, so after a run without
  // it the lines depend on the approximate flag alone.
  if (!s.someChangeable && !s.approximate) return lines;
  struct Section {
    const char* heading;
    const char* second;
    bool (*wanted)(const TypeChangeSession&, const TypeChangeListEntry&);
  };
  // The lambdas capture nothing, which lets them convert to the plain function pointers in
  // Section. A device whose parts were matched in different ways appears in several sections.
  static const Section kSections[4] = {
      {"A csere a k\xf6vetkez\xf5 k\xe9sz\xfcl\xe9kekre nem hajthat\xf3 v\xe9gre:", nullptr,
       [](const TypeChangeSession&, const TypeChangeListEntry& e) { return !(e.state & kEntryChangeable); }},
      {"A csere a k\xf6vetkez\xf5 k\xe9sz\xfcl\xe9kekre csak a keret ID azonoss\xe1ga alapj\xe1n lehets\xe9ges:", nullptr,
       [](const TypeChangeSession& s, const TypeChangeListEntry& e) {
         return (e.state & kEntryChangeable) && HasPlacedKind(s, e, [](uint8_t k) { return k == kMatchByFrame; });
       }},
      {"A csere a k\xf6vetkez\xf5 k\xe9sz\xfcl\xe9kekre csak a keret takar\xe1s \xe9s a csatlakoz\xf3 pontok",
       "azonoss\xe1ga alapj\xe1n lehets\xe9ges:",
       [](const TypeChangeSession& s, const TypeChangeListEntry& e) {
         return (e.state & kEntryChangeable) && HasPlacedKind(s, e, [](uint8_t k) { return k == kMatchByLayout; });
       }},
      {"A csere a k\xf6vetkez\xf5 k\xe9sz\xfcl\xe9kekre csak a keret referencia pont eltol\xe1s\xe1val,",
       "valamint a takar\xe1s \xe9s csatlakoz\xf3 pontok azonoss\xe1ga alapj\xe1n lehets\xe9ges:",
       [](const TypeChangeSession& s, const TypeChangeListEntry& e) {
         // Shifted matches store their reference level as the match kind, and this test takes
         // every kind above 15; a level of 15 or less would not be listed here.
         return (e.state & kEntryChangeable) && HasPlacedKind(s, e, [](uint8_t k) { return k > 15; });
       }},
  };
  int counted = 0;  // lines drawn, headings included
  for (int i = 0; i < 4; ++i) {
    // Only the section of devices that cannot be changed is possible without approximate matches.
    if (i > 0 && !s.approximate) break;
    const Section& section = kSections[i];
    std::vector<const TypeChangeListEntry*> entries;
    for (const TypeChangeListEntry& e : s.list)
      if (e.marked && InScope(s, e) && section.wanted(s, e)) entries.push_back(&e);
    if (entries.empty()) continue;
    lines.push_back({ReportLine::kHeading, section.heading});
    ++counted;
    if (section.second) {
      lines.push_back({ReportLine::kSubHeading, section.second});
      ++counted;
    }
    for (const TypeChangeListEntry* e : entries) {
      // Headings count towards the limit as well, but the limit is tested only before an entry, so
      // a heading itself is never held back. Reaching it ends the whole report, later sections
      // included.
      if (counted >= kCheckListMaxLines) {
        lines.push_back({ReportLine::kTooMany, "T\xfal sok hiba bejegyz\xe9s...", "", kRed});
        return lines;
      }
      lines.push_back({ReportLine::kEntry, FormatTypeChangeDeviceName(*e), Cut(e->description, sizeof e->description), kRed,
                       RGB(0, 0, 0)});
      ++counted;
    }
    lines.push_back({ReportLine::kSeparator, ""});
  }
  return lines;
}

std::string TypeChangeResultText(int32_t result) {
  if (result <= 0) return "Nincs hiba.";
  // This special value is tested before the general case, which would otherwise take it for a
  // string id. Of the rest, 1 means a data error and anything from 2 up is the id of a resource
  // string.
  if (result == kResultTooMany) return "T\xfal sok az \xf6sszes\xedtett szimb\xf3lum vagy doboz elemek sz\xe1ma!!!";
  if (result < 2) return "K\xe9sz\xfcl\xe9k adat hiba!!!";
  return ModuleString(result, "");
}

std::vector<ReportLine> TypeChangeErrorLines(const TypeChangeSession& s) {
  std::vector<ReportLine> lines;
  lines.push_back({ReportLine::kSeparator, ""});
  lines.push_back({ReportLine::kHeading, kErrorHeading});
  // A list within the limit is shown whole, successful devices in green included; a longer one
  // shows only the failures, so that they are not crowded out.
  const bool all = s.list.size() <= static_cast<size_t>(kErrorListMaxLines);
  int listed = 0;
  for (const TypeChangeListEntry& e : s.list) {
    if (!all && e.result <= 0) continue;
    // The ellipsis appears only when a further entry was due, so a report that fills the limit
    // exactly ends without it.
    if (listed >= kErrorListMaxLines) {
      lines.push_back({ReportLine::kEllipsis, "...", "", kGrey});
      break;
    }
    lines.push_back({ReportLine::kEntry, FormatTypeChangeDeviceName(e), TypeChangeResultText(e.result), RGB(0, 0, 0),
                     e.result <= 0 ? kGreen : kDarkRed});
    ++listed;
  }
  lines.push_back({ReportLine::kSeparator, ""});
  return lines;
}

int ShowTypeChangeCheckList(HWND owner, bool question) {
  // The flags must be set before the dialog is created, because its start message already measures
  // the list with them. The result is the id of the button pressed, or -1 if the dialog could not
  // be created.
  Box().question = question;
  Box().errors = false;
  return static_cast<int>(DialogBoxParamA(Resources(), "QuestionForDAllDeviceTypeModificBox", owner, CheckListProc, 0));
}

bool AskAfterTypeChangeErrors(HWND owner) {
  const TypeChangeSession& s = TypeChange();
  const bool failed = std::any_of(s.list.begin(), s.list.end(), [](const TypeChangeListEntry& e) { return e.result > 0; });
  // Without a failed entry nothing is shown and the answer is false, the same as after OK.
  if (!failed) return false;
  Box().question = true;
  Box().errors = true;
  const INT_PTR answer = DialogBoxParamA(Resources(), "QuestionForDeviceChangeBox", owner, ErrorListProc, 0);
  // Anything but OK gives true, including No, Cancel and a dialog that could not be created.
  return answer != IDOK;
}

}  // namespace schemora
