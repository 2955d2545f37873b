// The Loadrix stand-in: TerminalData fills the open unit of a maker's terminal store with a small
// catalogue (terminal names, types with their type records, codes with their item records and one
// JPEG picture, an accessory with two articles, the first with its assigned terminal, a function
// catalogue of terminals and one of accessories) and returns 1; a maker index outside 1 to 3
// returns 0 and changes nothing.
#pragma once

#include <windows.h>

struct ApplDllVezMu;
struct Ond;

WIN32_BEGIN_DECLS

WIN32_API int TerminalData(HWND dialog, ApplDllVezMu* host, Ond* ond, int unit, const char* dataFolder,
                           const char* makerName, int makerIndex);

WIN32_END_DECLS

// What the catalogue holds, for the tests that read it back.
namespace loadrix {
constexpr int kPictureCode = 1;          // the code whose segment 6 holds the picture
constexpr int kPictureWidth = 32;
constexpr int kPictureHeight = 24;
constexpr int kArticle = 4;              // the accessory article
constexpr int kSecondArticle = 5;        // a second article of the same type
}  // namespace loadrix
