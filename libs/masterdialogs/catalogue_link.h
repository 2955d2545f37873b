// The terminal makers' file names and the web catalogue page of a maker's code, as the master-database module's catalogue
// and the selection library's terminal list both open it: one setting per maker and one address
// check for both libraries.
#pragma once

#include <string>

#include <windows.h>

namespace datora {

constexpr char kCatalogueSettingsSection[] = "TerminalCatalogue";

constexpr int kTerminalMakers = 7;

// The maker index (1 to 7) of a store's maker name among the makers' file names ("Weidmuller",
// "WAGO", "Phoenix_Contact", "Next"), -1 for a name the table does not know.
int FindTerminalMakerIndex(const char* makerName);

// The web catalogue address of a code for a maker (1 to 3): the maker's address prefix from the
// host settings ("Address<maker>" of section "TerminalCatalogue"), the code percent-encoded, for
// maker 1 "0000" behind a code shorter than 10 characters, for maker 3 the query suffix of the
// same settings ("Query3", as configured). False when the prefix is not an "https://" or "http://" address or the maker is
// another one: nothing is to be opened.
bool WebCatalogueAddress(int makerIndex, const char* code, std::string* address);
// Opens the address with the shell's "open" verb (no working folder), or beeps.
void OpenWebCatalogue(HWND owner, int makerIndex, const char* code);

// The owner-drawn link button of the catalogue pages and the terminal list's pages: its font
// ("MS Sans Serif", Central European character set 238, underlined, of the given height: 8 points
// by default, the master-database module's catalogue pages 10 pixels; created by the page, freed
// with it), its colours by state (blue on the button face, purple while pressed, grey when
// disabled) and its drawing (a raised edge, sunken while pressed, the caption centred, the focus
// frame inside).
constexpr int kCatalogLinkFontHeight = -11;
HFONT CreateCatalogLinkFont(int height = kCatalogLinkFontHeight);
void CatalogLinkColours(UINT itemState, COLORREF* text, COLORREF* face);
void DrawCatalogLinkButton(const DRAWITEMSTRUCT* item, HFONT font);
// From the page's WM_SETCURSOR: over the enabled link button the hand cursor is set (true: the
// page answers the message), elsewhere nothing is done.
bool SetWebCatalogueCursor(HWND over, int webButtonId);

}  // namespace datora
