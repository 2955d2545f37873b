// The recording double of the exports of <hubrix/page_services.h>.
#include <hubrix/page_services.h>

#include <drawcore/host_blocks.h>

#include "double_internal.h"
#include "records/appl_dll_vez_mu.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;
using hubrix_double::Text;

// Page, marking and context list calls are recorded without acting on any page, and those that
// return a value take it from a named result with 0 as the fallback. Output values are set to 0
// and text buffers to an empty text. The four mirror calls share one helper, which also notes the
// element type found in the host's drawing settings at the time of the call.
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

// The callback is recorded as a pointer and not called, so code that waits for its result gets
// none from here.
void ExecuteMarkeredCommand(int command, MarkeredResultCallback callback) {
  Record("ExecuteMarkeredCommand", {command, Ptr(reinterpret_cast<void*>(callback))});
}

void MarkeredDisabledSTROVANToolBar(int flag, int pageMarkWord) {
  Record("MarkeredDisabledSTROVANToolBar", {flag, pageMarkWord});
}

// The four coordinates are unnamed and left out of the record, so a test can check the two flags
// but not the area.
int MarkeredDeleteAreaSelect(int deleteFlag, int areaFlag, double, double, double, double) {
  Record("MarkeredDeleteAreaSelect", {deleteFlag, areaFlag});
  return static_cast<int>(Result("MarkeredDeleteAreaSelect"));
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
  // The index is 0 whatever the result, so a test that answers nonzero points the caller at marker
  // 0.
  if (markerIndex) *markerIndex = 0;
  return static_cast<int>(Result("NextMarkeredList"));
}

void GetContextListFromOnePage(char* buffer, int size) {
  Record("GetContextListFromOnePage", {size});
  // The first byte is written only when there is room for it; a size of 0 leaves the buffer alone.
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

// The mirrors record their flags and the type of the record in the element buffer; the record is
// left as it was (the central library's tests check the mirrored geometry).
namespace {
void RecordMirror(const char* name, int mirror) {
  const ApplDllVezMu* host = hubrix_double::S().host;
  // Both the host and its drawing settings may be absent; the type is then recorded as -1 and the
  // call still goes into the list.
  const int type = host && host->drawing_settings ? host->drawing_settings->elementType : -1;
  Record(name, {mirror, type});
}
}  // namespace

// Each mirror call passes its own name, so the four stay apart in the call list although they
// share the helper.
void MirrorPasteArcRecord(int mirror) { RecordMirror("MirrorPasteArcRecord", mirror); }
void MirrorPastePointListRecord(int mirror) { RecordMirror("MirrorPastePointListRecord", mirror); }
void MirrorPasteSymbolRecord(int mirror) { RecordMirror("MirrorPasteSymbolRecord", mirror); }
void MirrorPasteTextRecord(int mirror) { RecordMirror("MirrorPasteTextRecord", mirror); }
