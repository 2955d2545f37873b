// The terminal name question (see device_terminal_question.h).
#include "device_terminal_question.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/list_dialog_layout.h"
#include "frame/circuit_state.h"

namespace schemora {

namespace {

// Checks the current device's terminal names and, when some are cut or repeated, opens a modal box
// that lists them and offers a choice of treatment. AskDeviceTerminalNameErrors fills one static
// Question through Collect before the box opens; the dialog procedure then creates the font,
// measures the lists, lays the box out to fit and paints from the same data. The radios write
// straight into the low two bits of the device's value_14268, while the buttons decide only the
// returned answer.
constexpr int kTitle = 32101, kListArea = 32102, kChoiceFrame = 32103;
constexpr int kNamesCut = 32104, kNamesAsStored = 32105, kNamesOwn = 32106;
constexpr int kHelpButton = 2082, kHelpTopic = 249;
constexpr int kLineGap = 4, kBlockGap = 20;

struct Question {
  bool truncated = false, duplicates = false;
  ErrorLines cut, twice;
  HFONT font = nullptr;
};
Question& Q() {
  static Question q;
  return q;
}

// The report callback has no context argument, so the list being filled is handed over here. It is
// set only around the collecting passes; a line arriving while it is null is dropped.
ErrorLines* collecting = nullptr;
void Collect(int, const char* text) {
  if (collecting) AddTerminalNameErrorLine(*collecting, text);
}

std::string ResourceText(int id) {
  char text[260] = {};
  LoadStringA(Resources(), id, text, sizeof text);
  return text;
}

// The heading and lines of the two blocks, measured (and drawn with the flag) from y; the height.
int DrawDeviceErrorLists(HWND dialog, HDC dc, bool draw) {
  // Measuring and painting share this path, so the height given to the layout matches what is
  // drawn as long as q.font is the same both times.
  Question& q = Q();
  RECT area{};
  GetClientRect(GetDlgItem(dialog, kListArea), &area);
  area.right -= 10;
  int y = area.top;
  if (draw) {
    HICON icon = LoadIconA(Resources(), "IconStop");
    if (icon) DrawIcon(dc, 4, 4, icon);
    SetBkMode(dc, TRANSPARENT);
  }
  HGDIOBJ old = q.font ? SelectObject(dc, q.font) : nullptr;
  // y is captured by reference: the second block starts where the first ended, and a block not
  // shown takes no room. A heading 12 high with two lines of 10 adds 12 + 4 + 2 * 14 + 20 = 64.
  auto block = [&](bool shown, int heading, const ErrorLines& lines) {
    if (!shown) return;
    const std::string text = ResourceText(heading);
    RECT r{area.left, y, area.right, y};
    const int h = DrawTextA(dc, text.c_str(), -1, &r, DT_WORDBREAK | DT_CALCRECT);
    if (draw) {
      RECT out{area.left, y, area.right, y + h};
      DrawTextA(dc, text.c_str(), -1, &out, DT_WORDBREAK);
    }
    y += h + kLineGap;
    for (int i = 0; i < lines.count; ++i) {
      SIZE size{};
      GetTextExtentPoint32A(dc, lines.lines[i], static_cast<int>(strlen(lines.lines[i])), &size);
      if (draw) TextOutA(dc, area.left, y, lines.lines[i], static_cast<int>(strlen(lines.lines[i])));
      y += size.cy + kLineGap;
    }
    y += kBlockGap;
  };
  block(q.truncated, 399, q.cut);
  block(q.duplicates, 440, q.twice);
  if (old) SelectObject(dc, old);
  return y - area.top;
}

// The dialog laid out as a list dialog for the measured height (the list area, the buttons below
// it, the box itself); then the choice frame goes right below the list area, across the dialog's
// width, and the radios with it.
void LayoutDeviceErrorQuestion(HWND dialog, int height) {
  auto rectOf = [dialog](int id, RECT* out) {
    HWND c = GetDlgItem(dialog, id);
    if (!c) return false;
    GetWindowRect(c, out);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(out), 2);
    return true;
  };
  // Positions are taken before the list layout moves anything, so that the old distances between
  // list, frame and radios can be restored afterwards.
  RECT oldList{}, frame{};
  const bool hasFrame = rectOf(kListArea, &oldList) && rectOf(kChoiceFrame, &frame);
  const int gap = hasFrame ? frame.top - oldList.bottom : 0;
  RECT radios[3]{};
  bool hasRadio[3]{};
  const int radioIds[3] = {kNamesCut, kNamesAsStored, kNamesOwn};
  for (int i = 0; i < 3; ++i) hasRadio[i] = rectOf(radioIds[i], &radios[i]);
  LayoutListDialogHeight(dialog, height, 0);
  RECT list{}, client{};
  if (!hasFrame || !rectOf(kListArea, &list) || !GetClientRect(dialog, &client)) return;
  // The frame's left margin is repeated at the right: left 12 in a client 400 wide gives a width
  // of 376. A radio 10 below the old frame top stays 10 below the new one.
  const int top = list.bottom + gap, width = client.right - 2 * frame.left;
  SetWindowPos(GetDlgItem(dialog, kChoiceFrame), nullptr, frame.left, top, width, frame.bottom - frame.top, SWP_NOZORDER);
  for (int i = 0; i < 3; ++i)
    if (hasRadio[i])
      SetWindowPos(GetDlgItem(dialog, radioIds[i]), nullptr, radios[i].left, top + (radios[i].top - frame.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER);
}

void ShowChoice(HWND dialog) {
  const uint8_t flags = common::CurrentDevice().value_14268;
  // Bit 0 wins if both bits are set; neither bit means the names stay as stored.
  const int id = (flags & 1) ? kNamesCut : (flags & 2) ? kNamesOwn : kNamesAsStored;
  CheckRadioButton(dialog, kNamesCut, kNamesOwn, id);
}

}  // namespace

void AddTerminalNameErrorLine(ErrorLines& lines, const char* text) {
  // Report 17 starts the last line as "..., ..." and each one up to 32 adds ", ...", which ends at
  // 3 + 16 * 5 = 83 characters. Later reports are just counted, so the 17 lines are never overrun.
  ++lines.reports;
  if (lines.reports <= 16) {
    snprintf(lines.lines[lines.count++], sizeof lines.lines[0], "%s", text ? text : "");
  } else if (lines.reports <= 32) {
    char* line = lines.lines[16];
    if (lines.reports == 17) {
      strcpy(line, "...");
      lines.count = 17;
    }
    strncat(line, ", ...", sizeof lines.lines[0] - strlen(line) - 1);
  }
}

int AskDeviceTerminalNameErrors(HWND parent) {
  Question& q = Q();
  q = Question();
  q.truncated = UsedSubDeviceSlots(common::CurrentDevice()) > 0 && ReportTruncatedTerminalNames(1, nullptr) != 0;
  q.duplicates = ReportDuplicateTerminalNames(1, nullptr) != 0;
  if (!q.truncated && !q.duplicates) return 1;
  collecting = &q.cut;
  if (q.truncated) ReportTruncatedTerminalNames(0, Collect);
  collecting = &q.twice;
  if (q.duplicates) ReportDuplicateTerminalNames(0, Collect);
  collecting = nullptr;
  const INT_PTR answer = DialogBoxParamA(Resources(), "QuestionForDeviceErrorBox", parent, DeviceErrorQuestionDlgProc, 0);
  // A box that fails to open returns 0 or -1, which becomes 2, so the caller goes back to its
  // dialog instead of going on unasked.
  return answer == 7 ? 7 : answer == 1 ? 1 : 2;
}

INT_PTR CALLBACK DeviceErrorQuestionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  Question& q = Q();
  switch (message) {
    case WM_INITDIALOG: {
      char designation[18] = {};
      memcpy(designation, common::CurrentDevice().designation, sizeof common::CurrentDevice().designation);
      const std::string title = ResourceText(441) + " -" + designation;
      SetDlgItemTextA(dialog, kTitle, title.substr(0, 260).c_str());
      q.font = CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
      HDC dc = GetDC(dialog);
      const int height = DrawDeviceErrorLists(dialog, dc, false);
      ReleaseDC(dialog, dc);
      LayoutDeviceErrorQuestion(dialog, height);
      ShowChoice(dialog);
      return TRUE;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(dialog, &ps);
      DrawDeviceErrorLists(dialog, dc, true);
      EndPaint(dialog, &ps);
      return TRUE;
    }
    case WM_COMMAND: {
      uint8_t& flags = common::CurrentDevice().value_14268;
      switch (LOWORD(wParam)) {
        // Control ids and answers are crossed: 1 answers 2 (back to the dialog), 2 answers 1 (go
        // on).
        case 1: EndDialog(dialog, 2); return TRUE;
        case 2: EndDialog(dialog, 1); return TRUE;
        case 7: EndDialog(dialog, 7); return TRUE;
        // The two bits exclude each other and the rest of the byte is kept: 6 becomes (6 | 1) & ~2
        // = 5. The record changes at once, whichever button follows.
        case kNamesCut: flags = static_cast<uint8_t>((flags | 1) & ~2); break;
        case kNamesAsStored: flags = static_cast<uint8_t>(flags & ~3); break;
        case kNamesOwn: flags = static_cast<uint8_t>((flags | 2) & ~1); break;
        case kHelpButton: OpenDeviceHelp(dialog, kHelpTopic); return TRUE;
        default: return FALSE;
      }
      ShowChoice(dialog);
      return TRUE;
    }
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DESTROY:
      if (q.font) DeleteObject(q.font);
      q.font = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
