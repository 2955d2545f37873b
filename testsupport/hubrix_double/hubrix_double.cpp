// The recording double of the central library (see hubrix_double.h).
#include "hubrix_double.h"

#include <string.h>

#include <map>
#include <mutex>
#include <utility>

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
void LogViewerDrawLogElem(HDC dc, int field, int sub, int page) {
  Record("LogViewerDrawLogElem", {Ptr(dc), field, sub, page});
}
// The position given out is set by the test: results "LogViewerGetPosition.field", ".page".
int LogViewerGetPosition(int* kind, int* field, int* sub, int* page, double* x, double* y) {
  Record("LogViewerGetPosition");
  if (field) *field = static_cast<int>(Result("LogViewerGetPosition.field"));
  if (sub) *sub = 0;
  if (page) *page = static_cast<int>(Result("LogViewerGetPosition.page"));
  if (kind) *kind = 0;
  if (x) *x = 0;
  if (y) *y = 0;
  return static_cast<int>(Result("LogViewerGetPosition"));
}
int ViewerAddSerchElem(int letter, int key1, int key2, int key3, int key4) {
  Record("ViewerAddSerchElem", {letter, key1, key2, key3, key4});
  return static_cast<int>(Result("ViewerAddSerchElem"));
}
int LogViewerMessage(int command) {
  Record("LogViewerMessage", {command});
  return static_cast<int>(Result("LogViewerMessage", command == 2050 ? 1 : 0));
}
int LogViewerErrorToolTip(int sub, int page) {
  Record("LogViewerErrorToolTip", {sub, page});
  return static_cast<int>(Result("LogViewerErrorToolTip"));
}

// ---- navigator.h ----
int NAVIGATOR_Funkcion_Check(void) {
  Record("NAVIGATOR_Funkcion_Check");
  return static_cast<int>(Result("NAVIGATOR_Funkcion_Check"));
}
int SendNavigatorMessage(const char* text) {
  Record("SendNavigatorMessage", {}, {Text(text)});
  return static_cast<int>(Result("SendNavigatorMessage", 1));
}

// ---- menus_toolbars.h ----
void CheckModulRootBars(int flag) { Record("CheckModulRootBars", {flag}); }
void DisabledAllNonFunkcionTool(void) { Record("DisabledAllNonFunkcionTool"); }
void DisabledSTROVANToolBar(int button, int disabled) { Record("DisabledSTROVANToolBar", {button, disabled}); }
void SetMainSTROVANPageBars(int newPageEnabled, int previousEnabled, int nextEnabled) {
  Record("SetMainSTROVANPageBars", {newPageEnabled, previousEnabled, nextEnabled});
}
HINSTANCE SetModulRc(HINSTANCE instance) {
  Record("SetModulRc", {Ptr(instance)});
  return nullptr;
}

int SetModulEXTENDBarEnabled(int value) {
  Record("SetModulEXTENDBarEnabled", {value});
  return value;
}
void MadeSTROVANOwnerDrawMenu(HMENU menu, int index) { Record("MadeSTROVANOwnerDrawMenu", {Ptr(menu), index}); }
void MadeSecondOwnerDrawMenu(HMENU menu) { Record("MadeSecondOwnerDrawMenu", {Ptr(menu)}); }
void CloseSTROVANOwnerDrawMenu(void) { Record("CloseSTROVANOwnerDrawMenu"); }
int AddSTROVANMenu(HMENU menu, int command, int enabled) {
  Record("AddSTROVANMenu", {Ptr(menu), command, enabled});
  return static_cast<int>(Result("AddSTROVANMenu"));
}
int AddSTROVANMenuChanged(HMENU menu, int sourceCommand, int newCommand, int enabled) {
  Record("AddSTROVANMenuChanged", {Ptr(menu), sourceCommand, newCommand, enabled});
  return static_cast<int>(Result("AddSTROVANMenuChanged"));
}
int GetSTROVANMenuItembyId(int command, OwnerDrawMenuItem* record) {
  Record("GetSTROVANMenuItembyId", {command});
  if (record) memset(record, 0, sizeof *record);
  return static_cast<int>(Result("GetSTROVANMenuItembyId"));
}
int CheckSTROVANMenu(int command, int flag, int graphicTools) {
  Record("CheckSTROVANMenu", {command, flag, graphicTools});
  return 0;
}
int CheckMenuItems(HMENU bar, HMENU previousPopup, HMENU popup, int position) {
  Record("CheckMenuItems", {Ptr(bar), Ptr(previousPopup), Ptr(popup), position});
  return static_cast<int>(Result("CheckMenuItems", 1));
}
int CheckRootModulMenu(HMENU menu, int pageActive, int page, int pageCount, int pageLimit) {
  Record("CheckRootModulMenu", {Ptr(menu), pageActive, page, pageCount, pageLimit});
  return 0;
}
int CheckMarkeredModulMenu(HMENU menu) {
  Record("CheckMarkeredModulMenu", {Ptr(menu)});
  return 0;
}
int IsPageChange(void) {
  Record("IsPageChange");
  return static_cast<int>(Result("IsPageChange"));
}
int StrovanModulFloatMemu(HMENU menu) {
  Record("StrovanModulFloatMemu", {Ptr(menu)});
  return 0;
}
int ChangeSTROVANToolBar(int moduleFlag, int toolbar) {
  Record("ChangeSTROVANToolBar", {moduleFlag, toolbar});
  return 0;
}
int CloseAllBarsGroupModul(int group) {
  Record("CloseAllBarsGroupModul", {group});
  return static_cast<int>(Result("CloseAllBarsGroupModul"));
}
int AddSTROVANToolBar(int toolbar) {
  Record("AddSTROVANToolBar", {toolbar});
  return static_cast<int>(Result("AddSTROVANToolBar"));
}
int CheckSTROVANToolBar(int button, int state) {
  Record("CheckSTROVANToolBar", {button, state});
  return static_cast<int>(Result("CheckSTROVANToolBar"));
}
int EnabledSTROVANToolBar(int button) {
  Record("EnabledSTROVANToolBar", {button});
  return static_cast<int>(Result("EnabledSTROVANToolBar"));
}
int PressedSTROVANToolBar(int button) {
  Record("PressedSTROVANToolBar", {button});
  return static_cast<int>(Result("PressedSTROVANToolBar"));
}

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
int IPTextSet(int code, char* buffer, int size) {
  Record("IPTextSet", {code, size});
  if (buffer && size > 0) buffer[0] = 0;
  return static_cast<int>(Result("IPTextSet"));
}
int LoadOpticalDataBase(HWND) {
  Record("LoadOpticalDataBase");
  return static_cast<int>(Result("LoadOpticalDataBase"));
}
int ReadOpticalData(int unit, int segment, OpticalNameList* list, const char* tag) {
  Record("ReadOpticalData", {unit, segment}, {Text(tag)});
  if (list) memset(list, 0, sizeof *list);
  return static_cast<int>(Result("ReadOpticalData"));
}
int ReadOpticalNaturalData(int unit) {
  Record("ReadOpticalNaturalData", {unit});
  return 0;
}
int ReadOpticalJackData(int unit) {
  Record("ReadOpticalJackData", {unit});
  return 0;
}
void ReadOpticalLastElems(void) { Record("ReadOpticalLastElems"); }
void SaveOpticalLastElems(void) { Record("SaveOpticalLastElems"); }
void LoadOpticalSettingInt(const char* file, OpticalLastChoice*) { Record("LoadOpticalSettingInt", {}, {Text(file)}); }
void SaveOpticalSettingInt(const char* file, OpticalLastChoice*) { Record("SaveOpticalSettingInt", {}, {Text(file)}); }
int SetNewOptical_Nature(HWND, int number) {
  Record("SetNewOptical_Nature", {number});
  return number;
}
int SetNewOptical_Size(HWND, int number) {
  Record("SetNewOptical_Size", {number});
  return number;
}
int SetNewOptical_Wave(HWND, int number) {
  Record("SetNewOptical_Wave", {number});
  return number;
}
int SetNewOptical_JackType(HWND, int number) {
  Record("SetNewOptical_JackType", {number});
  return number;
}
int SetNewOptical_JackNature(HWND, int number) {
  Record("SetNewOptical_JackNature", {number});
  return number;
}
int GetOpticalFiberText(OpticalFiberDescription fibre, char* nature, int natureSize, char* size, int sizeSize,
                        char* wave, int waveSize) {
  Record("GetOpticalFiberText", {fibre.fibre_code, fibre.wave});
  for (auto [b, n] : {std::pair<char*, int>{nature, natureSize}, {size, sizeSize}, {wave, waveSize}})
    if (b && n > 0) b[0] = 0;
  return static_cast<int>(Result("GetOpticalFiberText"));
}
int GetOpticalJackTypeText(OpticalJackDescription jack, char* type, int typeSize, char* nature, int natureSize) {
  Record("GetOpticalJackTypeText", {jack.jack_code});
  if (type && typeSize > 0) type[0] = 0;
  if (nature && natureSize > 0) nature[0] = 0;
  return static_cast<int>(Result("GetOpticalJackTypeText"));
}
void ListDrawSetItemsOptical(HWND, ListControlDesc*, ListSortState*, OpticalNameList names, int selected,
                             const char* secondColumn) {
  Record("ListDrawSetItemsOptical", {names.count, selected}, {Text(secondColumn)});
}
int LoadCableOpticalData(int unit, int cable, CableOpticalData* data) {
  Record("LoadCableOpticalData", {unit, cable});
  if (data) memset(data, 0, sizeof *data);
  return static_cast<int>(Result("LoadCableOpticalData"));
}
int SaveCableOpticalData(int unit, int cable, CableOpticalData) {
  Record("SaveCableOpticalData", {unit, cable});
  return static_cast<int>(Result("SaveCableOpticalData", 1));
}
int GetAccessoryManufacturerFrom_V910(short* groupNumber, short* typeNumber, short* itemNumber, int makerNumber,
                                      ManufacturerRef* maker) {
  Record("GetAccessoryManufacturerFrom_V910", {groupNumber ? *groupNumber : -1, typeNumber ? *typeNumber : -1,
                                               itemNumber ? *itemNumber : -1, makerNumber});
  if (maker) memset(maker, 0, sizeof *maker);
  return static_cast<int>(Result("GetAccessoryManufacturerFrom_V910"));
}
int GetTerminalFromProject(int* oldType, int* oldItem, int*, int*, int makerNumber) {
  Record("GetTerminalFromProject", {oldType ? *oldType : 0, oldItem ? *oldItem : 0, makerNumber});
  return static_cast<int>(Result("GetTerminalFromProject"));
}
int GetTerminalManufacturerNumber(int unit, int* kind) {
  Record("GetTerminalManufacturerNumber", {unit});
  if (kind) *kind = 0;
  return static_cast<int>(Result("GetTerminalManufacturerNumber"));
}
int IPCompare(int a, int b) {
  Record("IPCompare", {a, b});
  return static_cast<int>(Result("IPCompare"));
}
int IPSet(HWND, int controlId, int* code) {
  Record("IPSet", {controlId, code ? *code : 0});
  return static_cast<int>(Result("IPSet"));
}

// ---- page_services.h ----
void ApplPageToolSet(int pageCount, int currentPage, int pageOffset) {
  Record("ApplPageToolSet", {pageCount, currentPage, pageOffset});
}
int SetProjectPagesProhibid(int flag) {
  Record("SetProjectPagesProhibid", {flag});
  return static_cast<int>(Result("SetProjectPagesProhibid"));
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
void GetManufacturerNameText(ManufacturerRef maker, int makerNumber, char* buffer, int size) {
  Record("GetManufacturerNameText", {makerNumber, size}, {std::string(maker.name, strnlen(maker.name, sizeof maker.name))});
  if (buffer && size > 0) buffer[0] = 0;
}
int SetQualifiedDataBase_Name(HWND, int kind, const char* name, char* buffer, int size) {
  Record("SetQualifiedDataBase_Name", {kind, size}, {Text(name)});
  if (buffer && size > 0) buffer[0] = 0;
  return static_cast<int>(Result("SetQualifiedDataBase_Name"));
}
int GetQualifiedDataBaseStateType_Manufacturer(HWND, int kind) {
  Record("GetQualifiedDataBaseStateType_Manufacturer", {kind});
  return static_cast<int>(Result("GetQualifiedDataBaseStateType_Manufacturer"));
}
int GetQualifiedDataBaseStateType_Symbol(HWND, int kind) {
  Record("GetQualifiedDataBaseStateType_Symbol", {kind});
  return static_cast<int>(Result("GetQualifiedDataBaseStateType_Symbol"));
}
void LoadQualifiedDataBaseState_Property(HWND, int kind, const char* key, const char* fallback, char* buffer,
                                         int size) {
  Record("LoadQualifiedDataBaseState_Property", {kind, size}, {Text(key), Text(fallback)});
  if (buffer && size > 0) {
    buffer[0] = 0;
    if (fallback) strncat(buffer, fallback, static_cast<size_t>(size - 1));
  }
}
void LoadQualifiedDataBaseState_Property_Int(HWND, int kind, const char* key, int* value, int* remembered, int lowest,
                                             int highest) {
  Record("LoadQualifiedDataBaseState_Property_Int", {kind, lowest, highest}, {Text(key)});
  if (value && remembered) *value = *remembered;
}
void LoadQualifiedDataBaseState_Property_Double(HWND, int kind, const char* key, double* value, double* remembered,
                                                double, double) {
  Record("LoadQualifiedDataBaseState_Property_Double", {kind}, {Text(key)});
  if (value && remembered) *value = *remembered;
}
int LoadQualifiedDataBaseState_Property_State(HWND, int kind, const char* key) {
  Record("LoadQualifiedDataBaseState_Property_State", {kind}, {Text(key)});
  return static_cast<int>(Result("LoadQualifiedDataBaseState_Property_State"));
}
void SaveQualifiedDataBaseState_Property(HWND, int kind, const char* key, char*, const char* value, int size) {
  Record("SaveQualifiedDataBaseState_Property", {kind, size}, {Text(key), Text(value)});
}
void SaveQualifiedDataBaseState_Property_Int(HWND, int kind, const char* key, int*, int value) {
  Record("SaveQualifiedDataBaseState_Property_Int", {kind, value}, {Text(key)});
}
void SaveQualifiedDataBaseState_Property_Double(HWND, int kind, const char* key, double*, double) {
  Record("SaveQualifiedDataBaseState_Property_Double", {kind}, {Text(key)});
}
void SaveQualifiedDataBaseState_Property_State(HWND, int kind, const char* key, int*, int value) {
  Record("SaveQualifiedDataBaseState_Property_State", {kind, value}, {Text(key)});
}
int DetectionQualifiedDataBaseType_Manufacturer(HWND, int kind) {
  Record("DetectionQualifiedDataBaseType_Manufacturer", {kind});
  return static_cast<int>(Result("DetectionQualifiedDataBaseType_Manufacturer"));
}
int ReOpenQualifiedDataBase_Manufacturer(HWND, int kind, int slot, int* write) {
  Record("ReOpenQualifiedDataBase_Manufacturer", {kind, slot, write ? *write : -1});
  return static_cast<int>(Result("ReOpenQualifiedDataBase_Manufacturer", -1));
}
int ReOpenQualifiedDataBase_Symbol(HWND, int kind, int* write) {
  Record("ReOpenQualifiedDataBase_Symbol", {kind, write ? *write : -1});
  return static_cast<int>(Result("ReOpenQualifiedDataBase_Symbol", -1));
}
void CloseQualifiedDataBase_Manufacturer(HWND, int kind, int slot) {
  Record("CloseQualifiedDataBase_Manufacturer", {kind, slot});
}
void CloseQualifiedDataBase_Symbol(HWND, int kind) { Record("CloseQualifiedDataBase_Symbol", {kind}); }
void CloseAllQualifiedDataBase(HWND) { Record("CloseAllQualifiedDataBase"); }
int SetQualifiedDataBaseType_Manufacturer(HWND, int kind, int*, char* name, int size, int*) {
  Record("SetQualifiedDataBaseType_Manufacturer", {kind, size});
  if (name && size > 0) name[0] = 0;
  return static_cast<int>(Result("SetQualifiedDataBaseType_Manufacturer"));
}
int GetSelectedQualifiedDataBase_ManufacturerData(HWND, int kind, ManufacturerRef* maker) {
  Record("GetSelectedQualifiedDataBase_ManufacturerData", {kind});
  if (maker) memset(maker, 0, sizeof *maker);
  return static_cast<int>(Result("GetSelectedQualifiedDataBase_ManufacturerData", 1));
}
int GetSelectedQualifiedDataBase_ManufacturerUnit(HWND, int kind, ManufacturerRef* maker) {
  Record("GetSelectedQualifiedDataBase_ManufacturerUnit", {kind});
  if (maker) memset(maker, 0, sizeof *maker);
  return static_cast<int>(Result("GetSelectedQualifiedDataBase_ManufacturerUnit", 12));
}
int GetQualifiedDataBase_Manufacturer_ListaNumber(HWND, int kind, const char* name) {
  Record("GetQualifiedDataBase_Manufacturer_ListaNumber", {kind}, {Text(name)});
  return static_cast<int>(Result("GetQualifiedDataBase_Manufacturer_ListaNumber", -1));
}
int GetFromModul_Manufacturer(int moduleKind) {
  Record("GetFromModul_Manufacturer", {moduleKind});
  return static_cast<int>(Result("GetFromModul_Manufacturer"));
}
int UnitNumber_From_ManufacturerName(HWND, const char* name, int defaultUnit, int kind) {
  Record("UnitNumber_From_ManufacturerName", {defaultUnit, kind}, {Text(name)});
  return static_cast<int>(Result("UnitNumber_From_ManufacturerName", defaultUnit));
}
int LoadQualifiedDataBase_ManufacturerData(HWND, int unit, char* ownerCode, QualifiedDataSheet* sheet) {
  Record("LoadQualifiedDataBase_ManufacturerData", {unit});
  if (ownerCode) memset(ownerCode, 0, 7);
  if (sheet) memset(sheet, 0, sizeof *sheet);
  return static_cast<int>(Result("LoadQualifiedDataBase_ManufacturerData", 1));
}
int GetDataQualifiedDataBase_Manufacturer(HWND, int unit, const char* name, int group, int slot, const char* fileName) {
  Record("GetDataQualifiedDataBase_Manufacturer", {unit, group, slot}, {Text(name), Text(fileName)});
  return static_cast<int>(Result("GetDataQualifiedDataBase_Manufacturer", 1));
}
void ReLoadDataQualifiedDataBase_Manufacturer(HWND, int kind) {
  Record("ReLoadDataQualifiedDataBase_Manufacturer", {kind});
}
int LoadQualifiedDataBase_ManufacturerData_Versions(int unit, int count, QualifiedVersionEntry* buffer) {
  Record("LoadQualifiedDataBase_ManufacturerData_Versions", {unit, count, Ptr(buffer)});
  return static_cast<int>(Result("LoadQualifiedDataBase_ManufacturerData_Versions", 1));
}
HBITMAP LoadLogoQualifiedDataBase_Manufacturer(HWND, int unit, const char* fileName, int size) {
  Record("LoadLogoQualifiedDataBase_Manufacturer", {unit, size}, {Text(fileName)});
  return nullptr;
}
int LoadPlanQualifiedVersions(int planUnit, QualifiedVersions* versions) {
  Record("LoadPlanQualifiedVersions", {planUnit});
  if (versions) memset(versions, 0, sizeof *versions);
  return static_cast<int>(Result("LoadPlanQualifiedVersions", 1));
}
int LoadQualifiedDataVersions(int masterUnit, QualifiedVersions* versions) {
  Record("LoadQualifiedDataVersions", {masterUnit});
  if (versions) memset(versions, 0, sizeof *versions);
  return static_cast<int>(Result("LoadQualifiedDataVersions", 1));
}
int WritePlanQualifiedVersions(int planUnit, QualifiedVersions versions) {
  Record("WritePlanQualifiedVersions", {planUnit, versions.numbers[0], versions.numbers[1], versions.numbers[2]});
  return static_cast<int>(Result("WritePlanQualifiedVersions"));
}
int WriteQualifiedDataVersions(int masterUnit, QualifiedVersions versions) {
  Record("WriteQualifiedDataVersions", {masterUnit, versions.numbers[0], versions.numbers[1], versions.numbers[2]});
  return static_cast<int>(Result("WriteQualifiedDataVersions"));
}
void SaveQualifiedDataVersions(int kind0, int kind1, int kind2, int masterUnit, QualifiedVersions*) {
  Record("SaveQualifiedDataVersions", {kind0, kind1, kind2, masterUnit});
}
void CheckPlanQualifiedVersions(HWND, int kind0, int kind1, int kind2, int planUnit, QualifiedVersions*) {
  Record("CheckPlanQualifiedVersions", {kind0, kind1, kind2, planUnit});
}
void CheckQualifiedPlanVersions(HWND, int kind0, int kind1, int kind2, int masterUnit, QualifiedVersions*) {
  Record("CheckQualifiedPlanVersions", {kind0, kind1, kind2, masterUnit});
}
void GetQualifiedDataBase_Property(HWND, ManufacturerRef maker, int kind, int listControlId) {
  Record("GetQualifiedDataBase_Property", {kind, listControlId, maker.version},
         {std::string(maker.name, strnlen(maker.name, sizeof maker.name))});
}
void GetQualifiedSymbols_Property(HWND, int kind, int listControlId) {
  Record("GetQualifiedSymbols_Property", {kind, listControlId});
}
void ShowQualifiedDataBaseVersionsBox(HWND, int controlId) { Record("ShowQualifiedDataBaseVersionsBox", {controlId}); }
void ManufacturerDLGListBMPDraw(HDC, RECT, int group, int slot) { Record("ManufacturerDLGListBMPDraw", {group, slot}); }
void ManufacturerLogoBMPDrawInButton(HWND, int controlId, int kind, int slot) {
  Record("ManufacturerLogoBMPDrawInButton", {controlId, kind, slot});
}
int DrawManufacturerLogoButton(HWND, int controlId, ManufacturerRef maker, int kind, int makerNumber) {
  Record("DrawManufacturerLogoButton", {controlId, kind, makerNumber},
         {std::string(maker.name, strnlen(maker.name, sizeof maker.name))});
  return static_cast<int>(Result("DrawManufacturerLogoButton"));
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
void LoadDataGrafState(void* record) { Record("LoadDataGrafState", {Ptr(record)}); }
int LoadApplicationState(const char* fileName, int withDrawingBlock) {
  Record("LoadApplicationState", {withDrawingBlock}, {Text(fileName)});
  return static_cast<int>(Result("LoadApplicationState"));
}
int SaveApplicationState(const char* fileName, int withDrawingBlock) {
  Record("SaveApplicationState", {withDrawingBlock}, {Text(fileName)});
  return static_cast<int>(Result("SaveApplicationState"));
}
int GetSTROVAModulGrid(int slot) {
  Record("GetSTROVAModulGrid", {slot});
  return static_cast<int>(Result("GetSTROVAModulGrid"));
}
int SetSTROVAModulGrid(int slot) {
  Record("SetSTROVAModulGrid", {slot});
  return static_cast<int>(Result("SetSTROVAModulGrid"));
}
int LoadPlanNatureState(int where, void* state) {
  Record("LoadPlanNatureState", {where, Ptr(state)});
  return static_cast<int>(Result("LoadPlanNatureState"));
}
void SavePlanNatureState(int where, const void* state) { Record("SavePlanNatureState", {where, Ptr(state)}); }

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
void SetToolTipWindowTextId(ToolTipSet* set, HWND control, const char* text) {
  Record("SetToolTipWindowTextId", {Ptr(set), Ptr(control)}, {Text(text)});
}
void SetToolTipText(const char* text) { Record("SetToolTipText", {}, {Text(text)}); }
int GetToolTipState(void) {
  Record("GetToolTipState");
  return static_cast<int>(Result("GetToolTipState", 1));
}
int SetToolTipState(int state) {
  Record("SetToolTipState", {state});
  return static_cast<int>(Result("SetToolTipState", 1));
}
void GetToolTipMod(ToolTipMode* mode) {
  Record("GetToolTipMod");
  if (mode) *mode = ToolTipMode{0xE8FCF8, 0x0000A6, 750};
}
void SetToolTipMod(ToolTipMode mode) {
  Record("SetToolTipMod", {static_cast<long long>(mode.background), static_cast<long long>(mode.text), mode.delay});
}
HINSTANCE GetModulRc(void) {
  Record("GetModulRc");
  return nullptr;
}

// ---- additions for the page manager and the module plan opening ----
int SetBaseCheckMouseSkip(int value) {
  Record("SetBaseCheckMouseSkip", {value});
  return static_cast<int>(Result("SetBaseCheckMouseSkip"));
}
void SavePlanQualifiedVersions(int kind0, int kind1, int kind2, int planUnit, QualifiedVersions) {
  Record("SavePlanQualifiedVersions", {kind0, kind1, kind2, planUnit});
}

// ---- additions for the circuit module frame ----
INT_PTR BoxAbout(HWND parent, HINSTANCE instance, int titleId, const char* version) {
  Record("BoxAbout", {Ptr(parent), Ptr(instance), titleId}, {Text(version)});
  return static_cast<INT_PTR>(Result("BoxAbout", 1));
}

// ---- additions for the list-view sorting ----
void LoadListContrlImageList(void) { Record("LoadListContrlImageList"); }
HWND ListViewSetColumnWidhtIcon(HWND dialog, HINSTANCE, ListControlDesc*, ListSortState*, const char* iniName) {
  Record("ListViewSetColumnWidhtIcon", {Ptr(dialog)}, {Text(iniName)});
  return nullptr;
}
HWND ListViewSetColumnWidhtIconColumn(HWND dialog, HINSTANCE, ListControlDesc*, ListColumnSortState*,
                                      const char* iniName) {
  Record("ListViewSetColumnWidhtIconColumn", {Ptr(dialog)}, {Text(iniName)});
  return nullptr;
}
int LoadListControlSortSet(const char* section, ListSortState* state, const char* iniName) {
  Record("LoadListControlSortSet", {}, {Text(section), Text(iniName)});
  return state ? state->direction : 0;
}
void LoadListControlSortSetColumn(const ListControlDesc*, ListColumnSortState*, const char* iniName) {
  Record("LoadListControlSortSetColumn", {}, {Text(iniName)});
}
int SaveListControlSortSet(const char* section, ListSortState* state, const char* iniName) {
  Record("SaveListControlSortSet", {}, {Text(section), Text(iniName)});
  return state ? state->direction : 0;
}
void SaveListControlSortSetColumn(const char* section, ListColumnSortState*, const char* iniName) {
  Record("SaveListControlSortSetColumn", {}, {Text(section), Text(iniName)});
}
int OnColumnClick(const NMLISTVIEW* click, ListSortState*) {
  Record("OnColumnClick", {click ? click->iSubItem : -1});
  return static_cast<int>(Result("OnColumnClick"));
}
void OnColumnClickColumn(const NMLISTVIEW* click, const ListControlDesc*, ListColumnSortState*, int userClick) {
  Record("OnColumnClickColumn", {click ? click->iSubItem : -1, userClick});
}
int SetOnColumnClick(HWND list, int skip, ListSortState*) {
  Record("SetOnColumnClick", {Ptr(list), skip});
  return static_cast<int>(Result("SetOnColumnClick"));
}
void SetOnColumnClickColumn(HWND list, const ListControlDesc*, ListColumnSortState*) {
  Record("SetOnColumnClickColumn", {Ptr(list)});
}
HWND SetCompareListItemsHwnd(HWND list) {
  Record("SetCompareListItemsHwnd", {Ptr(list)});
  return list;
}
void ListDrawSetColumnIcon(HWND list, int skip, int image) { Record("ListDrawSetColumnIcon", {Ptr(list), skip, image}); }
void DrawListItemByItemId(const DRAWITEMSTRUCT*, HWND list, ListControlDesc*, int enabled) {
  Record("DrawListItemByItemId", {Ptr(list), enabled});
}

// ---- page_tree.h ----
int HideProjectTreePages(int command) {
  Record("HideProjectTreePages", {command});
  return static_cast<int>(Result("HideProjectTreePages"));
}
void CloseProjectTreePages(void) { Record("CloseProjectTreePages", {}); }
int SetPlansWiewCommand(int command) {
  Record("SetPlansWiewCommand", {command});
  return static_cast<int>(Result("SetPlansWiewCommand"));
}

// ---- additions for the technical plan database ----
int ReadPlanEngineerRecord(int unit, PlanEngineerRecord* record) {
  Record("ReadPlanEngineerRecord", {unit});
  if (record) memset(record, 0, sizeof *record);
  return static_cast<int>(Result("ReadPlanEngineerRecord"));
}
int WritePlanEngineerRecord(int unit, PlanEngineerRecord record) {
  Record("WritePlanEngineerRecord", {unit, record.communication_plan, record.communication_page});
  return static_cast<int>(Result("WritePlanEngineerRecord"));
}
