/*
 * Decides from lifecycle bytes in catalogue records whether a choice is to be questioned, words
 * the notice in Hungarian and runs it as a modal box. The dialog procedure and its list helpers
 * share one static Notice, reached through N(); ShowNotRecommended resets and fills it before
 * opening the box and reads the chosen replacement from it afterwards. For a type with
 * replacements, the list rows carry the index of their entry in the type record, and a selection
 * change stores that index and refreshes the fields beside the list.
 */
#include "terminals/terminal_recommend.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <tabulon.h>

#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "common/masterdata/masterdata_files.h"
#include "frame/library_state.h"
#include "libs/masterdialogs/catalogue_lists.h"
#include "libs/masterdialogs/terminal_records.h"

namespace pickora {
namespace {

constexpr int kTypeLifecycleByte = 102, kCodeLifecycleByte = 117;
constexpr int kAccessoryTypeFlagsByte = 1, kAccessoryCodeFlagsByte = 105;
constexpr int kReplacementList = 1408, kKeepChoice = 1515;
constexpr int kFrame = 32101, kMessage = 32102, kAdvice = 32103;
constexpr COLORREF kNoticeBackground = RGB(255, 230, 230);

// Bytes of the Central European code page, as in the texts below. A literal is split where the
// next letter is also a hex digit: "\xe9" followed directly by b would be read as one longer
// escape.
const char kMakerDisplayNames[8][21] = {"Egy\xe9" "b gy\xe1rt\xf3", "Weidm\xfcller", "WAGO", "Phoenix Contact",
                                        "Next", "????? 5 ????", "????? 6 ????", "????? 7 ????"};

// For fixed-width fields that may fill their whole width without a terminator: reading stops at
// the first zero or at size, and null gives an empty string.
std::string Field(const char* text, size_t size) { return text ? std::string(text, strnlen(text, size)) : std::string(); }

// Entry 0 alone decides, so a record has to fill its entries from the front to count as having a
// replacement.
bool HasReplacement(const uint8_t* typeRecord) { return ReplacementOf(typeRecord, 0).element > 0; }

}  // namespace

// A null record or an index outside 0 to 4 gives a zeroed entry, whose element 0 reads as unused,
// so callers need no check of their own. The copy goes through memcpy because the entries lie
// unaligned: entry 2 starts at 135 + 2 * 29 = 193. The last name byte is forced to zero, which
// limits a name to 24 characters.
ReplacementEntry ReplacementOf(const uint8_t* typeRecord, int i) {
  ReplacementEntry e = {};
  if (typeRecord && i >= 0 && i < kReplacementEntries)
    memcpy(&e, typeRecord + kReplacementsAt + i * sizeof e, sizeof e);
  e.name[sizeof e.name - 1] = 0;
  return e;
}

// The type is looked at before the code, so an outdated type hides an outdated code. With a
// catalogue format of 3, maker positions 1 to 3 are examined while 0 and 4 give no notice.
int NotRecommendedKindOf(const RecommendFacts& f) {
  if (f.makerPosition < 1 || f.makerPosition > f.catalogueFormat) return kNoNotice;
  if (!f.accessories) {
    if (f.typeRecord) {
      if (f.typeRecord[kTypeLifecycleByte] != 0) return HasReplacement(f.typeRecord) ? kTypeWithReplacement : kOutdatedType;
      if (f.codeData && f.codeData[kCodeLifecycleByte] != 0) return kOutdatedCode;
      return kNoNotice;
    }
    // Without a type record just bit 0 of the code's byte counts, whereas above any nonzero value
    // does: a byte of 2 gives a notice there and none here.
    return f.codeData && (f.codeData[kCodeLifecycleByte] & 1) ? kOutdatedCode : kNoNotice;
  }
  if (f.accessoryTypeRecord && (f.accessoryTypeRecord[kAccessoryTypeFlagsByte] & 1)) return kOutdatedAccessoryType;
  return f.accessoryData && (f.accessoryData[kAccessoryCodeFlagsByte] & 1) ? kOutdatedAccessoryCode : kNoNotice;
}

// Position -1 or 8 falls through to the store's own name, cut at 24 characters. ReplacementRail
// compares against this display name, so the box has to be given the result of this function.
std::string MakerDisplayName(int makerPosition, const char* makerName) {
  if (makerPosition >= 0 && makerPosition <= 7) return kMakerDisplayNames[makerPosition];
  return Field(makerName, 24);
}

std::string NotRecommendedTitle(const char* templateTitle, const std::string& maker) {
  return Field(templateTitle, 256) + " '" + maker + "' \xfczenete:";
}

// The bracket opened here is closed in each case below. Type T1 with code C1 reads "[T1] - [C1]"
// for the code kinds and "[T1]" for the type kinds; both terminal type kinds share one wording.
std::string NotRecommendedMessage(int kind, const std::string& maker, const char* typeName, const char* codeName) {
  const std::string type = Field(typeName, 25), code = Field(codeName, 25);
  std::string text = "A '" + maker + "' a kiv\xe1lasztott: [";
  switch (kind) {
    case kOutdatedType:
    case kTypeWithReplacement: text += type + "] sorkapocs t\xedpust"; break;
    case kOutdatedCode: text += type + "] - [" + code + "] sorkapocs k\xf3" "dsz\xe1mot"; break;
    case kOutdatedAccessoryType: text += type + "] tartoz\xe9k t\xedpust"; break;
    default: text += type + "] - [" + code + "] tartoz\xe9k k\xf3" "dsz\xe1mot"; break;
  }
  return text + " a tov\xe1" "bbiakban m\xe1r nem aj\xe1nlja haszn\xe1latra!";
}

std::string NotRecommendedAdvice(int kind) {
  if (kind == kOutdatedCode) return "V\xe1lasszon helyette m\xe1sik sorkapocs k\xf3" "dsz\xe1mot!";
  if (kind == kOutdatedAccessoryCode) return "V\xe1lasszon helyette m\xe1sik tartoz\xe9k k\xf3" "dsz\xe1mot!";
  return std::string();
}

namespace {

// State of the one open box. The type record is borrowed from the caller, while the font and the
// brush belong to the box and are deleted on WM_DESTROY.
struct Notice {
  int kind = kNoNotice;
  std::string maker, typeName, codeName;
  const uint8_t* typeRecord = nullptr;
  // The store unit must stay open while the box is up, since replacement records are read from it
  // on every selection.
  int unit = -1;
  // Index of the entry in the type record, not the row in the list; it starts at 0, the entry that
  // HasReplacement tests.
  int replacement = 0;
  HFONT bold = nullptr;
  HBRUSH brush = nullptr;
  HWND list = nullptr;          // the replacement types
  ListHeaderButtons fields = {};  // 10411 to 10418 under the list's columns
};
Notice& N() {
  static Notice notice;
  return notice;
}

// The rail of a replacement type as the maker names it; `none` where it has no name.
std::string ReplacementRail(const uint8_t* t, const char* none) {
  const int rail = t[datora::kTypeRail];
  std::string text = none;
  // This maker has its own name for rail 2 and none for rail 1, which therefore keeps the text in
  // `none`.
  if (N().maker == kMakerDisplayNames[3]) {
    if (rail == 2) text = "NS 35";
  } else if (rail == 1) {
    text = "TS 32";
  } else if (rail == 2) {
    text = "TS 35";
  }
  // The dash is appended to whatever was chosen above: rail 2 with this bit set gives "TS 35-".
  if (t[datora::kTypeProperties] & 0x02) text += "-";
  return text;
}

// The buffer must hold TERMINAL_TYPE_DATA_BYTES. It is cleared first, so a segment shorter than
// that leaves zeros behind its data; a negative result or a length of 0 counts as not read.
bool ReadReplacementRecord(int element, uint8_t* record) {
  memset(record, 0, TERMINAL_TYPE_DATA_BYTES);
  int length = 0;
  return element >= 1 && DataBaseSegmensRead(N().unit, 2, element, 3, record, TERMINAL_TYPE_DATA_BYTES, &length) >= 0 &&
         length > 0;
}

std::string TypeText(const uint8_t* t, int i) {
  return Field(reinterpret_cast<const char*>(t) + i * datora::kTypeTextBytes, datora::kTypeTextBytes);
}
// The value is copied out because the record gives no alignment for a float. The format pads to
// six places, so 5.1 becomes "  5.10".
std::string TypeValue(const uint8_t* t, int i) {
  float value = 0;
  memcpy(&value, t + datora::kTypeSizeX + i * 4, sizeof value);
  char text[32];
  snprintf(text, sizeof text, "%6.2f", value);
  return text;
}

// The replacement types' list: name, rail (centred), the three texts and the three values (right),
// titled as the catalogue's type list, its widths kept in "Terminal.ini".
ListControlDesc& ReplacementDesc() {
  // One static object serves creation, header moves and closing, so they all work on the same
  // description. Its column order must match the cell numbers in FillReplacementTypeList: 0 name,
  // 1 rail, 2 to 4 texts, 5 to 7 values.
  static ListControlDesc desc = {"ManufacturerType", 0, 8, 0, -1, 10311, kReplacementList,
                                 {0, 1, 0, 0, 0, 2, 2, 2}, {90, 50, 50, 50, 50, 50, 50, 50}, {90, 50, 50, 50, 50, 50, 50, 50}};
  return desc;
}

void SetCell(HWND list, int row, int column, const std::string& text) {
  LVITEMA item = {};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// The used replacement entries as rows: name, rail, the three texts and the three values ("?"
// where the type's record cannot be read); the asked one selected.
void FillReplacementTypeList(HWND list, int select) {
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  int row = 0;
  for (int i = 0; i < kReplacementEntries; ++i) {
    const ReplacementEntry e = ReplacementOf(N().typeRecord, i);
    if (e.element <= 0) continue;
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    item.iItem = row;
    item.pszText = const_cast<char*>(e.name);
    // Unused entries are skipped, so row and entry can differ: with entries 0 and 2 used, row 1
    // carries 2. The selection handler reads this value back instead of the row.
    item.lParam = i;
    if (i == select) {
      item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
      // Recorded here as well, so OK without any click still returns a listed entry.
      N().replacement = i;
    }
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    uint8_t record[TERMINAL_TYPE_DATA_BYTES];
    const bool read = ReadReplacementRecord(e.element, record);
    SetCell(list, row, 1, read ? ReplacementRail(record, "-") : "?");
    for (int c = 0; c < 3; ++c) SetCell(list, row, 2 + c, read ? TypeText(record, c) : "?");
    for (int c = 0; c < 3; ++c) SetCell(list, row, 5 + c, read ? TypeValue(record, c) : "?");
    ++row;
  }
}

// The chosen replacement's name, rail ("_" for none), texts and values beside the list.
void ShowReplacementTypeData(HWND dialog) {
  if (N().replacement < 0 || N().replacement >= kReplacementEntries) {
    MessageBeep(0);
    return;
  }
  const ReplacementEntry e = ReplacementOf(N().typeRecord, N().replacement);
  uint8_t record[TERMINAL_TYPE_DATA_BYTES];
  // An unreadable record returns before the first field is written, so name and values beside the
  // list stay those of the same earlier entry.
  if (!ReadReplacementRecord(e.element, record)) return;
  SetDlgItemTextA(dialog, 10411, e.name);
  SetDlgItemTextA(dialog, 10412, ReplacementRail(record, "_").c_str());
  for (int c = 0; c < 3; ++c) SetDlgItemTextA(dialog, 10413 + c, TypeText(record, c).c_str());
  for (int c = 0; c < 3; ++c) SetDlgItemTextA(dialog, 10416 + c, TypeValue(record, c).c_str());
}

INT_PTR CALLBACK NotRecommendedDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Notice& n = N();
  switch (message) {
    case WM_INITDIALOG: {
      char title[256] = {0};
      // The template's own title is read before it is replaced, because it forms the start of the
      // new one.
      GetWindowTextA(dialog, title, sizeof title);
      SetWindowTextA(dialog, NotRecommendedTitle(title, n.maker).c_str());
      // Character set 238 is the East European one, which the accented bytes of the message need.
      n.bold = CreateFontA(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, 238, 0, 0, 0, 0, "MS Sans Serif");
      n.brush = CreateSolidBrush(kNoticeBackground);
      SendDlgItemMessageA(dialog, kMessage, WM_SETFONT, reinterpret_cast<WPARAM>(n.bold), 0);
      SetDlgItemTextA(dialog, kMessage, NotRecommendedMessage(n.kind, n.maker, n.typeName.c_str(), n.codeName.c_str()).c_str());
      const std::string advice = NotRecommendedAdvice(n.kind);
      if (!advice.empty()) SetDlgItemTextA(dialog, kAdvice, advice.c_str());
      if (n.kind == kTypeWithReplacement) {
        n.list = InitListControlColumns(dialog, Resources(), &ReplacementDesc(), datora::kCatalogueListIni);
        MeasureListHeaderButtons(dialog, &ReplacementDesc(), &n.fields, 10411, 0);
        if (n.list) {
          MoveListHeaderButtons(n.list, &ReplacementDesc(), &n.fields);
          // The list is filled after its columns exist and the fields have been placed under them;
          // entry 0 is preselected, and its data is shown right after.
          FillReplacementTypeList(n.list, 0);
        }
        ShowReplacementTypeData(dialog);
      }
      return TRUE;
    }
    // A dialog procedure returns the brush for this message directly. The text background gets the
    // same colour as the brush, otherwise the letters would stand on differently coloured boxes.
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      if (id != kFrame && id != kMessage && id != kAdvice) return FALSE;
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetBkColor(dc, kNoticeBackground);
      SetTextColor(dc, id == kMessage ? RGB(255, 0, 0) : RGB(0, 0, 0));
      return reinterpret_cast<INT_PTR>(n.brush);
    }
    case WM_NOTIFY: {
      const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
      // Runs before the filter on the sender, so notifications from other controls also bring the
      // fields back in line. While the list is still being created n.list is null and this is
      // skipped.
      if (n.list) MoveListHeaderButtons(n.list, &ReplacementDesc(), &n.fields);  // the fields follow the columns
      if (!nm || static_cast<int>(nm->idFrom) != kReplacementList) return FALSE;
      if (nm->code == NM_DBLCLK) {
        // Posted rather than ended here, so the list finishes its own notification before the box
        // closes.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
      } else if (nm->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(nm);
        // The list reports the row losing the selection too; just the row gaining it changes the
        // choice.
        if (!(change->uNewState & LVIS_SELECTED)) return TRUE;
        if (change->lParam > 4) {
          MessageBeep(0);
          return TRUE;
        }
        n.replacement = static_cast<int>(change->lParam);
        ShowReplacementTypeData(dialog);
      }
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, kNoticeOk); return TRUE;
        case IDCANCEL: EndDialog(dialog, kNoticeCancel); return TRUE;
        case kKeepChoice:
          // Keeping the outdated type is an answer of the replacement box alone; for the other
          // kinds the command beeps and the box stays open.
          if (n.kind == kTypeWithReplacement) EndDialog(dialog, kNoticeKeep);
          else MessageBeep(0);
          return TRUE;
      }
      return FALSE;
    case WM_HELP: return TRUE;  // F1 is swallowed
    case WM_DESTROY:
      if (n.list) CloseListControl(&n.list, &ReplacementDesc(), datora::kCatalogueListIni);
      if (n.bold) DeleteObject(n.bold);
      if (n.brush) DeleteObject(n.brush);
      n.bold = nullptr;
      n.brush = nullptr;
      return FALSE;
  }
  return FALSE;
}

}  // namespace

// typeRecord is kept as a pointer, so it must stay valid until the box closes. *replacement is
// written whatever the answer, 0 if nothing else was selected, so the caller has to look at the
// answer first.
int ShowNotRecommended(HWND owner, int kind, const std::string& maker, const char* typeName, const char* codeName,
                       const uint8_t* typeRecord, int unit, int* replacement) {
  Notice& n = N();
  // Clears the choice and handles of the previous box; without it an old list handle would still
  // be used by the first notifications.
  n = Notice();
  n.kind = kind;
  n.maker = maker;
  n.typeName = Field(typeName, 25);
  n.codeName = Field(codeName, 25);
  n.typeRecord = typeRecord;
  n.unit = unit;
  const char* name = kind == kTypeWithReplacement ? "TerminalRecomendedCheckBox" : "TerminalOutModedCheckBox";
  const INT_PTR answer = DialogBoxParamA(Resources(), name, owner, NotRecommendedDlgProc, 0);
  if (replacement) *replacement = n.replacement;
  // Any other result, including the -1 of a dialog that could not be created, counts as Cancel.
  return answer == kNoticeOk ? kNoticeOk : answer == kNoticeKeep ? kNoticeKeep : kNoticeCancel;
}

}  // namespace pickora
