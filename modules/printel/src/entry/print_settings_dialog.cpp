// The one-page print settings dialog.
#include "entry/print_settings_dialog.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <commdlg.h>
#include <drawcore.h>
#include <htmlhelp.h>

#include "common/base/module_state.h"
#include "core/printel_state.h"
#include "core/resource_library.h"
#include "entry/one_page_settings.h"
#include "libs/pageoutput/print_dialog.h"
#include "libs/pageoutput/print_settings.h"
#include "libs/pageoutput/printer_settings.h"
#include "preview/print_preview.h"
#include "records/appl_dll_vez_mu.h"
#include "settings/print_dialog_state.h"
#include "settings/print_rules.h"

namespace printel {

namespace {

// Runs the one-page print settings dialog: PagePrintSettingsDlg finds a printer, loads the
// settings and reopens the dialog until the user prints or cancels. The controls change
// State().workingValues, reached through Working(), and the preview is redrawn from them.
// PrintDialog() holds the state shared by the handlers, and its dragState, when not 0, keeps the
// handlers of the rate and offset fields from taking the program's own text for typing. HostLoan
// saves the host's window, view and colour fields first and puts them back at the end. On print
// the printer context stays open for the job; on cancel it is released.
constexpr int kPrinterText = 2100, kPageSize = 29034, kPageText = 2001, kDrawingSize = 29035, kPrintedSize = 29042;
constexpr int kCopies = 29030, kCopiesUp = 29031, kCopiesDown = 29032;
constexpr int kRateX = 29036, kRateXUp = 29037, kRateXDown = 29038;
constexpr int kRateY = 29039, kRateYUp = 29040, kRateYDown = 29041;
constexpr int kFitX = 29043, kFitY = 29143, kOneX = 29044, kOneY = 29145;
constexpr int kOffsetX = 32007, kOffsetY = 32008;
constexpr int kOffsetXUp = 32009, kOffsetXDown = 32010, kOffsetYUp = 32011, kOffsetYDown = 32012;
constexpr int kOneScale = 2230, kColourPrint = 2229, kFill = 2231, kHelp = 2082;
constexpr int kSpinTimer = 32000;
constexpr int kHelpTopic = 112;
constexpr int kAnimation = 1001;
constexpr DWORD kPrintDialogFlags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;  // 0x10c
constexpr int kNoPrinterMessage = 8;
constexpr char kSection[] = "PagePrintSet";

ApplDllVezMu* Host() { return common::Module().host; }
DrawingSettingsBlock* Settings() { return Host() ? Host()->drawing_settings : nullptr; }

// A missing library or string gives an empty text, so callers can join the result without a test.
std::string Own(int id) {
  char text[160] = {0};
  if (HINSTANCE r = common::Module().resources) LoadStringA(r, static_cast<UINT>(id), text, sizeof text);
  return text;
}

std::string Item(HWND dialog, int control) {
  char text[64] = {0};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}

// Without a host or a drawing size both results are 0, so callers that scale by them must be ready
// for an empty sheet.
void DrawingSize(double* width, double* height) {
  const DrawingSizeBlock* size = Host() ? Host()->drawing_size : nullptr;
  *width = size ? size->sheetWidth : 0;
  *height = size ? size->sheetHeight : 0;
}

// A text of the module's strings with its two "#" marks filled ("%5.1f").
std::string TwoNumbers(int id, double first, double second) {
  char text[160];
  pageoutput::FormatTwoNumbersText(text, Own(id).c_str(), first, second);
  return text;
}

std::string Rate(double rate) {
  char text[32];
  // Six decimals at a width of nine: 1.0 becomes " 1.000000" with one leading space. Digits beyond
  // the sixth are lost in the field, though not in the working value.
  snprintf(text, sizeof text, "%9.6f", rate);
  return text;
}

void ShowPrintedSize(HWND dialog) {
  double width = 0, height = 0;
  DrawingSize(&width, &height);
  const OnePrintValues& v = Working();
  // The size follows the rates and not the paper: a sheet 420 wide at rate 0.5 shows 210.0 even if
  // the paper is narrower.
  SetDlgItemTextA(dialog, kPrintedSize, TwoNumbers(3005, width * v.rateX, height * v.rateY).c_str());
}

void ShowCopies(HWND dialog) {
  SetDlgItemTextA(dialog, kCopies, (std::to_string(Working().copies) + Own(3010)).c_str());
}

void ShowOffsets(HWND dialog) {
  SetDlgItemTextA(dialog, kOffsetX, (std::to_string(Working().paperX) + "mm").c_str());
  SetDlgItemTextA(dialog, kOffsetY, (std::to_string(Working().paperY) + "mm").c_str());
}

// Writing the fields raises EN_CHANGE, so callers set dragState round this call. Otherwise
// OnRateTyped could read the rounded text back, and a fitted rate of 0.33333333 would turn into
// 0.333333.
void ShowRates(HWND dialog) {
  SetDlgItemTextA(dialog, kRateX, Rate(Working().rateX).c_str());
  SetDlgItemTextA(dialog, kRateY, Rate(Working().rateY).c_str());
  ShowPrintedSize(dialog);
}

void EnableRateY(HWND dialog) {
  // With one scale for both directions Y follows X, so the field, the spin buttons and the fit and
  // 1:1 buttons of Y are all disabled.
  const BOOL on = PrintDialog().set.xyRate ? FALSE : TRUE;
  for (int control : {kRateY, kRateYUp, kRateYDown, kFitY, kOneY}) EnableWindow(GetDlgItem(dialog, control), on);
}

// Colour print is the black-texts switch turned round; the fill switch counts while colour print
// is off and the host shows fills.
void ShowColourSwitches(HWND dialog) {
  const ApplDllVezMu* host = Host();
  const bool colour = Working().blackText == 0;
  // Read from the copy HostLoan took when the dialog began, so later changes to the live display
  // colours don't affect the fill switch.
  const bool fillShown = PrintDialog().loan && PrintDialog().loan->displayColours()[2] != 0;
  CheckDlgButton(dialog, kColourPrint, colour ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kFill, !colour && fillShown && host && host->fill_switch ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kFill), !colour && fillShown ? TRUE : FALSE);
}

void Redraw() {
  if (PrintDialog().example) RedrawPrintPreview(0);
}

void InitDialog(HWND dialog) {
  PrintDialogData& d = PrintDialog();
  d.dialog = dialog;
  OnePrintValues& v = Working();
  // A saved one-scale switch wins over two differing rates: Y takes X before either is shown.
  if (d.set.xyRate) v.rateY = v.rateX;
  SetDlgItemTextA(dialog, kPrinterText, (Own(3007) + pageoutput::Printer().name).c_str());
  SetDlgItemTextA(dialog, kPageSize, TwoNumbers(3008, d.paperWidth, d.paperHeight).c_str());
  char page[261] = {0};
  if (Host()) memcpy(page, Host()->page_text, sizeof Host()->page_text);
  SetDlgItemTextA(dialog, kPageText, (Own(3002) + page).c_str());
  double width = 0, height = 0;
  DrawingSize(&width, &height);
  SetDlgItemTextA(dialog, kDrawingSize, TwoNumbers(3009, width, height).c_str());
  // Any value but 0 silences the rate and offset handlers while the fields get their first texts;
  // it goes back to 0 once the rates are shown.
  d.dragState = 100;
  ShowOffsets(dialog);
  ShowCopies(dialog);
  CheckDlgButton(dialog, kOneScale, d.set.xyRate ? BST_CHECKED : BST_UNCHECKED);
  EnableRateY(dialog);
  ShowRates(dialog);
  d.dragState = 0;
  ShowColourSwitches(dialog);
  CreatePrintPreviewWindows(dialog);
}

void OnRateTyped(HWND dialog, bool isX) {
  PrintDialogData& d = PrintDialog();
  if (d.dragState) return;
  OnePrintValues& v = Working();
  const std::string text = Item(dialog, isX ? kRateX : kRateY);
  // This write raises EN_CHANGE for Y, so OnRateTyped runs again inside this call and stores Y
  // first. With both rates at 1 and 0.5 typed in X, rateY becomes 0.5 in the inner call, then
  // rateX below.
  if (isX && d.set.xyRate) SetDlgItemTextA(dialog, kRateY, text.c_str());
  double& rate = isX ? v.rateX : v.rateY;
  const double typed = pageoutput::TypedRate(text.c_str(), rate);
  // An unchanged value ends here, which spares the preview a redraw when the text was altered but
  // not the number.
  if (typed == rate) return;
  rate = typed;
  if (isX && d.set.xyRate) v.rateY = v.rateX;
  ShowPrintedSize(dialog);
  Redraw();
}

void StepRate(HWND dialog, bool isX, int direction) {
  OnePrintValues& v = Working();
  const double stepped = pageoutput::SteppedRate(isX ? v.rateX : v.rateY, direction);
  // The new rate is only written into the field; its EN_CHANGE then brings OnRateTyped to store
  // it, copy it to Y under one scale and redraw. Setting dragState here would make the spin
  // buttons do nothing but change the text.
  SetDlgItemTextA(dialog, isX ? kRateX : kRateY, Rate(stepped).c_str());
}

void OnOffsetTyped(HWND dialog, bool isX) {
  if (PrintDialog().dragState) return;
  int32_t& offset = isX ? Working().paperX : Working().paperY;
  const int32_t typed = pageoutput::TypedOffset(Item(dialog, isX ? kOffsetX : kOffsetY).c_str());
  if (typed == offset) return;
  offset = typed;
  Redraw();
}

void Fit(HWND dialog) {
  PrintDialogData& d = PrintDialog();
  double width = 0, height = 0;
  DrawingSize(&width, &height);
  // The working values are changed directly, offsets as well as rates, so the fields are then
  // filled with the handlers silenced and the preview is redrawn once instead of once per field.
  FitToPaper(Working(), d.set.xyRate != 0, d.paperWidth, d.paperHeight, width, height);
  d.dragState = 100;
  ShowOffsets(dialog);
  ShowRates(dialog);
  d.dragState = 0;
  Redraw();
}

void Close(HWND dialog, INT_PTR result) {
  // The timer and the preview end while the dialog still exists. WM_DESTROY repeats both calls, so
  // DestroyExampleWindow has to bear being called twice for one dialog.
  KillTimer(dialog, kSpinTimer);
  DestroyExampleWindow();
  EndDialog(dialog, result);
}

void ShowHelp() {
  char path[MAX_PATH] = {0};
  SetSystemHelpName("BaseGrafik", path, sizeof path);
  HtmlHelpA(GetDesktopWindow(), path, HH_HELP_CONTEXT, kHelpTopic);
}

INT_PTR Command(HWND dialog, int id, int code) {
  PrintDialogData& d = PrintDialog();
  OnePrintValues& v = Working();
  // An owner-drawn spin button also notifies its press and release (BN_HILITE, BN_UNHILITE): only
  // its click, and the repeat timer's, takes a step.
  if (pageoutput::IncrementButtonDirection(id) && code != BN_CLICKED) return 1;
  switch (id) {
    case IDOK: Close(dialog, IDOK); return 1;
    case IDCANCEL: Close(dialog, IDCANCEL); return 1;
    // Ends the dialog with its own result, on which PagePrintSettingsDlg chooses a printer and
    // opens the dialog again with the same working values.
    case kOtherPrinter: Close(dialog, kOtherPrinter); return 1;
    case kHelp: ShowHelp(); return 1;
    case kColourPrint:
      v.blackText = v.blackText ? 0 : 1;
      ShowColourSwitches(dialog);
      Redraw();
      return 1;
    case kFill:
      // Unlike the print values this goes straight into the host, and HostLoan does not save the
      // field, so the choice outlasts the dialog.
      if (Host()) Host()->fill_switch = Host()->fill_switch ? 0 : 1;
      ShowColourSwitches(dialog);
      Redraw();
      return 1;
    case kOneScale: {
      d.set.xyRate = d.set.xyRate ? 0 : 1;
      // The rates are merged only when the switch goes on and they differ; switching it off leaves
      // both rates as they are and just frees the controls of Y.
      if (d.set.xyRate && v.rateX != v.rateY) {
        double width = 0, height = 0;
        DrawingSize(&width, &height);
        TakeOneScale(v, d.paperWidth, d.paperHeight, width, height);
        d.dragState = 100;
        ShowRates(dialog);
        d.dragState = 0;
        Redraw();
      }
      EnableRateY(dialog);
      return 1;
    }
    case kCopies:
      // The edit field sends other notifications too, such as focus changes; only a change of text
      // is parsed, with the present count handed along.
      if (code == EN_CHANGE) v.copies = pageoutput::TypedCopies(Item(dialog, kCopies).c_str(), v.copies);
      return 1;
    case kCopiesUp: ++v.copies; ShowCopies(dialog); return 1;
    // The count stops at 1: a further click just writes the same text again.
    case kCopiesDown: if (v.copies > 1) --v.copies; ShowCopies(dialog); return 1;
    case kRateX: if (code == EN_CHANGE) OnRateTyped(dialog, true); return 1;
    case kRateY: if (code == EN_CHANGE) OnRateTyped(dialog, false); return 1;
    case kRateXUp: StepRate(dialog, true, 1); return 1;
    case kRateXDown: StepRate(dialog, true, -1); return 1;
    case kRateYUp: StepRate(dialog, false, 1); return 1;
    case kRateYDown: StepRate(dialog, false, -1); return 1;
    case kOffsetX: if (code == EN_CHANGE) OnOffsetTyped(dialog, true); return 1;
    case kOffsetY: if (code == EN_CHANGE) OnOffsetTyped(dialog, false); return 1;
    case kOffsetXUp: ++v.paperX; ShowOffsets(dialog); return 1;
    case kOffsetXDown: --v.paperX; ShowOffsets(dialog); return 1;
    case kOffsetYUp: ++v.paperY; ShowOffsets(dialog); return 1;
    case kOffsetYDown: --v.paperY; ShowOffsets(dialog); return 1;
    case kFitX:
    case kFitY: Fit(dialog); return 1;
    case kOneX:
    case kOneY:
      // Both 1:1 buttons reset both rates, so one click is enough even when X and Y are scaled
      // apart.
      v.rateX = v.rateY = 1.0;
      d.dragState = 100;
      ShowRates(dialog);
      d.dragState = 0;
      Redraw();
      return 1;
    default: return 0;
  }
}

void CloseAnimation(HWND& animation) {
  // The handle is taken by reference and cleared, so a repeated call finds null and does nothing.
  if (animation) DestroyWindow(animation);
  animation = nullptr;
}

// The printer's page in pixels and millimetres.
void ReadPaper() {
  PrintDialogData& d = PrintDialog();
  HDC dc = pageoutput::Printer().dc;
  // HORZRES and VERTRES give the printable area in pixels, HORZSIZE and VERTSIZE the page in
  // millimetres. Without a context all four become 0 and no size of an earlier printer is left
  // behind.
  d.paperPixelsX = dc ? GetDeviceCaps(dc, HORZRES) : 0;
  d.paperPixelsY = dc ? GetDeviceCaps(dc, VERTRES) : 0;
  d.paperWidth = dc ? GetDeviceCaps(dc, HORZSIZE) : 0;
  d.paperHeight = dc ? GetDeviceCaps(dc, VERTSIZE) : 0;
}

// The printer's context kept in the host's print dialog data, where the print job finds it.
void KeepPrinterDC(HDC dc) {
  // The handle lives in two places that must agree; passing null clears both, which is how
  // ReleasePrinterDC uses it.
  pageoutput::Printer().dc = dc;
  PRINTDLGA record = pageoutput::LoadHostPrintDialog();
  record.hDC = dc;
  pageoutput::StoreHostPrintDialog(record);
}

// A printer chosen: the one of the host's data, the remembered one, else the system's default.
bool FindPrinter() {
  PRINTDLGA record = pageoutput::LoadHostPrintDialog();
  record.hwndOwner = MainWindow();
  record.Flags = kPrintDialogFlags;
  pageoutput::StoreHostPrintDialog(record);
  // A device mode in the host's data counts as a printer already chosen, so neither the remembered
  // printer nor the default is looked up.
  if (record.hDevMode) return true;
  pageoutput::LoadPrinterSettings();
  record = pageoutput::LoadHostPrintDialog();
  if (record.hDevMode) return true;
  // With this flag PrintDlgA fills in the default printer without showing a window. It is taken
  // out again before the record is stored, or a later call would also skip the window.
  record.Flags |= PD_RETURNDEFAULT;
  const BOOL found = PrintDlgA(&record);
  record.Flags &= ~PD_RETURNDEFAULT;
  pageoutput::StoreHostPrintDialog(record);
  return found != FALSE;
}

// Another printer through the print dialog; without a choice the printer of before stays.
void ChooseOtherPrinter() {
  if (HDC dc = pageoutput::Printer().dc) DeleteDC(dc);
  pageoutput::Printer().dc = nullptr;
  PRINTDLGA record = pageoutput::LoadHostPrintDialog();
  record.hDC = nullptr;
  // The print dialog opens with the count chosen so far, and the count it ends with is taken back
  // below.
  record.nCopies = static_cast<WORD>(Working().copies);
  record.Flags = kPrintDialogFlags;
  pageoutput::StoreHostPrintDialog(record);
  HDC dc = pageoutput::GetPrinterDC(1);
  RajzFrissitVirtKeprol();
  if (dc) {
    const int copies = pageoutput::LoadHostPrintDialog().nCopies;
    // A count of 0 leaves the working value alone and a large one is cut: 250 becomes 100.
    if (copies >= kMinCopies) Working().copies = copies > kMaxCopies ? kMaxCopies : copies;
  } else {
    dc = pageoutput::GetPrinterDC(0);
  }
  KeepPrinterDC(dc);
}

// A dialog that ends without a print gives its printer context back.
void ReleasePrinterDC() {
  if (HDC dc = pageoutput::Printer().dc) DeleteDC(dc);
  KeepPrinterDC(nullptr);
}

}  // namespace

// One static object serves the dialog procedures and the preview. PagePrintSettingsDlg resets it
// before and after each run, so nothing in it outlives a call.
PrintDialogData& PrintDialog() {
  static PrintDialogData data;
  return data;
}

OnePrintValues& Working() { return State().workingValues; }

// Copies the host fields by value on construction, and the destructor writes them back, so each
// return of PagePrintSettingsDlg restores the host. A host without drawing settings or drawing
// size has just the parts it owns saved; the same tests guard the way back.
HostLoan::HostLoan() : host_(common::Module().host) {
  if (!host_) return;
  drawingWindow_ = host_->command_window;
  dc_ = host_->drawing_dc;
  windowRectCopy_ = host_->window_rect_copy;
  windowRect_ = host_->window_rect;
  viewRectCopy_ = host_->view_rect_copy;
  viewRect_ = host_->view_rect;
  redrawHook_ = host_->redraw_hook;
  if (const DrawingSettingsBlock* s = host_->drawing_settings) {
    memcpy(viewValues_, s->viewValues, sizeof viewValues_);
    viewMin_ = s->viewWindowMin;
    viewMax_ = s->viewWindowMax;
    memcpy(viewPixels_, s->viewRect, sizeof viewPixels_);
    memcpy(settingsColours_, s->colourTable, sizeof settingsColours_);
    memcpy(displayColours_, s->displayColours, sizeof displayColours_);
  }
  if (const DrawingSizeBlock* z = host_->drawing_size) memcpy(sizeColours_, z->colours, sizeof sizeColours_);
}

HostLoan::~HostLoan() {
  if (!host_) return;
  host_->command_window = drawingWindow_;
  host_->drawing_dc = dc_;
  host_->window_rect_copy = windowRectCopy_;
  host_->window_rect = windowRect_;
  host_->view_rect_copy = viewRectCopy_;
  host_->view_rect = viewRect_;
  host_->redraw_hook = redrawHook_;
  GiveBackColours();
  GiveBackView();
  // The host's screen is repainted last, after its windows, colours and view are its own again,
  // and only if it was lent.
  if (screenLent_) WindowRedrawExt();
}

void HostLoan::GiveBackColours() const {
  if (!host_) return;
  if (DrawingSettingsBlock* s = host_->drawing_settings) {
    memcpy(s->colourTable, settingsColours_, sizeof settingsColours_);
    // All display colours are saved but just slots 1, 2 and 5 go back; the others keep whatever
    // value they have by now.
    s->displayColours[1] = displayColours_[1];
    s->displayColours[2] = displayColours_[2];
    s->displayColours[5] = displayColours_[5];
  }
  if (DrawingSizeBlock* z = host_->drawing_size) memcpy(z->colours, sizeColours_, sizeof sizeColours_);
}

void HostLoan::GiveBackView() const {
  if (!host_ || !host_->drawing_settings) return;
  DrawingSettingsBlock* s = host_->drawing_settings;
  memcpy(s->viewValues, viewValues_, sizeof viewValues_);
  s->viewWindowMin = viewMin_;
  s->viewWindowMax = viewMax_;
  memcpy(s->viewRect, viewPixels_, sizeof viewPixels_);
  // Called after the fields are restored, so that it works from the host's own view and not from
  // the preview's.
  ViewSet();
}

void LoadPagePrintSet(const char* section) {
  (void)section;  // the one section of the keys
  PrintDialogData& d = PrintDialog();
  const ApplDllVezMu* host = Host();
  DrawingView current;
  if (const DrawingSettingsBlock* s = Settings())
    current = DrawingView{s->viewWindowMin.x, s->viewWindowMin.y, s->viewWindowMax.x, s->viewWindowMax.y};
  // The view and the settings are each kept twice, as found and as worked on, so the state at the
  // start stays known while the dialog changes the other copy.
  d.startView = current;
  d.set = ReadPagePrintSet(host ? host->settings_ini_path : nullptr, current, host && host->input_mode_flag);
  d.startSet = d.set;
  d.newViewDue = true;
}

void SavePagePrintSet(const char* section) {
  (void)section;
  PrintDialogData& d = PrintDialog();
  // The record takes the working values here. After a print choice they stay there for the job;
  // after a cancel SaveOnePrintSettings replaces them with the entry values.
  SetRecordValues(Working());
  ApplDllVezMu* host = Host();
  if (!host) return;
  // The hook is cleared before GiveBackView calls ViewSet below; the one the host had on entry
  // returns when HostLoan is destroyed.
  host->redraw_hook = nullptr;
  PagePrintSet written = d.set;
  // A shown view without width counts as not set, and the view read at the start is written again
  // in its place.
  written.view = d.shownView.width() > 0 ? d.shownView : d.set.view;
  WritePagePrintSet(host->settings_ini_path, written);
  if (d.loan) {
    // HostLoan's destructor does the same once more. The saved copies are not changed by this, so
    // the second time writes the same values.
    d.loan->GiveBackView();
    d.loan->GiveBackColours();
  }
}

int PagePrintSettingsDlg() {
  PrintDialog() = PrintDialogData();
  HostLoan loan;
  PrintDialog().loan = &loan;
  // Declared after the loan and so destroyed before it: PrintDialog() drops its pointer to the
  // loan while the loan still exists.
  struct Forget {
    ~Forget() { PrintDialog() = PrintDialogData(); }
  } forget;
  ResourceLibrary resources;
  if (!resources.handle()) {
    BaseMessageBox(MainWindow(), resources.path(), "LoadLibrary ERROR", MB_ICONSTOP);
    return 0;
  }
  HWND animation = CreateDialogParamA(resources.handle(), "AnimateDlgBox", MainWindow(), AnimateDlgProc, 0);
  if (animation) ShowWindow(animation, SW_SHOW);
  if (!FindPrinter()) {
    BoxMessage(kNoPrinterMessage);
    CloseAnimation(animation);
    return 0;
  }
  HDC dc = pageoutput::GetPrinterDC(0);
  // Finding a printer does not ensure a context for it, so this second failure ends the same way.
  // The animation window is closed on each path before the resource library goes out of scope.
  if (!dc) {
    SetFocus(MainWindow());
    BoxMessage(kNoPrinterMessage);
    CloseAnimation(animation);
    return 0;
  }
  KeepPrinterDC(dc);
  // Must come after the printer is found, because its device name is the User.ini section that is
  // read.
  LoadOnePrintSettings();
  SetFocus(MainWindow());
  PrintDialog().startValues = Working();
  LoadPagePrintSet(kSection);
  CloseAnimation(animation);
  for (;;) {
    // Read on every pass, since the printer chosen in the last one may have another page size.
    ReadPaper();
    const INT_PTR result = DialogBoxParamA(resources.handle(), "PrintDialogBox", MainWindow(), PrintDialogBoxProc, 0);
    // DialogBoxParamA answers -1 when the dialog can't be created; that is treated as a cancel, so
    // the context is released and nothing is printed.
    if (result == IDCANCEL || result == -1) {
      // The values chosen go into the record for the settings to be saved, which then gives the
      // record its entry values back.
      SavePagePrintSet(kSection);
      SaveOnePrintSettings();
      ReleasePrinterDC();
      return 0;
    }
    if (result == kOtherPrinter) {
      ChooseOtherPrinter();
      continue;
    }
    // On the way to printing the context stays open and the record keeps the chosen values, as the
    // print job needs both.
    SavePagePrintSet(kSection);
    return 1;
  }
}

INT_PTR CALLBACK PrintDialogBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      // A nonzero answer lets the dialog manager give the focus to the first control.
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_HELP:
      ShowHelp();
      return 1;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return 0;
      if (static_cast<int>(item->CtlID) == kPreviewFrame) {
        RedrawPrintPreview(1);
        return 1;
      }
      // The direction is 0 for a control that is not a spin button, which then falls through to
      // the unhandled answer.
      if (const int direction = pageoutput::IncrementButtonDirection(static_cast<int>(item->CtlID))) {
        CheckIncrementButton(item, direction, dialog);
        return 1;
      }
      return 0;
    }
    case WM_TIMER:
      if (wParam == kSpinTimer) IncrementButtonTimer(1, dialog);
      return 0;
    case WM_MOUSEWHEEL:
      // Windows sends the wheel to the window with the focus, which is usually a control of the
      // dialog, so it is passed on to the preview by hand.
      if (HWND example = PrintDialog().example) return SendMessageA(example, message, wParam, lParam);
      return 0;
    case WM_DESTROY:
      // Covers a dialog destroyed without passing through Close, which would otherwise leave the
      // timer and the preview behind.
      KillTimer(dialog, kSpinTimer);
      DestroyExampleWindow();
      return 0;
    default:
      return 0;
  }
}

INT_PTR CALLBACK AnimateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  constexpr int kAnimationControl = 1001;
  switch (message) {
    case WM_INITDIALOG: {
      HWND clip = CreateWindowExA(0, ANIMATE_CLASSA, "", WS_CHILD | WS_VISIBLE | ACS_TRANSPARENT, 50, 8, 140, 36,
                                  dialog, reinterpret_cast<HMENU>(static_cast<intptr_t>(kAnimationControl)),
                                  common::Module().resources, nullptr);
      // If the animation control can't be created the box is still shown, just without a moving
      // picture.
      if (clip) {
        SendMessageA(clip, ACM_OPENA, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(kAnimation)));
        // A repeat count of -1 plays the clip until it is stopped, from frame 0 to -1, which means
        // the last frame.
        SendMessageA(clip, ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, static_cast<WORD>(-1)));
      }
      return 1;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) EndDialog(dialog, 1);
      if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, 0);
      return 1;
    case WM_DESTROY:
      if (HWND clip = GetDlgItem(dialog, kAnimationControl)) SendMessageA(clip, ACM_STOP, 0, 0);
      return 0;
    default:
      return 0;
  }
}

}  // namespace printel
