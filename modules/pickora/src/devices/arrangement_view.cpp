#include "devices/arrangement_view.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/small_routines.h"
#include "records/appl_dll_vez_mu.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "frame/library_state.h"
#include "libs/masterdialogs/device_records.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/nominal_view.h"

namespace pickora {
namespace {

constexpr int kPictureBytes = 128000;
constexpr int kPicture = 1670;
constexpr int kSourceText = 1668;
constexpr int kTypeNameText = 32210;
constexpr int kTypeSymbolName = 32211, kNominalSymbolName = 32215;
constexpr int kHeaderTexts[3] = {32212, 32213, 32214};
constexpr int kHeaderControls[3] = {32312, 32313, 32314};
constexpr int kValueTexts[3] = {32412, 32413, 32414};
constexpr int kDimensionTexts[3] = {20120, 20121, 20122};
constexpr int kNominalView = 32109;
constexpr int kFirstQualifiedUnit = 17;

struct ArrangementViewState {
  int code = 0;
  int symbolUnit = -1;          // the arrangement store's unit, -1 when none opened
  bool symbolQualified = false;
  const ArrangementChoice* choice = nullptr;
};
ArrangementViewState& V() {
  static ArrangementViewState state;
  return state;
}

bool HeaderSet(const char* h) { return h && h[0] && h[0] != '?'; }

void DrawSurface(HDC) { ElrendezesFeluletRajz(); }

// The stored drawing into the paste store, as a store of that many record bytes; none empties it.
void TakeDrawing(const char* drawing, int length) {
  char* paste = GetPasteDataAdress();
  if (!paste) return;
  memset(paste, 0, DC_STORE_PREFIX_BYTES);
  DrawStoreHeader header = {};
  if (drawing && length > DC_STORE_PREFIX_BYTES && length <= kPictureBytes) {
    memmove(paste + DC_STORE_PREFIX_BYTES, drawing + DC_STORE_PREFIX_BYTES, static_cast<size_t>(length - DC_STORE_PREFIX_BYTES));
    header.usedLength = length - DC_STORE_PREFIX_BYTES;
  }
  memcpy(paste, &header, sizeof header);
}

void ReadOwnPicture(int unit, int level, int element, int graphicSegment, int recordSegment) {
  static std::vector<char> drawing(kPictureBytes);
  int length = 0;
  Sort_grafik_layers_clear();
  if (DataBaseSegmensRead(unit, level, element, graphicSegment, drawing.data(), kPictureBytes, &length) < 0) length = 0;
  TakeDrawing(drawing.data(), length);
  ReadArrangementRecord(unit, level, element, recordSegment);
}

// The picture of the code loaded, the source text and the symbol's name shown.
void LoadArrangementPicture(HWND dialog) {
  ArrangementViewState& v = V();
  const ArrangementChoice& c = *v.choice;
  int symbol = 0;
  const ArrangementSource source = ArrangementSourceOf(v.code, &symbol);
  common::CurrentArrangement() = ArrangementRecord{};
  TakeDrawing(nullptr, 0);
  char text[160] = {0};
  switch (source) {
    case ArrangementSource::kTypePicture:
      ReadOwnPicture(c.unit, datora::kDeviceTypes, c.type, 10, 9);
      snprintf(text, sizeof text, "Az elrendez\xe9si k\xe9p a k\xe9sz\xfcl\xe9k t\xedpushoz szerkesztett k\xe9p");
      break;
    case ArrangementSource::kNominalPicture:
      ReadOwnPicture(c.unit, datora::kNominals, c.nominal, 8, 7);
      snprintf(text, sizeof text, "Az elrendez\xe9si k\xe9p a n\xe9vleges adathoz szerkesztett k\xe9p");
      break;
    case ArrangementSource::kTypeSymbol:
    case ArrangementSource::kNominalSymbol: {
      char name[40] = {0};
      static std::vector<char> drawing(kPictureBytes);
      if (v.symbolQualified && v.symbolUnit < kFirstQualifiedUnit) {
        snprintf(name, sizeof name, "%s", Library().texts.unnamed);  // the maker's database did not open: nothing drawn
      } else {
        TakeDrawing(drawing.data(), LoadLocalArrangementSymbol(v.symbolUnit, symbol, drawing.data(), name));
      }
      const bool forType = source == ArrangementSource::kTypeSymbol;
      snprintf(text, sizeof text, forType ? "T\xedpushoz rendelt elrendez\xe9si szimb\xf3lum: %s [%i]"
                                          : "N\xe9vleges adathoz rendelt szimb\xf3lum: %s [%i]", name, symbol);
      const int id = forType ? kTypeSymbolName : kNominalSymbolName;
      SetDlgItemTextA(dialog, id, name);
      ShowWindow(GetDlgItem(dialog, id), SW_SHOW);
      EnableWindow(GetDlgItem(dialog, id), TRUE);
      break;
    }
    case ArrangementSource::kNone:
      snprintf(text, sizeof text, "Nincs elrendez\xe9si k\xe9p megadva!");
      break;
  }
  SetDlgItemTextA(dialog, kSourceText, text);
  const ArrangementRecord& r = common::CurrentArrangement();
  for (int i = 0; i < 3; ++i) {
    char size[40] = {0};
    qm_sprintf(size, "%.2f[mm]", r.dimensions[i]);
    SetDlgItemTextA(dialog, kDimensionTexts[i], size);
  }
}

// The view window on the record's frame; a frame without width or height gives -2.5 .. 2.5.
void FrameView() {
  const ArrangementRecord& r = common::CurrentArrangement();
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  DrawPoint low = {-2.5, -2.5}, high = {2.5, 2.5};
  if (r.extents[0] != r.extents[1] && r.extents[2] != r.extents[3]) {
    low = {r.extents[0], r.extents[2]};
    high = {r.extents[1], r.extents[3]};
  }
  host->drawing_settings->viewWindowMin = low;
  host->drawing_settings->viewWindowMax = high;
}

void InitArrangementView(HWND dialog) {
  ArrangementViewState& v = V();
  const ArrangementChoice& c = *v.choice;
  char title[160] = {0};
  GetWindowTextA(dialog, title, sizeof title);
  const size_t used = strlen(title);
  snprintf(title + used, sizeof title - used, " %s", c.typeName ? c.typeName : "");
  SetWindowTextA(dialog, title);
  SetDlgItemTextA(dialog, kTypeNameText, c.typeName ? c.typeName : "");
  EnableWindow(GetDlgItem(dialog, kTypeNameText), v.code == ARRANGEMENT_TYPE_OWN);
  int symbol = 0;
  const ArrangementSource source = ArrangementSourceOf(v.code, &symbol);
  const bool nominal = c.nominal > 0;
  const bool nominalCode = source == ArrangementSource::kNominalPicture || source == ArrangementSource::kNominalSymbol;
  for (int i = 0; i < 3; ++i) {
    const bool shown = nominal && HeaderSet(c.headers[i]);
    SetDlgItemTextA(dialog, kHeaderTexts[i], nominal ? c.headers[i] : "");
    SetDlgItemTextA(dialog, kValueTexts[i], nominal ? c.values[i] : "");
    for (int id : {kHeaderTexts[i], kHeaderControls[i], kValueTexts[i]}) {
      ShowWindow(GetDlgItem(dialog, id), shown ? SW_SHOW : SW_HIDE);
      EnableWindow(GetDlgItem(dialog, id), shown && nominalCode);
    }
  }
  if (!nominal)
    for (int id : {32103, 32104, kNominalView}) EnableWindow(GetDlgItem(dialog, id), FALSE);
  int radio = 0;
  if (source == ArrangementSource::kTypePicture) radio = 32101;
  else if (source == ArrangementSource::kTypeSymbol) radio = 32102;
  else if (nominal && source == ArrangementSource::kNominalPicture) radio = 32103;
  else if (nominal && source == ArrangementSource::kNominalSymbol) radio = 32104;
  if (radio) CheckRadioButton(dialog, 32101, 32104, radio);
  for (int id : {kTypeSymbolName, kNominalSymbolName}) ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
  LoadArrangementPicture(dialog);
  FrameView();
}

// The name of arrangement symbol n from the store the view reads its symbols from.
std::string ViewSymbolName(int symbol) {
  const ArrangementViewState& v = V();
  if (v.symbolQualified && v.symbolUnit < kFirstQualifiedUnit) return datora::kNoArrangementStoreName;
  char name[40] = {0};
  if (DataBaseNameRead(v.symbolUnit >= 0 ? v.symbolUnit : kArrangementUnit, 1, symbol, name, 37) < 0) return std::string();
  name[36] = 0;
  return name;
}

// 32109: the nominal data view of the picker's device type, its current nominal datum selected.
void ShowChoiceNominalData(HWND dialog) {
  const ArrangementChoice& c = *V().choice;
  datora::NominalViewSource source;
  source.unit = c.unit;
  source.deviceType = c.type;
  source.currentNominal = c.nominal;
  for (int i = 0; i < 3; ++i) source.valueNames[i] = c.headers[i];
  source.entries = c.nominals;
  source.count = c.nominalCount;
  source.symbolName = ViewSymbolName;
  datora::ShowNominalDataView(dialog, source);
}

INT_PTR CALLBACK ArrangementViewProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitArrangementView(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || item->CtlID != static_cast<UINT>(kPicture)) return FALSE;
      ExamplePaint(dialog, kPicture, 0);
      return TRUE;
    }
    case WM_HELP:
      return TRUE;  // F1 does nothing here
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
          return TRUE;
        case kNominalView:
          ShowChoiceNominalData(dialog);
          return TRUE;
      }
      return FALSE;
  }
  (void)wParam;
  return FALSE;
}

// What the view changes of the host and puts back.
struct SavedView {
  DrawPoint window[2] = {};
  double values[4] = {0, 0, 0, 0};
  DrawPoint extents[2] = {};
  double scale = 0;
  HostPageRedrawCallback redraw = nullptr;
};

}  // namespace

ArrangementSource ArrangementSourceOf(int code, int* symbol) {
  *symbol = 0;
  if (code == 5000) return ArrangementSource::kTypePicture;
  if (code == 10000) return ArrangementSource::kNominalPicture;
  if (code >= 5001 && code <= 7048) {
    *symbol = code - 5000;
    return ArrangementSource::kNominalSymbol;
  }
  if (code >= 1 && code <= 2048) {
    *symbol = code;
    return ArrangementSource::kTypeSymbol;
  }
  return ArrangementSource::kNone;
}

int LoadLocalArrangementSymbol(int unit, int symbol, char* buffer, char* name) {
  Sort_grafik_layers_clear();
  common::CurrentArrangement() = ArrangementRecord{};
  if (symbol < 1 || unit < 0) {
    strcpy(name, "-");
    return 0;
  }
  int length = 0;
  if (buffer && DataBaseSegmensRead(unit, 1, symbol, 1, buffer, kPictureBytes, &length) < 0) length = 0;
  ReadArrangementRecord(unit, 1, symbol, 2);
  char text[37] = {0};
  if (DataBaseNameRead(unit, 1, symbol, text, 36) < 0) text[0] = 0;
  text[36] = 0;
  strcpy(name, text);
  return length;
}

void ShowArrangementView(HWND owner, int16_t code, const char* designation, bool openLocal, const ArrangementChoice& choice) {
  ApplDllVezMu* host = Host();
  SavedView saved;
  DrawingDataAdress(0);
  SetTranszform(0, nullptr, nullptr, nullptr);
  static std::vector<char> paste(kPictureBytes);
  char* store = GetPasteDataAdress();
  if (store) memcpy(paste.data(), store, kPictureBytes);
  if (host && host->drawing_settings) {
    DrawingSettingsBlock* s = host->drawing_settings;
    saved.window[0] = s->viewWindowMin;
    saved.window[1] = s->viewWindowMax;
    memcpy(saved.values, s->viewValues, sizeof saved.values);
    saved.extents[0] = s->extentsMin;
    saved.extents[1] = s->extentsMax;
    s->viewWindowMin = {-2.5, -2.5};
    s->viewWindowMax = {2.5, 2.5};
  }
  if (host && host->drawing_size) {
    saved.scale = host->drawing_size->drawingScale;
    host->drawing_size->drawingScale = 0.1;
  }
  if (host) saved.redraw = host->page_redraw_callback;
  ArrangementViewState& v = V();
  v = ArrangementViewState();
  v.code = code;
  v.choice = &choice;
  bool shown = true, openedLocal = false;
  if (choice.qualified) {
    v.symbolQualified = true;
    v.symbolUnit = OpenQualifiedDataBase_Manufacturer(nullptr, 3, choice.maker, 1);
  } else if (openLocal) {
    shown = OpenMasterDataFile(kArrangementUnit, choice.folder.c_str(), 4, kArrangementBaseName, kArrangementSignature, 0) >= 0;
    openedLocal = shown;
    v.symbolUnit = shown ? kArrangementUnit : -1;
  }
  if (shown) {
    DataSystemStateRecord& state = common::DataSystemState();
    memset(state.arrangementText, 0, sizeof state.arrangementText);
    if (designation) memcpy(state.arrangementText, designation, strnlen(designation, sizeof state.arrangementText - 1));
    if (code > 0 && host) host->page_redraw_callback = DrawSurface;
    DialogBoxParamA(Resources(), "ElrendezesWiewBox", owner, ArrangementViewProc, 0);
    if (host) host->page_redraw_callback = nullptr;
    if (openedLocal) DataBaseUnitClose(kArrangementUnit);
  }
  if (host && host->drawing_settings) {
    DrawingSettingsBlock* s = host->drawing_settings;
    s->viewWindowMin = saved.window[0];
    s->viewWindowMax = saved.window[1];
    memcpy(s->viewValues, saved.values, sizeof saved.values);
    s->extentsMin = saved.extents[0];
    s->extentsMax = saved.extents[1];
  }
  if (host && host->drawing_size) host->drawing_size->drawingScale = saved.scale;
  if (host) host->page_redraw_callback = saved.redraw;
  if (store) memcpy(store, paste.data(), kPictureBytes);
  v.choice = nullptr;
  DrawingDataAdress(1);
  ViewSet();
}

void ShowChoiceArrangement(HWND owner, const ArrangementChoice& choice, const char* signCode) {
  if (choice.type < 1) {
    MessageBeep(0);
    return;
  }
  int16_t code = -1;
  ReadDeviceArrangementRef(choice.unit, choice.type, choice.nominal, &code);
  char designation[16] = {0};
  snprintf(designation, sizeof designation, "-%s1", signCode ? signCode : "");
  ShowArrangementView(owner, code, designation, true, choice);
}

}  // namespace pickora
