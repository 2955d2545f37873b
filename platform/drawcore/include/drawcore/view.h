// Drawing and view of Drawcore. The draw calls paint the element buffer; headless, every call is
// recorded into the display list (testing.h) that tests read and the SVG writer can render.
// set_draw_maszk: 0 erase, 1 draw, 2 rubber / highlight / preview. While the screen is off
// (ScreenOFF, SetScreenDrawFlag (0)) nothing is recorded. A filled record whose brush style is 3
// is drawn in the drawing's background colour (it blanks out what lies below it).
#pragma once

#include "drawcore/host_blocks.h"
#include "drawcore/types.h"

WIN32_BEGIN_DECLS

WIN32_API void set_draw_maszk(int mask);
WIN32_API void LineDraw(int mode);
WIN32_API void FillLineDraw(int mode);
WIN32_API void ArcDraw(int mode);
WIN32_API void FillArcDraw(int mode);
WIN32_API void EllipseDraw(int mode);
WIN32_API void FillEllipseDraw(int mode);
WIN32_API void TextDraw(int mode);
WIN32_API void SymDraw(int mode);
// The point symbol at the current point, taken through the current transform.
WIN32_API void SimbolDrawScreen(const SymbolStyleData* pointSymbol);
// A cross marker at the point on the screen, as large as the element buffer's symbol style
// (its width; 1 when that is 0).
WIN32_API void DrawScreenCrossMarker(double x, double y);
// Draws the element buffer as the record type says (the preview routine of record walks).
WIN32_API void record_wiew(int type);

WIN32_API void SetHighLight(void);
WIN32_API void SetDrawLight(void);
WIN32_API void SetBackLight(void);
WIN32_API void SetNewHighLightColor(COLORREF colour);
WIN32_API void SetHighLightElem(void);
WIN32_API void SetHighLightElemAdress(char* address);
WIN32_API void DrawHighLightElem(int a, int b);
// Non-zero when the drawing background is dark.
WIN32_API int IsWorkColorLow(void);

// View. ViewSet recomputes units per pixel and magnification from the view window and the screen
// rectangle; SetDrawingSize makes the view window the sheet (origin, width and height of the
// drawing-size block). WindowRedraw repaints: a fresh display list with the sheet's records (hidden
// layers left out), then the host record's redraw slots +6343 and +6347.
WIN32_API void ViewSet(void);
// The system initialisation: the host's drawing-settings block back to its start values (the
// drawing-size block is left as it is). The call is recorded ("DrawSystemInit").
WIN32_API void DrawSystemInit(void);
WIN32_API void SetDrawingSize(void);
WIN32_API void SetSrollButtom(void);
WIN32_API void WindowRedraw(void);
WIN32_API void WindowRedrawExt(void);
WIN32_API void FastWindowRedraw(void);
WIN32_API void RajzFrissitVirtKeprol(void);
WIN32_API void RefreshScreenGrafiks(void);
WIN32_API void ScreenON(void);
WIN32_API void ScreenOFF(void);
WIN32_API void VirtON(void);
WIN32_API void WindowScreenON(void);
WIN32_API void SetScreenDrawFlag(int on);
WIN32_API void ClearGrafikAreaTools(void);
// The register base format of the symbol graphics the outside symbol editor works with.
WIN32_API void SetRegisterBaseFormat(const char* format);
// The outside symbol editor's hold on the symbol table: on 1 with its window and the host record,
// 0 when it ended.
WIN32_API void SetBaseSymbolTableWorks(int on, HWND window, void* host);
WIN32_API void SetCursorRect(int value);
WIN32_API void PointFromUserToSreen(double x, double y, POINT* screen);
WIN32_API void PointFromSreenToUser(const POINT* screen, double* x, double* y);
WIN32_API int CreateNewVirtualDisplay(void);
WIN32_API void CloseNewVirtualDisplay(void);
WIN32_API void SetPtEkpInWindow(int on);
// Resets the drawing-settings block to the host's defaults (its group head and attribute buffers
// stay).
WIN32_API void SystemInicialization(void);

// The paste store. MadePaste copies the sheet's records that lie inside the rectangle (two
// corners) into the emptied paste store. PastePlaceDraw takes the paste store through the
// host's drawing scale (scaleX, scaleY of the drawing settings, about the store's origin) and the
// transform, draws it and, when `write` is 1, appends it to the sheet store on the write layer
// (PastePlaceDraw_KeepLayer keeps each record's layer); what it draws is recorded with its mode
// under the mask of set_draw_maszk (0 erases) and the highlight of the moment. PasteRotate turns
// the paste store about the origin and shifts it.
WIN32_API int MadePaste(const DrawPoint* corners, int flags, int filter);
// The modification list: the sheet records the last MadePaste took (a group by its head), by
// their sheet address, until the list is reset or the next MadePaste.
WIN32_API int ModificationListaCount(void);
WIN32_API char* ModificationListaAdress(int index);
WIN32_API void ModificationListaReset(void);
// The same list walked: GetModificationNumber gives its length and starts the walk again,
// GetNextModification the next entry's sheet address (null after the last).
WIN32_API int GetModificationNumber(void);
WIN32_API char* GetNextModification(void);
WIN32_API void PasteRedraw(int mode, int colour, int filter);
WIN32_API int PastePlaceDraw(int mode, int colour, int write);
WIN32_API int PastePlaceDraw_KeepLayer(int mode, int colour, int write);
// As PastePlaceDraw_KeepLayer, each record's layer first handed to the caller's pairing (graphic
// type, layer it may change); without a pairing the records keep their layers.
typedef void (*DrawRecordLayerProc)(int graphicType, int* layer);
WIN32_API int LogicalPlaceDraw_BlockWithLayer(int mode, int colour, int write, DrawRecordLayerProc pairing);
WIN32_API void PasteRotate(const DrawPoint* offset, double angle);
WIN32_API void PasteRubberReDraw(int flags);
// The paste store drawn once as the rubber block at the point, turned by the angle.
WIN32_API void PasteBlockRubberDraw(const DrawPoint* at, double angle);
WIN32_API void SetBlokkNyujtStruct(double x0, double y0, double x1, double y1, const DrawPoint* basePoint);
WIN32_API void SetBlokkRubberSize(const DrawPoint* box);
// The block layer table: one 32-byte entry (the layer name) per layer used by the paste store.
WIN32_API int SaveBlokk_RetegValogat(void);
// The table itself: DC_BLOCK_LAYER_CAPACITY entries of 32 bytes, *count the entries in use. A
// caller may write both (a block brought from elsewhere brings its table).
enum { DC_BLOCK_LAYER_CAPACITY = 255 };
WIN32_API char* BlokkRetegTabla(int32_t** count);
WIN32_API int BlokkReteg_ParositasIni(HWND window);
WIN32_API INT_PTR BlkRtgParositDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Paints the paste store into a dialog control (display items with that control), then calls the
// host record's point-input and page redraw slots that a preview installs.
WIN32_API void ExamplePaint(HWND dialog, int control, COLORREF colour);
WIN32_API void BlokkExamplePaint(HWND dialog, int control, int flag);
WIN32_API int LoadZarvoSimbolTable(const char* file);

WIN32_END_DECLS
