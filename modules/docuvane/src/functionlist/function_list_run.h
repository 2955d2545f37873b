// The function list run: field by field (the current field, the selected fields or all planned
// fields) and mounting place by mounting place, the described connection points of the devices and
// the described connection entries of the strip terminals, written as CSV, HTML or workbook, on a
// worker thread behind the progress dialog "FunctionListMade" with the error report
// ("List-Error.txt" by default).
#pragma once

#include <functional>
#include <string>

#include <windows.h>

#include "functionlist/function_list_html.h"
#include "functionlist/function_list_lines.h"
#include "functionlist/function_list_settings.h"

namespace docuvane {

// Report messages of the run (module string ids).
constexpr int kNoListField = 22001;        // no field to list
constexpr int kDeviceNotRead = 1415;       // a device record could not be read
constexpr int kConnectionsNotOpened = 1416;  // the terminal connection file could not be opened
constexpr int kListFileNotMade = 1615;     // central text: the file cannot be created or saved
constexpr int kXlsSheetFull = 1617;        // the workbook's sheet holds no more rows
constexpr char kListStoppedText[] = "A lista k\xe9sz\xedt\xe9s f\xe9lbeszak\xedtva!!!";

// Where the walk reads the fields from.
class FunctionListSource {
 public:
  virtual ~FunctionListSource() = default;
  virtual int CurrentField() = 0;
  // True for a planned field (kind 2).
  virtual bool FieldPlanned(int number) = 0;
  virtual void BeginWalk() {}
  virtual void EndWalk() {}
  // The field's places with their described devices (with devices) and strips (with terminals),
  // the places in ascending number, testing mayGoOn before every place, device and strip. 0 when
  // read (also when stopped), 1 when the field could not be opened, else the report message that
  // ends the run (kDeviceNotRead, kConnectionsNotOpened).
  virtual int ReadField(int number, bool devices, bool terminals, const std::function<bool()>& mayGoOn,
                        FunctionListField& out) = 0;
};

// The source on the module's stores.
class StoreFunctionListSource : public FunctionListSource {
 public:
  explicit StoreFunctionListSource(HWND owner);
  ~StoreFunctionListSource() override;
  StoreFunctionListSource(const StoreFunctionListSource&) = delete;
  StoreFunctionListSource& operator=(const StoreFunctionListSource&) = delete;
  int CurrentField() override;
  bool FieldPlanned(int number) override;
  void BeginWalk() override;
  void EndWalk() override;
  int ReadField(int number, bool devices, bool terminals, const std::function<bool()>& mayGoOn,
                FunctionListField& out) override;

 private:
  struct Walk;
  Walk* walk_;
};

// What a run ended with.
enum class FunctionListOutcome { kNoField, kNotCreated, kWritten, kStopped, kFailed };

// The fields the run lists, by the content setting.
std::vector<int> FunctionListFields(const FunctionListSettings& s, FunctionListSource& source);

// The body of a run on the calling thread, with the report open: the fields counted (none: report
// message 22001 and no file), the output written beside its target and put in place (a stopped
// run's as far as it came, an HTML page then without its footer); a file that cannot be made shows
// message 1615 with the path over the owner. mayGoOn is tested between the steps.
FunctionListOutcome WriteFunctionList(HWND owner, const FunctionListSettings& s, FunctionListSource& source,
                                      const FunctionListHtmlOptions& html, const std::function<bool()>& mayGoOn);

// The options of the page from the project, the signed-in user, the clock and the company sign.
FunctionListHtmlOptions CurrentFunctionListHtmlOptions();

// Starts a run behind "FunctionListMade" over the export dialog; true when errors were counted
// (and at once when a run is going on).
bool RunFunctionList(HWND owner);
// The procedure of "FunctionListMade": the page-run progress dialog's, with its second switch
// (1812) echoing the errors of the report while the run goes on.
INT_PTR CALLBACK FunctionListRunDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// "open" of the list file (or, with report, of the error report) in the shell.
void OpenFunctionListResult(HWND owner);

}  // namespace docuvane
