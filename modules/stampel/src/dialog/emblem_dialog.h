// The emblem dialog "EmblemaDialogBox": the stamp editor's modeless control panel for the data
// scope, the page kind and the stamp field, with the company mark, the host's text attributes and
// the About box beside them.
#pragma once

#include <windows.h>

namespace stampel {

constexpr int kScopeCombo = 1111;
constexpr int kPageKindCombo = 19001;
constexpr int kPlaceFieldButton = 19003;
constexpr int kHideWhilePlacingCheck = 19004;
constexpr int kCompanyMarkButton = 19005;
constexpr int kTextAttributesButton = 19006;
constexpr int kUniformButton = 19007;
constexpr int kArchiveSaveButton = 1113;
constexpr int kArchiveLoadButton = 1114;
constexpr int kScopeLabel = 4101;
constexpr int kMakerLabel = 4102;
constexpr int kMakerPropertiesButton = 4103;
constexpr int kMakerLogoButton = 4104;
constexpr int kMakerChoiceButton = 4105;
constexpr int kDialogHelpButton = 21005;
constexpr int kDialogAboutButton = 21006;

// The modeless emblem dialog beside the host window (13011): a second opening beeps; the close gives
// the host window its place in the window order and its focus back.
void OpenEmblemDialog();
void CloseEmblemDialog();

}  // namespace stampel

INT_PTR CALLBACK EmblemDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The scope and maker labels and buttons 4101 to 4105.
void ShowStampScopeLabels(HWND dialog);
