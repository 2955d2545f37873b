// Text measurement, text blocks, the designation list, and the texts and translation lists of the
// all-page text dialogs with their headless search, replace and translation.

#include <math.h>
#include <stdio.h>

#include <algorithm>

#include "internal.h"
#include "standin/codepage.h"

namespace drawcore {
namespace {

// FindItem compares the whole name, version included, so an item under another version is not
// found.
const char kBlockTextItem[] = "TextBlokkTextV8.20";
const char kBlockPointItem[] = "TextBlokkPointV8.20";

// Serves both the texts and the translation list. A filled record means that the entry is handed
// out as those raw bytes and not as a DrawTextsElement.
struct TextEntry {
  int kind = 1, layer = 0;
  char* address = nullptr;
  std::string text, replacement;
  TextStyleData style{};
  DrawPoint position{};
  int page = 0, planKind = 0, field = 0;
  uint8_t flags = 0;
  std::vector<uint8_t> record;  // the mode 2 form, when it was added in it
};

// next is where reading goes on; current stays on the entry handed out last, which
// ChangeTextBlokkChars edits.
struct TextList {
  std::vector<TextEntry> entries;
  size_t next = 0;
  int current = -1;  // the entry read last
};

// In a group head an item is a 2-byte size, a 50-byte name and the data, and the size counts all
// three.
struct AttributeItem {
  std::string name, data;
};

// The working copy of one block: ReadTextBlokkData fills it, SetTextBlokkText and
// ChangeTextBlokkChars alter its text, and MadeTextBlokkElem turns it into records.
struct TextBlock {
  bool valid = false;
  std::vector<uint8_t> head;  // the group head's fixed part
  std::vector<AttributeItem> items;
  TextStyleData style{};
  DrawPoint point{};
  int layer = 0;
  int32_t graphicType = 0;
  std::string text;
};

struct TextState {
  std::string keyboardText;  // what the next virtual keyboard types (none: it leaves the edit)
  bool keyboardSet = false;
  std::vector<std::pair<int, int>> designation;
  size_t designationNext = 0;
  // The index handed out last by GetNextDesignationElem, -1 when there is none to delete.
  int designationLast = -1;
  struct HandlePoint {
    double x, y;
    int index;
  };
  std::vector<HandlePoint> designationPoints;
  bool referenceSet = false;
  DrawPoint reference{};
  int referenceFlag = 0;
  int windowRedraws = 0;
  TextList texts, translations;
  std::string find, replace;
  DrawTextPageProc page = nullptr;
  DrawTextShowProc show = nullptr;
  void* textTable = nullptr;
  int translationMode = 1;  // the form of the translation list's elements
  int translationChoice = -1;
  TextBlock block;
} t;

// Maps byte for byte, so a position in the result is the same position in the source; ReplaceAll
// relies on this.
std::string Upper(const std::string& s) {
  std::string u = s;
  for (char& ch : u) ch = (char)standin::UpperCp1250((unsigned char)ch);
  return u;
}

// Case-insensitive (Windows-1250 letters) replacement of every occurrence; how many were replaced.
int ReplaceAll(std::string& text, const std::string& find, const std::string& with) {
  // An empty search text would be found at every position, and with an empty replacement the loop
  // would not end.
  if (find.empty()) return 0;
  const std::string key = Upper(find);
  int n = 0;
  size_t at = 0;
  // The upper-case copy gets the same replacements as the text, so that one position fits both.
  // "Aba" with "a" replaced by "xa" becomes "xaba", the search goes on at 2, and the result is
  // "xabxa" with 2 replacements.
  std::string upper = Upper(text);
  while ((at = upper.find(key, at)) != std::string::npos) {
    text.replace(at, find.size(), with);
    upper.replace(at, find.size(), Upper(with));
    // Steps over the inserted text, so a replacement that contains the search text is not replaced
    // again.
    at += with.size();
    ++n;
  }
  return n;
}

// With no search text set nothing matches, so a search then marks no entry.
bool Matches(const std::string& text) { return !t.find.empty() && Upper(text).find(Upper(t.find)) != std::string::npos; }

void ToElement(const TextEntry& e, DrawTextsElement* out) {
  memset(out, 0, sizeof *out);
  out->kind = e.kind;
  out->layer = e.layer;
  out->address = e.address;
  CopyText(out->text, sizeof out->text, e.text);
  // Measured on the copied text, so the length agrees with what the element holds even when the
  // text was cut.
  out->length = (int32_t)strnlen(out->text, sizeof out->text);
  out->style = e.style;
  out->position = e.position;
  out->page = e.page;
  out->planKind = e.planKind;
  out->field = e.field;
  out->flags = e.flags;
  CopyText(out->replacement, sizeof out->replacement, e.replacement);
}

// Returns 0 at the end of the list and leaves out untouched. A null out skips an entry, which
// still becomes the current one.
int GetNext(TextList& list, void* out) {
  if (list.next >= list.entries.size()) return 0;
  list.current = (int)list.next++;
  const TextEntry& e = list.entries[list.current];
  // In the record form the caller's buffer must hold DC_TRANSLATE_RECORD bytes, not a
  // DrawTextsElement.
  if (out && !e.record.empty()) memcpy(out, e.record.data(), e.record.size());
  else if (out) ToElement(e, static_cast<DrawTextsElement*>(out));
  return 1;
}

std::string RecordText(const std::vector<uint8_t>& r, size_t at) {
  const char* text = reinterpret_cast<const char*>(r.data() + at);
  // The field need not end with a NUL when it is full, so the search for one stops at the field's
  // size.
  return std::string(text, strnlen(text, DC_TRANSLATE_TEXT_FIELD));
}

// The documentation dialog's headless edit: every record whose text holds the search text gets
// the replaced text and the change flag. True when one changed.
bool EditTranslateRecords() {
  bool changed = false;
  for (TextEntry& e : t.translations.entries) {
    // Entries in the element form have no bytes to edit; DrawTranslation treats those itself.
    if (e.record.empty()) continue;
    std::string text = RecordText(e.record, DC_TRANSLATE_TEXT_AT);
    if (!Matches(text)) continue;
    ReplaceAll(text, t.find, t.replace);
    char* out = reinterpret_cast<char*>(e.record.data() + DC_TRANSLATE_REPLACEMENT_AT);
    // Clearing the whole field removes the rest of a longer earlier text, and the copy below
    // leaves at least the last byte as NUL.
    memset(out, 0, DC_TRANSLATE_TEXT_FIELD);
    memcpy(out, text.data(), std::min(text.size(), (size_t)DC_TRANSLATE_TEXT_FIELD - 1));
    e.record[DC_TRANSLATE_FLAGS_AT] |= DC_TRANSLATE_CHANGE_FLAG;
    changed = true;
  }
  return changed;
}

// Marks the hits of the search text; the index of the first hit, -1 when none.
int MarkHits(TextList& list, uint8_t mark) {
  int first = -1;
  for (size_t i = 0; i < list.entries.size(); ++i) {
    TextEntry& e = list.entries[i];
    if (!Matches(e.text)) continue;
    // The mark is added to the flags the page callback may have set, not put in their place.
    e.flags |= mark;
    if (first < 0) first = (int)i;
  }
  return first;
}

// Reads the items that follow the fixed part of a group head. A head with no room for an item
// gives an empty list.
std::vector<AttributeItem> ParseItems(const uint8_t* head, int bytes) {
  std::vector<AttributeItem> items;
  int at = DC_GROUP_HEAD_BYTES;
  while (at + 52 <= bytes) {
    int16_t size = 0;
    memcpy(&size, head + at, 2);
    // 52 is the size field plus the name. A smaller size would give a negative data length or keep
    // the walk in place, and a larger one than the head holds would read past it, so the items
    // before it are all that is kept.
    if (size < 52 || at + size > bytes) break;
    AttributeItem item;
    item.name.assign(reinterpret_cast<const char*>(head + at + 2), strnlen(reinterpret_cast<const char*>(head + at + 2), 50));
    // The data keep their NULs: an item of size 60 has 8 data bytes, and the next item starts 60
    // bytes further on.
    item.data.assign(reinterpret_cast<const char*>(head + at + 52), size - 52);
    items.push_back(item);
    at += size;
  }
  return items;
}

// The result points into the list and holds until the list is changed. Of several items with the
// same name the first is taken.
AttributeItem* FindItem(std::vector<AttributeItem>& items, const char* name) {
  for (AttributeItem& i : items)
    if (i.name == name) return &i;
  return nullptr;
}

// The reverse of ParseItems: the fixed part, filled up with zeros when the source was shorter,
// then each item in its stored order.
std::vector<uint8_t> BuildHead(const TextBlock& b) {
  std::vector<uint8_t> head(b.head.begin(), b.head.end());
  head.resize(DC_GROUP_HEAD_BYTES, 0);
  for (const AttributeItem& i : b.items) {
    const int16_t size = (int16_t)(52 + i.data.size());
    const uint8_t* s = reinterpret_cast<const uint8_t*>(&size);
    head.insert(head.end(), s, s + 2);
    char name[50] = {0};
    // Copies at most 49 bytes, so the 50-byte name field keeps a NUL.
    memcpy(name, i.name.data(), std::min<size_t>(i.name.size(), 49));
    head.insert(head.end(), name, name + 50);
    head.insert(head.end(), i.data.begin(), i.data.end());
  }
  GroupHeadRecord g;
  memcpy(&g, head.data(), sizeof g);
  // The sums are known only now, so they replace those copied from the old head. Two items with 8
  // and 4 data bytes give 60 + 56 = 116 item bytes and a count of 2.
  g.itemBytes = (int16_t)(head.size() - DC_GROUP_HEAD_BYTES);
  g.itemCount = (int16_t)b.items.size();
  memcpy(head.data(), &g, sizeof g);
  return head;
}

// Gives at least one line: an empty text is one empty line, and "a" with a line break after it is
// "a" and an empty line. A text block therefore gets a text record even without text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace
void ResetTextsForTests() { t = TextState(); }

void SetVirtualKeyboardText(const std::string& text) {
  t.keyboardText = text;
  // A flag apart from the text, so that an empty text can be typed too.
  t.keyboardSet = true;
}

}  // namespace drawcore

using namespace drawcore;

// Length is the character width times the number of characters. Without a height or width in the
// style, 2.5 and 0.6 * 2.5 = 1.5 apply, so "ABCD" is 6 long; with TextMeret set and a scaleX of 50
// it is 300.
WIN32_API double TxtBefHosszUserKiszamol(const char* text, const TextStyleData* style) {
  if (!text || !style) return 0;
  const double h = style->TextHeigth > 0 ? style->TextHeigth : 2.5;
  double w = style->TextWidht > 0 ? style->TextWidht : 0.6 * h;
  // Paper millimetres, as SetText stores them.
  const DrawingSettingsBlock& s = Settings();
  if (style->TextMeret && s.scaleX > 0) w *= s.scaleX;
  return w * (double)strnlen(text, DC_BLOCK_TEXT);
}

// Either result may be left out with null. The height is the style's own value, without the
// default and the scale that the length uses.
WIN32_API void TxtBefMeretKiszamol(const char* text, const TextStyleData* style, double* width, double* height) {
  if (width) *width = TxtBefHosszUserKiszamol(text, style);
  if (height) *height = style ? style->TextHeigth : 0;
}

WIN32_API HFONT CreateHfontForDlgBoxControl(int kind, int height, int weight, int fontNumber) {
  const DrawingSizeBlock& z = Sizes();
  std::string face = "Arial";
  // The face name takes up to 41 bytes of the slot; the byte after them is the character set,
  // which the SVG writer reads. An unused slot or a number out of range gives Arial.
  if (fontNumber >= 0 && fontNumber < 8 && z.fonts[fontNumber][0]) face.assign(z.fonts[fontNumber], strnlen(z.fonts[fontNumber], 41));
  // A negative height asks Windows for the character height instead of the cell height. The caller
  // owns the font and has to delete it.
  return CreateFontA(-height, 0, 0, 0, weight, 0, 0, 0, kind == 14 ? SYMBOL_CHARSET : DEFAULT_CHARSET, 0, 0, 0, 0, face.c_str());
}

// Headless: the text a test set is typed into the edit, then the command id (above 0) goes to
// the dialog as the keyboard's report.
WIN32_API int UsedVirtualKeyBord(HWND dialog, int font, int button, int edit, int command) {
  (void)font;
  (void)button;
  if (!dialog || !t.keyboardSet) return 0;
  // One set text serves one call; the next call returns 0 until a test sets another.
  t.keyboardSet = false;
  SetDlgItemTextA(dialog, edit, t.keyboardText.c_str());
  // Posted, not sent, so the dialog handles the command from its message loop after this call,
  // when the edit already holds the text.
  if (command > 0) PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(command), 0);
  return 1;
}

WIN32_API int TranslationTable(HWND owner, char* text, int size) {
  (void)owner;
  (void)text;
  (void)size;
  return 0;
}

WIN32_API int SpecVonalNevOlv(int lineType, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  char name[32];
  snprintf(name, sizeof name, "Line %i", lineType);
  std::string padded = name;
  padded.resize(size > 1 ? size - 1 : 0, ' ');
  CopyText(buffer, size, padded);
  return 1;
}

// ---- Text blocks ----

WIN32_API int ReadTextBlokkData(void) {
  // Cleared first, so that after a failed read MadeTextBlokkElem refuses to build from the block
  // read before.
  t.block = TextBlock();
  StoreRef s = CurrentStore();
  int32_t off = CurrentOffset(s);
  DrawRecordHeader* h = off < 0 ? nullptr : RecordAt(s, off);
  if (!h || h->type != DC_REC_GROUP_HEAD) return 0;
  TextBlock& b = t.block;
  const uint8_t* payload = reinterpret_cast<const uint8_t*>(h) + DC_RECORD_HEADER_BYTES;
  const int bytes = h->length - DC_RECORD_HEADER_BYTES;
  // A short head gives fewer bytes here; BuildHead fills the rest with zeros.
  b.head.assign(payload, payload + std::min(bytes, (int)DC_GROUP_HEAD_BYTES));
  b.items = ParseItems(payload, bytes);
  b.layer = h->layer;
  b.graphicType = h->graphicType;
  std::vector<std::string> lines;
  int depth = 0;
  // Walks the group from its head, counting nested ones: head 1, inner head 2, inner tail 1, tail
  // 0, and there it ends. Without a closing tail it ends where RecordAt finds no further record.
  while (DrawRecordHeader* r = RecordAt(s, off)) {
    if (r->type == DC_REC_GROUP_HEAD) ++depth;
    if (r->type == DC_REC_GROUP_TAIL) --depth;
    if (r->type == DC_REC_TEXT && !(r->flags & DC_RECORD_DELETED)) {
      Element e = ElementOfRecord(r);
      // The first text not marked deleted gives the style for all lines of the rebuilt block.
      if (lines.empty()) {
        b.style = e.textStyle;
        b.point = e.textPoint;
      }
      lines.push_back(e.text);
    }
    off += r->length;
    if (depth == 0) break;
  }
  // The text stored in the head is preferred and read up to its first NUL. Without that item the
  // text is put together from the text records, one line each.
  if (AttributeItem* text = FindItem(b.items, kBlockTextItem))
    b.text.assign(text->data.c_str(), strnlen(text->data.c_str(), text->data.size()));
  else
    for (size_t i = 0; i < lines.size(); ++i) b.text += (i ? "\n" : "") + lines[i];
  b.valid = true;
  return 1;
}

WIN32_API void SetTextBlokkText(const char* text) {
  // A null text empties the block, and a longer one is cut to leave room for a NUL within
  // DC_BLOCK_TEXT. The records change only when MadeTextBlokkElem is called.
  t.block.text = text ? std::string(text, strnlen(text, DC_BLOCK_TEXT - 1)) : std::string();
}

// The block is rebuilt unturned at the origin of its first line; the caller turns it (PasteRotate)
// and places it (PastePlaceDraw).
WIN32_API int MadeTextBlokkElem(void) {
  TextBlock& b = t.block;
  // Needs a successful ReadTextBlokkData before it, since head, style and layer come from there.
  if (!b.valid) return 0;
  // The items are updated before BuildHead copies them; the text is stored with its NUL, as the
  // read expects.
  if (AttributeItem* text = FindItem(b.items, kBlockTextItem)) text->data = b.text + '\0';
  if (AttributeItem* point = FindItem(b.items, kBlockPointItem))
    if (point->data.size() >= 48) {
      const int32_t n = (int32_t)b.text.size();
      // Bytes 44 to 47 of the point item hold the text length without the NUL, hence the test for
      // 48 bytes. It is copied bytewise because the data have no alignment.
      memcpy(&point->data[44], &n, 4);
    }
  StoreRef paste = SlotStore(0);
  // Whatever was in the paste store is lost, even when building then fails and leaves only part of
  // the block there.
  EmptyStore(paste);
  std::vector<uint8_t> head = BuildHead(b);
  bool ok = AppendRecord(paste, DC_REC_GROUP_HEAD, b.layer, 0, head.data(), (int)head.size());
  TextStyleData style = b.style;
  style.TextDirection = 0;
  // A text height of 4 puts the lines at y 0, -6 and -12, downward because drawing y points up.
  // Without a height the step is 1.5 * 2.5 = 3.75.
  const double spacing = 1.5 * (style.TextHeigth > 0 ? style.TextHeigth : 2.5);
  int line = 0;
  for (const std::string& text : Lines(b.text)) {
    Element e;
    e.type = DC_REC_TEXT;
    e.textStyle = style;
    e.textPoint = {0, -spacing * line++};
    e.text = text.substr(0, DC_MAX_TEXT_LENGTH);
    std::vector<uint8_t> payload = EncodePayload(e, ok);
    ok = ok && AppendRecord(paste, DC_REC_TEXT, b.layer, 0, payload.data(), (int)payload.size());
  }
  // The tail carries four zero bytes as its payload and closes the group opened by the head.
  const int32_t tail = 0;
  ok = ok && AppendRecord(paste, DC_REC_GROUP_TAIL, b.layer, 0, &tail, 4);
  return ok ? 1 : 0;
}

// Works on the entry read last and on the block, but the count returned is that of the entry
// alone.
WIN32_API int ChangeTextBlokkChars(void) {
  int n = 0;
  if (t.texts.current >= 0 && t.texts.current < (int)t.texts.entries.size()) {
    TextEntry& e = t.texts.entries[t.texts.current];
    // Starts from the original text each time, so a second call does not replace within an earlier
    // replacement.
    e.replacement = e.text;
    n = ReplaceAll(e.replacement, t.find, t.replace);
    if (n) e.flags |= DC_TEXT_CHANGED;
  }
  if (t.block.valid) ReplaceAll(t.block.text, t.find, t.replace);
  return n;
}

// ---- Designation list ----

WIN32_API int DesignationElemListaAdd(int kind, int value, int remove) {
  // A pair of kind and value is held once: adding it again, or removing one that is not there,
  // returns 0 and changes nothing.
  auto it = std::find(t.designation.begin(), t.designation.end(), std::make_pair(kind, value));
  if (remove) {
    if (it == t.designation.end()) return 0;
    t.designation.erase(it);
    return 1;
  }
  if (it != t.designation.end()) return 0;
  t.designation.emplace_back(kind, value);
  return 1;
}

WIN32_API void DesignationElemListaReset(void) {
  t.designation.clear();
  t.designationPoints.clear();
  t.referenceSet = false;
  t.designationNext = 0;
  t.designationLast = -1;
}

// Deletes the element read last and needs a new read before it can delete another.
WIN32_API void DesignationElemListaDelete(void) {
  if (t.designationLast < 0 || t.designationLast >= (int)t.designation.size()) return;
  t.designation.erase(t.designation.begin() + t.designationLast);
  // The elements behind it move down by one. With A, B, C and B just read, next goes from 2 to 1,
  // so that the following read gives C and does not skip it.
  if (t.designationNext > (size_t)t.designationLast) --t.designationNext;
  t.designationLast = -1;
}

// Also starts the walk of GetNextDesignationElem again, so it belongs before the loop and not in
// its condition.
WIN32_API int GetDesignationElemNumber(void) {
  t.designationNext = 0;
  t.designationLast = -1;
  return (int)t.designation.size();
}

// Either output may be null. At the end it returns 0 and keeps the last element as the one to
// delete.
WIN32_API int GetNextDesignationElem(int* kind, int* value) {
  if (t.designationNext >= t.designation.size()) return 0;
  t.designationLast = (int)t.designationNext;
  const auto& e = t.designation[t.designationNext++];
  if (kind) *kind = e.first;
  if (value) *value = e.second;
  return 1;
}

WIN32_API void DesignationWindowClear(int id) { (void)id; }
WIN32_API void DesignationWindowRedraw(void) { ++t.windowRedraws; }

// The host keeps the handle points of every designated element in one list, emptied with the
// element list.
WIN32_API void DesignationPointListaAdd(double x, double y, int index) {
  t.designationPoints.push_back({x, y, index});
}

WIN32_API void SetDesignationReference(double x, double y, int flag) {
  t.referenceSet = true;
  t.reference = DrawPoint{x, y};
  t.referenceFlag = flag;
}

WIN32_API int GetDesignationReference(double* x, double* y, int* flag) { return DrawcoreDesignationReference(x, y, flag); }

// Adds to the points already held, so several elements can follow one another;
// DesignationElemListaReset empties the list.
WIN32_API void MadeDesignationElemPoints(int recordType) {
  const DrawingSettingsBlock& s = Settings();
  if (recordType == DC_REC_GROUP_HEAD) {
    if (!s.groupHead) return;
    GroupHeadRecord head;
    memcpy(&head, s.groupHead, sizeof head);
    // The insertion point has index 0 and the four corners 1 to 4.
    DesignationPointListaAdd(head.insertion.x, head.insertion.y, 0);
    for (int i = 0; i < 4; ++i) DesignationPointListaAdd(head.corners[i].x, head.corners[i].y, i + 1);
    return;
  }
  if (recordType == DC_REC_LINE || recordType == 6) {
    // Keeps the count within the points that may be read: -1 gives none, and 30 gives 11, or
    // DC_MAX_LINE_POINTS if that is smaller.
    const int count = std::min<int>(std::max<int>(s.elementPointCount, 0), std::min<int>(DC_MAX_LINE_POINTS, 11));
    for (int i = 0; i < count; ++i) DesignationPointListaAdd(s.elementPoints[i].x, s.elementPoints[i].y, i);
  }
}

WIN32_API void DrawDesignationPoint(double x, double y, int style, int flags) {
  (void)flags;
  DrawHandleMark(DrawPoint{x, y}, style);
}

// Reads by index and leaves the position of GetNextDesignationElem alone.
WIN32_API int DrawcoreDesignationElement(int index, int* kind, int* value) {
  if (index < 0 || index >= (int)t.designation.size()) return 0;
  if (kind) *kind = t.designation[(size_t)index].first;
  if (value) *value = t.designation[(size_t)index].second;
  return 1;
}

WIN32_API int DrawcoreDesignationPointCount(void) { return (int)t.designationPoints.size(); }

WIN32_API int DrawcoreDesignationPoint(int index, double* x, double* y, int* pointIndex) {
  if (index < 0 || index >= (int)t.designationPoints.size()) return 0;
  const auto& p = t.designationPoints[(size_t)index];
  if (x) *x = p.x;
  if (y) *y = p.y;
  if (pointIndex) *pointIndex = p.index;
  return 1;
}

WIN32_API int DrawcoreDesignationReference(double* x, double* y, int* flag) {
  // Without a reference the outputs keep their values, so the result has to be tested first.
  if (!t.referenceSet) return 0;
  if (x) *x = t.reference.x;
  if (y) *y = t.reference.y;
  if (flag) *flag = t.referenceFlag;
  return 1;
}

WIN32_API int DrawcoreDesignationWindowRedraws(void) { return t.windowRedraws; }
WIN32_API void DeleteFloatingDesignationCursor(void) {}

// ---- Texts and translation lists ----

WIN32_API void DrawcoreSetTextSearch(const char* find, const char* replace) {
  t.find = find ? find : "";
  t.replace = replace ? replace : "";
}

// DrawTranslation takes its callbacks from here and returns 0 while no page callback is set.
WIN32_API void SetSTROVANFunctionPointer(DrawTextPageProc page, DrawTextShowProc show) {
  t.page = page;
  t.show = show;
}

WIN32_API void SetSTROVANTextPointer(void* table) { t.textTable = table; }

WIN32_API int TextSearchSTROVAN(DrawTextPageProc page, DrawTextShowProc show, int pageOffset) {
  (void)pageOffset;
  SetSTROVANFunctionPointer(page, show);
  // Emptied before the callback runs, because the entries it adds with TextsElemListaAdd are the
  // ones searched below.
  t.texts = TextList();
  if (!page) return 0;
  const int result = page(MainWindow(), 0);
  const int first = MarkHits(t.texts, DC_TEXT_HIT);
  if (first >= 0 && show) {
    DrawTextsElement* e = new DrawTextsElement;
    // Makes the hit the entry ChangeTextBlokkChars edits, without moving the read position.
    t.texts.current = first;
    ToElement(t.texts.entries[first], e);
    show(e, 1);
    // The element lives only during the show call, so a callback that needs it later has to copy
    // it.
    delete e;
  }
  return result;
}

WIN32_API int TextReplaceingSTROVAN(DrawTextPageProc page, int pageOffset, int pageCount) {
  (void)pageOffset;
  (void)pageCount;
  t.page = page;
  t.texts = TextList();
  if (!page) return 0;
  int result = page(MainWindow(), 1);
  // The first call collects the texts, and the second, with 2, is made only when one of them holds
  // the search text. The result is that of the last call made.
  if (MarkHits(t.texts, DC_TEXT_HIT | DC_TEXT_REPLACE) >= 0) result = page(MainWindow(), 2);
  return result;
}

WIN32_API void DrawcoreSetTranslationChoice(int index) { t.translationChoice = index < 0 ? -1 : index; }

// The bytes belong to the list and end with TranslateElemListaReset or the next DrawTranslation.
// An entry in the element form has none and gives null.
WIN32_API unsigned char* DrawcoreTranslateRecord(int index) {
  if (index < 0 || index >= (int)t.translations.entries.size()) return nullptr;
  std::vector<uint8_t>& r = t.translations.entries[(size_t)index].record;
  return r.empty() ? nullptr : r.data();
}

WIN32_API int DrawTranslation(HWND owner, int mode) {
  if (!t.page) return 0;
  t.translations = TextList();
  // Has to be set before the page callback runs, since TranslateElemListaAdd goes by it to tell
  // which form it is given.
  t.translationMode = mode;
  HWND window = owner ? owner : MainWindow();
  if (mode == 2) {
    int result = t.page(window, 3);
    // The callback is asked a second time only when a record was changed.
    if (EditTranslateRecords()) result = t.page(window, 1);
    // In this mode the choice is reported without an element, as an index only.
    if (t.translationChoice >= 0 && t.show) t.show(nullptr, t.translationChoice);
    return result;
  }
  int result = t.page(window, 3);
  bool changed = false;
  for (TextEntry& e : t.translations.entries) {
    if (!Matches(e.text)) continue;
    // The original text stays in the entry, and the callback called with 4 can read both forms
    // through GetNextTranslateElem.
    e.replacement = e.text;
    ReplaceAll(e.replacement, t.find, t.replace);
    e.flags |= DC_TEXT_CHANGED;
    changed = true;
  }
  if (changed) result = t.page(owner ? owner : MainWindow(), 4);
  return result;
}

// Returns the index of the new entry, or -1 when the list is full. Style and position may be null
// and then keep zeros.
WIN32_API int TextsElemListaAdd(int kind, int layer, char* address, const char* text, int length,
                                const TextStyleData* style, const DrawPoint* position, int page, int planKind, int field) {
  if (t.texts.entries.size() >= DC_TEXTS_LIST_LIMIT) return -1;
  TextEntry e;
  e.kind = kind;
  e.layer = layer;
  e.address = address;
  if (text) {
    const int cap = kind == 2 ? DC_BLOCK_TEXT - 1 : DC_MAX_TEXT_LENGTH;
    int n = (int)strnlen(text, cap);
    // A length below 0 means up to the NUL. For "ABCDE" a length of 3 gives "ABC", and one of 9
    // still gives the 5 characters there are.
    if (length >= 0 && length < n) n = length;
    e.text.assign(text, n);
  }
  if (style) e.style = *style;
  if (position) e.position = *position;
  e.page = page;
  e.planKind = planKind;
  e.field = field;
  t.texts.entries.push_back(std::move(e));
  return (int)t.texts.entries.size() - 1;
}

// An index behind the end is accepted; the next read then returns 0.
WIN32_API void SetNextTextsElem(int index) { t.texts.next = index < 0 ? 0 : (size_t)index; }
WIN32_API int GetNextTextsElem(DrawTextsElement* element) { return GetNext(t.texts, element); }

WIN32_API int TranslateElemListaAdd(const void* added, int mode) {
  (void)mode;
  if (!added || t.translations.entries.size() >= DC_TEXTS_LIST_LIMIT) return -1;
  TextEntry e;
  // The form follows the mode DrawTranslation was called with, not the mode argument. In mode 2
  // the pointer must reach DC_TRANSLATE_RECORD readable bytes.
  if (t.translationMode == 2) {
    const uint8_t* bytes = static_cast<const uint8_t*>(added);
    e.record.assign(bytes, bytes + DC_TRANSLATE_RECORD);
    e.text = RecordText(e.record, DC_TRANSLATE_TEXT_AT);
    t.translations.entries.push_back(std::move(e));
    return (int)t.translations.entries.size() - 1;
  }
  const DrawTextsElement* element = static_cast<const DrawTextsElement*>(added);
  e.kind = element->kind;
  e.layer = element->layer;
  e.address = element->address;
  // The element's replacement is not taken over, so the entry starts without one.
  e.text.assign(element->text, strnlen(element->text, DC_MAX_TEXT_LENGTH));
  e.style = element->style;
  e.position = element->position;
  e.page = element->page;
  e.planKind = element->planKind;
  e.field = element->field;
  e.flags = element->flags;
  t.translations.entries.push_back(std::move(e));
  return (int)t.translations.entries.size() - 1;
}

WIN32_API void TranslateElemListaReset(void) { t.translations = TextList(); }
WIN32_API int GetTranslateElemNumber(void) { return (int)t.translations.entries.size(); }
WIN32_API void SetNextTranslateElem(int index) { t.translations.next = index < 0 ? 0 : (size_t)index; }
WIN32_API int GetNextTranslateElem(void* element) { return GetNext(t.translations, element); }

// A null text sets an empty replacement. An index outside the list is ignored.
WIN32_API void SetTranslateElemChange(int index, const char* text) {
  if (index < 0 || index >= (int)t.translations.entries.size()) return;
  TextEntry& e = t.translations.entries[index];
  e.replacement = text ? text : "";
  if (!e.record.empty()) {
    char* out = reinterpret_cast<char*>(e.record.data() + DC_TRANSLATE_REPLACEMENT_AT);
    memset(out, 0, DC_TRANSLATE_TEXT_FIELD);
    memcpy(out, e.replacement.data(), std::min(e.replacement.size(), (size_t)DC_TRANSLATE_TEXT_FIELD - 1));
    // In the record form the three flags are cleared along with the new text; in the element form
    // the entry is marked as changed instead.
    e.record[DC_TRANSLATE_FLAGS_AT] &= (uint8_t)~(DC_TRANSLATE_CLEAR_FLAG | DC_TRANSLATE_SET_FLAG | DC_TRANSLATE_CHANGE_FLAG);
    return;
  }
  e.flags |= DC_TEXT_CHANGED;
}

WIN32_API int ShowSearcedText(char* address, int mode) {
  (void)mode;
  // The record has to be found and read first, because the element type used for drawing comes
  // from the settings. If either step fails nothing is drawn.
  if (!set_record_adress(address) || !record_data_read(0)) return 0;
  SetHighLight();
  record_wiew(Settings().elementType);
  // Ends the highlight, so that what is drawn later does not get it.
  SetDrawLight();
  return 1;
}
