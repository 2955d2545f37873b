#include "call.h"

#include <windows.h>

#include "registry.h"
#include "test_controls.h"

namespace tabulon {
namespace {

// The code that the thread's next call does not report (DataBaseSetNoError); 0 for none.
thread_local int t_silenced = 0;

constexpr const char* kBoxCaption = "Tabulon";

}  // namespace

void SilenceNextCall(int code) { t_silenced = code < 0 ? -code : code; }

Call::Call(const char* name, Access access, Target target, Reporting reporting)
    : name_(name), target_(target) {
  if (reporting == kReports) {
    silenced_ = t_silenced;
    t_silenced = 0;
  }
  if (access != Access::kNone && IsUnitNumber(target.unit)) doomed_ = TakeFault(target.unit, access);
}

int Call::Fail(int code, const std::string& reason) {
  // The first failure is the one that ends the call; later ones are its consequences.
  if (errorCode_ == 0) {
    errorCode_ = code;
    errorText_ = Subject() + ": " + reason;
  }
  return -code;
}

int Call::FailInjected() { return Fail(TABULON_ERROR_IO, "injected fault (test)"); }

std::string Call::Subject() const {
  std::string text = name_;
  const char* labels[4] = {"unit", "level", "element", "segment"};
  const int values[4] = {target_.unit, target_.level, target_.element, target_.segment};
  const char* separator = " (";
  for (int i = 0; i < 4; ++i) {
    if (values[i] == -1) continue;
    text += separator;
    text += labels[i];
    text += ' ';
    text += std::to_string(values[i]);
    separator = ", ";
  }
  if (separator[0] == ',') text += ')';
  return text;
}

int Call::Finish(int result) {
  if (CallLogging())
    LogCall({name_, target_.unit, target_.level, target_.element, target_.segment, result});
  // Delivered here, with no lock held, so that a callback or the box's owner may call back in.
  if (errorCode_ != 0 && errorCode_ != silenced_) {
    if (TabulonErrorCallback mapping = ErrorMapping())
      mapping(errorCode_, errorText_.c_str());
    else
      MessageBoxA(OwnerWindow(), errorText_.c_str(), kBoxCaption, MB_OK | MB_ICONSTOP);
  }
  return result;
}

}  // namespace tabulon
