// Text measurement, text blocks, and the lists of Drawcore: the designation (selection) list, and
// the texts and translation lists of the all-page text search, replace and translation dialogs.
#pragma once

#include <windows.h>

#include "records/style_records.h"
#include "drawcore/types.h"

enum { DC_TEXTS_LIST_LIMIT = 256000, DC_BLOCK_TEXT = 4096 };

// The translation list holds one of two element forms, chosen by the mode of the running
// translation dialog: DrawTextsElement (mode 1, the drawing modules), or the documentation
// module's fixed record of DC_TRANSLATE_RECORD bytes (mode 2): +0 the record's address, +4 the text
// (128), +132 the replacement (128), +625 the flags byte (DC_TRANSLATE_*_FLAG below).
enum { DC_TRANSLATE_RECORD = 627, DC_TRANSLATE_TEXT_AT = 4, DC_TRANSLATE_REPLACEMENT_AT = 132,
       DC_TRANSLATE_FLAGS_AT = 625, DC_TRANSLATE_TEXT_FIELD = 128 };
enum { DC_TRANSLATE_CLEAR_FLAG = 0x01, DC_TRANSLATE_SET_FLAG = 0x02, DC_TRANSLATE_CHANGE_FLAG = 0x04 };

#pragma pack(push, 1)
// One element of the texts and translation lists.
struct DrawTextsElement {
  int32_t kind;                 // 1 a text record, 2 a text block
  int32_t layer;
  char* address;                // the record in its page's store
  char text[DC_BLOCK_TEXT];
  int32_t length;
  TextStyleData style;
  DrawPoint position;
  int32_t page;
  int32_t planKind;
  int32_t field;
  uint8_t flags;                // DC_TEXT_HIT, DC_TEXT_REPLACE, DC_TEXT_CHANGED
  char replacement[DC_BLOCK_TEXT];  // the text after the replacement or translation
};
#pragma pack(pop)

enum { DC_TEXT_HIT = 0x01, DC_TEXT_REPLACE = 0x02, DC_TEXT_CHANGED = 0x04 };

WIN32_BEGIN_DECLS

// Length of the text in drawing units (character width, or 0.6 x height when the width is 0). A
// style whose sizes are paper millimetres (TextMeret non-zero) is measured, and written by SetText,
// with its width and height times the drawing-settings block's scale factors (scaleX, scaleY).
WIN32_API double TxtBefHosszUserKiszamol(const char* text, const TextStyleData* style);
WIN32_API void TxtBefMeretKiszamol(const char* text, const TextStyleData* style, double* width, double* height);
WIN32_API HFONT CreateHfontForDlgBoxControl(int kind, int height, int weight, int fontNumber);
// The virtual keyboard over a dialog's edit: what it types goes into the edit, then the dialog gets
// WM_COMMAND with the command id (0: none). 1 when something was typed.
WIN32_API int UsedVirtualKeyBord(HWND dialog, int font, int button, int edit, int command);
WIN32_API int TranslationTable(HWND owner, char* text, int size);
WIN32_API int SpecVonalNevOlv(int lineType, char* buffer, int size);

// Text blocks: a group (248 .. 249) whose members are text records, one per line.
// ReadTextBlokkData takes the current group (its text lines joined with '\n'); SetTextBlokkText
// replaces the text; MadeTextBlokkElem writes the group into the emptied paste store (head, one
// text record per line, tail); ChangeTextBlokkChars applies the search dialog's replacement to the
// text block and to the current list element.
WIN32_API int ReadTextBlokkData(void);
WIN32_API void SetTextBlokkText(const char* text);
WIN32_API int MadeTextBlokkElem(void);
WIN32_API int ChangeTextBlokkChars(void);

// Designation list: (kind, value) pairs.
WIN32_API int DesignationElemListaAdd(int kind, int value, int remove);  // non-zero when new / removed
WIN32_API void DesignationElemListaReset(void);
WIN32_API void DesignationElemListaDelete(void);                        // the entry read last
WIN32_API int GetDesignationElemNumber(void);                           // restarts the reading
WIN32_API int GetNextDesignationElem(int* kind, int* value);            // 0 at the end
WIN32_API void DesignationWindowClear(int id);
// The designation window (the list of what is designated) shown again after the list changed.
WIN32_API void DesignationWindowRedraw(void);
// Handle points of the designation: a point with the index that tells the host which handle it is
// (0..10 the element's own handles, 258..260 the marks met on a wire).
WIN32_API void DesignationPointListaAdd(double x, double y, int index);
// The reference point of the designation; flag 0 a fixed element, -1 a wire (moved with its ends).
WIN32_API void SetDesignationReference(double x, double y, int flag);
// The reference point the designation has: 0 while none was set since the list was reset.
WIN32_API int GetDesignationReference(double* x, double* y, int* flag);
// The handle points of the current record added to the designation's points: a group (248) its
// insertion point (index 0) and its four corners (1..4), a line (2, 6) its points (0..10).
WIN32_API void MadeDesignationElemPoints(int recordType);
// A handle point drawn on the screen: style 0 the element's first handle, 1 the others.
WIN32_API void DrawDesignationPoint(double x, double y, int style, int flags);
WIN32_API void DeleteFloatingDesignationCursor(void);

// All-page text search, replace and translation. The module installs its page and show callbacks;
// the dialogs call the page callback with a mode (0 collect all texts, 1 collect the texts of the
// other layers, 2 replace the marked texts, 3 collect into the translation list, 4 write the
// changed translations). The search text and replacement come from the dialog (headless:
// DrawcoreSetTextSearch).
WIN32_API void SetSTROVANFunctionPointer(DrawTextPageProc page, DrawTextShowProc show);
WIN32_API void SetSTROVANTextPointer(void* table);
WIN32_API int TextSearchSTROVAN(DrawTextPageProc page, DrawTextShowProc show, int pageOffset);
WIN32_API int TextReplaceingSTROVAN(DrawTextPageProc page, int pageOffset, int pageCount);
// Mode 1: the drawing modules' dialog (collect with page mode 3, write with mode 4). Mode 2: the
// documentation module's dialog: collect with page mode 3, then apply with page mode 1 when the
// dialog changed an element; the element the user picked goes to the show callback as
// show(NULL, index). Headless, the search text marks and replaces, and the pick comes from
// DrawcoreSetTranslationChoice.
WIN32_API int DrawTranslation(HWND owner, int mode);
// -1 once the list holds DC_TEXTS_LIST_LIMIT elements, else the element's index.
WIN32_API int TextsElemListaAdd(int kind, int layer, char* address, const char* text, int length,
                                const TextStyleData* style, const DrawPoint* position, int page, int planKind,
                                int field);
WIN32_API void SetNextTextsElem(int index);
WIN32_API int GetNextTextsElem(DrawTextsElement* element);  // 0 at the end
// element: a DrawTextsElement, or a DC_TRANSLATE_RECORD record while a mode 2 dialog runs.
WIN32_API int TranslateElemListaAdd(const void* element, int mode);
WIN32_API void TranslateElemListaReset(void);
WIN32_API int GetTranslateElemNumber(void);
WIN32_API void SetNextTranslateElem(int index);
WIN32_API int GetNextTranslateElem(void* element);  // in the form it was added in; 0 at the end
// The element's replacement becomes text; a record's change flags (0x07) are cleared: applied.
WIN32_API void SetTranslateElemChange(int index, const char* text);
// Shows a found text: makes its record current and highlights it; 1 when the record is there.
WIN32_API int ShowSearcedText(char* address, int mode);

WIN32_END_DECLS
