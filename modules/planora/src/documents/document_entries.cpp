// The entries of the attached documents: their texts, icons and file data, the order list's
// moves and sorting, adding, deleting and opening a document, and what reaches the store.
#include <ctype.h>
#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <algorithm>
#include <vector>

#include <shellapi.h>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/small_routines.h"
#include "common/lists/list_sort.h"
#include "common/pages/page_runs.h"
#include "common/project/project_paths.h"
#include "common/project/store_compression.h"
#include "common/titleblock/stamp_data.h"
#include "document_list.h"
#include "document_store.h"
#include "frame/planora_state.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace planora {
namespace {

constexpr int kStopIcon = 16;
constexpr int kQuestionIcon = 32;
constexpr int kButtonsOkCancel = 1;
constexpr int kButtonsYesNo = 4;
constexpr int kAnswerOk = 1;
constexpr int kAnswerYes = 6;
constexpr int kDeleteQuestion = 2302;
constexpr int kEmptyFileMessage = 2310;
constexpr int kOutsideProjectMessage = 2312;
constexpr int kProgramQuestion = 2314;
constexpr int kMaxInfoText = 780;

void LoadModuleString(int id, char* text, int size) {
  char loaded[256] = {0};
  if (Resources() && LoadStringA(Resources(), static_cast<UINT>(id), loaded, size) > 0) {
    memset(text, 0, static_cast<size_t>(size));
    CopyTextToField(text, loaded, static_cast<size_t>(size - 1));
  }
}

void CopyText(char* to, size_t size, const char* from) {
  memset(to, 0, size);
  CopyTextToField(to, from, size - 1);
}

// The default value of a key under HKEY_LOCAL_MACHINE "Software\Classes\"; empty when missing.
std::string ClassValue(const std::string& key, DWORD size) {
  HKEY opened = nullptr;
  const std::string path = "Software\\Classes\\" + key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return "";
  std::vector<char> buffer(size + 1, 0);
  DWORD type = 0;
  DWORD bytes = size;
  const LONG r = RegQueryValueExA(opened, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &bytes);
  RegCloseKey(opened);
  if (r != ERROR_SUCCESS) return "";
  return std::string(buffer.data(), strnlen(buffer.data(), size));
}

// The extension: a full stop among the last 11 characters, from the end; a name of at most 11
// characters without one is taken whole.
std::string Extension(const char* fileName) {
  const size_t n = strlen(fileName);
  for (size_t i = n; i > 0 && n - (i - 1) <= 11; --i)
    if (fileName[i - 1] == '.') return std::string(fileName + i - 1);
  return n <= 11 ? std::string(fileName) : std::string();
}

void SetIcons(DocumentEntry& e, HICON* pair) {
  e.smallIcon = pair[0];
  e.largeIcon = pair[1];
}

bool OwnIcon(HICON icon) {
  const DocumentList& d = Documents();
  return icon && icon != d.noExist[0] && icon != d.noExist[1] && icon != d.noIndent[0] && icon != d.noIndent[1];
}

void DestroyEntryIcons(DocumentEntry& e) {
  if (OwnIcon(e.largeIcon)) DestroyIcon(e.largeIcon);
  if (OwnIcon(e.smallIcon)) DestroyIcon(e.smallIcon);
  e.largeIcon = e.smallIcon = nullptr;
}

// The key texts of the sort keys 32101 to 32108 with the lengths compared.
const char* SortKeyText(const DocumentEntry& e, int key, int* length) {
  switch (key) {
    case 32102: *length = 31; return PositionText(e.position);
    case 32103: *length = 25; return e.stamp1;
    case 32104: *length = 25; return e.stamp2;
    case 32105: *length = 16; return e.stamp3;
    case 32106: *length = 31; return e.stamp4;
    case 32107: *length = 31; return e.stamp5;
    case 32108: *length = 31; return e.stamp6;
    default: *length = 31; return e.name;
  }
}

struct SortRun {
  std::vector<int> permutation;
  int key;
};

int CompareDocumentSortKeys(void* items, int i, int j) {
  SortRun* run = static_cast<SortRun*>(items);
  const DocumentEntry* entries = Documents().entries;
  int la = 0, lb = 0;
  const char* a = SortKeyText(entries[run->permutation[i]], run->key, &la);
  const char* b = SortKeyText(entries[run->permutation[j]], run->key, &lb);
  const int r = CompareTextNumeric(a, b, std::min(la, lb));
  return r == 2 ? 0 : r;
}

void SwapPermutation(void* items, int i, int j) {
  std::vector<int>& p = static_cast<SortRun*>(items)->permutation;
  std::swap(p[i], p[j]);
}

// The extensions of programs and scripts: such a document is opened only after a question.
bool IsProgramFile(const char* fileName) {
  static const char* const kPrograms[] = {".exe", ".com", ".bat", ".cmd", ".pif", ".scr",
                                          ".lnk", ".vbs", ".js",  ".ps1", ".msi", ".sh"};
  const char* dot = strrchr(fileName, '.');
  if (!dot) return false;
  for (const char* p : kPrograms)
    if (strcasecmp(dot, p) == 0) return true;
  return false;
}

}  // namespace

DocumentList& Documents() {
  static DocumentList list;
  return list;
}

void CopyStampTexts(DocumentEntry& e) {
  const PlanStampData& stamp = common::PlanStamp();
  CopyText(e.stamp1, sizeof e.stamp1, stamp.drawing_number);
  CopyText(e.stamp2, sizeof e.stamp2, stamp.drawing_code);
  CopyText(e.stamp3, sizeof e.stamp3, stamp.date);
  CopyText(e.stamp4, sizeof e.stamp4, stamp.plan_name);
  CopyText(e.stamp5, sizeof e.stamp5, stamp.plan_kind);
  CopyText(e.stamp6, sizeof e.stamp6, stamp.plan_type);
}

void CutDocumentRecordTexts(DocumentRecord& r) {
  r.version[sizeof r.version - 1] = 0;
  r.fileName[sizeof r.fileName - 1] = 0;
  r.folder[sizeof r.folder - 1] = 0;
  r.name[sizeof r.name - 1] = 0;
}

void ReadDocumentRecord(int element) {
  LoadDocumentRecord(element);
  CutDocumentRecordTexts(Documents().record);
}

bool DocumentsEditable() { return Documents().editable[0] && Documents().editable[1]; }

void EmptyDocumentRecord(DocumentRecord& record) {
  memset(&record, 0, sizeof record);
  memcpy(record.version, kDocumentVersion, sizeof kDocumentVersion);
  record.position = kBeforePlans;
  record.page = 1;
  Documents().recordChanged = 0;
}

void LoadDocumentTexts() {
  DocumentTexts& t = Documents().texts;
  if (t.loaded) return;
  t.loaded = true;
  char page[7] = {0};
  if (VrSysString(101, page, sizeof page) > 0) CopyText(t.page, sizeof t.page, page);
  LoadModuleString(2305, t.missing, sizeof t.missing);
  LoadModuleString(2306, t.unregistered, sizeof t.unregistered);
  LoadModuleString(2307, t.before, sizeof t.before);
  LoadModuleString(2308, t.after, sizeof t.after);
  LoadModuleString(2309, t.facility, sizeof t.facility);
  LoadModuleString(2313, t.omitted, sizeof t.omitted);
}

std::string MakeProjectFolderText() {
  const Ond* ond = TheOnd();
  if (!ond || !ond->system_state) return "";
  const SystemStateBlock& s = *ond->system_state;
  std::string folder(s.projects_folder, strnlen(s.projects_folder, sizeof s.projects_folder));
  if (!folder.empty() && folder[0] == '\\' && (folder.size() < 2 || folder[1] != ':')) {
    char current[MAX_PATH] = {0};
    GetCurrentDirectoryA(sizeof current, current);
    folder = std::string(1, current[0] ? current[0] : 'C') + ":" + folder;
  }
  folder.append(s.project_name, strnlen(s.project_name, sizeof s.project_name));
  folder += ".All\\";
  return folder;
}

void LoadDocumentIcons() {
  DocumentList& d = Documents();
  const int small = GetSystemMetrics(SM_CXSMICON), large = GetSystemMetrics(SM_CXICON);
  d.noExist[0] = static_cast<HICON>(LoadImageA(Resources(), "NoExist", IMAGE_ICON, small, small, 0));
  d.noExist[1] = static_cast<HICON>(LoadImageA(Resources(), "NoExist", IMAGE_ICON, large, large, 0));
  d.noIndent[0] = static_cast<HICON>(LoadImageA(Resources(), "NoIndent", IMAGE_ICON, small, small, 0));
  d.noIndent[1] = static_cast<HICON>(LoadImageA(Resources(), "NoIndent", IMAGE_ICON, large, large, 0));
}

void DestroyDocumentIcons() {
  DocumentList& d = Documents();
  if (d.entries)
    for (int i = 0; i <= kMaxDocuments; ++i) DestroyEntryIcons(d.entries[i]);
  for (HICON* pair : {d.noExist, d.noIndent})
    for (int i = 0; i < 2; ++i) {
      if (pair[i]) DestroyIcon(pair[i]);
      pair[i] = nullptr;
    }
}

std::string DocumentPath(const char* fileName, const char* folder, int relative) {
  std::string path = relative ? Documents().projectFolder : "";
  path += folder;
  path += fileName;
  return path;
}

void FillDocumentEntry(const char* fileName, const char* folder, int relative, int index) {
  DocumentList& d = Documents();
  if (!d.entries || index < 0 || index > kMaxDocuments) return;
  DocumentEntry& e = d.entries[index];
  DestroyEntryIcons(e);
  CopyText(e.fileName, sizeof e.fileName, fileName);
  CopyText(e.folder, sizeof e.folder, folder);
  e.relative = static_cast<int16_t>(relative ? 1 : 0);
  SetIcons(e, d.noIndent);
  memset(&e.fileTime, 0, sizeof e.fileTime);
  e.fileSize = 0;
  e.typeRegistered = 0;
  const std::string path = DocumentPath(e.fileName, e.folder, e.relative);

  const std::string extension = Extension(e.fileName);
  const std::string className = extension.empty() ? "" : ClassValue(extension, 256);
  if (className.empty()) {
    CopyText(e.typeText, sizeof e.typeText, d.texts.unregistered);
  } else {
    const std::string icon = ClassValue(className + "\\DefaultIcon", 512);
    if (!icon.empty()) {
      std::string iconFile = icon;
      int iconIndex = 0;
      if (icon == "%1") {
        iconFile = path;
      } else {
        const size_t comma = icon.rfind(',');
        if (comma != std::string::npos && comma > 0) {
          iconFile = icon.substr(0, comma);
          iconIndex = atoi(icon.c_str() + comma + 1);
        }
      }
      HICON large = nullptr, small = nullptr;
      if (ExtractIconExA(iconFile.c_str(), iconIndex, &large, &small, 1) > 0) {
        e.largeIcon = large ? large : d.noIndent[1];
        e.smallIcon = small ? small : d.noIndent[0];
      }
    }
    CopyText(e.typeText, sizeof e.typeText, ClassValue(className, 256).c_str());
    e.typeRegistered = 1;
  }

  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD size = 0;
  if (file != INVALID_HANDLE_VALUE) {
    GetFileTime(file, nullptr, nullptr, &e.fileTime);
    size = GetFileSize(file, nullptr);
    CloseHandle(file);
  }
  // An empty file is as good as a missing one: there is nothing to open.
  if (file == INVALID_HANDLE_VALUE || size == 0 || size == INVALID_FILE_SIZE) {
    DestroyEntryIcons(e);
    SetIcons(e, d.noExist);
    CopyText(e.typeText, sizeof e.typeText, d.texts.missing);
    e.fileSize = 0;
    return;
  }
  e.fileSize = static_cast<int32_t>(size);
}

const char* PositionText(int position) {
  const DocumentTexts& t = Documents().texts;
  return position == kAfterPlans ? t.after : position == kOmitted ? t.omitted : t.before;
}

std::string GroupedDigits(long long n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

std::string DocumentFileDate(const DocumentEntry& e) {
  SYSTEMTIME when;
  memset(&when, 0, sizeof when);
  FileTimeToSystemTime(&e.fileTime, &when);
  char date[64] = {0};
  DateString(date, when, 9);
  return date;
}

std::string DocumentFileInfo(const DocumentEntry* e) {
  if (!e) return "-";
  std::string text = e->relative ? std::string(Documents().texts.facility) + e->folder : std::string(e->folder);
  text += e->fileName;
  text += "  ";
  if (e->fileSize >= 1) {
    text += GroupedDigits(e->fileSize) + " byte,  " + DocumentFileDate(*e);
  } else {
    text += "-";
  }
  if (text.size() > kMaxInfoText) text.resize(kMaxInfoText);
  return text;
}

int SmallestFreeElement() {
  const DocumentList& d = Documents();
  for (int element = 1; element <= kMaxDocuments; ++element) {
    bool used = false;
    for (int i = 0; i < d.count && !used; ++i) used = d.order[i] == element;
    if (!used) return element;
  }
  return 0;
}

bool MoveDocumentOrderEntry(int row) {
  DocumentList& d = Documents();
  const int from = d.currentIndex;
  if (!d.entries || row == from || row < 0 || row >= d.count || from < 0 || from >= d.count) return false;
  const int16_t element = d.order[from];
  if (row < from) {
    memmove(&d.order[row + 1], &d.order[row], static_cast<size_t>(from - row) * sizeof d.order[0]);
  } else {
    memmove(&d.order[from], &d.order[from + 1], static_cast<size_t>(row - from) * sizeof d.order[0]);
  }
  d.order[row] = element;
  MoveRecordInArray(d.entries, sizeof(DocumentEntry), from + 1, row + 1, &d.entries[kMaxDocuments]);
  d.currentIndex = row;
  return true;
}

bool SortDocuments(int key, int direction) {
  DocumentList& d = Documents();
  if (!d.entries || d.count < 2) return false;
  SortRun run;
  run.key = key;
  for (int i = 0; i < d.count; ++i) run.permutation.push_back(i);
  ShakerSortItems(&run, d.count, direction == 32110 ? -1 : 1, CompareDocumentSortKeys, SwapPermutation);
  bool identity = true;
  for (int i = 0; i < d.count; ++i) identity = identity && run.permutation[i] == i;
  if (identity) return false;
  std::vector<DocumentEntry> entries(d.entries, d.entries + d.count);
  std::vector<int16_t> order(d.order, d.order + d.count);
  const int16_t current = d.order[d.currentIndex];
  for (int i = 0; i < d.count; ++i) {
    d.entries[i] = entries[static_cast<size_t>(run.permutation[i])];
    d.order[i] = order[static_cast<size_t>(run.permutation[i])];
    if (d.order[i] == current) d.currentIndex = i;
  }
  return true;
}

bool DeleteCurrentDocument(HWND window) {
  DocumentList& d = Documents();
  if (!d.entries || d.count <= 0 || d.currentIndex < 0 || d.currentIndex >= d.count) {
    MessageBeep(0);
    return false;
  }
  const DocumentEntry& current = d.entries[d.currentIndex];
  if (current.stamp1[0] != '?' && current.page > 0 &&
      StrovanBoxQuestion(window, Resources(), kDeleteQuestion, current.stamp1, kStopIcon, kButtonsYesNo) != kAnswerYes)
    return false;
  const int element = d.order[d.currentIndex];
  // The entry and its order slot go to the end; the slot is freed.
  const int last = d.count - 1;
  const int row = d.currentIndex;
  d.currentIndex = row;
  if (row != last) {
    const int16_t saved = d.order[row];
    memmove(&d.order[row], &d.order[row + 1], static_cast<size_t>(last - row) * sizeof d.order[0]);
    d.order[last] = saved;
    MoveRecordInArray(d.entries, sizeof(DocumentEntry), row + 1, last + 1, &d.entries[kMaxDocuments]);
  }
  DestroyEntryIcons(d.entries[last]);
  if (d.storeOpen) DataBaseDeleteElem(kDocumentUnit, 1, element);
  d.order[last] = 0;
  d.count = std::max(0, d.count - 1);
  d.orderChanged = 1;
  d.deleted = 1;
  if (d.currentIndex >= d.count) d.currentIndex = std::max(0, d.count - 1);
  d.currentElement = d.count > 0 ? d.order[d.currentIndex] : 1;
  return true;
}

bool ChooseDocumentFile(HWND window, bool newDocument) {
  DocumentList& d = Documents();
  DocumentTexts& t = d.texts;
  if (!t.fileTextsLoaded) {
    t.fileTextsLoaded = true;
    LoadModuleString(2303, t.filter, sizeof t.filter);
    LoadModuleString(2304, t.title, sizeof t.title);
    char ok[17] = {0};
    if (VrSysString(1832, ok, sizeof ok) > 0) CopyText(t.okText, sizeof t.okText, ok);
  }
  char file[MAX_PATH] = {0};
  char folder[MAX_PATH] = {0};
  CopyText(file, sizeof file, d.record.fileName);
  const std::string start = d.record.relative ? std::string(d.projectFolder) + d.record.folder : d.record.folder;
  CopyText(folder, sizeof folder, start.c_str());
  const std::string filter = common::FileDialogFilter(t.filter);
  if (!ShowOpenFileDialog(window, file, folder, MAX_PATH, filter.data(), 6, "*.*", t.title, t.okText)) return false;

  std::string stored = folder;
  if (!stored.empty() && stored.back() != '\\') stored += '\\';
  const size_t projectLength = strlen(d.projectFolder);
  int relative = 0;
  if (projectLength > 1 && stored.size() >= projectLength &&
      strncasecmp(stored.c_str(), d.projectFolder, projectLength) == 0) {
    stored = stored.substr(projectLength);
    relative = 1;
  } else {
    const std::string path = stored + file;
    if (StrovanBoxQuestion(window, Resources(), kOutsideProjectMessage, path.c_str(), kStopIcon, kButtonsOkCancel) !=
        kAnswerOk)
      return false;
  }
  if (newDocument) {
    EmptyDocumentRecord(d.record);
  } else {
    memset(d.record.fileName, 0, sizeof d.record.fileName);
    memset(d.record.folder, 0, sizeof d.record.folder);
  }
  CopyText(d.record.fileName, sizeof d.record.fileName, file);
  CopyText(d.record.folder, sizeof d.record.folder, stored.c_str());
  d.record.relative = static_cast<int16_t>(relative);
  d.recordChanged = 1;
  return true;
}

bool AddDocument(HWND window, int request) {
  DocumentList& d = Documents();
  const int element = SmallestFreeElement();
  if (!d.entries || d.count >= kMaxDocuments || element == 0) {
    MessageBeep(0);
    return false;
  }
  const int previousIndex = d.currentIndex;
  // The new document's record takes the place of the current one's: what was typed for the
  // current document reaches the store first.
  if (d.count > 0 && previousIndex >= 0 && previousIndex < d.count) WriteDocumentRecord(d.currentElement);
  if (!ChooseDocumentFile(window, true)) return false;
  const int index = d.count;
  d.order[index] = static_cast<int16_t>(element);
  DocumentEntry& e = d.entries[index];
  memset(&e, 0, sizeof e);
  ResetPlanStampData();
  CopyStampTexts(e);
  e.page = d.record.page;
  e.position = d.record.position;
  CopyText(e.name, sizeof e.name, d.record.name);
  FillDocumentEntry(d.record.fileName, d.record.folder, d.record.relative, index);
  d.currentElement = element;
  if (d.storeOpen) DataBaseSetSegmens(kDocumentUnit, 1, element, 2);
  d.currentIndex = index;
  d.count += 1;
  if (request != kPlaceholderItem && previousIndex >= 0 && previousIndex < index) MoveDocumentOrderEntry(previousIndex);
  WriteDocumentRecord(element);
  d.orderChanged = 1;
  d.added = 1;
  return true;
}

void OpenDocumentFile(HWND window) {
  DocumentList& d = Documents();
  if (!d.entries || d.count <= 0 || d.currentIndex < 0 || d.currentIndex >= d.count) {
    MessageBeep(0);
    return;
  }
  const DocumentEntry& e = d.entries[d.currentIndex];
  const std::string folder = e.relative ? std::string(d.projectFolder) + e.folder : std::string(e.folder);
  const std::string path = folder + e.fileName;
  if (e.fileSize <= 0) {
    StrovanBoxQuestion(window, Resources(), kEmptyFileMessage, path.c_str(), kStopIcon, 0);
    return;
  }
  // A facility received from someone else can name a program: it runs only when the user says so.
  if (IsProgramFile(e.fileName) &&
      StrovanBoxQuestion(window, Resources(), kProgramQuestion, path.c_str(), kQuestionIcon, kButtonsYesNo) != kAnswerYes)
    return;
  ShellExecuteA(window, "open", path.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL);
}

void WriteDocumentRecord(int element) {
  DocumentList& d = Documents();
  if (!d.storeOpen || !DocumentsEditable() || !d.recordChanged || element < 1 || element > kMaxDocuments) return;
  DataBaseSegmensWrite(kDocumentUnit, 1, element, 1, &d.record, sizeof d.record);
  d.recordChanged = 0;
  State().registryChanged = 1;
}

void WriteDocumentOrder() {
  DocumentList& d = Documents();
  if (!d.storeOpen || !DocumentsEditable() || !d.orderChanged) return;
  int16_t count = static_cast<int16_t>(d.count);
  DataBaseJellemzoWrite(kDocumentUnit, 0, 1, &count, 1);
  DataBaseSegmensWrite(kDocumentUnit, 0, 1, 1, d.order, d.count * static_cast<int>(sizeof d.order[0]));
  d.orderWritten = 1;
}

void PurgeDocumentStore(HWND window, bool closedWithOk) {
  DocumentList& d = Documents();
  if (!d.storeOpen || !DocumentsEditable()) return;
  if (!d.deleted && !(d.added && !closedWithOk)) return;
  if (!d.deleted) LoadDocumentOrder();
  for (int element = 1; element <= kMaxDocuments; ++element) {
    bool listed = false;
    for (int i = 0; i < d.count && !listed; ++i) listed = d.order[i] == element;
    if (!listed) DataBaseDeleteElem(kDocumentUnit, 1, element);
  }
  char store[MAX_PATH] = {0};
  char work[MAX_PATH] = {0};
  MakeFieldFilePath("Document", ".Dat", store);
  MakeFieldFilePath("Document", ".Tmp", work);
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  HWND progress = window ? GetDlgItem(window, 15006) : nullptr;
  common::CompressStoreInPlace(kDocumentUnit, store, work, progress);
  SetCursor(previous);
}

}  // namespace planora
