// Common controls of the Windows stand-in: list view, header, tree view, trackbar, progress
// bar, up-down, tab control, tooltips, animation and image lists, with the message helpers
// (ListView_InsertItem ...) that code written against them uses. Written from the documented
// interface; the controls are headless objects behind their windows.
#pragma once

#include <windows.h>

typedef struct _IMAGELIST* HIMAGELIST;
typedef struct _TREEITEM* HTREEITEM;

// ---- Initialisation ----
#pragma pack(push, 4)
typedef struct tagINITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
} INITCOMMONCONTROLSEX, *LPINITCOMMONCONTROLSEX;
#pragma pack(pop)
#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008
#define ICC_UPDOWN_CLASS 0x00000010
#define ICC_PROGRESS_CLASS 0x00000020
#define ICC_HOTKEY_CLASS 0x00000040
#define ICC_ANIMATE_CLASS 0x00000080
#define ICC_WIN95_CLASSES 0x000000FF
#define ICC_DATE_CLASSES 0x00000100
#define ICC_USEREX_CLASSES 0x00000200
#define ICC_COOL_CLASSES 0x00000400
#define ICC_STANDARD_CLASSES 0x00004000

// ---- Class names ----
#define WC_LISTVIEWA "SysListView32"
#define WC_LISTVIEW WC_LISTVIEWA
#define WC_HEADERA "SysHeader32"
#define WC_HEADER WC_HEADERA
#define WC_TREEVIEWA "SysTreeView32"
#define WC_TREEVIEW WC_TREEVIEWA
#define WC_TABCONTROLA "SysTabControl32"
#define WC_TABCONTROL WC_TABCONTROLA
#define TRACKBAR_CLASSA "msctls_trackbar32"
#define TRACKBAR_CLASS TRACKBAR_CLASSA
#define PROGRESS_CLASSA "msctls_progress32"
#define PROGRESS_CLASS PROGRESS_CLASSA
#define UPDOWN_CLASSA "msctls_updown32"
#define UPDOWN_CLASS UPDOWN_CLASSA
#define TOOLTIPS_CLASSA "tooltips_class32"
#define TOOLTIPS_CLASS TOOLTIPS_CLASSA
#define ANIMATE_CLASSA "SysAnimate32"
#define ANIMATE_CLASS ANIMATE_CLASSA

// ---- Common notification codes ----
#define NM_FIRST (0U - 0U)
#define NM_OUTOFMEMORY (NM_FIRST - 1)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
#define NM_HOVER (NM_FIRST - 13)
#define LVN_FIRST (0U - 100U)
#define HDN_FIRST (0U - 300U)
#define TVN_FIRST (0U - 400U)
#define TTN_FIRST (0U - 520U)
#define TCN_FIRST (0U - 550U)
#define UDN_FIRST (0U - 721U)

#define CCM_FIRST 0x2000
#define CCM_SETBKCOLOR (CCM_FIRST + 1)
#define CCM_SETUNICODEFORMAT (CCM_FIRST + 5)
#define CCM_GETUNICODEFORMAT (CCM_FIRST + 6)
#define CCM_SETVERSION (CCM_FIRST + 7)
#define CCM_GETVERSION (CCM_FIRST + 8)

#define CLR_NONE 0xFFFFFFFFL
#define CLR_DEFAULT 0xFF000000L

// ---- Image lists ----
#define ILC_MASK 0x00000001
#define ILC_COLOR 0x00000000
#define ILC_COLORDDB 0x000000FE
#define ILC_COLOR4 0x00000004
#define ILC_COLOR8 0x00000008
#define ILC_COLOR16 0x00000010
#define ILC_COLOR24 0x00000018
#define ILC_COLOR32 0x00000020
#define ILD_NORMAL 0x00000000
#define ILD_TRANSPARENT 0x00000001
#define ILD_BLEND25 0x00000002
#define ILD_BLEND50 0x00000004
#define ILD_MASK 0x00000010
#define ILD_IMAGE 0x00000020
#define ILD_FOCUS ILD_BLEND25
#define ILD_SELECTED ILD_BLEND50
#define INDEXTOOVERLAYMASK(i) ((i) << 8)

// ---- Header ----
#define HDS_HORZ 0x0000
#define HDS_BUTTONS 0x0002
#define HDS_HOTTRACK 0x0004
#define HDS_HIDDEN 0x0008
#define HDS_DRAGDROP 0x0040
#define HDS_FULLDRAG 0x0080

#define HDI_WIDTH 0x0001
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002
#define HDI_FORMAT 0x0004
#define HDI_LPARAM 0x0008
#define HDI_BITMAP 0x0010
#define HDI_IMAGE 0x0020
#define HDI_DI_SETITEM 0x0040
#define HDI_ORDER 0x0080

#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
#define HDF_JUSTIFYMASK 0x0003
#define HDF_SORTDOWN 0x0200
#define HDF_SORTUP 0x0400
#define HDF_IMAGE 0x0800
#define HDF_BITMAP_ON_RIGHT 0x1000
#define HDF_BITMAP 0x2000
#define HDF_STRING 0x4000
#define HDF_OWNERDRAW 0x8000

#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_INSERTITEMA (HDM_FIRST + 1)
#define HDM_DELETEITEM (HDM_FIRST + 2)
#define HDM_GETITEMA (HDM_FIRST + 3)
#define HDM_SETITEMA (HDM_FIRST + 4)
#define HDM_LAYOUT (HDM_FIRST + 5)
#define HDM_HITTEST (HDM_FIRST + 6)
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_SETIMAGELIST (HDM_FIRST + 8)
#define HDM_GETIMAGELIST (HDM_FIRST + 9)
#define HDM_ORDERTOINDEX (HDM_FIRST + 15)
#define HDM_GETORDERARRAY (HDM_FIRST + 17)
#define HDM_SETORDERARRAY (HDM_FIRST + 18)
#define HDM_INSERTITEM HDM_INSERTITEMA
#define HDM_GETITEM HDM_GETITEMA
#define HDM_SETITEM HDM_SETITEMA

#define HDN_ITEMCHANGINGA (HDN_FIRST - 0)
#define HDN_ITEMCHANGEDA (HDN_FIRST - 1)
#define HDN_ITEMCLICKA (HDN_FIRST - 2)
#define HDN_ITEMDBLCLICKA (HDN_FIRST - 3)
#define HDN_DIVIDERDBLCLICKA (HDN_FIRST - 5)
#define HDN_BEGINTRACKA (HDN_FIRST - 6)
#define HDN_ENDTRACKA (HDN_FIRST - 7)
#define HDN_TRACKA (HDN_FIRST - 8)
#define HDN_ITEMCHANGING HDN_ITEMCHANGINGA
#define HDN_ITEMCHANGED HDN_ITEMCHANGEDA
#define HDN_ITEMCLICK HDN_ITEMCLICKA
#define HDN_ITEMDBLCLICK HDN_ITEMDBLCLICKA
#define HDN_BEGINTRACK HDN_BEGINTRACKA
#define HDN_ENDTRACK HDN_ENDTRACKA
#define HDN_TRACK HDN_TRACKA

#define HHT_NOWHERE 0x0001
#define HHT_ONHEADER 0x0002
#define HHT_ONDIVIDER 0x0004
#define HHT_ABOVE 0x0100
#define HHT_BELOW 0x0200
#define HHT_TORIGHT 0x0400
#define HHT_TOLEFT 0x0800

#pragma pack(push, 4)
typedef struct _HD_ITEMA {
  UINT mask;
  int cxy;
  LPSTR pszText;
  HBITMAP hbm;
  int cchTextMax;
  int fmt;
  LPARAM lParam;
  int iImage;
  int iOrder;
} HDITEMA, *LPHDITEMA, HDITEM, *LPHDITEM, HD_ITEM;

typedef struct _HD_LAYOUT {
  RECT* prc;
  WINDOWPOS* pwpos;
} HDLAYOUT, *LPHDLAYOUT;

typedef struct _HD_HITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
} HDHITTESTINFO, *LPHDHITTESTINFO;

typedef struct tagNMHEADERA {
  NMHDR hdr;
  int iItem;
  int iButton;
  HDITEMA* pitem;
} NMHEADERA, *LPNMHEADERA, NMHEADER, *LPNMHEADER;
#pragma pack(pop)

// ---- List view ----
#define LVS_ICON 0x0000
#define LVS_REPORT 0x0001
#define LVS_SMALLICON 0x0002
#define LVS_LIST 0x0003
#define LVS_TYPEMASK 0x0003
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
#define LVS_SORTASCENDING 0x0010
#define LVS_SORTDESCENDING 0x0020
#define LVS_SHAREIMAGELISTS 0x0040
#define LVS_NOLABELWRAP 0x0080
#define LVS_AUTOARRANGE 0x0100
#define LVS_EDITLABELS 0x0200
#define LVS_OWNERDRAWFIXED 0x0400
#define LVS_ALIGNTOP 0x0000
#define LVS_ALIGNLEFT 0x0800
#define LVS_OWNERDATA 0x1000
#define LVS_NOSCROLL 0x2000
#define LVS_NOCOLUMNHEADER 0x4000
#define LVS_NOSORTHEADER 0x8000

#define LVS_EX_GRIDLINES 0x00000001
#define LVS_EX_SUBITEMIMAGES 0x00000002
#define LVS_EX_CHECKBOXES 0x00000004
#define LVS_EX_TRACKSELECT 0x00000008
#define LVS_EX_HEADERDRAGDROP 0x00000010
#define LVS_EX_FULLROWSELECT 0x00000020
#define LVS_EX_ONECLICKACTIVATE 0x00000040
#define LVS_EX_TWOCLICKACTIVATE 0x00000080
#define LVS_EX_FLATSB 0x00000100
#define LVS_EX_REGIONAL 0x00000200
#define LVS_EX_INFOTIP 0x00000400
#define LVS_EX_UNDERLINEHOT 0x00000800
#define LVS_EX_UNDERLINECOLD 0x00001000
#define LVS_EX_MULTIWORKAREAS 0x00002000
#define LVS_EX_LABELTIP 0x00004000
#define LVS_EX_BORDERSELECT 0x00008000
#define LVS_EX_DOUBLEBUFFER 0x00010000

#define LVM_FIRST 0x1000
#define LVM_GETBKCOLOR (LVM_FIRST + 0)
#define LVM_SETBKCOLOR (LVM_FIRST + 1)
#define LVM_GETIMAGELIST (LVM_FIRST + 2)
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_GETITEMA (LVM_FIRST + 5)
#define LVM_SETITEMA (LVM_FIRST + 6)
#define LVM_INSERTITEMA (LVM_FIRST + 7)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETCALLBACKMASK (LVM_FIRST + 10)
#define LVM_SETCALLBACKMASK (LVM_FIRST + 11)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_FINDITEMA (LVM_FIRST + 13)
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_SETITEMPOSITION (LVM_FIRST + 15)
#define LVM_GETITEMPOSITION (LVM_FIRST + 16)
#define LVM_GETSTRINGWIDTHA (LVM_FIRST + 17)
#define LVM_HITTEST (LVM_FIRST + 18)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_SCROLL (LVM_FIRST + 20)
#define LVM_REDRAWITEMS (LVM_FIRST + 21)
#define LVM_ARRANGE (LVM_FIRST + 22)
#define LVM_EDITLABELA (LVM_FIRST + 23)
#define LVM_GETEDITCONTROL (LVM_FIRST + 24)
#define LVM_GETCOLUMNA (LVM_FIRST + 25)
#define LVM_SETCOLUMNA (LVM_FIRST + 26)
#define LVM_INSERTCOLUMNA (LVM_FIRST + 27)
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_GETHEADER (LVM_FIRST + 31)
#define LVM_CREATEDRAGIMAGE (LVM_FIRST + 33)
#define LVM_GETVIEWRECT (LVM_FIRST + 34)
#define LVM_GETTEXTCOLOR (LVM_FIRST + 35)
#define LVM_SETTEXTCOLOR (LVM_FIRST + 36)
#define LVM_GETTEXTBKCOLOR (LVM_FIRST + 37)
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 38)
#define LVM_GETTOPINDEX (LVM_FIRST + 39)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40)
#define LVM_GETORIGIN (LVM_FIRST + 41)
#define LVM_UPDATE (LVM_FIRST + 42)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_GETITEMTEXTA (LVM_FIRST + 45)
#define LVM_SETITEMTEXTA (LVM_FIRST + 46)
#define LVM_SETITEMCOUNT (LVM_FIRST + 47)
#define LVM_SORTITEMS (LVM_FIRST + 48)
#define LVM_SETITEMPOSITION32 (LVM_FIRST + 49)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
#define LVM_GETITEMSPACING (LVM_FIRST + 51)
#define LVM_GETISEARCHSTRINGA (LVM_FIRST + 52)
#define LVM_SETICONSPACING (LVM_FIRST + 53)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56)
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57)
#define LVM_SETCOLUMNORDERARRAY (LVM_FIRST + 58)
#define LVM_GETCOLUMNORDERARRAY (LVM_FIRST + 59)
#define LVM_SETHOTITEM (LVM_FIRST + 60)
#define LVM_GETHOTITEM (LVM_FIRST + 61)
#define LVM_GETSELECTIONMARK (LVM_FIRST + 66)
#define LVM_SETSELECTIONMARK (LVM_FIRST + 67)
#define LVM_SORTITEMSEX (LVM_FIRST + 81)
#define LVM_GETITEM LVM_GETITEMA
#define LVM_SETITEM LVM_SETITEMA
#define LVM_INSERTITEM LVM_INSERTITEMA
#define LVM_FINDITEM LVM_FINDITEMA
#define LVM_GETSTRINGWIDTH LVM_GETSTRINGWIDTHA
#define LVM_GETCOLUMN LVM_GETCOLUMNA
#define LVM_SETCOLUMN LVM_SETCOLUMNA
#define LVM_INSERTCOLUMN LVM_INSERTCOLUMNA
#define LVM_GETITEMTEXT LVM_GETITEMTEXTA
#define LVM_SETITEMTEXT LVM_SETITEMTEXTA

#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2

#define LVIF_TEXT 0x00000001
#define LVIF_IMAGE 0x00000002
#define LVIF_PARAM 0x00000004
#define LVIF_STATE 0x00000008
#define LVIF_INDENT 0x00000010
#define LVIF_NORECOMPUTE 0x00000800
#define LVIF_DI_SETITEM 0x00001000

#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_CUT 0x0004
#define LVIS_DROPHILITED 0x0008
#define LVIS_OVERLAYMASK 0x0F00
#define LVIS_STATEIMAGEMASK 0xF000
#define INDEXTOSTATEIMAGEMASK(i) ((i) << 12)

#define LPSTR_TEXTCALLBACKA ((LPSTR)-1L)
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKA
#define I_IMAGECALLBACK (-1)
#define I_IMAGENONE (-2)

#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVNI_CUT 0x0004
#define LVNI_DROPHILITED 0x0008
#define LVNI_ABOVE 0x0100
#define LVNI_BELOW 0x0200
#define LVNI_TOLEFT 0x0400
#define LVNI_TORIGHT 0x0800

#define LVFI_PARAM 0x0001
#define LVFI_STRING 0x0002
#define LVFI_SUBSTRING 0x0004
#define LVFI_PARTIAL 0x0008
#define LVFI_WRAP 0x0020
#define LVFI_NEARESTXY 0x0040

#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3

#define LVHT_NOWHERE 0x0001
#define LVHT_ONITEMICON 0x0002
#define LVHT_ONITEMLABEL 0x0004
#define LVHT_ONITEMSTATEICON 0x0008
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
#define LVHT_ABOVE 0x0008
#define LVHT_BELOW 0x0010
#define LVHT_TORIGHT 0x0020
#define LVHT_TOLEFT 0x0040

#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCF_IMAGE 0x0010
#define LVCF_ORDER 0x0020

#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVCFMT_JUSTIFYMASK 0x0003
#define LVCFMT_IMAGE 0x0800
#define LVCFMT_BITMAP_ON_RIGHT 0x1000
#define LVCFMT_COL_HAS_IMAGES 0x8000

#define LVSCW_AUTOSIZE (-1)
#define LVSCW_AUTOSIZE_USEHEADER (-2)

#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_INSERTITEM (LVN_FIRST - 2)
#define LVN_DELETEITEM (LVN_FIRST - 3)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_BEGINLABELEDITA (LVN_FIRST - 5)
#define LVN_ENDLABELEDITA (LVN_FIRST - 6)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)
#define LVN_BEGINDRAG (LVN_FIRST - 9)
#define LVN_BEGINRDRAG (LVN_FIRST - 11)
#define LVN_ODCACHEHINT (LVN_FIRST - 13)
#define LVN_ITEMACTIVATE (LVN_FIRST - 14)
#define LVN_ODSTATECHANGED (LVN_FIRST - 15)
#define LVN_HOTTRACK (LVN_FIRST - 21)
#define LVN_GETDISPINFOA (LVN_FIRST - 50)
#define LVN_SETDISPINFOA (LVN_FIRST - 51)
#define LVN_ODFINDITEMA (LVN_FIRST - 52)
#define LVN_KEYDOWN (LVN_FIRST - 55)
#define LVN_MARQUEEBEGIN (LVN_FIRST - 56)
#define LVN_GETINFOTIPA (LVN_FIRST - 57)
#define LVN_GETDISPINFO LVN_GETDISPINFOA
#define LVN_SETDISPINFO LVN_SETDISPINFOA
#define LVN_BEGINLABELEDIT LVN_BEGINLABELEDITA
#define LVN_ENDLABELEDIT LVN_ENDLABELEDITA
#define LVN_ODFINDITEM LVN_ODFINDITEMA

typedef int(CALLBACK* PFNLVCOMPARE)(LPARAM, LPARAM, LPARAM);

#pragma pack(push, 4)
typedef struct tagLVCOLUMNA {
  UINT mask;
  int fmt;
  int cx;
  LPSTR pszText;
  int cchTextMax;
  int iSubItem;
  int iImage;
  int iOrder;
} LVCOLUMNA, *LPLVCOLUMNA, LVCOLUMN, *LPLVCOLUMN, LV_COLUMN;

typedef struct tagLVITEMA {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
  int iIndent;
} LVITEMA, *LPLVITEMA, LVITEM, *LPLVITEM, LV_ITEM;

typedef struct tagLVFINDINFOA {
  UINT flags;
  LPCSTR psz;
  LPARAM lParam;
  POINT pt;
  UINT vkDirection;
} LVFINDINFOA, *LPFINDINFOA, LVFINDINFO, LV_FINDINFO;

typedef struct tagLVHITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
  int iSubItem;
} LVHITTESTINFO, *LPLVHITTESTINFO, LV_HITTESTINFO;

typedef struct tagNMLISTVIEW {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
} NMLISTVIEW, *LPNMLISTVIEW, NM_LISTVIEW;

typedef struct tagNMITEMACTIVATE {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  UINT uKeyFlags;
} NMITEMACTIVATE, *LPNMITEMACTIVATE;

typedef struct tagLVDISPINFO {
  NMHDR hdr;
  LVITEMA item;
} NMLVDISPINFOA, *LPNMLVDISPINFOA, NMLVDISPINFO, LV_DISPINFO;

typedef struct tagNMLVCACHEHINT {
  NMHDR hdr;
  int iFrom;
  int iTo;
} NMLVCACHEHINT, *LPNMLVCACHEHINT;
#pragma pack(pop)

#pragma pack(push, 1)
typedef struct tagLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
} NMLVKEYDOWN, *LPNMLVKEYDOWN, LV_KEYDOWN;
#pragma pack(pop)

#define LVKF_ALT 0x0001
#define LVKF_CONTROL 0x0002
#define LVKF_SHIFT 0x0004

// ---- Tree view ----
#define TVS_HASBUTTONS 0x0001
#define TVS_HASLINES 0x0002
#define TVS_LINESATROOT 0x0004
#define TVS_EDITLABELS 0x0008
#define TVS_DISABLEDRAGDROP 0x0010
#define TVS_SHOWSELALWAYS 0x0020
#define TVS_RTLREADING 0x0040
#define TVS_NOTOOLTIPS 0x0080
#define TVS_CHECKBOXES 0x0100
#define TVS_TRACKSELECT 0x0200
#define TVS_SINGLEEXPAND 0x0400
#define TVS_INFOTIP 0x0800
#define TVS_FULLROWSELECT 0x1000
#define TVS_NOSCROLL 0x2000
#define TVS_NONEVENHEIGHT 0x4000

#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040
#define TVIF_INTEGRAL 0x0080
#define TVIF_DI_SETITEM 0x1000

#define TVIS_SELECTED 0x0002
#define TVIS_CUT 0x0004
#define TVIS_DROPHILITED 0x0008
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020
#define TVIS_EXPANDEDONCE 0x0040
#define TVIS_EXPANDPARTIAL 0x0080
#define TVIS_OVERLAYMASK 0x0F00
#define TVIS_STATEIMAGEMASK 0xF000
#define TVIS_USERMASK 0xF000

#define I_CHILDRENCALLBACK (-1)

#define TVI_ROOT ((HTREEITEM)(ULONG_PTR)-0x10000)
#define TVI_FIRST ((HTREEITEM)(ULONG_PTR)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(ULONG_PTR)-0x0FFFE)
#define TVI_SORT ((HTREEITEM)(ULONG_PTR)-0x0FFFD)

#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_FIRSTVISIBLE 0x0005
#define TVGN_NEXTVISIBLE 0x0006
#define TVGN_PREVIOUSVISIBLE 0x0007
#define TVGN_DROPHILITE 0x0008
#define TVGN_CARET 0x0009
#define TVGN_LASTVISIBLE 0x000A

#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
#define TVE_TOGGLE 0x0003
#define TVE_EXPANDPARTIAL 0x4000
#define TVE_COLLAPSERESET 0x8000

#define TVC_UNKNOWN 0x0000
#define TVC_BYMOUSE 0x0001
#define TVC_BYKEYBOARD 0x0002

#define TVSIL_NORMAL 0
#define TVSIL_STATE 2

#define TVHT_NOWHERE 0x0001
#define TVHT_ONITEMICON 0x0002
#define TVHT_ONITEMLABEL 0x0004
#define TVHT_ONITEMINDENT 0x0008
#define TVHT_ONITEMBUTTON 0x0010
#define TVHT_ONITEMRIGHT 0x0020
#define TVHT_ONITEMSTATEICON 0x0040
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)
#define TVHT_ABOVE 0x0100
#define TVHT_BELOW 0x0200
#define TVHT_TORIGHT 0x0400
#define TVHT_TOLEFT 0x0800

#define TV_FIRST 0x1100
#define TVM_INSERTITEMA (TV_FIRST + 0)
#define TVM_DELETEITEM (TV_FIRST + 1)
#define TVM_EXPAND (TV_FIRST + 2)
#define TVM_GETITEMRECT (TV_FIRST + 4)
#define TVM_GETCOUNT (TV_FIRST + 5)
#define TVM_GETINDENT (TV_FIRST + 6)
#define TVM_SETINDENT (TV_FIRST + 7)
#define TVM_GETIMAGELIST (TV_FIRST + 8)
#define TVM_SETIMAGELIST (TV_FIRST + 9)
#define TVM_GETNEXTITEM (TV_FIRST + 10)
#define TVM_SELECTITEM (TV_FIRST + 11)
#define TVM_GETITEMA (TV_FIRST + 12)
#define TVM_SETITEMA (TV_FIRST + 13)
#define TVM_EDITLABELA (TV_FIRST + 14)
#define TVM_GETEDITCONTROL (TV_FIRST + 15)
#define TVM_GETVISIBLECOUNT (TV_FIRST + 16)
#define TVM_HITTEST (TV_FIRST + 17)
#define TVM_CREATEDRAGIMAGE (TV_FIRST + 18)
#define TVM_SORTCHILDREN (TV_FIRST + 19)
#define TVM_ENSUREVISIBLE (TV_FIRST + 20)
#define TVM_SORTCHILDRENCB (TV_FIRST + 21)
#define TVM_ENDEDITLABELNOW (TV_FIRST + 22)
#define TVM_SETITEMHEIGHT (TV_FIRST + 27)
#define TVM_GETITEMHEIGHT (TV_FIRST + 28)
#define TVM_SETBKCOLOR (TV_FIRST + 29)
#define TVM_SETTEXTCOLOR (TV_FIRST + 30)
#define TVM_GETTEXTCOLOR (TV_FIRST + 32)
#define TreeView_GetTextColor(w) ((COLORREF)SendMessageA((w), TVM_GETTEXTCOLOR, 0, 0))
#define TVM_GETITEMSTATE (TV_FIRST + 39)
#define TVM_INSERTITEM TVM_INSERTITEMA
#define TVM_GETITEM TVM_GETITEMA
#define TVM_SETITEM TVM_SETITEMA

#define TVN_SELCHANGINGA (TVN_FIRST - 1)
#define TVN_SELCHANGEDA (TVN_FIRST - 2)
#define TVN_GETDISPINFOA (TVN_FIRST - 3)
#define TVN_SETDISPINFOA (TVN_FIRST - 4)
#define TVN_ITEMEXPANDINGA (TVN_FIRST - 5)
#define TVN_ITEMEXPANDEDA (TVN_FIRST - 6)
#define TVN_BEGINDRAGA (TVN_FIRST - 7)
#define TVN_BEGINRDRAGA (TVN_FIRST - 8)
#define TVN_DELETEITEMA (TVN_FIRST - 9)
#define TVN_BEGINLABELEDITA (TVN_FIRST - 10)
#define TVN_ENDLABELEDITA (TVN_FIRST - 11)
#define TVN_KEYDOWN (TVN_FIRST - 12)
#define TVN_SELCHANGING TVN_SELCHANGINGA
#define TVN_SELCHANGED TVN_SELCHANGEDA
#define TVN_GETDISPINFO TVN_GETDISPINFOA
#define TVN_SETDISPINFO TVN_SETDISPINFOA
#define TVN_ITEMEXPANDING TVN_ITEMEXPANDINGA
#define TVN_ITEMEXPANDED TVN_ITEMEXPANDEDA
#define TVN_BEGINDRAG TVN_BEGINDRAGA
#define TVN_BEGINRDRAG TVN_BEGINRDRAGA
#define TVN_DELETEITEM TVN_DELETEITEMA

typedef int(CALLBACK* PFNTVCOMPARE)(LPARAM, LPARAM, LPARAM);

#pragma pack(push, 4)
typedef struct tagTVITEMA {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
} TVITEMA, *LPTVITEMA, TVITEM, *LPTVITEM, TV_ITEM;

typedef struct tagTVITEMEXA {
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
  int iIntegral;
} TVITEMEXA, *LPTVITEMEXA, TVITEMEX;

typedef struct tagTVINSERTSTRUCTA {
  HTREEITEM hParent;
  HTREEITEM hInsertAfter;
  union {
    TVITEMEXA itemex;
    TVITEMA item;
  };
} TVINSERTSTRUCTA, *LPTVINSERTSTRUCTA, TVINSERTSTRUCT, *LPTVINSERTSTRUCT, TV_INSERTSTRUCT;

typedef struct tagNMTREEVIEWA {
  NMHDR hdr;
  UINT action;
  TVITEMA itemOld;
  TVITEMA itemNew;
  POINT ptDrag;
} NMTREEVIEWA, *LPNMTREEVIEWA, NMTREEVIEW, *LPNMTREEVIEW, NM_TREEVIEW;

typedef struct tagTVDISPINFOA {
  NMHDR hdr;
  TVITEMA item;
} NMTVDISPINFOA, *LPNMTVDISPINFOA, NMTVDISPINFO, TV_DISPINFO;

typedef struct tagTVSORTCB {
  HTREEITEM hParent;
  PFNTVCOMPARE lpfnCompare;
  LPARAM lParam;
} TVSORTCB, *LPTVSORTCB;

typedef struct tagTVHITTESTINFO {
  POINT pt;
  UINT flags;
  HTREEITEM hItem;
} TVHITTESTINFO, *LPTVHITTESTINFO;
#pragma pack(pop)

#pragma pack(push, 1)
typedef struct tagTVKEYDOWN {
  NMHDR hdr;
  WORD wVKey;
  UINT flags;
} NMTVKEYDOWN, *LPNMTVKEYDOWN;
#pragma pack(pop)

// ---- Trackbar ----
#define TBS_AUTOTICKS 0x0001
#define TBS_VERT 0x0002
#define TBS_HORZ 0x0000
#define TBS_TOP 0x0004
#define TBS_BOTTOM 0x0000
#define TBS_LEFT 0x0004
#define TBS_RIGHT 0x0000
#define TBS_BOTH 0x0008
#define TBS_NOTICKS 0x0010
#define TBS_ENABLESELRANGE 0x0020
#define TBS_FIXEDLENGTH 0x0040
#define TBS_NOTHUMB 0x0080
#define TBS_TOOLTIPS 0x0100
#define TBS_REVERSED 0x0200

#define TBM_GETPOS (WM_USER)
#define TBM_GETRANGEMIN (WM_USER + 1)
#define TBM_GETRANGEMAX (WM_USER + 2)
#define TBM_GETTIC (WM_USER + 3)
#define TBM_SETTIC (WM_USER + 4)
#define TBM_SETPOS (WM_USER + 5)
#define TBM_SETRANGE (WM_USER + 6)
#define TBM_SETRANGEMIN (WM_USER + 7)
#define TBM_SETRANGEMAX (WM_USER + 8)
#define TBM_CLEARTICS (WM_USER + 9)
#define TBM_SETSEL (WM_USER + 10)
#define TBM_SETSELSTART (WM_USER + 11)
#define TBM_SETSELEND (WM_USER + 12)
#define TBM_GETPTICS (WM_USER + 14)
#define TBM_GETTICPOS (WM_USER + 15)
#define TBM_GETNUMTICS (WM_USER + 16)
#define TBM_GETSELSTART (WM_USER + 17)
#define TBM_GETSELEND (WM_USER + 18)
#define TBM_CLEARSEL (WM_USER + 19)
#define TBM_SETTICFREQ (WM_USER + 20)
#define TBM_SETPAGESIZE (WM_USER + 21)
#define TBM_GETPAGESIZE (WM_USER + 22)
#define TBM_SETLINESIZE (WM_USER + 23)
#define TBM_GETLINESIZE (WM_USER + 24)
#define TBM_GETTHUMBRECT (WM_USER + 25)
#define TBM_GETCHANNELRECT (WM_USER + 26)
#define TBM_SETTHUMBLENGTH (WM_USER + 27)
#define TBM_GETTHUMBLENGTH (WM_USER + 28)
#define TBM_SETBUDDY (WM_USER + 32)
#define TBM_GETBUDDY (WM_USER + 33)

#define TB_LINEUP 0
#define TB_LINEDOWN 1
#define TB_PAGEUP 2
#define TB_PAGEDOWN 3
#define TB_THUMBPOSITION 4
#define TB_THUMBTRACK 5
#define TB_TOP 6
#define TB_BOTTOM 7
#define TB_ENDTRACK 8

// ---- Progress bar ----
#define PBS_SMOOTH 0x01
#define PBS_VERTICAL 0x04
#define PBS_MARQUEE 0x08
#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_DELTAPOS (WM_USER + 3)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
#define PBM_SETRANGE32 (WM_USER + 6)
#define PBM_GETRANGE (WM_USER + 7)
#define PBM_GETPOS (WM_USER + 8)
#define PBM_SETBARCOLOR (WM_USER + 9)
#define PBM_SETMARQUEE (WM_USER + 10)
#define PBM_SETBKCOLOR CCM_SETBKCOLOR
#pragma pack(push, 4)
typedef struct {
  int iLow;
  int iHigh;
} PBRANGE, *PPBRANGE;
#pragma pack(pop)

// ---- Up-down ----
#define UD_MAXVAL 0x7fff
#define UD_MINVAL (-UD_MAXVAL)
#define UDS_WRAP 0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
#define UDS_NOTHOUSANDS 0x0080
#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETACCEL (WM_USER + 107)
#define UDM_GETACCEL (WM_USER + 108)
#define UDM_SETBASE (WM_USER + 109)
#define UDM_GETBASE (WM_USER + 110)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)
#define UDN_DELTAPOS (UDN_FIRST - 1)
#pragma pack(push, 4)
typedef struct _NM_UPDOWN {
  NMHDR hdr;
  int iPos;
  int iDelta;
} NMUPDOWN, *LPNMUPDOWN, NM_UPDOWN;
#pragma pack(pop)

// ---- Tab control ----
#define TCS_SCROLLOPPOSITE 0x0001
#define TCS_BOTTOM 0x0002
#define TCS_RIGHT 0x0002
#define TCS_MULTISELECT 0x0004
#define TCS_FLATBUTTONS 0x0008
#define TCS_FORCEICONLEFT 0x0010
#define TCS_FORCELABELLEFT 0x0020
#define TCS_HOTTRACK 0x0040
#define TCS_VERTICAL 0x0080
#define TCS_TABS 0x0000
#define TCS_BUTTONS 0x0100
#define TCS_SINGLELINE 0x0000
#define TCS_MULTILINE 0x0200
#define TCS_FIXEDWIDTH 0x0400
#define TCS_RAGGEDRIGHT 0x0800
#define TCS_FOCUSONBUTTONDOWN 0x1000
#define TCS_OWNERDRAWFIXED 0x2000
#define TCS_TOOLTIPS 0x4000
#define TCS_FOCUSNEVER 0x8000

#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
#define TCIF_RTLREADING 0x0004
#define TCIF_PARAM 0x0008
#define TCIF_STATE 0x0010
#define TCIS_BUTTONPRESSED 0x0001
#define TCIS_HIGHLIGHTED 0x0002

#define TCHT_NOWHERE 0x0001
#define TCHT_ONITEMICON 0x0002
#define TCHT_ONITEMLABEL 0x0004
#define TCHT_ONITEM (TCHT_ONITEMICON | TCHT_ONITEMLABEL)

#define TCM_FIRST 0x1300
#define TCM_GETIMAGELIST (TCM_FIRST + 2)
#define TCM_SETIMAGELIST (TCM_FIRST + 3)
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETITEMA (TCM_FIRST + 5)
#define TCM_SETITEMA (TCM_FIRST + 6)
#define TCM_INSERTITEMA (TCM_FIRST + 7)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_HITTEST (TCM_FIRST + 13)
#define TCM_SETITEMEXTRA (TCM_FIRST + 14)
#define TCM_ADJUSTRECT (TCM_FIRST + 40)
#define TCM_SETITEMSIZE (TCM_FIRST + 41)
#define TCM_REMOVEIMAGE (TCM_FIRST + 42)
#define TCM_SETPADDING (TCM_FIRST + 43)
#define TCM_GETROWCOUNT (TCM_FIRST + 44)
#define TCM_GETTOOLTIPS (TCM_FIRST + 45)
#define TCM_SETTOOLTIPS (TCM_FIRST + 46)
#define TCM_GETCURFOCUS (TCM_FIRST + 47)
#define TCM_SETCURFOCUS (TCM_FIRST + 48)
#define TCM_GETITEM TCM_GETITEMA
#define TCM_SETITEM TCM_SETITEMA
#define TCM_INSERTITEM TCM_INSERTITEMA

#define TCN_KEYDOWN (TCN_FIRST - 0)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)

#pragma pack(push, 4)
typedef struct tagTCITEMA {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
} TCITEMA, *LPTCITEMA, TCITEM, *LPTCITEM, TC_ITEM;

typedef struct tagTCHITTESTINFO {
  POINT pt;
  UINT flags;
} TCHITTESTINFO, *LPTCHITTESTINFO;
#pragma pack(pop)

// ---- Tooltips ----
#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX 0x02
#define TTS_NOANIMATE 0x10
#define TTS_NOFADE 0x20
#define TTS_BALLOON 0x40
#define TTS_CLOSE 0x80

#define TTF_IDISHWND 0x0001
#define TTF_CENTERTIP 0x0002
#define TTF_RTLREADING 0x0004
#define TTF_SUBCLASS 0x0010
#define TTF_TRACK 0x0020
#define TTF_ABSOLUTE 0x0080
#define TTF_TRANSPARENT 0x0100
#define TTF_PARSELINKS 0x1000
#define TTF_DI_SETITEM 0x8000

#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_ADDTOOLA (WM_USER + 4)
#define TTM_DELTOOLA (WM_USER + 5)
#define TTM_NEWTOOLRECTA (WM_USER + 6)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTOOLINFOA (WM_USER + 8)
#define TTM_SETTOOLINFOA (WM_USER + 9)
#define TTM_HITTESTA (WM_USER + 10)
#define TTM_GETTEXTA (WM_USER + 11)
#define TTM_UPDATETIPTEXTA (WM_USER + 12)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_ENUMTOOLSA (WM_USER + 14)
#define TTM_GETCURRENTTOOLA (WM_USER + 15)
#define TTM_WINDOWFROMPOINT (WM_USER + 16)
#define TTM_TRACKACTIVATE (WM_USER + 17)
#define TTM_TRACKPOSITION (WM_USER + 18)
#define TTM_SETTIPBKCOLOR (WM_USER + 19)
#define TTM_SETTIPTEXTCOLOR (WM_USER + 20)
#define TTM_GETDELAYTIME (WM_USER + 21)
#define TTM_GETTIPBKCOLOR (WM_USER + 22)
#define TTM_GETTIPTEXTCOLOR (WM_USER + 23)
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
#define TTM_GETMAXTIPWIDTH (WM_USER + 25)
#define TTM_SETMARGIN (WM_USER + 26)
#define TTM_GETMARGIN (WM_USER + 27)
#define TTM_POP (WM_USER + 28)
#define TTM_UPDATE (WM_USER + 29)
#define TTM_GETBUBBLESIZE (WM_USER + 30)
#define TTM_ADJUSTRECT (WM_USER + 31)
#define TTM_SETTITLEA (WM_USER + 32)
#define TTM_POPUP (WM_USER + 34)
#define TTM_ADDTOOL TTM_ADDTOOLA
#define TTM_DELTOOL TTM_DELTOOLA
#define TTM_NEWTOOLRECT TTM_NEWTOOLRECTA
#define TTM_GETTOOLINFO TTM_GETTOOLINFOA
#define TTM_SETTOOLINFO TTM_SETTOOLINFOA
#define TTM_HITTEST TTM_HITTESTA
#define TTM_GETTEXT TTM_GETTEXTA
#define TTM_UPDATETIPTEXT TTM_UPDATETIPTEXTA
#define TTM_ENUMTOOLS TTM_ENUMTOOLSA
#define TTM_GETCURRENTTOOL TTM_GETCURRENTTOOLA

#define TTN_GETDISPINFOA (TTN_FIRST - 0)
#define TTN_SHOW (TTN_FIRST - 1)
#define TTN_POP (TTN_FIRST - 2)
#define TTN_LINKCLICK (TTN_FIRST - 3)
#define TTN_GETDISPINFO TTN_GETDISPINFOA
#define TTN_NEEDTEXTA TTN_GETDISPINFOA
#define TTN_NEEDTEXT TTN_NEEDTEXTA

#pragma pack(push, 4)
typedef struct tagTOOLINFOA {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;
  UINT_PTR uId;
  RECT rect;
  HINSTANCE hinst;
  LPSTR lpszText;
  LPARAM lParam;
  void* lpReserved;
} TTTOOLINFOA, *LPTTTOOLINFOA, TOOLINFOA, *LPTOOLINFOA, TOOLINFO, *LPTOOLINFO, TTTOOLINFO;
#define TTTOOLINFOA_V1_SIZE 40
#define TTTOOLINFOA_V2_SIZE 44
#define TTTOOLINFOA_V3_SIZE 48

typedef struct _TT_HITTESTINFOA {
  HWND hwnd;
  POINT pt;
  TTTOOLINFOA ti;
} TTHITTESTINFOA, *LPTTHITTESTINFOA, TTHITTESTINFO;

typedef struct tagNMTTDISPINFOA {
  NMHDR hdr;
  LPSTR lpszText;
  char szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
} NMTTDISPINFOA, *LPNMTTDISPINFOA, NMTTDISPINFO, TOOLTIPTEXTA, *LPTOOLTIPTEXTA, TOOLTIPTEXT, *LPTOOLTIPTEXT;
#pragma pack(pop)

// ---- Animation ----
#define ACS_CENTER 0x0001
#define ACS_TRANSPARENT 0x0002
#define ACS_AUTOPLAY 0x0004
#define ACS_TIMER 0x0008
#define ACM_OPENA (WM_USER + 100)
#define ACM_PLAY (WM_USER + 101)
#define ACM_STOP (WM_USER + 102)
#define ACM_ISPLAYING (WM_USER + 104)
#define ACM_OPEN ACM_OPENA
#define ACN_START 1
#define ACN_STOP 2

#ifdef __cplusplus
static_assert(sizeof(LVITEMA) == 40 && sizeof(LVCOLUMNA) == 32 && sizeof(NMLISTVIEW) == 44, "list view records");
static_assert(sizeof(NMLVKEYDOWN) == 18 && sizeof(TVITEMA) == 40 && sizeof(TOOLINFOA) == 48, "records");
static_assert(sizeof(NMTTDISPINFOA) == 108 && sizeof(HDITEMA) == 36, "records");
#endif

WIN32_BEGIN_DECLS

WIN32_API void InitCommonControls(void);
WIN32_API BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

WIN32_API HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
WIN32_API BOOL ImageList_Destroy(HIMAGELIST list);
WIN32_API int ImageList_GetImageCount(HIMAGELIST list);
WIN32_API BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count);
WIN32_API int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
WIN32_API int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask);
WIN32_API int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
WIN32_API BOOL ImageList_Replace(HIMAGELIST list, int index, HBITMAP image, HBITMAP mask);
WIN32_API BOOL ImageList_Remove(HIMAGELIST list, int index);
WIN32_API BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
WIN32_API BOOL ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int dx, int dy, COLORREF bk,
                                COLORREF fg, UINT style);
WIN32_API BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
WIN32_API BOOL ImageList_SetIconSize(HIMAGELIST list, int cx, int cy);
WIN32_API COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color);
WIN32_API COLORREF ImageList_GetBkColor(HIMAGELIST list);
WIN32_API HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT flags);

WIN32_END_DECLS

#define ImageList_AddIcon(list, icon) ImageList_ReplaceIcon(list, -1, icon)
#define ImageList_RemoveAll(list) ImageList_Remove(list, -1)

// ---- Message helpers ----
#define WIN32_CC_SEND(h, m, w, l) SendMessageA((h), (m), (WPARAM)(w), (LPARAM)(l))

inline BOOL ListView_SetItemState_(HWND h, int i, UINT state, UINT mask) {
  LVITEMA it{};
  it.stateMask = mask;
  it.state = state;
  return (BOOL)WIN32_CC_SEND(h, LVM_SETITEMSTATE, i, &it);
}
inline void ListView_SetItemText_(HWND h, int i, int sub, LPSTR text) {
  LVITEMA it{};
  it.iSubItem = sub;
  it.pszText = text;
  WIN32_CC_SEND(h, LVM_SETITEMTEXTA, i, &it);
}
inline void ListView_GetItemText_(HWND h, int i, int sub, LPSTR text, int size) {
  LVITEMA it{};
  it.iSubItem = sub;
  it.pszText = text;
  it.cchTextMax = size;
  WIN32_CC_SEND(h, LVM_GETITEMTEXTA, i, &it);
}
inline BOOL ListView_GetItemRect_(HWND h, int i, RECT* rc, int code) {
  if (rc) rc->left = code;
  return (BOOL)WIN32_CC_SEND(h, LVM_GETITEMRECT, i, rc);
}
inline BOOL ListView_GetSubItemRect_(HWND h, int i, int sub, int code, RECT* rc) {
  if (rc) {
    rc->top = sub;
    rc->left = code;
  }
  return (BOOL)WIN32_CC_SEND(h, LVM_GETSUBITEMRECT, i, rc);
}

#define ListView_GetItemCount(h) ((int)WIN32_CC_SEND(h, LVM_GETITEMCOUNT, 0, 0))
#define ListView_GetItem(h, pitem) ((BOOL)WIN32_CC_SEND(h, LVM_GETITEMA, 0, pitem))
#define ListView_SetItem(h, pitem) ((BOOL)WIN32_CC_SEND(h, LVM_SETITEMA, 0, pitem))
#define ListView_InsertItem(h, pitem) ((int)WIN32_CC_SEND(h, LVM_INSERTITEMA, 0, pitem))
#define ListView_DeleteItem(h, i) ((BOOL)WIN32_CC_SEND(h, LVM_DELETEITEM, i, 0))
#define ListView_DeleteAllItems(h) ((BOOL)WIN32_CC_SEND(h, LVM_DELETEALLITEMS, 0, 0))
#define ListView_GetNextItem(h, i, flags) ((int)WIN32_CC_SEND(h, LVM_GETNEXTITEM, i, MAKELPARAM(flags, 0)))
#define ListView_FindItem(h, start, pinfo) ((int)WIN32_CC_SEND(h, LVM_FINDITEMA, start, pinfo))
#define ListView_GetItemRect(h, i, prc, code) ListView_GetItemRect_(h, i, prc, code)
#define ListView_GetSubItemRect(h, i, sub, code, prc) ListView_GetSubItemRect_(h, i, sub, code, prc)
#define ListView_HitTest(h, pinfo) ((int)WIN32_CC_SEND(h, LVM_HITTEST, 0, pinfo))
#define ListView_SubItemHitTest(h, pinfo) ((int)WIN32_CC_SEND(h, LVM_SUBITEMHITTEST, 0, pinfo))
#define ListView_EnsureVisible(h, i, partialOk) ((BOOL)WIN32_CC_SEND(h, LVM_ENSUREVISIBLE, i, partialOk))
#define ListView_Scroll(h, dx, dy) ((BOOL)WIN32_CC_SEND(h, LVM_SCROLL, dx, dy))
#define ListView_RedrawItems(h, first, last) ((BOOL)WIN32_CC_SEND(h, LVM_REDRAWITEMS, first, last))
#define ListView_Update(h, i) ((BOOL)WIN32_CC_SEND(h, LVM_UPDATE, i, 0))
#define ListView_GetColumn(h, col, pcol) ((BOOL)WIN32_CC_SEND(h, LVM_GETCOLUMNA, col, pcol))
#define ListView_SetColumn(h, col, pcol) ((BOOL)WIN32_CC_SEND(h, LVM_SETCOLUMNA, col, pcol))
#define ListView_InsertColumn(h, col, pcol) ((int)WIN32_CC_SEND(h, LVM_INSERTCOLUMNA, col, pcol))
#define ListView_DeleteColumn(h, col) ((BOOL)WIN32_CC_SEND(h, LVM_DELETECOLUMN, col, 0))
#define ListView_GetColumnWidth(h, col) ((int)WIN32_CC_SEND(h, LVM_GETCOLUMNWIDTH, col, 0))
#define ListView_SetColumnWidth(h, col, cx) ((BOOL)WIN32_CC_SEND(h, LVM_SETCOLUMNWIDTH, col, MAKELPARAM((cx), 0)))
#define ListView_GetHeader(h) ((HWND)WIN32_CC_SEND(h, LVM_GETHEADER, 0, 0))
#define ListView_GetTopIndex(h) ((int)WIN32_CC_SEND(h, LVM_GETTOPINDEX, 0, 0))
#define ListView_GetCountPerPage(h) ((int)WIN32_CC_SEND(h, LVM_GETCOUNTPERPAGE, 0, 0))
#define ListView_SetItemState(h, i, data, mask) ListView_SetItemState_(h, i, data, mask)
#define ListView_GetItemState(h, i, mask) ((UINT)WIN32_CC_SEND(h, LVM_GETITEMSTATE, i, mask))
#define ListView_GetCheckState(h, i) ((((UINT)WIN32_CC_SEND(h, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK)) >> 12) - 1)
#define ListView_SetCheckState(h, i, check) \
  ListView_SetItemState_(h, i, INDEXTOSTATEIMAGEMASK((check) ? 2 : 1), LVIS_STATEIMAGEMASK)
#define ListView_GetItemText(h, i, sub, text, size) ListView_GetItemText_(h, i, sub, text, size)
#define ListView_SetItemText(h, i, sub, text) ListView_SetItemText_(h, i, sub, text)
#define ListView_SetItemCount(h, count) ((void)WIN32_CC_SEND(h, LVM_SETITEMCOUNT, count, 0))
#define ListView_SetItemCountEx(h, count, flags) ((void)WIN32_CC_SEND(h, LVM_SETITEMCOUNT, count, flags))
#define ListView_SortItems(h, fn, param) ((BOOL)WIN32_CC_SEND(h, LVM_SORTITEMS, param, (PFNLVCOMPARE)(fn)))
#define ListView_SortItemsEx(h, fn, param) ((BOOL)WIN32_CC_SEND(h, LVM_SORTITEMSEX, param, (PFNLVCOMPARE)(fn)))
#define ListView_GetSelectedCount(h) ((UINT)WIN32_CC_SEND(h, LVM_GETSELECTEDCOUNT, 0, 0))
#define ListView_GetSelectionMark(h) ((int)WIN32_CC_SEND(h, LVM_GETSELECTIONMARK, 0, 0))
#define ListView_SetSelectionMark(h, i) ((int)WIN32_CC_SEND(h, LVM_SETSELECTIONMARK, 0, i))
#define ListView_SetExtendedListViewStyle(h, style) WIN32_CC_SEND(h, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style)
#define ListView_SetExtendedListViewStyleEx(h, mask, style) \
  WIN32_CC_SEND(h, LVM_SETEXTENDEDLISTVIEWSTYLE, mask, style)
#define ListView_GetExtendedListViewStyle(h) ((DWORD)WIN32_CC_SEND(h, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0))
#define ListView_SetImageList(h, list, kind) ((HIMAGELIST)WIN32_CC_SEND(h, LVM_SETIMAGELIST, kind, list))
#define ListView_GetImageList(h, kind) ((HIMAGELIST)WIN32_CC_SEND(h, LVM_GETIMAGELIST, kind, 0))
#define ListView_SetBkColor(h, c) ((BOOL)WIN32_CC_SEND(h, LVM_SETBKCOLOR, 0, c))
#define ListView_GetBkColor(h) ((COLORREF)WIN32_CC_SEND(h, LVM_GETBKCOLOR, 0, 0))
#define ListView_SetTextColor(h, c) ((BOOL)WIN32_CC_SEND(h, LVM_SETTEXTCOLOR, 0, c))
#define ListView_SetTextBkColor(h, c) ((BOOL)WIN32_CC_SEND(h, LVM_SETTEXTBKCOLOR, 0, c))
#define ListView_GetStringWidth(h, text) ((int)WIN32_CC_SEND(h, LVM_GETSTRINGWIDTHA, 0, text))
#define ListView_SetColumnOrderArray(h, n, arr) ((BOOL)WIN32_CC_SEND(h, LVM_SETCOLUMNORDERARRAY, n, arr))
#define ListView_GetColumnOrderArray(h, n, arr) ((BOOL)WIN32_CC_SEND(h, LVM_GETCOLUMNORDERARRAY, n, arr))

#define Header_GetItemCount(h) ((int)WIN32_CC_SEND(h, HDM_GETITEMCOUNT, 0, 0))
#define Header_InsertItem(h, i, pitem) ((int)WIN32_CC_SEND(h, HDM_INSERTITEMA, i, pitem))
#define Header_DeleteItem(h, i) ((BOOL)WIN32_CC_SEND(h, HDM_DELETEITEM, i, 0))
#define Header_GetItem(h, i, pitem) ((BOOL)WIN32_CC_SEND(h, HDM_GETITEMA, i, pitem))
#define Header_SetItem(h, i, pitem) ((BOOL)WIN32_CC_SEND(h, HDM_SETITEMA, i, pitem))
#define Header_Layout(h, playout) ((BOOL)WIN32_CC_SEND(h, HDM_LAYOUT, 0, playout))
#define Header_GetItemRect(h, i, prc) ((BOOL)WIN32_CC_SEND(h, HDM_GETITEMRECT, i, prc))
#define Header_SetImageList(h, list) ((HIMAGELIST)WIN32_CC_SEND(h, HDM_SETIMAGELIST, 0, list))
#define Header_GetImageList(h) ((HIMAGELIST)WIN32_CC_SEND(h, HDM_GETIMAGELIST, 0, 0))

inline HTREEITEM TreeView_GetNextItem_(HWND h, HTREEITEM item, UINT code) {
  return (HTREEITEM)WIN32_CC_SEND(h, TVM_GETNEXTITEM, code, item);
}
inline BOOL TreeView_GetItemRect_(HWND h, HTREEITEM item, RECT* rc, BOOL textOnly) {
  if (rc) *(HTREEITEM*)rc = item;
  return (BOOL)WIN32_CC_SEND(h, TVM_GETITEMRECT, textOnly, rc);
}
inline UINT TreeView_SetItemState_(HWND h, HTREEITEM item, UINT state, UINT mask) {
  TVITEMA it{};
  it.mask = TVIF_STATE | TVIF_HANDLE;
  it.hItem = item;
  it.state = state;
  it.stateMask = mask;
  return (UINT)WIN32_CC_SEND(h, TVM_SETITEMA, 0, &it);
}
#define TreeView_InsertItem(h, pins) ((HTREEITEM)WIN32_CC_SEND(h, TVM_INSERTITEMA, 0, pins))
#define TreeView_DeleteItem(h, item) ((BOOL)WIN32_CC_SEND(h, TVM_DELETEITEM, 0, item))
#define TreeView_DeleteAllItems(h) ((BOOL)WIN32_CC_SEND(h, TVM_DELETEITEM, 0, TVI_ROOT))
#define TreeView_Expand(h, item, code) ((BOOL)WIN32_CC_SEND(h, TVM_EXPAND, code, item))
#define TreeView_GetItemRect(h, item, prc, textOnly) TreeView_GetItemRect_(h, item, prc, textOnly)
#define TreeView_GetCount(h) ((UINT)WIN32_CC_SEND(h, TVM_GETCOUNT, 0, 0))
#define TreeView_GetIndent(h) ((UINT)WIN32_CC_SEND(h, TVM_GETINDENT, 0, 0))
#define TreeView_SetIndent(h, indent) ((BOOL)WIN32_CC_SEND(h, TVM_SETINDENT, indent, 0))
#define TreeView_GetImageList(h, kind) ((HIMAGELIST)WIN32_CC_SEND(h, TVM_GETIMAGELIST, kind, 0))
#define TreeView_SetImageList(h, list, kind) ((HIMAGELIST)WIN32_CC_SEND(h, TVM_SETIMAGELIST, kind, list))
#define TreeView_GetNextItem(h, item, code) TreeView_GetNextItem_(h, item, code)
#define TreeView_GetChild(h, item) TreeView_GetNextItem_(h, item, TVGN_CHILD)
#define TreeView_GetNextSibling(h, item) TreeView_GetNextItem_(h, item, TVGN_NEXT)
#define TreeView_GetPrevSibling(h, item) TreeView_GetNextItem_(h, item, TVGN_PREVIOUS)
#define TreeView_GetParent(h, item) TreeView_GetNextItem_(h, item, TVGN_PARENT)
#define TreeView_GetFirstVisible(h) TreeView_GetNextItem_(h, NULL, TVGN_FIRSTVISIBLE)
#define TreeView_GetNextVisible(h, item) TreeView_GetNextItem_(h, item, TVGN_NEXTVISIBLE)
#define TreeView_GetPrevVisible(h, item) TreeView_GetNextItem_(h, item, TVGN_PREVIOUSVISIBLE)
#define TreeView_GetSelection(h) TreeView_GetNextItem_(h, NULL, TVGN_CARET)
#define TreeView_GetDropHilight(h) TreeView_GetNextItem_(h, NULL, TVGN_DROPHILITE)
#define TreeView_GetRoot(h) TreeView_GetNextItem_(h, NULL, TVGN_ROOT)
#define TreeView_GetLastVisible(h) TreeView_GetNextItem_(h, NULL, TVGN_LASTVISIBLE)
#define TreeView_Select(h, item, code) ((BOOL)WIN32_CC_SEND(h, TVM_SELECTITEM, code, item))
#define TreeView_SelectItem(h, item) TreeView_Select(h, item, TVGN_CARET)
#define TreeView_SelectDropTarget(h, item) TreeView_Select(h, item, TVGN_DROPHILITE)
#define TreeView_SelectSetFirstVisible(h, item) TreeView_Select(h, item, TVGN_FIRSTVISIBLE)
#define TreeView_GetItem(h, pitem) ((BOOL)WIN32_CC_SEND(h, TVM_GETITEMA, 0, pitem))
#define TreeView_SetItem(h, pitem) ((BOOL)WIN32_CC_SEND(h, TVM_SETITEMA, 0, pitem))
#define TreeView_GetVisibleCount(h) ((UINT)WIN32_CC_SEND(h, TVM_GETVISIBLECOUNT, 0, 0))
#define TreeView_HitTest(h, pinfo) ((HTREEITEM)WIN32_CC_SEND(h, TVM_HITTEST, 0, pinfo))
#define TreeView_SortChildren(h, item, recurse) ((BOOL)WIN32_CC_SEND(h, TVM_SORTCHILDREN, recurse, item))
#define TreeView_EnsureVisible(h, item) ((BOOL)WIN32_CC_SEND(h, TVM_ENSUREVISIBLE, 0, item))
#define TreeView_SortChildrenCB(h, psort, recurse) ((BOOL)WIN32_CC_SEND(h, TVM_SORTCHILDRENCB, recurse, psort))
#define TreeView_GetItemState(h, item, mask) ((UINT)WIN32_CC_SEND(h, TVM_GETITEMSTATE, item, mask))
#define TreeView_SetItemState(h, item, state, mask) TreeView_SetItemState_(h, item, state, mask)
#define TreeView_SetItemHeight(h, cy) ((int)WIN32_CC_SEND(h, TVM_SETITEMHEIGHT, cy, 0))
#define TreeView_GetItemHeight(h) ((int)WIN32_CC_SEND(h, TVM_GETITEMHEIGHT, 0, 0))

#define TabCtrl_GetImageList(h) ((HIMAGELIST)WIN32_CC_SEND(h, TCM_GETIMAGELIST, 0, 0))
#define TabCtrl_SetImageList(h, list) ((HIMAGELIST)WIN32_CC_SEND(h, TCM_SETIMAGELIST, 0, list))
#define TabCtrl_GetItemCount(h) ((int)WIN32_CC_SEND(h, TCM_GETITEMCOUNT, 0, 0))
#define TabCtrl_GetItem(h, i, pitem) ((BOOL)WIN32_CC_SEND(h, TCM_GETITEMA, i, pitem))
#define TabCtrl_SetItem(h, i, pitem) ((BOOL)WIN32_CC_SEND(h, TCM_SETITEMA, i, pitem))
#define TabCtrl_InsertItem(h, i, pitem) ((int)WIN32_CC_SEND(h, TCM_INSERTITEMA, i, pitem))
#define TabCtrl_DeleteItem(h, i) ((BOOL)WIN32_CC_SEND(h, TCM_DELETEITEM, i, 0))
#define TabCtrl_DeleteAllItems(h) ((BOOL)WIN32_CC_SEND(h, TCM_DELETEALLITEMS, 0, 0))
#define TabCtrl_GetItemRect(h, i, prc) ((BOOL)WIN32_CC_SEND(h, TCM_GETITEMRECT, i, prc))
#define TabCtrl_GetCurSel(h) ((int)WIN32_CC_SEND(h, TCM_GETCURSEL, 0, 0))
#define TabCtrl_SetCurSel(h, i) ((int)WIN32_CC_SEND(h, TCM_SETCURSEL, i, 0))
#define TabCtrl_HitTest(h, pinfo) ((int)WIN32_CC_SEND(h, TCM_HITTEST, 0, pinfo))
#define TabCtrl_AdjustRect(h, larger, prc) ((int)WIN32_CC_SEND(h, TCM_ADJUSTRECT, larger, prc))
#define TabCtrl_GetCurFocus(h) ((int)WIN32_CC_SEND(h, TCM_GETCURFOCUS, 0, 0))
#define TabCtrl_SetCurFocus(h, i) WIN32_CC_SEND(h, TCM_SETCURFOCUS, i, 0)

#define Animate_Create(parent, id, style, inst) \
  CreateWindowA(ANIMATE_CLASSA, NULL, style, 0, 0, 0, 0, parent, (HMENU)(id), inst, NULL)
#define Animate_Open(h, name) ((BOOL)WIN32_CC_SEND(h, ACM_OPENA, 0, name))
#define Animate_OpenEx(h, inst, name) ((BOOL)WIN32_CC_SEND(h, ACM_OPENA, inst, name))
#define Animate_Play(h, from, to, rep) ((BOOL)WIN32_CC_SEND(h, ACM_PLAY, (UINT)(rep), MAKELONG(from, to)))
#define Animate_Stop(h) ((BOOL)WIN32_CC_SEND(h, ACM_STOP, 0, 0))
#define Animate_IsPlaying(h) ((BOOL)WIN32_CC_SEND(h, ACM_ISPLAYING, 0, 0))
#define Animate_Close(h) Animate_Open(h, NULL)
#define Animate_Seek(h, frame) Animate_Play(h, frame, frame, 1)
