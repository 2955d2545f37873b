// Qualified and manufacturer databases: identity, versions, creation, logo and take-over sources
// (see qualified_identity.h).
#include "shell/qualified_identity.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <commdlg.h>
#include <htmlhelp.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/qualified_owner.h>
#include <hubrix/sign_in.h>
#include <tabulon.h>

#include "common/base/user_ini.h"
#include "common/masterdata/masterdata_files.h"
#include "shell/store_data.h"
#include "libs/datascope/data_scope.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "shell/master_stores.h"

namespace datora {

namespace {

constexpr char kTag[] = "V10.0";
constexpr char kStandardMaker[] = "Zarvo-Standard";
constexpr char kForbiddenShown[] = "\"?*\\/:|-<>";
constexpr int kLogoWidth = 104;
constexpr int kLogoHeight = 18;
constexpr int kLogoOpenMessage = 1615;
constexpr int kLogoFormatMessage = 320;
constexpr int kLogoReadMessage = 321;
constexpr int kCreateFailedMessage = 322;

const char kForbiddenText[] = "A '%s' f\xe1jln\xe9v nem megengedett karaktert tartalmaz!\nT\xedltott karakterek: %s";
const char kLatestVersion[] = "<Az adatb\xe1zis legfrissebb utols\xf3 v\xe1ltozata>";
const char kFirstEdition[] = "<Az adatb\xe1zis els\xf5 kiad\xe1sa>";
const char kLogoSizeQuestion[] =
    "A '%s' bitk\xe9p f\xe1jl nem 104x18 k\xe9ppont m\xe9ret\xfb!\nAz egys\xe9ges gy\xe1rt\xf3i log\xf3k megjelen\xedt\xe9shez haszn\xe1lj ilyen m\xe9ret\xfb k\xe9peket!";
const char kLogoFilter[] = "Bitk\xe9p f\xe1jlok [104x18] (*.Bmp)";
const char kNoTakeOverSource[] = "Nincs \xe1temel\xe9s forr\xe1s adatb\xe1zis!";

template <size_t N>
void SetText(char (&field)[N], const char* text) {
  memset(field, 0, N);
  if (text) memcpy(field, text, strnlen(text, N - 1));
}

template <size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

std::string Today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char text[64] = {0};
  DateString(text, now, 4);
  return text;
}

void Box(HWND owner, const char* text, int icon = 16) { StrovanBoxQuestion(owner, nullptr, 0, text, icon, 0); }

void BoxWithName(HWND owner, int id, const char* name) { StrovanBoxQuestion(owner, Resources(), id, name, 16, 0); }

bool CanEdit() { return Identity().rights >= kEditor; }

// The record as it is stored: the three texts scrambled, the logo size repeated where the central
// library reads it back.
IdentityRecord StoredRecord(const IdentityRecord& record, const char* makerName) {
  IdentityRecord stored = record;
  SetText(stored.tag, kTag);
  if (makerName) SetText(stored.makerName, makerName);
  ConvertString(stored.makerName, sizeof stored.makerName, 1);
  ConvertString(stored.title, sizeof stored.title, 1);
  ConvertString(stored.company, sizeof stored.company, 1);
  stored.logoHandle = stored.logoSize;
  return stored;
}

int WriteOwnerCode(int unit, const char* code) {
  char buffer[12] = {0};
  memcpy(buffer, code, strnlen(code, 6));
  ConvertString(buffer, 11, 1);
  return DataBaseSegmensWrite(unit, 0, 1, kOwnerCodeSegment, buffer, 7);
}

struct TextControl {
  int id;
  size_t offset;
  int width;
};
#define IDENTITY_FIELD(id, field) {id, offsetof(IdentityRecord, field), static_cast<int>(sizeof(IdentityRecord::field))}
const TextControl kTextControls[] = {
    IDENTITY_FIELD(kMakerNameItem, makerName), IDENTITY_FIELD(kTitleItem, title),
    IDENTITY_FIELD(32101, company),            IDENTITY_FIELD(32102, postalCode),
    IDENTITY_FIELD(32103, city),               IDENTITY_FIELD(32104, street),
    IDENTITY_FIELD(32105, webSite),            IDENTITY_FIELD(32106, contact),
    IDENTITY_FIELD(32107, mail),               IDENTITY_FIELD(32108, phone),
    IDENTITY_FIELD(32109, service),            IDENTITY_FIELD(32110, mail2),
    IDENTITY_FIELD(32111, phone2),             IDENTITY_FIELD(kDateItem, dateText),
    IDENTITY_FIELD(kDescriptionItem, description), IDENTITY_FIELD(kCostMakerItem, costMaker),
    IDENTITY_FIELD(kArticlePrefixItem, articlePrefix),
};
#undef IDENTITY_FIELD

char* FieldOf(IdentityRecord& record, const TextControl& c) { return reinterpret_cast<char*>(&record) + c.offset; }

void Enable(HWND dialog, int id, bool on) {
  if (HWND item = GetDlgItem(dialog, id)) EnableWindow(item, on ? TRUE : FALSE);
}

void ShowVersionNumber(HWND dialog) {
  SetDlgItemTextA(dialog, kVersionNumberItem, datascope::VersionNumberText(Identity().record.versionCount).c_str());
}

constexpr int kSymbolHelpTopic = 148, kDataHelpTopic = 147;
constexpr int kHelpButton = 2082;

void ShowIdentityHelp(HWND dialog) {
  char path[MAX_PATH] = {0};
  SetSystemHelpName("Database", path, sizeof path);
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(IsStandardKind(Identity().kind) ? kSymbolHelpTopic : kDataHelpTopic));
}

void ReadFieldsBack(HWND dialog) {
  IdentityState& s = Identity();
  for (const TextControl& c : kTextControls) {
    if (c.id == kMakerNameItem && !(s.creating && !IsStandardKind(s.kind))) continue;
    if (!GetDlgItem(dialog, c.id)) continue;
    char* field = FieldOf(s.record, c);
    memset(field, 0, static_cast<size_t>(c.width));
    GetDlgItemTextA(dialog, c.id, field, c.width);
  }
  if (s.creating && !IsStandardKind(s.kind)) SetText(s.makerName, s.record.makerName);
  if (s.rights == kOwner && GetDlgItem(dialog, kOwnerCodeItem)) {
    char code[8] = {0};
    GetDlgItemTextA(dialog, kOwnerCodeItem, code, sizeof code);
    memset(s.ownerCode, 0, sizeof s.ownerCode);
    memcpy(s.ownerCode, code, strnlen(code, 6));
  }
}

void InitIdentityDialog(HWND dialog) {
  IdentityState& s = Identity();
  const bool edit = CanEdit();
  const bool owner = s.rights == kOwner;
  for (const TextControl& c : kTextControls) {
    SetDlgItemTextA(dialog, c.id, std::string(FieldOf(s.record, c), strnlen(FieldOf(s.record, c), c.width)).c_str());
    if (edit) SendDlgItemMessageA(dialog, c.id, EM_LIMITTEXT, static_cast<WPARAM>(c.width - 1), 0);
  }
  SetDlgItemTextA(dialog, kMakerNameItem, s.makerName);
  SetDlgItemTextA(dialog, kOwnerCodeItem, s.ownerCode);
  SendDlgItemMessageA(dialog, kOwnerCodeItem, EM_LIMITTEXT, 6, 0);
  const bool costFields = !(s.kind >= 1 && s.kind <= 4) && s.kind != 12;
  Enable(dialog, kTitleItem, edit);
  for (int id = kFirstAddressItem; id <= kLastAddressItem; ++id) Enable(dialog, id, edit);
  Enable(dialog, kNewVersionButton, edit && !s.creating);
  for (int id : {static_cast<int>(kDateItem), static_cast<int>(kTodayButton), static_cast<int>(kDescriptionItem),
                 static_cast<int>(kLogoButton)})
    Enable(dialog, id, edit);
  Enable(dialog, kOwnerCodeItem, edit && owner && !IsStandardKind(s.kind));
  Enable(dialog, kCostMakerItem, edit && costFields);
  Enable(dialog, kArticlePrefixItem, edit && costFields);
  Enable(dialog, kMakerNameItem, owner && s.creating && !IsStandardKind(s.kind));
  SetDlgItemTextA(dialog, kFileNameItem, QualifiedFileName(dialog, s.kind, s.makerName).c_str());
  ShowVersionNumber(dialog);
  Enable(dialog, kVersionListButton, s.record.versionCount > 0);
  if (HWND storeData = GetDlgItem(dialog, kStoreDataButton)) ShowWindow(storeData, owner && s.creating ? SW_HIDE : SW_SHOW);
  if (HWND create = GetDlgItem(dialog, kNewDataBaseButton)) ShowWindow(create, owner && !s.creating ? SW_SHOW : SW_HIDE);
}

// The logo box: white, a sunken border, the logo centred at the top (at most 104 pixels wide).
void DrawLogoBox(const DRAWITEMSTRUCT* item) {
  const IdentityState& s = Identity();
  RECT r = item->rcItem;
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(item->hDC, &r, white);
  DeleteObject(white);
  const COLORREF greys[] = {RGB(160, 160, 160), RGB(105, 105, 105), RGB(227, 227, 227)};
  for (int i = 0; i < 3; ++i) {
    HPEN pen = CreatePen(PS_SOLID, 1, greys[i]);
    HGDIOBJ old = SelectObject(item->hDC, pen);
    const int in = i == 2 ? 0 : i;
    if (i < 2) {
      MoveToEx(item->hDC, r.left + in, r.bottom - 1 - in, nullptr);
      LineTo(item->hDC, r.left + in, r.top + in);
      LineTo(item->hDC, r.right - in, r.top + in);
    } else {
      MoveToEx(item->hDC, r.left, r.bottom - 1, nullptr);
      LineTo(item->hDC, r.right - 1, r.bottom - 1);
      LineTo(item->hDC, r.right - 1, r.top - 1);
    }
    SelectObject(item->hDC, old);
    DeleteObject(pen);
  }
  if (!s.logo) return;
  const int width = s.record.logoWidth < kLogoWidth ? s.record.logoWidth : kLogoWidth;
  const int height = s.record.logoHeight;
  const int x = r.left + ((r.right - r.left) - width) / 2;
  HDC memory = CreateCompatibleDC(item->hDC);
  HGDIOBJ previous = SelectObject(memory, s.logo);
  BitBlt(item->hDC, x, r.top + 2, width, height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void ChooseLogo(HWND dialog) {
  char folder[MAX_PATH] = {0};
  char kept[MAX_PATH] = {0};  // the reader gives the value back here too
  ReadUserIniString("LogoState", "Path", folder, kept, sizeof folder);
  char file[MAX_PATH] = {0};
  char filter[96] = {0};
  const size_t n = strlen(kLogoFilter);
  memcpy(filter, kLogoFilter, n);
  memcpy(filter + n + 1, "*.Bmp", 5);
  OPENFILENAMEA ofn;
  memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = dialog;
  ofn.lpstrFilter = filter;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrInitialDir = folder[0] ? folder : nullptr;
  ofn.lpstrDefExt = "Bmp";
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  char current[MAX_PATH] = {0};
  GetCurrentDirectoryA(sizeof current, current);
  const BOOL chosen = GetOpenFileNameA(&ofn);
  SetCurrentDirectoryA(current);
  if (!chosen) return;
  std::string name = file;
  const size_t dot = name.find_last_of('.');
  const size_t slash = name.find_last_of("\\/");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    name += ".Bmp";
  else if (strcasecmp(name.c_str() + dot, ".bmp") != 0)
    name = name.substr(0, dot) + ".Bmp";
  if (LoadIdentityLogo(dialog, 0, name.c_str(), false) != 0) return;
  const size_t cut = name.find_last_of("\\/");
  const std::string chosenFolder = cut == std::string::npos ? std::string() : name.substr(0, cut + 1);
  char stored[MAX_PATH] = {0};
  WriteUserIniString("LogoState", "FileName", stored, name.c_str());
  WriteUserIniString("LogoState", "Path", folder, chosenFolder.c_str());
}

bool TryCreate(HWND dialog) {
  IdentityState& s = Identity();
  if (!IsStandardKind(s.kind) && !CheckMakerName(dialog, s.makerName)) return false;
  if (WriteNewQualifiedDataBase(dialog, s.kind)) return true;
  const std::string file = QualifiedFileName(dialog, s.kind, IsStandardKind(s.kind) ? kStandardMaker : s.makerName);
  BoxWithName(dialog, kCreateFailedMessage, file.c_str());
  return false;
}

INT_PTR CALLBACK IdentityDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  IdentityState& s = Identity();
  switch (message) {
    case WM_INITDIALOG:
      InitIdentityDialog(dialog);
      return 1;
    case WM_DRAWITEM:
      if (wParam == kLogoBox && lParam) DrawLogoBox(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return 1;
    case WM_HELP:
      ShowIdentityHelp(dialog);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      switch (id) {
        case kMakerNameItem:
          if (code == EN_CHANGE && s.creating && !IsStandardKind(s.kind)) {
            char name[25] = {0};
            GetDlgItemTextA(dialog, kMakerNameItem, name, 24);
            SetText(s.makerName, name);
            SetDlgItemTextA(dialog, kFileNameItem, QualifiedFileName(dialog, s.kind, s.makerName).c_str());
          }
          return 0;
        case kLogoButton:
          if (!CanEdit()) {
            MessageBeep(0);
            return 0;
          }
          ChooseLogo(dialog);
          if (HWND box = GetDlgItem(dialog, kLogoBox)) InvalidateRect(box, nullptr, TRUE);
          return 0;
        case kNewVersionButton:
          AddQualifiedVersion(dialog);
          return 0;
        case kTodayButton:
          SetDlgItemTextA(dialog, kDateItem, Today().c_str());
          return 0;
        case kDescriptionItem:
          if (code == EN_CHANGE && CanEdit()) {
            char text[72] = {0};
            GetDlgItemTextA(dialog, kDescriptionItem, text, sizeof text);
            SetText(s.record.description, text);
          } else if (code == EN_CHANGE) {
            MessageBeep(0);
          }
          return 0;
        case kVersionListButton:
          datascope::ShowIdentityVersionsBox(dialog, kVersionListButton, Resources(), s.versionList ? &s.versions : nullptr);
          return 0;
        case kHelpButton:
          ShowIdentityHelp(dialog);
          return 0;
        case kStoreDataButton:
          if (s.creating) {
            MessageBeep(0);
            return 0;
          }
          StoreDataDlg(dialog, IdentityStoreName(s.kind, s.makerName));
          return 0;
        case kNewDataBaseButton:
          if (s.rights != kOwner || s.creating) {
            MessageBeep(0);
            return 0;
          }
          if (CreateQualifiedDataBase(dialog, s.kind)) EndDialog(dialog, 0);
          return 0;
        case IDOK:
          if (!CanEdit()) {
            EndDialog(dialog, 0);
            return 1;
          }
          ReadFieldsBack(dialog);
          if (s.creating) {
            if (TryCreate(dialog)) EndDialog(dialog, 1);
            return 1;
          }
          if (!SaveQualifiedIdentity(s.unit)) {
            BoxWithName(dialog, kCreateFailedMessage, QualifiedFileName(dialog, s.kind, s.makerName).c_str());
            return 1;
          }
          if (!IsStandardKind(s.kind)) ReLoadDataQualifiedDataBase_Manufacturer(dialog, GetFromModul_Manufacturer(s.kind));
          EndDialog(dialog, 1);
          return 1;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return 1;
        default:
          return 0;
      }
    }
    default:
      return 0;
  }
}

const char* TemplateOf(int kind, int rights) {
  if (IsStandardKind(kind)) return rights >= kEditor ? "QualifiedSymbolsSetBox" : "QualifiedSymbolsBox";
  return rights >= kEditor ? "QualifiedDataBaseSetBox" : "QualifiedDataBaseBox";
}

void ResetIdentity(IdentityState& s) {
  if (s.logo) DeleteObject(s.logo);
  s = IdentityState();
}

#pragma pack(push, 1)
// The file header of a bitmap file (14 bytes).
struct BitmapFileHeader {
  char type[2];  // "BM"
  uint32_t size;
  uint16_t reserved[2];
  uint32_t bitsOffset;
};
#pragma pack(pop)
static_assert(sizeof(BitmapFileHeader) == 14, "bitmap file header");

struct LogoFile {
  HANDLE handle = INVALID_HANDLE_VALUE;
  ~LogoFile() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};

bool ReadExactly(HANDLE file, void* buffer, DWORD size) {
  DWORD got = 0;
  return ReadFile(file, buffer, size, &got, nullptr) && got == size;
}

}  // namespace

IdentityState& Identity() {
  static IdentityState state;
  return state;
}

bool IsStandardKind(int kind) { return (kind >= 1 && kind <= 3) || kind == 12; }

std::string IdentityStoreName(int kind, const char* makerName) {
  if (kind == 12) return std::string(kStandardMaker) + "-Optical";
  const StoreKind* entry = FindStoreKind(kind);
  const std::string base = entry ? entry->baseName : "";
  if ((kind >= 1 && kind <= 3) || kind == 10) return std::string(kStandardMaker) + "-" + base;
  return std::string(makerName ? makerName : "") + "-" + base;
}

std::string QualifiedFileName(HWND owner, int kind, const char* makerName) {
  char name[MAX_PATH] = {0};
  SetQualifiedDataBase_Name(owner, GetFromModul_Manufacturer(kind), makerName ? makerName : "", name, sizeof name);
  return name;
}

void FillDefaultIdentity(int kind, IdentityRecord* record) {
  memset(record, 0, sizeof *record);
  SetText(record->tag, kTag);
  if (IsStandardKind(kind)) {
    SetText(record->makerName, kStandardMaker);
    const char* title = kind == 3 ? "Brinvexo STROVAN Min\xf5s\xedtett Egyvonalas szimb\xf3lumok adatb\xe1zisa"
                        : kind == 12 ? "Brinvexo STROVAN Optikai h\xe1l\xf3zatok jellemz\xf5i adatb\xe1zisa"
                                     : "Brinvexo STROVAN Min\xf5s\xedtett \xc1ramutas szimb\xf3lumok adatb\xe1zisa";
    SetText(record->title, title);
  } else {
    SetText(record->makerName, "*****");
    SetText(record->title, "<Database main content>");
    SetText(record->company, "<Company>");
    SetText(record->postalCode, "HU-0000");
    SetText(record->city, "<City>");
    SetText(record->street, "<Street> <Adress>");
    SetText(record->webSite, "<Web Site>");
    SetText(record->contact, "<Name>");
    SetText(record->mail, "<Mail adress>");
    SetText(record->phone, "<Phone Number>");
  }
  SetText(record->dateText, Today().c_str());
  SetText(record->description, kFirstEdition);
}

bool CheckMakerName(HWND owner, const char* name) {
  const std::string text = name ? std::string(name, strnlen(name, kMakerNameChars + 1)) : std::string();
  bool good = !text.empty() && text.size() <= static_cast<size_t>(kMakerNameChars);
  for (unsigned char c : text)
    if (c < 32 || c == 127 || strchr(kForbiddenShown, c)) good = false;
  if (good) return true;
  char message[256];
  snprintf(message, sizeof message, kForbiddenText, text.c_str(), kForbiddenShown);
  Box(owner, message);
  return false;
}

int QualifiedDataBaseIdentityDlg(HWND owner) {
  IdentityState& s = Identity();
  ResetIdentity(s);
  s.kind = common::MasterData().currentKind;
  s.unit = common::MasterData().currentUnit;
  char code[8] = {0};
  if (LoadQualifiedDataBase_ManufacturerData(owner, s.unit, code, reinterpret_cast<QualifiedDataSheet*>(&s.record)) != 0)
    return 0;
  SetText(s.ownerCode, code);
  SetText(s.makerName, Text(s.record.makerName).c_str());
  // A record that names the logo's size only where the central library reads it.
  if (s.record.logoSize <= 0 && s.record.logoHandle > 0) s.record.logoSize = s.record.logoHandle;
  if (s.record.logoSize > 0) {
    const std::string file = QualifiedFileName(owner, s.kind, s.makerName);
    s.logo = LoadLogoQualifiedDataBase_Manufacturer(owner, s.unit, file.c_str(), s.record.logoSize);
  }
  s.record.logoHandle = 0;
  const Ond* ond = Application();
  s.rights = ond && ond->edit_permission ? GetQualifiedOwnerRights(s.ownerCode) : kViewer;
  s.versionList = datascope::LoadIdentityVersions(s.unit, s.record.versionCount, &s.versions);
  const INT_PTR result = DialogBoxParamA(Resources(), TemplateOf(s.kind, s.rights), owner, IdentityDlgProc, 0);
  s.versions.clear();
  return static_cast<int>(result);
}

int CreateQualifiedDataBase(HWND owner, int kind) {
  IdentityState& s = Identity();
  IdentityState kept = s;
  s.logo = nullptr;
  const int rights = GetQualifiedOwnerRights(kept.ownerCode);
  s = IdentityState();
  s.kind = kind;
  s.creating = true;
  // Creating is the owner installations' right: the first and the second owner code give it.
  s.rights = IsQualifiedOwnerInstallation() ? kOwner : rights;
  FillDefaultIdentity(kind, &s.record);
  SetText(s.makerName, s.record.makerName);
  GetQualifiedOwnerCode(0, s.ownerCode, sizeof s.ownerCode);
  const INT_PTR result = DialogBoxParamA(Resources(), "QualifiedDataBaseSetBox", owner, IdentityDlgProc, 0);
  const std::string created = s.createdFile;
  if (s.logo) DeleteObject(s.logo);
  s = kept;
  s.createdFile = created;
  return result == 1 ? 1 : 0;
}

int WriteNewQualifiedDataBase(HWND owner, int kind) {
  IdentityState& s = Identity();
  const char* maker = IsStandardKind(kind) ? kStandardMaker : s.makerName;
  const std::string file = QualifiedFileName(owner, kind, maker);
  if (file.empty() || !WriteQualifiedStore(owner, kind, file)) return 0;
  const int index = GetFromModul_Manufacturer(kind);
  const Ond* ond = Application();
  if (index >= 3 && index <= 8 && ond && ond->qualified_databases) ond->qualified_databases->kinds[index].detected = 0;
  s.createdFile = file;
  return 1;
}

int WriteQualifiedStore(HWND owner, int kind, const std::string& file) {
  IdentityState& s = Identity();
  const StoreKind* entry = FindStoreKind(kind);
  const int unit = GetFirstFreeUnit();
  if (!entry || unit < TABULON_FIRST_FREE_UNIT) return 0;
  // The store is written under a name of its own and takes its name only when it is whole: a
  // creation that fails or is cut short leaves no store that the central library would refuse as
  // certified and that would block the maker's name.
  const std::string written = file + ".New";
  DeleteFileA(written.c_str());
  if (DataBaseUnitNewOpen(unit, written.c_str(), entry->levels) < 0) return 0;
  const char* maker = IsStandardKind(kind) ? kStandardMaker : s.makerName;
  static const char kMarker[36] = QUALIFIED_CERTIFICATION_MARKER;
  bool ok = DataBaseSetSegmens(unit, 0, 1, kQualifiedHeaderSegments) >= 0 &&
            DataBaseNameWrite(unit, 0, 1, entry->signature) >= 0 &&
            DataBaseSegmensWrite(unit, 0, 1, kMarkerSegment, kMarker, sizeof kMarker) >= 0 &&
            WriteOwnerCode(unit, s.ownerCode) >= 0;
  if (ok && s.logoPending) ok = LoadIdentityLogo(owner, unit, s.logoPath, true) == 0;
  if (ok) {
    const IdentityRecord stored = StoredRecord(s.record, maker);
    ok = DataBaseSegmensWrite(unit, 0, 1, kIdentitySegment, &stored, sizeof stored) >= 0;
  }
  if (ok && (kind == 1 || kind == 2 || kind == 10)) ok = DataBaseSetSegmens(unit, 0, 2, 2) >= 0;
  if (DataBaseUnitClose(unit) < 0) ok = false;
  // MoveFile never replaces: a database of that name that came meanwhile stays as it is.
  if (ok) ok = MoveFileA(written.c_str(), file.c_str()) != FALSE;
  if (!ok) DeleteFileA(written.c_str());
  return ok ? 1 : 0;
}

// The writes go to the open unit, which commits them when it is flushed or closed. Should a run
// stop between two of them, each segment is whole; the version list is written before the
// identity record that counts it, so the record never counts versions that are not stored.
int SaveQualifiedIdentity(int unit) {
  IdentityState& s = Identity();
  if (s.rights == kOwner && WriteOwnerCode(unit, s.ownerCode) < 0) return 0;
  if (s.logoPending) {
    if (LoadIdentityLogo(nullptr, unit, s.logoPath, true) != 0) return 0;
    s.logoPending = false;
  }
  if (s.versionAdded && !s.versions.empty() &&
      DataBaseSegmensWrite(unit, 0, 1, kVersionSegment, s.versions.data(),
                           static_cast<int>(s.versions.size() * sizeof(VersionEntry))) < 0)
    return 0;
  const IdentityRecord stored = StoredRecord(s.record, s.makerName);
  return DataBaseSegmensWrite(unit, 0, 1, kIdentitySegment, &stored, sizeof stored) < 0 ? 0 : 1;
}

int AddQualifiedVersion(HWND dialog) {
  IdentityState& s = Identity();
  if (!CanEdit() || s.creating || s.versionAdded || !s.versionList) {
    MessageBeep(0);
    return 0;
  }
  char description[72] = {0};
  if (GetDlgItem(dialog, kDescriptionItem)) {
    GetDlgItemTextA(dialog, kDescriptionItem, description, sizeof description);
    SetText(s.record.description, description);
  }
  // The current version's date as the dialog shows it.
  if (GetDlgItem(dialog, kDateItem)) {
    char date[20] = {0};
    GetDlgItemTextA(dialog, kDateItem, date, sizeof date);
    SetText(s.record.dateText, date);
  }
  const std::string today = Today();
  const VersionEntry* last = s.versions.empty() ? nullptr : &s.versions.back();
  const datascope::NewVersionCheck check =
      datascope::CheckNewVersion(s.record.description, sizeof s.record.description, today,
                                 last ? last->dateText : nullptr, last ? sizeof last->dateText : 0, s.record.dateText,
                                 sizeof s.record.dateText);
  if (check != datascope::kNewVersionAccepted) {
    Box(dialog, datascope::NewVersionRefusalText(check));
    return 0;
  }
  char text[72] = {0};
  if (GetDlgItem(dialog, kServiceItem)) {
    GetDlgItemTextA(dialog, kServiceItem, text, sizeof text);
    SetText(s.record.service, text);
  }
  GetSystemTime(&s.record.latestRelease);
  VersionEntry entry;
  memset(&entry, 0, sizeof entry);
  entry.released = s.record.latestRelease;
  memcpy(entry.dateText, s.record.dateText, sizeof entry.dateText);
  memcpy(entry.description, s.record.description, sizeof entry.description);
  memcpy(entry.service, s.record.service, sizeof entry.service);
  s.versions.push_back(entry);
  s.record.versionCount = static_cast<int32_t>(s.versions.size());
  s.versionAdded = true;
  Enable(dialog, kNewVersionButton, false);
  ShowVersionNumber(dialog);
  SetText(s.record.description, kLatestVersion);
  SetDlgItemTextA(dialog, kDescriptionItem, kLatestVersion);
  Enable(dialog, kVersionListButton, true);
  SetText(s.record.dateText, today.c_str());
  SetDlgItemTextA(dialog, kDateItem, today.c_str());
  return 1;
}

int LoadIdentityLogo(HWND owner, int unit, const char* file, bool store) {
  IdentityState& s = Identity();
  if (!file || !file[0]) return 1;
  LogoFile f;
  f.handle = CreateFileA(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f.handle == INVALID_HANDLE_VALUE) {
    BoxWithName(owner, kLogoOpenMessage, file);
    return 1;
  }
  BitmapFileHeader header;
  BITMAPINFOHEADER info;
  if (!ReadExactly(f.handle, &header, sizeof header)) {
    BoxWithName(owner, kLogoReadMessage, file);
    return 1;
  }
  if (memcmp(header.type, "BM", 2) != 0) {
    BoxWithName(owner, kLogoFormatMessage, file);
    return 1;
  }
  if (!ReadExactly(f.handle, &info, sizeof info)) {
    BoxWithName(owner, kLogoReadMessage, file);
    return 1;
  }
  const DWORD size = GetFileSize(f.handle, nullptr);
  if (size == INVALID_FILE_SIZE || size > static_cast<DWORD>(kMaxLogoBytes)) {
    BoxWithName(owner, kLogoReadMessage, file);
    return 1;
  }
  // A bitmap stored top down gives its height negative; the lowest value has no positive one and is
  // no height of a picture.
  if (info.biHeight == INT32_MIN) {
    BoxWithName(owner, kLogoFormatMessage, file);
    return 1;
  }
  const int width = info.biWidth;
  const int height = info.biHeight < 0 ? -info.biHeight : info.biHeight;
  if (width > kLogoWidth || height > kLogoHeight) {
    char question[512];
    snprintf(question, sizeof question, kLogoSizeQuestion, file);
    if (StrovanBoxQuestion(owner, nullptr, 0, question, 32, 1) != IDOK) return 1;
  }
  if (store) {
    std::vector<char> bytes(size);
    SetFilePointer(f.handle, 0, nullptr, FILE_BEGIN);
    if (size == 0 || !ReadExactly(f.handle, bytes.data(), size)) {
      BoxWithName(owner, kLogoReadMessage, file);
      return 1;
    }
    if (DataBaseSegmensWrite(unit, 0, 1, kLogoSegment, bytes.data(), static_cast<int>(size)) < 0) return 1;
    s.record.logoSize = static_cast<int32_t>(size);
    return 0;
  }
  HBITMAP logo = static_cast<HBITMAP>(LoadImageA(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  if (s.logo) DeleteObject(s.logo);
  s.logo = logo;
  s.record.logoWidth = width;
  s.record.logoHeight = height;
  s.logoPending = true;
  SetText(s.logoPath, file);
  return 0;
}

int GetTakeOverSourceFlags(HWND owner, int manufacturerIndex) {
  const int scope = Scope();
  const datascope::ScopeState& scopes = datascope::Scope();
  int flags = 0;
  if (ProjectOpen() && scope != datascope::kScopeProject) flags |= 0x2;
  if (scopes.centerInUse && scope != datascope::kScopeCentral) flags |= 0x8;
  if (scopes.workInUse && scope != datascope::kScopeWorkspace) flags |= 0x4;
  int sources = (flags & 0x2 ? 1 : 0) + (flags & 0x8 ? 1 : 0) + (flags & 0x4 ? 1 : 0);
  if (scope == datascope::kScopeQualified) flags |= 0x80;
  int unit = 0;
  int write = 0;
  char name[25] = {0};
  if (scope == datascope::kScopeQualified ||
      SetQualifiedDataBaseType_Manufacturer(owner, manufacturerIndex, &unit, name, 24, &write) == 2)
    flags |= 0x20;
  const Ond* ond = Application();
  if ((flags & 0x20) && ond && ond->qualified_databases && manufacturerIndex >= 3 && manufacturerIndex <= 8) {
    QualifiedDataBaseTable& table = *ond->qualified_databases;
    QualifiedKindState& kindState = table.kinds[manufacturerIndex];
    const int edited = scope == datascope::kScopeQualified ? common::MasterData().currentUnit : -1;
    for (int slot = 0; slot < QUALIFIED_MAKER_SLOTS; ++slot) {
      const QualifiedDataBaseSlot& s = table.slots[QUALIFIED_SYMBOL_KINDS + (manufacturerIndex - 3) * QUALIFIED_MAKER_SLOTS + slot];
      if (!s.used) continue;
      if (edited >= TABULON_FIRST_FREE_UNIT && s.unit == edited) {
        // The database being edited is no source of itself.
        if (kindState.lift_data == slot) kindState.lift_data = -1;
        continue;
      }
      ++sources;
    }
  }
  if (sources == 0) {
    Box(owner, kNoTakeOverSource, 64);
    return 0;
  }
  return flags | 0x100;
}

}  // namespace datora
