// The emblem page in the drawing area: one page kind's title block at a time, its edit
// permission, its save with or without the question, and the host window's title.
#pragma once

#include <string>

#include <windows.h>

namespace stampel {

constexpr int kFirstPageKind = 1;
constexpr int kLastOfferedPageKind = 16;
constexpr int kLastPageKind = 20;

// The variant of a page kind (1 a first page, 2 the following pages; 0 outside 1..20).
int PageKindVariant(int pageKind);
// The list kind of the page tool for a page kind: 2 for kind 3, 3 for kind 4, else 1 for the
// following pages and 0 for a first page.
int PageToolListKind(int pageKind);
// The title of the host main window: "Brinvexo STROVAN V10.1 - " and the editor's name and the
// page kind's name, or the form without a page.
std::string StampEditorTitle(bool withPage);

}  // namespace stampel

// Makes that kind's emblem the page in the drawing area (a kind outside 1..16 is kind 1).
void SwitchEmblemPage(int pageKind);
// The host's edit flag: 1 only when the emblem file exists, may be opened for writing and the
// scope may be edited.
void UpdateEmblemEditPermission(int pageKind, int variant);
// Saves the current emblem page when it may be edited and has changed; with ask only after Yes to
// message 401.
void SaveEmblemPageAsked(HWND owner, int ask);
void SetStampEditorTitle(int withPage);
