// Text measurement, text blocks, and the lists of Drawcore: the designation (selection) list, and
// the texts and translation lists of the all-page text search, replace and translation dialogs.
#pragma once

#include <windows.h>

#include "records/style_records.h"
#include "drawcore/types.h"

enum { DC_TEXTS_LIST_LIMIT = 256000, DC_BLOCK_TEXT = 4096 };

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

// The host's text translation settings: translation on, the option bits (bit 0 the translations
// are written, bits 0 and 1 together leave the text itself out, bit 2 language 1, bits 3 and 4
// language 2), the distance between a text's lines and the font slots of the two languages.
struct DrawTranslationSettings {
  int32_t enabled;
  int32_t options;
  double lineDistance;
  int32_t fonts[2];
};

WIN32_BEGIN_DECLS

// Length of the text in drawing units (character width, or 0.6 x height when the width is 0). A
// style whose sizes are paper millimetres (TextMeret non-zero) is measured, and written by SetText,
// with its width and height times the drawing-settings block's scale factors (scaleX, scaleY).
WIN32_API double TxtBefHosszUserKiszamol(const char* text, const TextStyleData* style);
// The translation settings (the host keeps one record; a test sets it).
WIN32_API DrawTranslationSettings* GetTranslationSettings(void);
// The text's translation into language 1 or 2 from the host's dictionary (the text itself where
// the dictionary has none), cut at 127 characters into `out`; 1 when the dictionary had one.
WIN32_API int TranslateText(const char* text, int length, char* out, int* outLength, int language);
// Moves a text's insertion point to its next translation line: the character height (divided by
// the sheet's scale for paper sizes) and the line distance, across the text's angle.
WIN32_API void TranslateTranszfom(int paperSize, double height, double angle, double lineDistance, DrawPoint* point);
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
WIN32_API int DrawTranslation(HWND owner, int mode);
// -1 once the list holds DC_TEXTS_LIST_LIMIT elements, else the element's index.
WIN32_API int TextsElemListaAdd(int kind, int layer, char* address, const char* text, int length,
                                const TextStyleData* style, const DrawPoint* position, int page, int planKind,
                                int field);
WIN32_API void SetNextTextsElem(int index);
WIN32_API int GetNextTextsElem(DrawTextsElement* element);  // 0 at the end
WIN32_API int TranslateElemListaAdd(const DrawTextsElement* element, int mode);
WIN32_API void TranslateElemListaReset(void);
WIN32_API int GetTranslateElemNumber(void);
WIN32_API void SetNextTranslateElem(int index);
WIN32_API int GetNextTranslateElem(DrawTextsElement* element);
WIN32_API void SetTranslateElemChange(int index, const char* text);
// Shows a found text: makes its record current and highlights it; 1 when the record is there.
WIN32_API int ShowSearcedText(char* address, int mode);

WIN32_END_DECLS
