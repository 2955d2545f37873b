// The cable sign writing mode "CableSignWriteModBox": the cable sign flags word, its text style
// and line style in the live project settings record, edited on working copies with a live
// preview of a sample cable (item 32101).
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "records/style_records.h"

namespace analysissettings {

// Bits of the flags word this dialog edits; 0x1000 and 0x2000 belong to the circuit module's
// settings and are never changed here.
enum CableSignBit : int32_t {
  kDesignation = 0x1, kShortNumberToo = 0x2, kCoreColours = 0x4, kCoreNumbersToo = 0x8, kTypeAndSection = 0x10,
  kPositionA = 0x20, kPositionB = 0x40, kPositionC = 0x80, kShiftA = 0x100, kShiftB = 0x200, kLeaderLines = 0x400,
  kNoTexts = 0x800, kSideMark = 0x4000
};
constexpr int32_t kCableSignOwnBits = 0xFFF | kSideMark;
constexpr int32_t kCableSignDefaultBits = kDesignation;
constexpr int kCableSignHelpTopic = 125;

enum CableSignControl {
  kPreviewItem = 32101, kDesignationCheck = 32102, kShortNumberCheck = 32103, kColoursCheck = 32104,
  kCoreNumbersCheck = 32105, kTypeCheck = 32106, kTextStyleButton = 32107, kPositionNone = 32108,
  kPositionFirst = 32109, kPositionLast = 32111, kShiftACheck = 32112, kShiftBCheck = 32113, kLeaderCheck = 32114,
  kLineStyleButton = 32115, kNoTextsCheck = 32116, kSideSet = 32117, kSideClear = 32118
};

// The word after a click on the control: a check flips its bit (1, 4 and 16 clear 2048; 2048
// clears 1, 4 and 16), a radio of 32108..32111 chooses the position (none, 32, 64, 128), 32117 and
// 32118 set and clear 16384. Any other control leaves the word.
int32_t CableSignClick(int32_t word, int control);
// Whether the control is enabled for the word (2 only with 1, 8 only with 4, the text style with
// 16, the position, shift, leader and side controls only with one of 1, 4, 16).
bool CableSignControlEnabled(int32_t word, int control);
// The defaults button: the dialog's own bits to their defaults (1), the others as they were.
int32_t CableSignDefaults(int32_t word);

// A text of the preview: where it stands in the sample frame (drawing units, y upwards).
struct PreviewText {
  double x = 0, y = 0;
  std::string text;
};
// The cable sign texts the preview shows for the word, in drawing order.
std::vector<PreviewText> CableSignPreviewTexts(int32_t word);
// Paints the preview of the working copies into the owner-drawn item.
void DrawCableSignPreview(const DRAWITEMSTRUCT* item);

// The dialog's working copies and what they started from.
struct CableSignRun {
  int32_t word = 0;
  TextStyleData text = {};
  LineStyleData line = {};
  int32_t startWord = 0;
  TextStyleData startText = {};
  LineStyleData startLine = {};
  bool choosing = false;
};
CableSignRun& CableSign();
// True when a working copy differs from the record.
bool CableSignDiffers();
// Whether the defaults button has something to do.
bool CableSignDefaultsUseful();

void ShowCableSignControls(HWND dialog);
INT_PTR CALLBACK CableSignDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Runs "CableSignWriteModBox": after OK the differing working copies go into the record, which is
// marked changed; the host's current text and line attributes are put back. The dialog's result.
int CableSignWriteModDlg(HWND parent);

}  // namespace analysissettings
