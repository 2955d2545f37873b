// The recording double of the central library (see hubrix_double.h).
#include "hubrix_double.h"

#include <string.h>

#include <map>
#include <mutex>

#include <hubrix/hubrix.h>
#include <standin/ui_script.h>

#include "common/base/whole_file.h"
#include "records/appl_dll_vez_mu.h"

namespace hubrix_double {
namespace {

struct State {
  std::mutex mutex;
  std::vector<Call> calls;
  std::map<std::string, long long> results;
  std::map<int, std::string> shared;
  std::map<int, std::string> plan;
  ApplDllVezMu* host = nullptr;
};

State& S() {
  static State* s = new State;
  return *s;
}

void Record(const char* name, std::vector<long long> numbers = {}, std::vector<std::string> texts = {},
            bool wrote = false) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().calls.push_back(Call{name, std::move(numbers), std::move(texts), wrote});
}

long long Result(const char* name, long long fallback = 0) {
  std::lock_guard<std::mutex> lock(S().mutex);
  auto it = S().results.find(name);
  return it == S().results.end() ? fallback : it->second;
}

std::string Text(const char* text) { return text ? text : ""; }
long long Ptr(const void* p) { return static_cast<long long>(reinterpret_cast<uintptr_t>(p)); }

int CopyString(const std::map<int, std::string>& table, int id, char* buffer, int size) {
  auto it = table.find(id);
  if (it == table.end() || !buffer || size <= 0) return 0;
  int n = static_cast<int>(it->second.size());
  if (n > size - 1) n = size - 1;
  memcpy(buffer, it->second.data(), static_cast<size_t>(n));
  buffer[n] = 0;
  return n;
}

}  // namespace

std::vector<Call> Calls() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().calls;
}

std::vector<Call> CallsOf(const std::string& name) {
  std::vector<Call> out;
  for (const Call& c : Calls())
    if (c.name == name) out.push_back(c);
  return out;
}

int CountOf(const std::string& name) { return static_cast<int>(CallsOf(name).size()); }

void Reset() {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().calls.clear();
  S().results.clear();
  S().shared.clear();
  S().plan.clear();
  S().host = nullptr;
}

void SetResult(const std::string& name, long long value) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().results[name] = value;
}

void SetSharedString(int id, const std::string& text) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().shared[id] = text;
}

void SetPlanString(int id, const std::string& text) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().plan[id] = text;
}

void SetHostRecord(void* applDllVezMu) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().host = static_cast<ApplDllVezMu*>(applDllVezMu);
}

}  // namespace hubrix_double

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

// ---- launcher.h ----
void LastCommand(int command) {
  Record("LastCommand", {command});
  if (hubrix_double::S().host) hubrix_double::S().host->last_command = command;
}
void* SetMainGrafikFunkction(void* function) {
  Record("SetMainGrafikFunkction", {Ptr(function)});
  return function;
}

// ---- log_viewer.h ----
int OpenLogFile(const char* fileName, int* closeRequest) {
  Record("OpenLogFile", {}, {Text(fileName)});
  if (closeRequest) *closeRequest = Text(fileName).empty() ? 0 : 1;
  return static_cast<int>(Result("OpenLogFile", 1));
}
void LogViewerClearDrawLogElem(void) { Record("LogViewerClearDrawLogElem"); }
void LogViewerDrawLogElem(HDC dc, int key1, int key2, int key3) {
  Record("LogViewerDrawLogElem", {Ptr(dc), key1, key2, key3});
}
int LogViewerGetPosition(int* kind, int key1, int key2, int key3, double* x, double* y) {
  Record("LogViewerGetPosition", {key1, key2, key3});
  if (kind) *kind = 0;
  if (x) *x = 0;
  if (y) *y = 0;
  return static_cast<int>(Result("LogViewerGetPosition"));
}
int ViewerAddSerchElem(int letter, int key1, int key2, int key3, int key4) {
  Record("ViewerAddSerchElem", {letter, key1, key2, key3, key4});
  return static_cast<int>(Result("ViewerAddSerchElem"));
}

// ---- menus_toolbars.h ----
void CheckModulRootBars(int flag) { Record("CheckModulRootBars", {flag}); }
void DisabledAllNonFunkcionTool(void) { Record("DisabledAllNonFunkcionTool"); }
void DisabledSTROVANToolBar(int button, int disabled) { Record("DisabledSTROVANToolBar", {button, disabled}); }
void SetMainSTROVANPageBars(int newPageEnabled, int previousEnabled, int nextEnabled) {
  Record("SetMainSTROVANPageBars", {newPageEnabled, previousEnabled, nextEnabled});
}
void SetModulRc(HINSTANCE instance) { Record("SetModulRc", {Ptr(instance)}); }

// ---- messages.h ----
int StrovanBoxQuestion(HWND parent, HINSTANCE instance, int stringId, const char* text, int icon, int buttons) {
  Record("StrovanBoxQuestion", {Ptr(parent), Ptr(instance), stringId, icon, buttons}, {Text(text)});
  standin::ui::Step step;
  if (standin::ui::TakeNext(standin::ui::StepKind::Box, "#" + std::to_string(stringId) + " " + Text(text), step))
    return static_cast<int>(step.answer);
  return static_cast<int>(Result("StrovanBoxQuestion", 1));
}
int VrSysString(int id, char* buffer, int size) {
  Record("VrSysString", {id, size});
  std::lock_guard<std::mutex> lock(hubrix_double::S().mutex);
  return hubrix_double::CopyString(hubrix_double::S().shared, id, buffer, size);
}
int PlanString(int id, char* buffer, int size) {
  Record("PlanString", {id, size});
  std::lock_guard<std::mutex> lock(hubrix_double::S().mutex);
  return hubrix_double::CopyString(hubrix_double::S().plan, id, buffer, size);
}
int DateString(char* buffer, SYSTEMTIME, int flags) {
  Record("DateString", {flags});
  if (buffer) buffer[0] = 0;
  return 0;
}
int IsTextInText(const char* text, const char* part, int exact) {
  Record("IsTextInText", {exact}, {Text(text), Text(part)});
  return static_cast<int>(Result("IsTextInText", 1));
}
int IsTextIndentical(const char* a, const char* b, int exact) {
  Record("IsTextIndentical", {exact}, {Text(a), Text(b)});
  return static_cast<int>(Result("IsTextIndentical"));
}
int IsDiffrent(int elementFlags) {
  Record("IsDiffrent", {elementFlags});
  return static_cast<int>(Result("IsDiffrent"));
}
int SystemLogMap(const char* message, const char* data) {
  Record("SystemLogMap", {}, {Text(message), Text(data)});
  return static_cast<int>(Result("SystemLogMap"));
}
int NewVersionDetectedError(HWND parent) {
  Record("NewVersionDetectedError", {Ptr(parent)});
  return static_cast<int>(Result("NewVersionDetectedError", 1));
}
int SetDlgSysMenu(HWND dialog) {
  Record("SetDlgSysMenu", {Ptr(dialog)});
  return static_cast<int>(Result("SetDlgSysMenu"));
}
int SetColor(HWND owner, COLORREF* colour, COLORREF companion) {
  Record("SetColor", {Ptr(owner), colour ? static_cast<long long>(*colour) : -1, static_cast<long long>(companion)});
  return static_cast<int>(Result("SetColor", 1));
}
void WriteDrawigSizeText(char* buffer, int size) {
  Record("WriteDrawigSizeText", {size});
  if (buffer && size > 0) memset(buffer, 0, static_cast<size_t>(size));
}
void Sort_grafik_layers_clear(void) { Record("Sort_grafik_layers_clear"); }
int SymbolNumber_From_SymbolNumber(int symbolNumber) {
  Record("SymbolNumber_From_SymbolNumber", {symbolNumber});
  return static_cast<int>(Result("SymbolNumber_From_SymbolNumber", symbolNumber));
}

// ---- optical_terminals.h ----
int GetTerminalManufacturerFrom_V910(int* typeNumber, int* itemNumber, char*, char*, ManufacturerRef*, int flags) {
  Record("GetTerminalManufacturerFrom_V910",
         {typeNumber ? *typeNumber : -1, itemNumber ? *itemNumber : -1, flags});
  return static_cast<int>(Result("GetTerminalManufacturerFrom_V910"));
}
void GetTerminalManufacturerFrom_V910_Close(void) { Record("GetTerminalManufacturerFrom_V910_Close"); }
int IsThisCableOptical(int fibreCode, int waveIndex) {
  Record("IsThisCableOptical", {fibreCode, waveIndex});
  return static_cast<int>(Result("IsThisCableOptical"));
}
int IsOpticalFiber(int fibreCode, int waveIndex) {
  Record("IsOpticalFiber", {fibreCode, waveIndex});
  return static_cast<int>(Result("IsOpticalFiber"));
}
int IsOpticalJack(int jackCode) {
  Record("IsOpticalJack", {jackCode});
  return static_cast<int>(Result("IsOpticalJack"));
}
void IPTextSet(int code, char* buffer, int size) {
  Record("IPTextSet", {code, size});
  if (buffer && size > 0) buffer[0] = 0;
}

// ---- page_services.h ----
void ApplPageToolSet(int pageCount, int currentPage, int pageOffset) {
  Record("ApplPageToolSet", {pageCount, currentPage, pageOffset});
}
void ClearProjectTreePagesState(int field) { Record("ClearProjectTreePagesState", {field}); }
void LoadFieldMarkeredPlanState(int planUnit) { Record("LoadFieldMarkeredPlanState", {planUnit}); }
void SaveFieldMarkeredPlanState(int planUnit) { Record("SaveFieldMarkeredPlanState", {planUnit}); }
void ExecuteMarkeredCommand(int command, MarkeredResultCallback callback) {
  Record("ExecuteMarkeredCommand", {command, Ptr(reinterpret_cast<void*>(callback))});
}
void MarkeredDisabledSTROVANToolBar(int flag, int pageMarkWord) {
  Record("MarkeredDisabledSTROVANToolBar", {flag, pageMarkWord});
}
void MarkeredDeleteAreaSelect(int deleteFlag, int areaFlag, double*) {
  Record("MarkeredDeleteAreaSelect", {deleteFlag, areaFlag});
}
int Order_Markered_Elems(void) {
  Record("Order_Markered_Elems");
  return static_cast<int>(Result("Order_Markered_Elems"));
}
int RewindMarkeredList(int changeFlags) {
  Record("RewindMarkeredList", {changeFlags});
  return static_cast<int>(Result("RewindMarkeredList"));
}
int NextMarkeredList(int* markerIndex) {
  Record("NextMarkeredList");
  if (markerIndex) *markerIndex = 0;
  return static_cast<int>(Result("NextMarkeredList"));
}
void GetContextListFromOnePage(char* buffer, int size) {
  Record("GetContextListFromOnePage", {size});
  if (buffer && size > 0) buffer[0] = 0;
}
int RefreshContextListOnePage(void) {
  Record("RefreshContextListOnePage");
  return static_cast<int>(Result("RefreshContextListOnePage"));
}
void GetUserMarkered_PageExecute(int* x, int* y, int* showPages) {
  Record("GetUserMarkered_PageExecute");
  if (x) *x = 0;
  if (y) *y = 0;
  if (showPages) *showPages = 0;
}
void SaveUserMarkered_PageExecute(int x, int y, int showPages) {
  Record("SaveUserMarkered_PageExecute", {x, y, showPages});
}

// ---- qualified.h ----
int GetSingleLineProjectIndent(void) {
  Record("GetSingleLineProjectIndent");
  return static_cast<int>(Result("GetSingleLineProjectIndent"));
}
int OpenQualifiedDataBase_Symbol(HWND owner, int kind) {
  Record("OpenQualifiedDataBase_Symbol", {Ptr(owner), kind});
  return static_cast<int>(Result("OpenQualifiedDataBase_Symbol", -1));
}
int UnitNumber_From_SymbolNumber(int defaultUnit, int symbolNumber, int kind) {
  Record("UnitNumber_From_SymbolNumber", {defaultUnit, symbolNumber, kind});
  return static_cast<int>(Result("UnitNumber_From_SymbolNumber", defaultUnit));
}
int OpenQualifiedDataBase_Manufacturer(HWND owner, int kind, const char* name, int report) {
  Record("OpenQualifiedDataBase_Manufacturer", {Ptr(owner), kind, report}, {Text(name)});
  return static_cast<int>(Result("OpenQualifiedDataBase_Manufacturer", -1));
}
int GetOpenedQualifiedDataBase_Manufacturer(HWND owner, int kind, const char* name) {
  Record("GetOpenedQualifiedDataBase_Manufacturer", {Ptr(owner), kind}, {Text(name)});
  return static_cast<int>(Result("GetOpenedQualifiedDataBase_Manufacturer"));
}
void GetManufacturerNameText(ManufacturerRef maker, char* buffer, int size) {
  Record("GetManufacturerNameText", {size}, {std::string(maker.name, strnlen(maker.name, sizeof maker.name))});
  if (buffer && size > 0) buffer[0] = 0;
}

// ---- state_files.h ----
int LoadDataState(const char* fileName, void* block, int size) {
  Record("LoadDataState", {size}, {Text(fileName)});
  if (!fileName || !block || size <= 0) return 0;
  HANDLE file = CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  DWORD read = 0;
  ReadFile(file, block, static_cast<DWORD>(size), &read, nullptr);
  CloseHandle(file);
  static_cast<uint8_t*>(block)[0] = 255;
  return 1;
}
int SaveDataState(const char* fileName, void* block, int size) {
  bool write = fileName && block && size > 0 && static_cast<uint8_t*>(block)[0] != 255;
  bool wrote = false;
  if (write) {
    static_cast<uint8_t*>(block)[0] = 255;
    wrote = common::WriteFileWhole(fileName, block, static_cast<size_t>(size));
  }
  Record("SaveDataState", {size}, {Text(fileName)}, wrote);
  return wrote ? 1 : 0;
}
void LoadDataBaseState(const char* folder, void* record) { Record("LoadDataBaseState", {Ptr(record)}, {Text(folder)}); }
int LoadPlanNatureState(int where, void* state) {
  Record("LoadPlanNatureState", {where, Ptr(state)});
  return static_cast<int>(Result("LoadPlanNatureState"));
}

// ---- tooltips.h ----
void SetToolTipWindow(ToolTipSet* set, HWND dialog, int controlId, int textId, int textSource) {
  Record("SetToolTipWindow", {Ptr(set), Ptr(dialog), controlId, textId, textSource});
}
void CallToolTipWindow(ToolTipSet* set, HWND dialog, WPARAM wParam, LPARAM lParam) {
  Record("CallToolTipWindow", {Ptr(set), Ptr(dialog), static_cast<long long>(wParam), static_cast<long long>(lParam)});
}
void CallTimerToolTipWindow(ToolTipSet* set, HWND dialog) { Record("CallTimerToolTipWindow", {Ptr(set), Ptr(dialog)}); }
void CloseToolTipWindow(ToolTipSet* set, HWND dialog) { Record("CloseToolTipWindow", {Ptr(set), Ptr(dialog)}); }
void DestroyToolTipWindow(ToolTipSet* set, HWND dialog) { Record("DestroyToolTipWindow", {Ptr(set), Ptr(dialog)}); }
