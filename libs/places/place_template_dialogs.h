// The place template file as the definition dialog offers it (32101 save, 32102 load): the file
// chosen in the common file dialog at the remembered place, the questions and messages, and the
// file written from or read into the dialog's working copy.
#pragma once

#include <windows.h>

namespace schemora {

// The common file dialog for a ".Pls" file with the central text `buttonTextId` (1830 load, 1831
// save) on its OK button; 1 with the full path in `path`, and the choice remembered.
int ChoosePlaceTemplateFile(HWND owner, int buttonTextId, char* path, int size);
// The places of the module's current table in place order into a chosen file (message 983 before
// an existing file is replaced). 1 when written.
int SavePlaceTemplateFile(HWND owner);
// A chosen file into the module's current table (messages 984, 23013 and, once, 60). 1 when the
// table changed.
int LoadPlaceTemplateFile(HWND owner, int capacity);

}  // namespace schemora
