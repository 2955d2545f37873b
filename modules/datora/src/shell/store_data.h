// The data of the open master store ("SzimbolDataBox": file, kind, times, lost space) and its
// compression into a compact copy that takes the store's place.
#pragma once

#include <string>

#include <windows.h>

namespace datora {

// The store the data dialog shows.
struct StoreDataContext {
  int kind = 0;               // 1..12
  int unit = 0;
  std::string folder;         // with its trailing backslash
  std::string baseName;       // the file name without ".Msf"
  bool qualifiedScope = false;
  std::string makerName;      // the current maker (qualified-manufacturer scope)
  bool writable = false;
};

// The store of the current kind as the editors have it open.
StoreDataContext CurrentStoreData();
// The kind's title with the scope prefix of the qualified-manufacturer scope; "" for a kind
// without a title.
std::string StoreKindTitle(const StoreDataContext& store);
// Fills the dialog's controls; 1 when the lost space was shown.
int FillDatabaseData(HWND dialog, const StoreDataContext& store);
// "SzimbolDataBox" on the store of the current kind (every editor's button 1237 outside scope 3).
int SymbolDataDlg(HWND owner);
// "SzimbolDataBox" on the store of the current kind under another base name (the identity dialog's
// database: "Zarvo-Standard-Aramutas", "<maker>-Kapcsolo" ...).
int StoreDataDlg(HWND owner, const std::string& baseName);
// An editor's store data button: the identity of the qualified database in the qualified scope,
// else "SzimbolDataBox".
int ShowStoreData(HWND owner);

}  // namespace datora

// Compresses the open store of the kind on the unit (folder + base name + ".Msf") into
// folder + base name + ".Tmp", which then takes the store's place: 1 when the compact store is
// open again for writing; 0 with the old store in place and open.
extern "C" __attribute__((visibility("default"))) int MainDataBaseCompress(HWND owner, int kind, int unit,
                                                                           const char* folder, const char* baseName,
                                                                           int progressId);
// The same for the store the data dialog shows, then the dialog filled again: its result.
extern "C" __attribute__((visibility("default"))) int DataCompress(HWND dialog);
