// Message line, host message boxes, dialog placement aids, the host attribute choosers and the
// menu helpers of Drawcore. Boxes and dialogs go through the Windows stand-in, so a test answers
// them with its UI script.
#pragma once

#include <windows.h>

#include "records/style_records.h"
#include "drawcore/types.h"

WIN32_BEGIN_DECLS

// Shows message `id` of `instance` (the host's resources when null) on the message line; 32000 shows
// the text of SetMessageText.
WIN32_API void MessageLine(int id, HINSTANCE instance DC_DEFAULT(0));
WIN32_API void SetMessageText(const char* text);
// MessageBox semantics (flags 36 ask Yes/No, the result 6 is Yes).
WIN32_API int BaseMessageBox(HWND owner, const char* text, const char* caption, UINT flags);
// Host message `id` (52: a library or entry cannot be loaded) with `text` filled in.
WIN32_API int BoxQuestion(int id, const char* text, UINT flags DC_DEFAULT(0));
WIN32_API int BoxMessage(int id);
WIN32_API int ApplBoxQuestion(HWND owner, HINSTANCE instance, int id, const char* text, UINT flags);
// Host message `id` with `text` filled in, over the owner window; with id -1 the text alone.
WIN32_API int BoxQuestionHwnd(HWND owner, int id, const char* text, UINT flags DC_DEFAULT(0));

// Dialog placement: on the virtual screen, never off it.
WIN32_API void DialogBoxKozepre(HWND reference, HWND dialog);
// Moves the point so that a box of that size at it stays on the screen.
WIN32_API void MoveDialogBoxToPoint(POINT* point, const SIZE* size);
// Puts a window at (x, y) with size (w, h), -16384 keeping the current value, kept on the screen.
WIN32_API void MoveDialogBoxToPoint_EX(HWND dialog, int x, int y, int width, int height);
// Puts a dialog beside a box of width x height centred on the point (right of it, else left).
WIN32_API void DialogBoxPontMelleIgazit(HWND dialog, const POINT* point, int width, int height);
// Puts a window (its size kept) at the point moved by the offset; where it would pass the right or
// bottom edge of the area it goes to the other side of the point; kept in the area and on the screen.
WIN32_API void DlgWindowSizeMove(HWND window, int offsetX, int offsetY, const POINT* point, const RECT* area);
WIN32_API void SetSizeableDlgMaxSize(MINMAXINFO* info);
// Puts the dialog's top-left corner at the point, kept on the screen.
WIN32_API void DialogBoxPontraIgazit(HWND dialog, const POINT* point);
// Moves a dialog back onto the screen when it lies partly off it.
WIN32_API void CheckDialogBoxInMultiMonitorScreen(HWND dialog);
// SetGombMellette remembers a button; DialogBoxGombMellette puts a dialog beside it (right of it,
// else left), kept on the screen.
WIN32_API void SetGombMellette(HWND button);
WIN32_API void DialogBoxGombMellette(HWND dialog, int reserved1, int reserved2);
// Owner-drawn spin buttons (1 up, 2 down); a pressed one repeats on timer 32000 of the dialog, which
// IncrementButtonTimer serves.
WIN32_API void CheckIncrementButton(const DRAWITEMSTRUCT* item, int direction, HWND dialog);
WIN32_API void IncrementButtonTimer(int flag, HWND dialog);
WIN32_API void SetBmpBackColor(HWND dialog, HBITMAP bitmap);
WIN32_API void DrawTextPozitionBMP(HDC dc, const RECT* place, int bitmapId, int width, int index);

// Host attribute choosers: edit the current slot of their kind in the drawing-settings block;
// non-zero when accepted (headless: the answer set with DrawcoreSetChooserAnswer, else 0).
WIN32_API int SetLineAttrib(HWND dialog);
WIN32_API int SetTextAttrib(HWND dialog);
WIN32_API int SetFilling(HWND dialog);
WIN32_API int SetAttribSimbol(HWND dialog);
WIN32_API int SetDimensioning(HWND dialog, int flag);
// The drawing mode the next chooser works in (7: layers).
WIN32_API void SetDrawingMod(int mode);
// The layer chooser: the chosen layer 1..255 when accepted, else 0 (headless: the layer set with
// DrawcoreSetChooserLayer while the chooser answer is non-zero).
WIN32_API int ChooseLayer(HWND dialog);
// Non-zero when the two styles differ.
WIN32_API int IsDiffrentTextAttrib(const TextStyleData* a, const TextStyleData* b);
WIN32_API int IsDiffrentSymbolAttrib(const SymbolStyleData* a, const SymbolStyleData* b);
// 0 when the two blocks differ, non-zero when they are equal.
WIN32_API int IsDifferenceInThis(const void* a, const void* b, int length);
// 1 when the length bytes at data are all zero (also for no bytes), 0 when one is not.
WIN32_API int IsOnlyZeroInData(const void* data, int length);

// Menus: the float-menu items Drawcore adds, kept per menu (testing.h) and appended to the menu.
WIN32_API void DesignationMenu(HMENU menu, int flags);
WIN32_API void AddFloatingMenu(HMENU menu, int id, int flags);
WIN32_API void AddNextFloatingMenu(const void* record, int fresh);
WIN32_API void DeleteFloatingMenuBmp(void);
WIN32_API void AddBaseMenu(int id, int active);
WIN32_API void MadeDesignationMenus(void);
WIN32_API int ApplMenuIni(const char* file);
WIN32_API void SubSysMenuModific(int flag);
WIN32_API void MenuBarOwnerDraw(const DRAWITEMSTRUCT* item);
WIN32_API void MeasureMenuBar(MEASUREITEMSTRUCT* item);
WIN32_API void SendNavigatorRedy(void);

WIN32_END_DECLS
