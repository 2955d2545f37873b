// The multi-part placing box (see multi_part_dialog.h).
#include "multi_part_dialog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/preview.h"
#include "common/devices/device_model.h"
#include "common/lists/example_window.h"
#include "common/masterdata/element_records.h"
#include "devices/device_modify_dialog.h"
#include "devices/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "multi_part_group.h"
#include "multi_part_preview.h"
#include "multi_part_selection.h"
#include "multi_part_settings.h"
#include "part_label_dialog.h"
#include "records/appl_dll_vez_mu.h"
#include "symbol_part_grid.h"

namespace schemora {

namespace {

constexpr int kOneByOne = 32101, kRow = 32102, kMultiMode = 32103, kFrame = 32104, kLink = 32114;
constexpr int kPartList = 1828, kRasterEdit = 32203, kRasterText = 32302, kRasterUp = 32303, kRasterDown = 32403;
constexpr int kReset = 1120, kHelp = 2082, kLayerCombo = 32334;
constexpr int kHelpTopic = 272;
constexpr int kPartSetFirst = 32131;
constexpr int kPreview = 1673, kSubDeviceList = 1651, kFrameSample = 32204, kLinkSample = 32214;
constexpr COLORREF kSampleOff = RGB(192, 192, 192);
// The spin buttons: the raster's and each offset's, up (3230x/3231x) and down (+100); a held one
// repeats on the spin timer.
constexpr UINT_PTR kSpinTimer = 32000;
const int kUpSpins[] = {kRasterUp, 32307, 32309, 32311, 32313, 32317, 32319, 32321};
int SpinDirection(int id) {
  for (int up : kUpSpins) {
    if (id == up) return 1;
    if (id == up + 100) return 2;
  }
  return 0;
}

// The six pictures of the mode, frame and link switches: on and off ("N").
enum { kRowPicture, kFramePicture, kLinkPicture };
const char* const kPictureNames[2][3] = {{"MultiDevice3", "MultiDevice1", "MultiDevice2"},
                                         {"MultiDevice3N", "MultiDevice1N", "MultiDevice2N"}};
const int kPictureControls[3] = {32202, 32205, 32215};
struct BoxRun {
  HBITMAP pictures[2][3] = {};
  int subDevice = 0;               // the chosen sub-device
};
BoxRun& Run() {
  static BoxRun run;
  return run;
}

struct OffsetEdit {
  int edit;
  double MultiPartSettings::*field;
  bool link;  // a link line offset (else a frame margin)
};
const OffsetEdit kOffsets[] = {{32207, &MultiPartSettings::upSide, false},   {32209, &MultiPartSettings::downSide, false},
                               {32211, &MultiPartSettings::leftSide, false}, {32213, &MultiPartSettings::rightSide, false},
                               {32217, &MultiPartSettings::upLine, true},    {32219, &MultiPartSettings::leftLine, true},
                               {32221, &MultiPartSettings::rightLine, true}};
// The label records' check boxes: Set bit 0, Set bit 1, From bit 0, and the label button.
const int kLabelControls[3][4] = {{32223, 32323, 32423, 32124}, {32225, 32325, 32425, 32126}, {32227, 32327, 32427, 32128}};

bool& Filling() {
  static bool filling = false;
  return filling;
}

int PartCount() { return std::min(std::max<int>(common::CurrentDevice().symbolPartCount, 0), DEVICE_SYMBOL_PARTS); }
int SubDeviceCount() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  int n = 0;
  while (n < DEVICE_SUB_DEVICES && w.subTypeReferences[n] > 0) ++n;
  return n;
}

void Enable(HWND dialog, int id, bool on) { EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE); }
void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }

void ShowTexts(HWND dialog) {
  const MultiPartSettings& s = MultiPartSetup();
  Filling() = true;
  char text[32];
  snprintf(text, sizeof text, "%i raster", s.raster);
  SetDlgItemTextA(dialog, kRasterEdit, text);
  snprintf(text, sizeof text, "[%i mm]", s.raster * 5);
  SetDlgItemTextA(dialog, kRasterText, text);
  for (const OffsetEdit& o : kOffsets) {
    snprintf(text, sizeof text, "%.1fmm", s.*o.field);
    SetDlgItemTextA(dialog, o.edit, text);
  }
  Filling() = false;
}

void RefreshMultiModeCheck(HWND dialog) {
  const MultiPartSettings& s = MultiPartSetup();
  const bool several = GetSelectedPartCount() > 1;
  Enable(dialog, kMultiMode, s.placeMode == 1 && several);
  Check(dialog, kMultiMode, s.multiMode && several);
}

void ShowPicture(HWND dialog, int which, bool on) {
  HBITMAP picture = Run().pictures[on ? 0 : 1][which];
  if (picture)
    SendDlgItemMessageA(dialog, kPictureControls[which], STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
}

void RefreshMultiPlacingControls(HWND dialog) {
  const MultiPartSettings& s = MultiPartSetup();
  const bool row = s.placeMode == 1;
  ShowPicture(dialog, kRowPicture, row);
  ShowPicture(dialog, kFramePicture, row && (s.set & 1));
  ShowPicture(dialog, kLinkPicture, row && (s.set & 2));
  Check(dialog, kOneByOne, !row);
  Check(dialog, kRow, row);
  RefreshMultiModeCheck(dialog);
  for (int id : {kRasterText, kRasterEdit, kFrame, kLink, 32122}) Enable(dialog, id, row);
  Enable(dialog, kRasterUp, row && s.raster < 20);
  Enable(dialog, kRasterDown, row && s.raster > 1);
  Check(dialog, kFrame, s.set & 1);
  Check(dialog, kLink, s.set & 2);
  for (const OffsetEdit& o : kOffsets) {
    const bool on = row && (s.set & (o.link ? 2 : 1));
    const double v = s.*o.field;
    Enable(dialog, o.edit, on);
    Enable(dialog, o.edit + 100, on && v < 20);
    Enable(dialog, o.edit + 200, on && v > -20);
  }
  Enable(dialog, 32204, row && (s.set & 1));
  Enable(dialog, 32304, row && (s.set & 1));
  Enable(dialog, 32214, row && (s.set & 2));
  Enable(dialog, 32314, row && (s.set & 2));
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k) Enable(dialog, kLabelControls[i][k], row);
    Enable(dialog, 32123 + 2 * i, row);
    Check(dialog, kLabelControls[i][0], s.partFlags[i] & 1);
    Check(dialog, kLabelControls[i][1], s.partFlags[i] & 2);
    Check(dialog, kLabelControls[i][2], s.labelSwitch[i] & 1);
    Enable(dialog, kLabelControls[i][3], row && (s.labelSwitch[i] & 1));
  }
  const bool lines = row && (s.set & 3);
  for (int id : {32134, kLayerCombo}) Enable(dialog, id, lines);
}

// The parts the list offers for the part set: all, the main device's own, or a sub-device's.
void OfferedParts(int* first, int* last) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const int count = PartCount();
  const int own = SubDeviceCount() > 0 ? std::min<int>(std::max<int>(w.subFirstPart, 0), count) : count;
  *first = 0;
  *last = count;
  const int set = MultiPartSetup().partSet;
  if (set == 1) *last = own;
  if (set == 2) {
    // The chosen sub-device's parts follow the main device's and those of the sub-devices before it.
    const int chosen = std::min(std::max(Run().subDevice, 0), DEVICE_SUB_DEVICES - 1);
    int from = own;
    for (int i = 0; i < chosen; ++i) from += std::max<int>(w.subPartCounts[i], 0);
    *first = std::min(from, count);
    *last = std::min(from + std::max<int>(w.subPartCounts[chosen], 0), count);
  }
}

void FillPlacingPartList(HWND dialog) {
  SendDlgItemMessageA(dialog, kPartList, LB_RESETCONTENT, 0, 0);
  int first = 0, last = 0;
  OfferedParts(&first, &last);
  if (last <= first) {
    SendDlgItemMessageA(dialog, kPartList, LB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>("A k\xe9sz\xfcl\xe9knek nincs szimb\xf3lum fel\xe9p\xedt\xe9s r\xe9sze!"));
    SendDlgItemMessageA(dialog, kPartList, LB_SETITEMDATA, 0, static_cast<LPARAM>(-1));
    return;
  }
  for (int i = first; i < last; ++i) {
    const std::string line = PlacingPartLine(i);
    const int at = static_cast<int>(SendDlgItemMessageA(dialog, kPartList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str())));
    SendDlgItemMessageA(dialog, kPartList, LB_SETITEMDATA, at, i);
  }
}

void RefreshPartSetChoice(HWND dialog) {
  for (int i = 0; i < 3; ++i) Check(dialog, kPartSetFirst + i, MultiPartSetup().partSet == i);
  FillPlacingPartList(dialog);
  SendDlgItemMessageA(dialog, kSubDeviceList, LB_SETCURSEL, Run().subDevice, 0);
}

void FillLayerCombo(HWND dialog) {
  SendDlgItemMessageA(dialog, kLayerCombo, CB_RESETCONTENT, 0, 0);
  ApplDllVezMu* host = Host();
  const DrawingSizeBlock* size = host ? host->drawing_size : nullptr;
  if (!size) return;
  const int current = ResolveMultiLayer(0);
  for (int n = 1; n <= DC_LAYER_COUNT; ++n) {
    if (!size->layerNames[n - 1][0]) continue;
    char text[48];
    snprintf(text, sizeof text, "%.32s", size->layerNames[n - 1]);
    const int at = static_cast<int>(SendDlgItemMessageA(dialog, kLayerCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    SendDlgItemMessageA(dialog, kLayerCombo, CB_SETITEMDATA, at, n);
    if (n == current) SendDlgItemMessageA(dialog, kLayerCombo, CB_SETCURSEL, at, 0);
  }
}

void Beep() { MessageBeep(0); }

void LoadPictures(HWND dialog) {
  BoxRun& r = Run();
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 3; ++i) {
      r.pictures[k][i] = LoadBitmapA(Resources(), kPictureNames[k][i]);
      if (r.pictures[k][i]) SetBmpBackColor(dialog, r.pictures[k][i]);
    }
}

void FreePictures() {
  BoxRun& r = Run();
  for (auto& row : r.pictures)
    for (HBITMAP& picture : row) {
      if (picture) DeleteObject(picture);
      picture = nullptr;
    }
}

// A line sample in its own colour only while the row is placed with that line on.
void DrawSample(HWND dialog, int id) {
  const MultiPartSettings& s = MultiPartSetup();
  const bool frame = id == kFrameSample;
  LineStyleData style = frame ? s.frameStyle : s.linkStyle;
  if (s.placeMode != 1 || !(s.set & (frame ? 1 : 2))) style.LineColor = static_cast<int32_t>(kSampleOff);
  DrawLineSampleInDlgItem(dialog, id, &style);
}

void Preview(HWND dialog, int fit) { RefreshPlacingPreview(dialog, fit); }

// The host's line chooser on a copy of the style; the style taken back when accepted.
void ChooseLineStyle(HWND dialog, LineStyleData* style) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  host->drawing_settings->currentLineStyle = *style;
  if (SetLineAttrib(dialog)) *style = host->drawing_settings->currentLineStyle;
}

void Refresh(HWND dialog) {
  RefreshMultiPlacingControls(dialog);
  ShowTexts(dialog);
}

}  // namespace

int ReadRasterText(const char* text, int kept) {
  char* end = nullptr;
  const long v = strtol(text ? text : "", &end, 10);
  if (!text || end == text) return kept;
  return static_cast<int>(std::min(20L, std::max(1L, v)));
}

double ReadOffsetText(const char* text, double kept) {
  char* end = nullptr;
  const double v = strtod(text ? text : "", &end);
  if (!text || end == text) return kept;
  return std::min(20.0, std::max(-20.0, v));
}

std::string PlacingPartLine(int part) {
  const DevicePartRecord& p = common::CurrentParts().parts[part];
  std::string line = SymbolPartCaption(part) + "  ";
  const int order = GetSelectionOrder(part);
  if (p.state != 2 && (order > 0 || part == DeviceDialog().partIndex)) {
    line += "Kijel\xf6lt!";
    if (order > 0) {
      char text[24];
      snprintf(text, sizeof text, "(-%i.-)", order);
      line += text;
    }
    line += " ";
  }
  if (p.state == 2) {
    char text[64];
    snprintf(text, sizeof text, "Elhelyezve: %i. lap (%imm)", p.pageNumber, p.column * 5);
    line += text;
  } else {
    line += "Nincs elhelyezve";
  }
  return line;
}

std::string SubDeviceLine(int slot) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  if (slot < 0 || slot >= DEVICE_SUB_DEVICES) return std::string();
  char prefix[16];
  if (w.subPrefixes[slot][0]) snprintf(prefix, sizeof prefix, "%.6s", w.subPrefixes[slot]);
  else snprintf(prefix, sizeof prefix, "[%i]", slot + 1);
  std::string line = prefix;
  line += "\t";
  line += std::string(w.subTypeNames[slot], strnlen(w.subTypeNames[slot], sizeof w.subTypeNames[slot]));
  char values[3][64] = {};
  if (w.subTypeReferences[slot] > 0) {
    char text[64] = {};
    memcpy(text, w.subNominalTexts[slot], strnlen(w.subNominalTexts[slot], sizeof w.subNominalTexts[slot]));
    SplitNominalValues(text, values[0], values[1], values[2]);
  }
  for (auto& v : values) {
    line += "\t";
    if (strcmp(v, "?") != 0) line += v;
  }
  return line;
}

void FillSubDeviceList(HWND dialog, int select) {
  SendDlgItemMessageA(dialog, kSubDeviceList, LB_RESETCONTENT, 0, 0);
  const int count = SubDeviceCount();
  for (int i = 0; i < count; ++i) {
    const std::string line = SubDeviceLine(i);
    SendDlgItemMessageA(dialog, kSubDeviceList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
  Run().subDevice = count > 0 ? std::min(std::max(select, 0), count - 1) : 0;
  SendDlgItemMessageA(dialog, kSubDeviceList, LB_SETCURSEL, count > 0 ? Run().subDevice : -1, 0);
}

int SubDeviceChosen(HWND dialog, int row) {
  BoxRun& r = Run();
  if (row < 0 || row >= SubDeviceCount()) {
    Beep();
    return 0;
  }
  r.subDevice = row;
  MultiPartSettings& s = MultiPartSetup();
  if (s.partSet == 2) {
    FillPlacingPartList(dialog);
    return 0;
  }
  s.partSet = 2;
  RefreshPartSetChoice(dialog);
  return 1;
}

int PlacingPartClicked(HWND dialog, int part, bool shift, bool control) {
  if (part < 0 || part >= PartCount()) {
    Beep();
    return 0;
  }
  const DevicePartRecord& p = common::CurrentParts().parts[part];
  if (p.state == 2 || p.symbolNumber < 1) {
    Beep();
    return 0;
  }
  SelectPartsWithKeys(shift, control, part);
  DeviceDialogState& d = DeviceDialog();
  d.partIndex = part;
  d.entry.selectedPart = part;
  d.symbol = p.symbolNumber;
  if (dialog) {
    const int top = static_cast<int>(SendDlgItemMessageA(dialog, kPartList, LB_GETTOPINDEX, 0, 0));
    FillPlacingPartList(dialog);
    SendDlgItemMessageA(dialog, kPartList, LB_SETTOPINDEX, top, 0);
    RefreshMultiModeCheck(dialog);
  }
  return 1;
}

INT_PTR CALLBACK MultiDevicePartPlacingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  MultiPartSettings& s = MultiPartSetup();
  switch (message) {
    case WM_INITDIALOG: {
      SetDlgSysMenu(dialog);
      Run() = BoxRun();
      LoadPictures(dialog);
      DrawPlacingPreview(0, 1);
      CreateBoxExampleWindow(dialog, kPreview, PreviewWindowRedraw, FitPreviewView);
      SendDlgItemMessageA(dialog, kRasterEdit, EM_LIMITTEXT, 9, 0);
      for (const OffsetEdit& o : kOffsets) SendDlgItemMessageA(dialog, o.edit, EM_LIMITTEXT, 7, 0);
      FillLayerCombo(dialog);
      if (SubDeviceCount() < 1) {
        Enable(dialog, kPartSetFirst, false);
        Enable(dialog, kPartSetFirst + 2, false);
        s.partSet = 1;
      }
      FillSubDeviceList(dialog, 0);
      Refresh(dialog);
      RefreshPartSetChoice(dialog);
      Preview(dialog, 1);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      const bool row = s.placeMode == 1;
      switch (id) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, id);
          return TRUE;
        case kReset: {
          const MultiPartSettings kept = MultiPartSetupStored();
          const int partSet = s.partSet, placeMode = s.placeMode, multiMode = s.multiMode;
          s = kept;
          s.partSet = partSet, s.placeMode = placeMode, s.multiMode = multiMode;
          Refresh(dialog);
          Preview(dialog, 1);
          return TRUE;
        }
        case kHelp:
          OpenDeviceHelp(dialog, kHelpTopic);
          return TRUE;
        case kOneByOne:
        case kRow:
          if (s.placeMode == (id == kRow ? 1 : 0)) return TRUE;
          s.placeMode = id == kRow ? 1 : 0;
          Refresh(dialog);
          InvalidateRect(GetDlgItem(dialog, kFrameSample), nullptr, TRUE);
          InvalidateRect(GetDlgItem(dialog, kLinkSample), nullptr, TRUE);
          Preview(dialog, 1);
          return TRUE;
        case kMultiMode:
          if (row && GetSelectedPartCount() > 1) s.multiMode = !s.multiMode;
          else Beep();
          RefreshMultiModeCheck(dialog);
          return TRUE;
        case kFrame:
        case kLink:
          s.set ^= id == kFrame ? 1 : 2;
          Refresh(dialog);
          InvalidateRect(GetDlgItem(dialog, id == kFrame ? kFrameSample : kLinkSample), nullptr, TRUE);
          Preview(dialog, 0);
          return TRUE;
        case kPartSetFirst:
        case kPartSetFirst + 1:
        case kPartSetFirst + 2:
          if (SubDeviceCount() < 1 && id != kPartSetFirst + 1) {
            Beep();
            Check(dialog, id, false);
            Check(dialog, kPartSetFirst + 1, true);
            return TRUE;
          }
          s.partSet = id - kPartSetFirst;
          RefreshPartSetChoice(dialog);
          Preview(dialog, 1);
          return TRUE;
        case kRasterEdit: {
          if (code != EN_CHANGE || Filling()) return TRUE;
          char text[16] = {};
          GetDlgItemTextA(dialog, kRasterEdit, text, sizeof text);
          const int v = ReadRasterText(text, s.raster);
          if (v != s.raster) {
            s.raster = v;
            RefreshMultiPlacingControls(dialog);
            char shown[24];
            snprintf(shown, sizeof shown, "[%i mm]", v * 5);
            SetDlgItemTextA(dialog, kRasterText, shown);
            Preview(dialog, 0);
          }
          return TRUE;
        }
        case kRasterUp:
        case kRasterDown: {
          const int v = std::min(20, std::max(1, s.raster + (id == kRasterUp ? 1 : -1)));
          if (!row || v == s.raster) {
            Beep();
            return TRUE;
          }
          s.raster = v;
          Refresh(dialog);
          Preview(dialog, 0);
          return TRUE;
        }
        case 32204:
        case 32304:
        case 32214:
        case 32314:
        {
          const bool frame = id == 32204 || id == 32304;
          if (!row || !(s.set & (frame ? 1 : 2))) {
            Beep();
            return TRUE;
          }
          ChooseLineStyle(dialog, frame ? &s.frameStyle : &s.linkStyle);
          InvalidateRect(GetDlgItem(dialog, frame ? 32204 : 32214), nullptr, TRUE);
          Preview(dialog, 0);
          return TRUE;
        }
        case kLayerCombo: {
          if (code != CBN_SELCHANGE) return TRUE;
          if (!row) {
            Beep();
            return TRUE;
          }
          const int at = static_cast<int>(SendDlgItemMessageA(dialog, kLayerCombo, CB_GETCURSEL, 0, 0));
          if (at >= 0) {
            s.layer = static_cast<int>(SendDlgItemMessageA(dialog, kLayerCombo, CB_GETITEMDATA, at, 0));
            char name[48] = {};
            SendDlgItemMessageA(dialog, kLayerCombo, CB_GETLBTEXT, at, reinterpret_cast<LPARAM>(name));
            memset(s.layerName, 0, sizeof s.layerName);
            memcpy(s.layerName, name, strnlen(name, sizeof s.layerName - 1));
          }
          return TRUE;
        }
        case kPartList: {
          if (code != LBN_SELCHANGE) return TRUE;
          const int at = static_cast<int>(SendDlgItemMessageA(dialog, kPartList, LB_GETCURSEL, 0, 0));
          const int part = at >= 0 ? static_cast<int>(SendDlgItemMessageA(dialog, kPartList, LB_GETITEMDATA, at, 0)) : -1;
          if (PlacingPartClicked(dialog, part, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0)) Preview(dialog, 1);
          return TRUE;
        }
        case kSubDeviceList: {
          if (code != LBN_SELCHANGE) return TRUE;
          const int at = static_cast<int>(SendDlgItemMessageA(dialog, kSubDeviceList, LB_GETCURSEL, 0, 0));
          if (SubDeviceChosen(dialog, at)) Preview(dialog, 1);
          return TRUE;
        }
        default:
          break;
      }
      for (const OffsetEdit& o : kOffsets) {
        double& v = s.*o.field;
        if (id == o.edit) {
          if (code != EN_CHANGE || Filling()) return TRUE;
          char text[16] = {};
          GetDlgItemTextA(dialog, o.edit, text, sizeof text);
          const double read = ReadOffsetText(text, v);
          if (read != v) {
            v = read;
            RefreshMultiPlacingControls(dialog);
            Preview(dialog, 0);
          }
          return TRUE;
        }
        if (id == o.edit + 100 || id == o.edit + 200) {
          const double next = std::min(20.0, std::max(-20.0, v + (id == o.edit + 100 ? 0.5 : -0.5)));
          if (!row || !(s.set & (o.link ? 2 : 1)) || next == v) {
            Beep();
            return TRUE;
          }
          v = next;
          Refresh(dialog);
          Preview(dialog, 0);
          return TRUE;
        }
      }
      for (int i = 0; i < 3; ++i) {
        const int* c = kLabelControls[i];
        if (id != c[0] && id != c[1] && id != c[2] && id != c[3]) continue;
        if (!row) {
          Beep();
          return TRUE;
        }
        if (id == c[0]) s.partFlags[i] ^= 1;
        else if (id == c[1]) s.partFlags[i] ^= 2;
        else if (id == c[2]) s.labelSwitch[i] ^= 1;
        else if (!(s.labelSwitch[i] & 1)) {
          Beep();
          return TRUE;
        } else if (EditMultiPartLabel(dialog, GetDlgItem(dialog, id), i) != IDOK) {
          return TRUE;
        }
        RefreshMultiPlacingControls(dialog);
        Preview(dialog, 0);
        return TRUE;
      }
      return FALSE;
    }
    case WM_DRAWITEM:
      if (wParam == kFrameSample || wParam == kLinkSample) {
        DrawSample(dialog, static_cast<int>(wParam));
        return TRUE;
      }
      if (const int direction = SpinDirection(static_cast<int>(wParam))) {
        CheckIncrementButton(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), direction, dialog);
        return TRUE;
      }
      return FALSE;
    case WM_TIMER:
      if (wParam == kSpinTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, kSpinTimer);
      DestroyBoxExampleWindow();
      FreePlacingPreview();
      FreePictures();
      return FALSE;
    default:
      return FALSE;
  }
}

int RunMultiPartPlacingDialog(HWND owner) {
  DeviceDialogState& d = DeviceDialog();
  const INT_PTR result = DialogBoxParamA(Resources(), "MultiDevicePartPlacingBox", owner, MultiDevicePartPlacingProc, 0);
  if (result <= 0) return 0;
  if (result == IDOK && MultiPartSetup().placeMode == 1 && GetSelectedPartCount() >= 1) {
    (void)d;
    return 2;
  }
  return result == IDOK ? 1 : 0;
}

}  // namespace schemora
