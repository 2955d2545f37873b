// The buttons 1120, 1121 and 1122 of the settings dialogs that edit the project settings record:
// the user's default copy "Project.Sta" in "ZarvoWin32\UserSettings\" written and read back.
#pragma once

namespace setvane {

// 1121: the whole record written as the user default, also when it is unchanged (the change
// marker is set for the write and put back afterwards). True when written.
bool StoreUserDefaultSettings();
// 1122: the user default read over the record, the current field number kept; a read copy is
// upgraded and its cable-type check flags cleared. The record is marked changed in any case.
// True when the copy was read.
bool LoadUserDefaultSettings();

}  // namespace setvane
