// The interactive extras of the report lists: the in-place editors (driven from inside their own
// message loop by steps posted before the editor opens), row drag with scrolling over the header
// and below the rows, and the header buttons that follow the columns.
#include <deque>

#include "common/lists/list_editors.h"
#include "lists_fixture.h"

namespace {

using liststest::ListsFixture;

// Steps that run inside an editor's message loop: each posted step runs when the loop dispatches
// it, after the editor's popup exists.
struct Steps {
  // The target of the posted steps. Whichever loop of this thread dispatches its messages runs the
  // steps, so a step waits until the editor call has entered its own loop.
  HWND window = nullptr;
  std::deque<std::function<void()>> queue;
};

// StepProc gets no context argument, so the tests and the window procedure share this one object.
// SetUp empties the queue so that steps left by an earlier test do not run in the next one.
Steps& TheSteps() {
  static Steps steps;
  return steps;
}

LRESULT CALLBACK StepProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // With an empty queue the message falls through to DefWindowProcA, because front() on an empty
  // deque is undefined.
  if (message == WM_APP && !TheSteps().queue.empty()) {
    // The step is copied and taken off the queue before it runs. It may call Later or dispatch
    // messages itself, and a nested WM_APP must then find the next step, not this one again.
    std::function<void()> step = TheSteps().queue.front();
    TheSteps().queue.pop_front();
    step();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// One message is posted per queued step, and both queues are first in, first out, so steps run in
// the order of the Later calls. The step is pushed before its message is posted, so the message
// finds it waiting.
void Later(std::function<void()> step) {
  TheSteps().queue.push_back(std::move(step));
  PostMessageA(TheSteps().window, WM_APP, 0, 0);
}

// The editor's popup: the window of that class that holds a control.
HWND Popup(const char* className) {
  // A null parent makes this a search of the top-level windows, resumed after the last hit. A
  // childless window of the same class, like the one the registration test creates, is passed
  // over.
  for (HWND w = FindWindowExA(nullptr, nullptr, className, nullptr); w;
       w = FindWindowExA(nullptr, w, className, nullptr))
    if (GetWindow(w, GW_CHILD)) return w;
  return nullptr;
}
// With no popup open this is GetWindow on a null handle, which gives null. The control is the
// popup's first child in Z order.
HWND EditorControl(const char* className) { return GetWindow(Popup(className), GW_CHILD); }

// A key pressed in the editor's control (an editable drop-down takes keys in its edit part).
void PressLater(const char* className, int key) {
  // The control is looked up when the step runs, since no popup exists yet when PressLater is
  // called. Only the pointer to the class name is captured, so the name has to outlive the step.
  Later([className, key] {
    HWND control = EditorControl(className);
    HWND inner = GetWindow(control, GW_CHILD);
    // Posting puts the key into the message queue, where the editor's own loop retrieves it.
    // SendMessage would go straight to the control's window procedure and bypass that loop.
    PostMessageA(inner ? inner : control, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
  });
}

constexpr char kCombo[] = "ListControlComboWnd";
constexpr char kText[] = "ListControlTextWnd";

class ListEditorsTest : public ListsFixture {
 protected:
  void SetUp() override {
    ListsFixture::SetUp();
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = StepProc;
    wc.lpszClassName = "ListsTestSteps";
    // The result is ignored on purpose of reuse: from the second test of a process on, the class
    // exists already, the call fails, and the first registration goes on serving.
    RegisterClassA(&wc);
    TheSteps().queue.clear();
    TheSteps().window = CreateWindowExA(0, "ListsTestSteps", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    desc = Descriptor("Editors", 3);
    MakeListDialog();
    list = InitListControlColumns(dialog, resources, &desc, kUserListIni);
    // This hands out the address of a member, so the pointer is good only while this test object
    // lives.
    liststest::NotifiedDesc() = &desc;
  }
  void TearDown() override {
    // The flag is set after every test of this fixture, whether it opened an editor or not. The
    // registration test therefore runs only when it comes first in its process.
    EditorsRanBefore() = true;
    DestroyWindow(TheSteps().window);
    ListsFixture::TearDown();
  }

  RECT ScreenRect(HWND window) {
    // The zeros matter when the window is missing: GetWindowRect then fails without filling the
    // rectangle, and the comparisons see zeros instead of random stack values.
    RECT rect = {0, 0, 0, 0};
    GetWindowRect(window, &rect);
    return rect;
  }

  // Where a cell of the current row starts on the screen.
  POINT CellOnScreen(int left) {
    // No initial value is needed, because the ListView_GetItemRect macro itself stores the LVIR
    // code in the left member before it sends the message.
    RECT label;
    ListView_GetItemRect(list, desc.current_item, &label, LVIR_LABEL);
    POINT at = {label.left + left, label.top};
    ClientToScreen(list, &at);
    return at;
  }

  // The editors register their classes once per library: after an earlier test of this process
  // the registration cannot be made to fail any more.
  static bool& EditorsRanBefore() {
    static bool ran = false;
    return ran;
  }

  ListControlDesc desc;
  HWND list = nullptr;
};

TEST_F(ListEditorsTest, DropDownWalksTheColumn) {
  // Row 1 of three is a middle row, so both Up and Down have somewhere to go.
  ListControlResetItems(list, &desc, 3, 1);
  // The cell is measured before the editor opens. The step may capture it by reference because it
  // runs inside the ListControlComboEdit call below, while this frame is still alive.
  POINT cell = CellOnScreen(40);
  Later([&] {
    HWND popup = Popup(kCombo);
    // An ASSERT inside a lambda leaves only the lambda. The test goes on, and the key queued below
    // is still posted.
    ASSERT_NE(popup, nullptr);
    RECT r = ScreenRect(popup);
    EXPECT_EQ(r.left, cell.x - GetSystemMetrics(SM_CXDLGFRAME) - 1);
    EXPECT_EQ(r.top, cell.y - 1);
    EXPECT_EQ(r.right - r.left, 122) << "a cell narrower than 120 pixels gets 120";
    EXPECT_EQ(r.bottom - r.top, 16 + 6);
    HWND combo = GetDlgItem(popup, kListComboEditId);
    // Four texts stand before the null pointer in the call below, and the second 1 in that call is
    // the index selected at the start.
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    // CB_SETCURSEL sends no selection notification to the parent, so this choice does not close
    // the editor. The Down key queued next does that.
    SendMessageA(combo, CB_SETCURSEL, 3, 0);
  });
  PressLater(kCombo, VK_DOWN);
  int key = -1;
  // The call does not return until the editor closes, so both queued steps run within it. The key
  // has to be queued beforehand, or nothing would end the wait.
  int chosen = ListControlComboEdit(dialog, list, &desc, 1, 1, "zero", "one", "two", "three", nullptr, &key);
  // Only the low byte of the result is compared. It holds the chosen index, or 255 after Escape.
  EXPECT_EQ(chosen & 0xFF, 3);
  EXPECT_EQ(key, VK_DOWN);
  EXPECT_EQ(Popup(kCombo), nullptr);
  // The continuation key is still waiting in the list's message queue when the editor returns.
  // Until it is dispatched, current_item stays at 1.
  Pump();
  EXPECT_EQ(desc.current_item, 2) << "the posted Down moved the list to the next row";

  // Enter on the last row leaves no continuation key.
  PressLater(kCombo, VK_RETURN);
  chosen = ListControlComboEdit(dialog, list, &desc, 1, 0, "a", "b", "c", nullptr, nullptr, &key);
  EXPECT_EQ(chosen & 0xFF, 0);
  EXPECT_EQ(key, 0);
}

TEST_F(ListEditorsTest, DropDownUpEscapeAndMouse) {
  // One run of the editor: the row it opens on, the input queued before it opens, and the expected
  // low byte and continuation key.
  struct Case {
    int row;
    std::function<void()> act;
    int chosen, key;
    const char* why;
  };
  // The editor opens with index 2 selected, so a key that accepts gives back 2. On row 1 Up has
  // row 0 to go to and is reported, while on row 0 it accepts the text but reports 0.
  const Case cases[] = {
      {1, [] { PressLater(kCombo, VK_UP); }, 2, VK_UP, "Up from a middle row"},
      {0, [] { PressLater(kCombo, VK_UP); }, 2, 0, "Up from the first row: no continuation"},
      {1, [] { PressLater(kCombo, VK_ESCAPE); }, 255, 0, "Escape chooses nothing"},
      {1,
       [] {
         // No key follows this step, so the choice itself has to end the editor's loop. Otherwise
         // the call would keep waiting.
         Later([] {
           HWND popup = Popup(kCombo);
           EXPECT_TRUE(standin::ui::Play(popup, {standin::ui::PickRow(kListComboEditId, 0)}));
         });
       },
       0, 0, "a choice with the mouse closes the drop-down"},
  };
  for (const Case& c : cases) {
    // The list is refilled for each case, because the key handled by Pump in the case before may
    // have moved the current row.
    ListControlResetItems(list, &desc, 3, c.row);
    c.act();
    // Starting from -1 shows that the editor writes the key in every case, since 0 is one of the
    // expected values.
    int key = -1;
    int chosen = ListControlComboEdit(dialog, list, &desc, 0, 2, "a", "b", "c", nullptr, nullptr, &key);
    EXPECT_EQ(chosen & 0xFF, c.chosen) << c.why;
    EXPECT_EQ(key, c.key) << c.why;
    EXPECT_EQ(Popup(kCombo), nullptr) << c.why;
    // Any key left for the list is handled here, before the next case sets its own row.
    Pump();
  }
}

TEST_F(ListEditorsTest, TextEditorMirrorsAndEscapeRestores) {
  ListControlResetItems(list, &desc, 2, 0);
  // Ten characters and the terminator, matching the maximum of 10 passed to the editor below.
  char buffer[11] = "old";
  // Column 2 begins after the two columns before it, 40 and 41 pixels wide.
  POINT cell = CellOnScreen(40 + 41);
  Later([&] {
    HWND popup = Popup(kText);
    ASSERT_NE(popup, nullptr);
    RECT r = ScreenRect(popup);
    EXPECT_EQ(r.left, cell.x - GetSystemMetrics(SM_CXDLGFRAME) - 1);
    EXPECT_EQ(r.right - r.left, 42 + 2) << "the column's own width";
    EXPECT_EQ(r.bottom - r.top, 16 + 2);
    HWND edit = EditorControl(kText);
    char text[32] = {0};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "old");
    EXPECT_EQ(GetFocus(), edit);
    SetWindowTextA(edit, "typed");
    // No messages are pumped in between. The edit box sends its change notification from within
    // SetWindowTextA, so the buffer and the mirror are up to date when that call returns.
    EXPECT_STREQ(buffer, "typed") << "every change reaches the caller's buffer";
    GetDlgItemTextA(dialog, liststest::kMirrorId, text, sizeof text);
    EXPECT_STREQ(text, "typed") << "and the mirror control";
  });
  PressLater(kText, VK_ESCAPE);
  int key = -1;
  ListControlTextEdit(dialog, list, &desc, 2, buffer, 10, liststest::kMirrorId, &key, 1, nullptr);
  // By now the first step has replaced the text with "typed" in both places, so Escape has to put
  // back the text the editor started with, not merely skip a final copy.
  EXPECT_STREQ(buffer, "old");
  char mirror[32] = {0};
  GetDlgItemTextA(dialog, liststest::kMirrorId, mirror, sizeof mirror);
  EXPECT_STREQ(mirror, "old");
  EXPECT_EQ(key, 0);
  EXPECT_EQ(Popup(kText), nullptr);

  // This text has 18 characters. The first ten, "a much lon", fill the 11-byte buffer together
  // with the terminator.
  Later([] { SetWindowTextA(EditorControl(kText), "a much longer text"); });
  PressLater(kText, VK_RETURN);
  ListControlTextEdit(dialog, list, &desc, 2, buffer, 10, liststest::kMirrorId, &key, 0, nullptr);
  EXPECT_STREQ(buffer, "a much lon") << "the edit box keeps the maximum length";
  // Enter is reported as Down when there is a next row: the list stands on row 0 of two, and Pump
  // then moves it to row 1.
  EXPECT_EQ(key, VK_DOWN);
  Pump();
  EXPECT_EQ(desc.current_item, 1);

  // The list now stands on row 1, the last, so Down accepts the text but has no row to continue
  // to.
  PressLater(kText, VK_DOWN);
  ListControlTextEdit(dialog, list, &desc, 2, buffer, 10, 0, &key, 0, nullptr);
  EXPECT_EQ(key, 0) << "Down on the last row";
}

TEST_F(ListEditorsTest, LineEditorStandsOnItsLineAndPostsNothing) {
  ListControlResetItems(list, &desc, 2, 0);
  char buffer[21] = "line";
  POINT cell = CellOnScreen(40);
  Later([&] {
    RECT r = ScreenRect(Popup(kText));
    EXPECT_EQ(r.top, cell.y + 14 * 2 - 1);
    EXPECT_EQ(r.bottom - r.top, 15 + 2);
    SetWindowTextA(EditorControl(kText), "second line");
  });
  // Row 0 of two has a next row, so the text editor would have passed this Down on to the list.
  // Here it only accepts the line.
  PressLater(kText, VK_DOWN);
  ListControlLineEdit(dialog, list, &desc, 1, buffer, 20, 0, 2, 0, nullptr);
  EXPECT_STREQ(buffer, "second line");
  MSG msg;
  // This looks before any Pump, which would have dispatched a waiting key and hidden it. The
  // filter is limited to key presses for the list, and PM_NOREMOVE leaves the queue as it is.
  EXPECT_FALSE(PeekMessageA(&msg, list, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) << "no key goes to the list";
}

TEST_F(ListEditorsTest, RememberedListDropDown) {
  const char* ini = "C:\\ZarvoWin32\\UserSettings\\History.ini";
  // The entries are numbered from the prefix "K" and stored out of alphabetical order, so the
  // drop-down's sorting shows. K3 lies behind the "." and must not appear.
  WritePrivateProfileStringA("Hist", "K0", "Beta", ini);
  WritePrivateProfileStringA("Hist", "K1", "Alpha", ini);
  WritePrivateProfileStringA("Hist", "K2", ".", ini);
  WritePrivateProfileStringA("Hist", "K3", "Hidden", ini);
  ListControlResetItems(list, &desc, 2, 0);
  char buffer[16] = "Alpha";
  Later([] {
    HWND combo = EditorControl(kCombo);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 2) << "the list ends at \".\"";
    char text[16] = {0};
    GetWindowTextA(combo, text, sizeof text);
    EXPECT_STREQ(text, "Alpha");
    SendMessageA(combo, CB_SETCURSEL, 1, 0);  // sorted: Alpha, Beta
  });
  PressLater(kCombo, VK_DOWN);
  int key = -1;
  // This variant takes the cell as coordinates, and the row and row count as plain numbers. With
  // row 0 of two, Down has a next row. The result 1 says that the text in the buffer changed.
  EXPECT_EQ(ListControlComboEditIni(dialog, list, 40, 20, 60, 36, buffer, sizeof buffer, "Hist", "K", ini, 0, 2,
                                    &key),
            1);
  EXPECT_STREQ(buffer, "Beta");
  EXPECT_EQ(key, VK_DOWN);
  Pump();

  // Index 1 is "Beta" again, which the buffer already holds. The result is then 0, but Up is still
  // reported, so a caller cannot take 0 for a cancelled edit.
  Later([] { SendMessageA(EditorControl(kCombo), CB_SETCURSEL, 1, 0); });
  PressLater(kCombo, VK_UP);
  EXPECT_EQ(ListControlComboEditIni(dialog, list, 40, 20, 60, 36, buffer, sizeof buffer, "Hist", "K", ini, 1, 2,
                                    &key),
            0)
      << "the same text is no change";
  EXPECT_EQ(key, VK_UP);
  Pump();

  PressLater(kCombo, VK_ESCAPE);
  EXPECT_EQ(ListControlComboEditIni(dialog, list, 40, 20, 60, 36, buffer, sizeof buffer, "Hist", "K", ini, 1, 2,
                                    &key),
            0);
  EXPECT_STREQ(buffer, "Beta");
}

TEST_F(ListEditorsTest, ClassThatCannotBeRegisteredStopsTheEditor) {
  if (EditorsRanBefore()) GTEST_SKIP() << "needs a process of its own (as CTest runs it)";
  // A class of that name with a live window cannot be replaced.
  WNDCLASSA wc;
  memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = DefWindowProcA;
  // A window class is identified by its name together with its module, so the collision needs the
  // same instance the editor registers with.
  wc.hInstance = resources;
  wc.lpszClassName = kText;
  ASSERT_TRUE(RegisterClassA(&wc));
  // The window has no child, so Popup does not mistake it for an open editor.
  HWND squatter = CreateWindowExA(0, kText, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, resources, nullptr);
  ListControlResetItems(list, &desc, 2, 0);
  char buffer[8] = "keep";
  int key = -1;
  PressLater(kText, VK_ESCAPE);  // closes an editor that opened after all
  ListControlTextEdit(dialog, list, &desc, 0, buffer, 7, 0, &key, 0, nullptr);
  EXPECT_STREQ(buffer, "keep");
  EXPECT_EQ(key, 0);
  std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].name, "Window create ERROR!!!");
  EXPECT_EQ(boxes[0].caption, "Create ListControlTextWnd");
  // Only the window goes away here. The test does not unregister the class, which is another
  // reason to give it its own process.
  DestroyWindow(squatter);
}

TEST_F(ListEditorsTest, RowDragHighlightsScrollsAndDrops) {
  // Three different system cursors, so that GetCursor tells which of the three roles was applied.
  HCURSOR drag = LoadCursorA(nullptr, IDC_ARROW);
  HCURSOR noDrop0 = LoadCursorA(nullptr, IDC_NO);
  HCURSOR noDrop1 = LoadCursorA(nullptr, IDC_CROSS);
  SetListDragCursors(drag, noDrop0, noDrop1);
  // Twenty rows are more than the list can show at once, which the scrolling below depends on.
  ListControlResetItems(list, &desc, 20, 0);
  liststest::DragAllowed() = 1;
  standin::gdi::ClearPaintings();
  // The notification is made by hand instead of by moving a mouse. The zeroed remainder means item
  // 0.
  NMLISTVIEW begin;
  memset(&begin, 0, sizeof begin);
  begin.hdr.hwndFrom = list;
  begin.hdr.idFrom = liststest::kListId;
  begin.hdr.code = LVN_BEGINDRAG;
  EXPECT_EQ(ListControlNotify(dialog, liststest::kListId, &begin.hdr, &desc, nullptr, nullptr, nullptr, nullptr,
                              nullptr, 1),
            1);
  ASSERT_EQ(IsListControlDragActive(), 1);
  EXPECT_EQ(GetCapture(), dialog);
  // The dialog holds the mouse capture, so moves arrive in its client coordinates. The points
  // below are written in the list's coordinates and converted here.
  auto at = [&](int x, int y) {
    POINT p = {x, y};
    MapWindowPoints(list, dialog, &p, 1);
    return MAKELPARAM(p.x, p.y);
  };
  // The header takes 20 pixels and a row 16, so y = 76 lies in the middle of row 3, which spans 68
  // to 84.
  ListControlDragMove(MK_LBUTTON, at(10, 20 + 3 * 16 + 8), 0);
  standin::gdi::DisplayList painting = standin::gdi::WindowPainting(list);
  ASSERT_FALSE(painting.ops.empty());
  EXPECT_EQ(painting.ops.back().call, standin::gdi::Call::InvertRect);
  EXPECT_EQ(painting.ops.back().rect.top, 20 + 3 * 16);

  // Over the header with the first row visible nothing scrolls; further down it does.
  ListControlDragMove(MK_LBUTTON, at(10, 5), 0);
  EXPECT_EQ(RowAtTop(list), 0);
  // A point below the visible rows scrolls one row down per move. The move back over the header
  // can then scroll up, since row 0 is no longer at the top.
  ListControlDragMove(MK_LBUTTON, at(10, 170), 0);
  EXPECT_EQ(RowAtTop(list), 1);
  ListControlDragMove(MK_LBUTTON, at(10, 5), 0);
  EXPECT_EQ(RowAtTop(list), 0);

  // Right of the rows: no drop, the no-drop cursor of the variant.
  ListControlDragMove(MK_LBUTTON, at(1000, 40), 1);
  EXPECT_EQ(GetCursor(), noDrop1);
  // y = 102 falls in row 5, which starts at 20 + 5 * 16 = 100. That holds only because the list
  // has been scrolled back to row 0.
  ListControlDragMove(MK_LBUTTON, at(10, 20 + 5 * 16 + 2), 1);
  EXPECT_EQ(GetCursor(), drag) << "back over a row the drag cursor returns";
  EXPECT_EQ(ListControlDragEnd(), 5);
  EXPECT_EQ(IsListControlDragActive(), 0);
  EXPECT_EQ(GetCapture(), nullptr);

  // Released outside every row: -1.
  ListControlBeginDrag(dialog, list);
  // The right button alone is also exactly one button, so the drag goes on.
  ListControlDragMove(MK_RBUTTON, at(1000, 40), 0);
  EXPECT_EQ(GetCursor(), noDrop0);
  EXPECT_EQ(ListControlDragEnd(), -1);
  EXPECT_EQ(GetCursor(), drag) << "the cursor from before the no-drop cursor comes back";

  // A move without exactly one button ends the drag.
  ListControlBeginDrag(dialog, list);
  ListControlDragMove(MK_LBUTTON | MK_RBUTTON, at(10, 40), 0);
  EXPECT_EQ(IsListControlDragActive(), 0);
}

TEST_F(ListEditorsTest, HeaderButtonsFollowTheColumns) {
  std::vector<standin::res::DialogItem> items = {
      Control(WC_LISTVIEWA, liststest::kListId, WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER, 0, 20, 200, 100)};
  // The buttons have consecutive ids, one for each column. The last is three times as wide as the
  // others, so the row of buttons has room to spare.
  for (int i = 0; i < 3; ++i)
    items.push_back(Control("BUTTON", 3000 + i, WS_VISIBLE | BS_PUSHBUTTON, 20 * i, 0, i == 2 ? 60 : 20, 10));
  // The list made in SetUp is destroyed along with its dialog, so from here on the test works with
  // headerList and not with the list member.
  DestroyWindow(dialog);
  HWND headers = MakeDialog(items);
  ListControlDesc d = Descriptor("Headers", 3);
  HWND headerList = InitListControlColumns(headers, resources, &d, kUserListIni);
  ListControlResetItems(headerList, &d, 2, 0);

  ListHeaderButtons layout;
  // The measuring has to come before any move, because the offsets and the total width recorded
  // here are the limits for later layouts.
  MeasureListHeaderButtons(headers, &d, &layout, 3000, 0);
  RECT first, last, frame;
  GetWindowRect(GetDlgItem(headers, 3000), &first);
  GetWindowRect(GetDlgItem(headers, 3002), &last);
  GetWindowRect(headers, &frame);
  EXPECT_EQ(layout.height, first.bottom - first.top);
  EXPECT_EQ(layout.total_width, last.right - first.left);
  EXPECT_EQ(layout.x_offset, first.left - frame.left);
  EXPECT_EQ(layout.y_offset, first.top - frame.top);
  EXPECT_EQ(layout.buttons[2], GetDlgItem(headers, 3002));

  auto placed = [&](int i) {
    RECT r;
    HWND b = GetDlgItem(headers, 3000 + i);
    GetWindowRect(b, &r);
    POINT p = {r.left, r.top};
    ScreenToClient(headers, &p);
    return std::make_pair(static_cast<int>(p.x), static_cast<int>(r.right - r.left));
  };
  ListView_SetColumnWidth(headerList, 0, 30);
  ListView_SetColumnWidth(headerList, 1, 1);
  ListView_SetColumnWidth(headerList, 2, 5000);
  EXPECT_EQ(MoveListHeaderButtons(headerList, &d, &layout), 1);
  EXPECT_EQ(placed(0), std::make_pair(layout.x_offset, 30));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(headers, 3001))) << "a button of 1 pixel stays hidden";
  // The hidden button still takes up its one pixel: 30 + 1 = 31 is both the start of the last
  // button and the amount missing from its width. The 5000 pixels of the column are ignored beyond
  // that.
  EXPECT_EQ(placed(2), std::make_pair(layout.x_offset + 31, layout.total_width - 31))
      << "the last button is cut at the row's end";
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(headers, 3002)));
  EXPECT_EQ(MoveListHeaderButtons(headerList, &d, &layout), 0) << "nothing changed";

  // The frame flag adds the dialog frame less the host's correction.
  host->width_correction = 1;
  host->height_correction = 2;
  ListHeaderButtons framed;
  MeasureListHeaderButtons(headers, &d, &framed, 3000, 1);
  EXPECT_EQ(framed.x_offset, layout.x_offset + 2 * GetSystemMetrics(SM_CXDLGFRAME) - 1);
  EXPECT_EQ(framed.y_offset, layout.y_offset + 3 * GetSystemMetrics(SM_CYDLGFRAME) - 2);

  // From column 1 on: the buttons before it stay, each button's own width is recorded.
  HWND handles[kListMaxColumns] = {nullptr};
  ListHeaderButtons from;
  // The id given is that of the button for the starting column 1, not for column 0. Handle 0
  // staying null shows that earlier columns are not touched.
  MeasureListHeaderButtonsFrom(headers, &d, handles, 3001, &from, 1);
  EXPECT_EQ(handles[0], nullptr);
  EXPECT_EQ(handles[1], GetDlgItem(headers, 3001));
  // Compared before the move below, which changes the button's width to 25.
  EXPECT_EQ(from.widths[1], placed(1).second);
  std::pair<int, int> before = placed(0);
  ListView_SetColumnWidth(headerList, 1, 25);
  EXPECT_EQ(MoveListHeaderButtonsFrom(headerList, &d, &from, handles, 1), 1);
  EXPECT_EQ(placed(0), before);
  // The offset now counts from the first measured button, so column 1 stands at x_offset itself,
  // with no width of column 0 added.
  EXPECT_EQ(placed(1), std::make_pair(from.x_offset, 25));
}

}  // namespace
