// The emblem page switching, its edit permission, its save and the host window's title.
#include "pages/emblem_switching.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>

#include "base/stampel_module.h"
#include "common/pages/page_titles.h"
#include "common/project/designation_tools.h"
#include "common/titleblock/emblem_pages.h"
#include "fields/stamp_field_texts.h"
#include "libs/datascope/data_scope.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace stampel {
namespace {

constexpr int kSaveQuestion = 401;
constexpr int kEditorNameString = 404;
constexpr char kTitleHead[] = "Brinvexo STROVAN V10.1";

const char* PageKindName(int kind) {
  return kind >= kFirstPageKind && kind <= kLastPageKind ? FieldTexts().pageKindName[kind - 1] : "";
}

// The host's record store or the drawing-size block tells of a change.
bool EmblemPageChanged() {
  ApplDllVezMu* host = Host();
  if (!host) return false;
  const DrawingSizeBlock* block = host->drawing_size;
  const DrawStoreHeader* store =
      host->current_drawing_record ? static_cast<const DrawStoreHeader*>(*host->current_drawing_record) : nullptr;
  return (store && store->changed) || (block && block->changed);
}

// The plan marker of the emblem page: the page kind's name as the one line of the page-title text,
// the page marks cleared.
void SetEmblemPlanMarkerText(int kind) {
  Ond* ond = Application();
  if (!ond) return;
  ClearPageTitleTexts();
  const char* name = PageKindName(kind);
  const size_t length = strnlen(name, kPageKindNameBytes);
  memcpy(ond->page_titles, name, length);
  ond->page_title_length = static_cast<int32_t>(length);
  RebuildPlanMarkerLineStarts();
}

}  // namespace

int PageKindVariant(int pageKind) {
  if (pageKind < kFirstPageKind || pageKind > kLastPageKind) return 0;
  // 1, 5, 7, 9, ... are first pages; 2..4 the circuit pages that follow the first.
  if (pageKind <= 4) return pageKind == 1 ? 1 : 2;
  return pageKind % 2 == 1 ? 1 : 2;
}

int PageToolListKind(int pageKind) {
  if (pageKind == 3) return 2;
  if (pageKind == 4) return 3;
  return PageKindVariant(pageKind) > 1 ? 1 : 0;
}

std::string StampEditorTitle(bool withPage) {
  std::string title = std::string(kTitleHead) + " - ";
  if (withPage) {
    const int kind = Editor().choice.reserved_2;
    title += ModuleText(kEditorNameString).substr(0, 25) + " - " + PageKindName(kind);
  } else {
    title += std::string(" - - -") + " - ";
  }
  return title;
}

}  // namespace stampel

void SwitchEmblemPage(int pageKind) {
  using namespace stampel;
  StampEditor& e = Editor();
  const int kind = pageKind >= kFirstPageKind && pageKind <= kLastOfferedPageKind ? pageKind : kFirstPageKind;
  if (e.choice.reserved_2 != kind) {
    e.choice.reserved_2 = static_cast<uint8_t>(kind);
    e.choice.changed = 1;
  }
  const int variant = PageKindVariant(kind);
  LoadEmblemPage(kind, variant, 0);
  UpdateEmblemEditPermission(kind, variant);
  ApplPageToolSet(1, 1, PageToolListKind(kind));
  SetEmblemPlanMarkerText(kind);
  SetStampEditorTitle(1);
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
}

void UpdateEmblemEditPermission(int pageKind, int variant) {
  using namespace stampel;
  ApplDllVezMu* host = Host();
  if (!host) return;
  host->plan_writable = 0;
  if (pageKind < kFirstPageKind || pageKind > kLastPageKind) return;
  char path[MAX_PATH] = {0};
  if (!common::MakeEmblemFilePath(pageKind, variant, path, sizeof path)) return;
  HANDLE file = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  CloseHandle(file);
  host->plan_writable = datascope::Scope().current ? 1 : 0;
}

void SaveEmblemPageAsked(HWND owner, int ask) {
  using namespace stampel;
  const ApplDllVezMu* host = Host();
  if (!host || host->plan_writable == 0) return;
  if (!EmblemPageChanged()) return;
  const int kind = Editor().choice.reserved_2;
  if (ask && StrovanBoxQuestion(owner, Resources(), kSaveQuestion, PageKindName(kind), 16, 4) != IDYES)
    return;
  SaveEmblemPage(kind, PageKindVariant(kind), 0);
}

void SetStampEditorTitle(int withPage) {
  using namespace stampel;
  const std::string title = StampEditorTitle(withPage != 0);
  if (MainWindow()) SetWindowTextA(MainWindow(), title.c_str());
}
