// Command 13761: the dialog "CsatoltDokumentumBox" of the field's attached documents, with its
// sort dialogs "DocumentSortBox" and "DocumentSortABCBox".
#pragma once

#include <windows.h>

namespace planora {

// The whole command: the store opened, the dialog run on the store's documents, the store closed
// (its file removed when no document remains) and the page's title block put back.
void SetDocumentListCommand(HWND window);
// The dialog on the documents the store gave (steps of the command between the store's open and
// its close): entry block, texts, icons, the list's entries, the icon size, the dialog. false when
// the entry block cannot be had.
bool RunDocumentListDialog(HWND window);
// After the dialog: unit 15 closed and, when no order slot holds an element, the field's
// "Document.Dat" removed.
void CloseDocumentStore();

// The colours of a row (text and background) by its state and its document's file.
struct DocumentRowColours {
  COLORREF text;
  COLORREF background;
};
struct DocumentEntry;
DocumentRowColours DocumentRowColoursOf(const DocumentEntry* entry, bool selected, bool focused, bool placeholder);

INT_PTR CALLBACK DocumentListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DocumentSortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DocumentSortAbcDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace planora
