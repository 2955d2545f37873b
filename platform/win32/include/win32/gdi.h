// Painting of the Windows stand-in: device contexts, pens, brushes, fonts, bitmaps and regions,
// text, lines and shapes, coordinates, device capabilities, system colours and printing.
//
// Nothing is rendered to pixels. Every drawing call on a device context is recorded into a
// display list (standin/display_list.h): per window (its latest painting), per memory bitmap
// and per printed page. GetPixel answers what SetPixel set, or the surface's background.
//
// Text metric. Text is measured with a fixed rule derived from the selected font's height, the
// same for every face, weight and charset, so that layouts come out the same on every machine:
//   - cell height H: lfHeight > 0 gives H = lfHeight; lfHeight < 0 is a character height
//     E = -lfHeight and gives H = E + (E + 2) / 4; lfHeight = 0 gives H = 16;
//   - internal leading = H - E (for lfHeight > 0, E = H - (H + 2) / 5), external leading 0;
//   - ascent = (4 H + 2) / 5, descent = H - ascent;
//   - every character advances the average width W = lfWidth when lfWidth > 0, else
//     max(1, (2 H + 2) / 5); the maximum character width is 2 W;
//   - a string of n characters measures n W (plus the character extra) by H.
// Heights and widths are taken in device pixels: under a mapping mode other than MM_TEXT the
// font's logical height is scaled to the device first and the results are scaled back.
// DEFAULT_CHARSET reports EASTEUROPE_CHARSET, the charset of the Windows-1250 code page.
//
// Device capabilities. The screen is 1920 x 1080 pixels at 96 dots per inch (508 x 286 mm,
// 32 bits per pixel). A printer has the page and resolution of the machine's printer table
// (standin/printers.h; "Standard Printer", A4 at 600 dots per inch: 4961 x 7016 pixels, 210 x 297
// mm), all of it printable, no physical offset, 24 bits per pixel; a name the table lacks prints
// on the default printer's page; a DEVMODE orientation other than the page's swaps the two sides.
// On a machine without a printer CreateDC makes no printer context.
#pragma once

#include "win32/base_types.h"

// ---- Stock objects ----
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
#define DC_BRUSH 18
#define DC_PEN 19

// ---- Object types (GetObjectType, GetCurrentObject) ----
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_METADC 4
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_METAFILE 9
#define OBJ_MEMDC 10
#define OBJ_EXTPEN 11
#define OBJ_ENHMETADC 12

// ---- Pens ----
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
#define PS_STYLE_MASK 0x0000000F
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

// ---- Brushes ----
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_INDEXED 4
#define BS_DIBPATTERN 5
#define BS_DIBPATTERNPT 6
#define BS_PATTERN8X8 7
#define BS_DIBPATTERN8X8 8
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// ---- Fonts ----
#define LF_FACESIZE 32
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define GREEK_CHARSET 161
#define RUSSIAN_CHARSET 204
#define EASTEUROPE_CHARSET 238
#define OEM_CHARSET 255
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define CLIP_LH_ANGLES (1 << 4)
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define CLEARTYPE_QUALITY 5
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE (0 << 4)
#define FF_ROMAN (1 << 4)
#define FF_SWISS (2 << 4)
#define FF_MODERN (3 << 4)
#define FF_SCRIPT (4 << 4)
#define FF_DECORATIVE (5 << 4)
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_DEVICE 0x08
#define TMPF_TRUETYPE 0x04

// ---- Background modes, text alignment, raster operations ----
#define TRANSPARENT 1
#define OPAQUE 2
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define TA_RTLREADING 256
#define TA_MASK (TA_BASELINE + TA_CENTER + TA_UPDATECP + TA_RTLREADING)
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
#define ETO_GLYPH_INDEX 0x0010
#define ETO_RTLREADING 0x0080
#define ETO_IGNORELANGUAGE 0x1000
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define SRCERASE 0x00440328
#define NOTSRCCOPY 0x00330008
#define NOTSRCERASE 0x001100A6
#define MERGECOPY 0x00C000CA
#define MERGEPAINT 0x00BB0226
#define PATCOPY 0x00F00021
#define PATPAINT 0x00FB0A09
#define PATINVERT 0x005A0049
#define DSTINVERT 0x00550009
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE
#define ALTERNATE 1
#define WINDING 2
#define CLR_INVALID 0xFFFFFFFFL
#define GDI_ERROR 0xFFFFFFFFL
#define HGDI_ERROR ((HANDLE)(LONG_PTR)-1)

// ---- Regions ----
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

// ---- Mapping modes ----
#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

// ---- Device capabilities ----
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMMARKERS 20
#define NUMFONTS 22
#define NUMCOLORS 24
#define PDEVICESIZE 26
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define SCALINGFACTORX 114
#define SCALINGFACTORY 115
#define VREFRESH 116
#define DESKTOPVERTRES 117
#define DESKTOPHORZRES 118
#define BLTALIGNMENT 119
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define DT_RASCAMERA 3
#define DT_CHARSTREAM 4
#define RC_BITBLT 1
#define RC_BANDING 2
#define RC_SCALING 4
#define RC_BITMAP64 8
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_STRETCHBLT 0x0800
#define RC_STRETCHDIB 0x2000

// ---- Bitmaps ----
#define BI_RGB 0L
#define BI_RLE8 1L
#define BI_RLE4 2L
#define BI_BITFIELDS 3L
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

// ---- DrawText ----
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_INTERNAL 0x00001000
#define DT_EDITCONTROL 0x00002000
#define DT_PATH_ELLIPSIS 0x00004000
#define DT_END_ELLIPSIS 0x00008000
#define DT_MODIFYSTRING 0x00010000
#define DT_RTLREADING 0x00020000
#define DT_WORD_ELLIPSIS 0x00040000
#define DT_NOFULLWIDTHCHARBREAK 0x00080000
#define DT_HIDEPREFIX 0x00100000
#define DT_PREFIXONLY 0x00200000

// ---- DrawEdge ----
#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define BDR_OUTER (BDR_RAISEDOUTER | BDR_SUNKENOUTER)
#define BDR_INNER (BDR_RAISEDINNER | BDR_SUNKENINNER)
#define BDR_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define BDR_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_ETCHED (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP (BDR_RAISEDOUTER | BDR_SUNKENINNER)
#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_TOPLEFT (BF_TOP | BF_LEFT)
#define BF_TOPRIGHT (BF_TOP | BF_RIGHT)
#define BF_BOTTOMLEFT (BF_BOTTOM | BF_LEFT)
#define BF_BOTTOMRIGHT (BF_BOTTOM | BF_RIGHT)
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_DIAGONAL 0x0010
#define BF_MIDDLE 0x0800
#define BF_SOFT 0x1000
#define BF_ADJUST 0x2000
#define BF_FLAT 0x4000
#define BF_MONO 0x8000

// ---- DrawFrameControl ----
#define DFC_CAPTION 1
#define DFC_MENU 2
#define DFC_SCROLL 3
#define DFC_BUTTON 4
#define DFC_POPUPMENU 5
#define DFCS_CAPTIONCLOSE 0x0000
#define DFCS_CAPTIONMIN 0x0001
#define DFCS_CAPTIONMAX 0x0002
#define DFCS_CAPTIONRESTORE 0x0003
#define DFCS_CAPTIONHELP 0x0004
#define DFCS_MENUARROW 0x0000
#define DFCS_MENUCHECK 0x0001
#define DFCS_MENUBULLET 0x0002
#define DFCS_SCROLLUP 0x0000
#define DFCS_SCROLLDOWN 0x0001
#define DFCS_SCROLLLEFT 0x0002
#define DFCS_SCROLLRIGHT 0x0003
#define DFCS_SCROLLCOMBOBOX 0x0005
#define DFCS_BUTTONCHECK 0x0000
#define DFCS_BUTTONRADIOIMAGE 0x0001
#define DFCS_BUTTONRADIOMASK 0x0002
#define DFCS_BUTTONRADIO 0x0004
#define DFCS_BUTTON3STATE 0x0008
#define DFCS_BUTTONPUSH 0x0010
#define DFCS_INACTIVE 0x0100
#define DFCS_PUSHED 0x0200
#define DFCS_CHECKED 0x0400
#define DFCS_TRANSPARENT 0x0800
#define DFCS_HOT 0x1000
#define DFCS_ADJUSTRECT 0x2000
#define DFCS_FLAT 0x4000
#define DFCS_MONO 0x8000

// ---- DrawIconEx ----
#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_NORMAL 0x0003
#define DI_COMPAT 0x0004
#define DI_DEFAULTSIZE 0x0008

// ---- System colours ----
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_DESKTOP COLOR_BACKGROUND
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DHIGHLIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_BTNHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
#define COLOR_HOTLIGHT 26
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#define COLOR_MENUHILIGHT 29
#define COLOR_MENUBAR 30

// ---- Printing ----
#define SP_NOTREPORTED 0x4000
#define SP_ERROR (-1)
#define SP_APPABORT (-2)
#define SP_USERABORT (-3)
#define SP_OUTOFDISK (-4)
#define SP_OUTOFMEMORY (-5)
#define DI_APPBANDING 0x00000001
#define DI_ROPS_READ_DESTINATION 0x00000002

// ---- DEVMODE fields and values ----
#define CCHDEVICENAME 32
#define CCHFORMNAME 32
#define DM_ORIENTATION 0x00000001L
#define DM_PAPERSIZE 0x00000002L
#define DM_PAPERLENGTH 0x00000004L
#define DM_PAPERWIDTH 0x00000008L
#define DM_SCALE 0x00000010L
#define DM_COPIES 0x00000100L
#define DM_DEFAULTSOURCE 0x00000200L
#define DM_PRINTQUALITY 0x00000400L
#define DM_COLOR 0x00000800L
#define DM_DUPLEX 0x00001000L
#define DM_YRESOLUTION 0x00002000L
#define DM_TTOPTION 0x00004000L
#define DM_COLLATE 0x00008000L
#define DM_FORMNAME 0x00010000L
#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
#define DMPAPER_LETTER 1
#define DMPAPER_A3 8
#define DMPAPER_A4 9
#define DMPAPER_A5 11
#define DMBIN_AUTO 7
#define DMRES_DRAFT (-1)
#define DMRES_LOW (-2)
#define DMRES_MEDIUM (-3)
#define DMRES_HIGH (-4)
#define DMCOLOR_MONOCHROME 1
#define DMCOLOR_COLOR 2

#pragma pack(push, 4)
typedef struct tagPAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
} PAINTSTRUCT, *PPAINTSTRUCT, *LPPAINTSTRUCT;

typedef struct tagLOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
} LOGPEN, *PLOGPEN, *LPLOGPEN;

typedef struct tagLOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;
} LOGBRUSH, *PLOGBRUSH, *LPLOGBRUSH;

typedef struct tagEXTLOGPEN {
  DWORD elpPenStyle;
  DWORD elpWidth;
  UINT elpBrushStyle;
  COLORREF elpColor;
  ULONG_PTR elpHatch;
  DWORD elpNumEntries;
  DWORD elpStyleEntry[1];
} EXTLOGPEN, *PEXTLOGPEN, *LPEXTLOGPEN;

typedef struct tagLOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, *PLOGFONTA, *LPLOGFONTA, LOGFONT, *LPLOGFONT;

typedef struct tagTEXTMETRICA {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
} TEXTMETRICA, *PTEXTMETRICA, *LPTEXTMETRICA, TEXTMETRIC, *LPTEXTMETRIC;

typedef struct tagBITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
} BITMAP, *PBITMAP, *LPBITMAP;

typedef struct tagRGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
} RGBQUAD, *LPRGBQUAD;

typedef struct tagBITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
} BITMAPINFOHEADER, *PBITMAPINFOHEADER, *LPBITMAPINFOHEADER;

typedef struct tagBITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
} BITMAPINFO, *PBITMAPINFO, *LPBITMAPINFO;

typedef struct tagDIBSECTION {
  BITMAP dsBm;
  BITMAPINFOHEADER dsBmih;
  DWORD dsBitfields[3];
  HANDLE dshSection;
  DWORD dsOffset;
} DIBSECTION, *PDIBSECTION, *LPDIBSECTION;

typedef struct _DOCINFOA {
  int cbSize;
  LPCSTR lpszDocName;
  LPCSTR lpszOutput;
  LPCSTR lpszDatatype;
  DWORD fwType;
} DOCINFOA, *LPDOCINFOA, DOCINFO, *LPDOCINFO;

typedef struct _devicemodeA {
  BYTE dmDeviceName[CCHDEVICENAME];
  WORD dmSpecVersion;
  WORD dmDriverVersion;
  WORD dmSize;
  WORD dmDriverExtra;
  DWORD dmFields;
  short dmOrientation;
  short dmPaperSize;
  short dmPaperLength;
  short dmPaperWidth;
  short dmScale;
  short dmCopies;
  short dmDefaultSource;
  short dmPrintQuality;
  short dmColor;
  short dmDuplex;
  short dmYResolution;
  short dmTTOption;
  short dmCollate;
  BYTE dmFormName[CCHFORMNAME];
  WORD dmLogPixels;
  DWORD dmBitsPerPel;
  DWORD dmPelsWidth;
  DWORD dmPelsHeight;
  DWORD dmDisplayFlags;
  DWORD dmDisplayFrequency;
  DWORD dmICMMethod;
  DWORD dmICMIntent;
  DWORD dmMediaType;
  DWORD dmDitherType;
  DWORD dmReserved1;
  DWORD dmReserved2;
  DWORD dmPanningWidth;
  DWORD dmPanningHeight;
} DEVMODEA, *PDEVMODEA, *LPDEVMODEA, DEVMODE, *LPDEVMODE;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(PAINTSTRUCT) == 64 && sizeof(LOGFONTA) == 60 && sizeof(TEXTMETRICA) == 56 &&
                  sizeof(LOGPEN) == 16 && sizeof(LOGBRUSH) == 12 && sizeof(BITMAP) == 24 &&
                  sizeof(BITMAPINFOHEADER) == 40 && sizeof(DIBSECTION) == 84 && sizeof(DOCINFOA) == 20 &&
                  sizeof(DEVMODEA) == 156,
              "GDI record sizes of 32-bit Windows");
#endif

typedef BOOL(CALLBACK* ABORTPROC)(HDC, int);

WIN32_BEGIN_DECLS

// Device contexts
WIN32_API HDC GetDC(HWND hwnd);
WIN32_API HDC GetWindowDC(HWND hwnd);
WIN32_API int ReleaseDC(HWND hwnd, HDC hdc);
WIN32_API HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps);
WIN32_API BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
WIN32_API HWND WindowFromDC(HDC hdc);
WIN32_API HDC CreateCompatibleDC(HDC hdc);
WIN32_API HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* mode);
WIN32_API HDC CreateICA(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* mode);
WIN32_API BOOL DeleteDC(HDC hdc);
WIN32_API int SaveDC(HDC hdc);
WIN32_API BOOL RestoreDC(HDC hdc, int saved);
WIN32_API int GetDeviceCaps(HDC hdc, int index);

// Objects
WIN32_API HPEN CreatePen(int style, int width, COLORREF color);
WIN32_API HPEN CreatePenIndirect(const LOGPEN* pen);
WIN32_API HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);
WIN32_API HBRUSH CreateSolidBrush(COLORREF color);
WIN32_API HBRUSH CreateHatchBrush(int hatch, COLORREF color);
WIN32_API HBRUSH CreatePatternBrush(HBITMAP bitmap);
WIN32_API HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
WIN32_API HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                            DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                            DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face);
WIN32_API HFONT CreateFontIndirectA(const LOGFONTA* font);
WIN32_API HGDIOBJ GetStockObject(int index);
WIN32_API HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
WIN32_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
WIN32_API HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
WIN32_API HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                                   DWORD offset);
WIN32_API HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
WIN32_API BOOL DeleteObject(HGDIOBJ object);
WIN32_API int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
WIN32_API DWORD GetObjectType(HGDIOBJ object);
WIN32_API HGDIOBJ GetCurrentObject(HDC hdc, UINT type);

// Regions (kept as rectangles: a union or difference that is no rectangle becomes its bounding
// rectangle) and clipping
WIN32_API HRGN CreateRectRgn(int left, int top, int right, int bottom);
WIN32_API HRGN CreateRectRgnIndirect(const RECT* rect);
WIN32_API BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
WIN32_API int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);
WIN32_API int GetRgnBox(HRGN region, LPRECT rect);
WIN32_API int OffsetRgn(HRGN region, int dx, int dy);
WIN32_API BOOL PtInRegion(HRGN region, int x, int y);
WIN32_API int SelectClipRgn(HDC hdc, HRGN region);
WIN32_API int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
WIN32_API int GetClipBox(HDC hdc, LPRECT rect);

// Attributes
WIN32_API COLORREF SetTextColor(HDC hdc, COLORREF color);
WIN32_API COLORREF GetTextColor(HDC hdc);
WIN32_API COLORREF SetBkColor(HDC hdc, COLORREF color);
WIN32_API COLORREF GetBkColor(HDC hdc);
WIN32_API int SetBkMode(HDC hdc, int mode);
WIN32_API int GetBkMode(HDC hdc);
WIN32_API UINT SetTextAlign(HDC hdc, UINT align);
WIN32_API UINT GetTextAlign(HDC hdc);
WIN32_API int SetTextCharacterExtra(HDC hdc, int extra);
WIN32_API int SetROP2(HDC hdc, int rop2);
WIN32_API int GetROP2(HDC hdc);
WIN32_API int SetStretchBltMode(HDC hdc, int mode);
WIN32_API int GetStretchBltMode(HDC hdc);
WIN32_API int SetPolyFillMode(HDC hdc, int mode);
WIN32_API BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT previous);
WIN32_API COLORREF SetDCBrushColor(HDC hdc, COLORREF color);
WIN32_API COLORREF SetDCPenColor(HDC hdc, COLORREF color);

// Text
WIN32_API BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count);
WIN32_API BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                           const INT* dx);
WIN32_API int DrawTextA(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format);
WIN32_API BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size);
WIN32_API BOOL GetTextExtentPointA(HDC hdc, LPCSTR text, int count, LPSIZE size);
WIN32_API BOOL GetTextExtentExPointA(HDC hdc, LPCSTR text, int count, int maxExtent, LPINT fit, LPINT dx,
                                     LPSIZE size);
WIN32_API BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA metrics);
WIN32_API BOOL GetCharWidth32A(HDC hdc, UINT first, UINT last, LPINT widths);
WIN32_API int GetTextFaceA(HDC hdc, int size, LPSTR face);

// Lines and shapes
WIN32_API BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous);
WIN32_API BOOL LineTo(HDC hdc, int x, int y);
WIN32_API BOOL GetCurrentPositionEx(HDC hdc, LPPOINT point);
WIN32_API BOOL Polyline(HDC hdc, const POINT* points, int count);
WIN32_API BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count);
WIN32_API BOOL Polygon(HDC hdc, const POINT* points, int count);
WIN32_API BOOL PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons);
WIN32_API BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
WIN32_API BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
WIN32_API BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
WIN32_API BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
WIN32_API BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
WIN32_API BOOL Chord(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                     int yEnd);
WIN32_API int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
WIN32_API int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
WIN32_API BOOL InvertRect(HDC hdc, const RECT* rect);
WIN32_API BOOL DrawFocusRect(HDC hdc, const RECT* rect);
WIN32_API BOOL DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags);
WIN32_API BOOL DrawFrameControl(HDC hdc, LPRECT rect, UINT type, UINT state);
WIN32_API BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH flicker,
                          UINT flags);
WIN32_API BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);
WIN32_API COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
WIN32_API BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color);
WIN32_API COLORREF GetPixel(HDC hdc, int x, int y);

// Blits
WIN32_API BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
WIN32_API BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                      DWORD rop);
WIN32_API BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                          int widthSource, int heightSource, DWORD rop);
WIN32_API int StretchDIBits(HDC hdc, int x, int y, int width, int height, int xSource, int ySource,
                            int widthSource, int heightSource, const void* bits, const BITMAPINFO* info,
                            UINT usage, DWORD rop);
WIN32_API BOOL ScrollDC(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                        LPRECT updateRect);

// Coordinates
WIN32_API int SetMapMode(HDC hdc, int mode);
WIN32_API int GetMapMode(HDC hdc);
WIN32_API BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous);
WIN32_API BOOL GetViewportOrgEx(HDC hdc, LPPOINT point);
WIN32_API BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, LPPOINT previous);
WIN32_API BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT previous);
WIN32_API BOOL GetWindowOrgEx(HDC hdc, LPPOINT point);
WIN32_API BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, LPPOINT previous);
WIN32_API BOOL SetViewportExtEx(HDC hdc, int x, int y, LPSIZE previous);
WIN32_API BOOL GetViewportExtEx(HDC hdc, LPSIZE size);
WIN32_API BOOL SetWindowExtEx(HDC hdc, int x, int y, LPSIZE previous);
WIN32_API BOOL GetWindowExtEx(HDC hdc, LPSIZE size);
WIN32_API BOOL LPtoDP(HDC hdc, LPPOINT points, int count);
WIN32_API BOOL DPtoLP(HDC hdc, LPPOINT points, int count);

// System colours
WIN32_API DWORD GetSysColor(int index);
WIN32_API HBRUSH GetSysColorBrush(int index);

// Printing
WIN32_API int StartDocA(HDC hdc, const DOCINFOA* info);
WIN32_API int StartPage(HDC hdc);
WIN32_API int EndPage(HDC hdc);
WIN32_API int EndDoc(HDC hdc);
WIN32_API int AbortDoc(HDC hdc);
WIN32_API int SetAbortProc(HDC hdc, ABORTPROC proc);

WIN32_END_DECLS

#define CreateDC CreateDCA
#define CreateIC CreateICA
#define CreateFont CreateFontA
#define CreateFontIndirect CreateFontIndirectA
#define GetObject GetObjectA
#define TextOut TextOutA
#define ExtTextOut ExtTextOutA
#define DrawText DrawTextA
#define GetTextExtentPoint32 GetTextExtentPoint32A
#define GetTextExtentPoint GetTextExtentPointA
#define GetTextExtentExPoint GetTextExtentExPointA
#define GetTextMetrics GetTextMetricsA
#define GetCharWidth32 GetCharWidth32A
#define GetTextFace GetTextFaceA
#define StartDoc StartDocA
