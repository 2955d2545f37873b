// One call of Tabulon's catalogue as it runs: what it works on, the error it ends with, and the
// delivery of that error (silenced, routed to the mapping callback or shown in a message box)
// once the call has let go of every lock.
#pragma once

#include <exception>
#include <new>
#include <string>

#include "tabulon.h"

namespace tabulon {

// What a call does to a store, for the injected faults of the tests.
enum class Access { kNone, kRead, kWrite };

// The numbers a call works on; -1 where the call takes none.
struct Target {
  int unit = -1;
  int level = -1;
  int element = -1;
  int segment = -1;
};

class Call {
 public:
  // Whether the call can report an error; one that cannot leaves the thread's silenced code
  // for the next call.
  enum Reporting { kReports, kReportsNothing };

  // Takes over the calling thread's silenced code and, for reads and writes of a unit, finds
  // out whether an armed fault makes this call fail.
  Call(const char* name, Access access, Target target, Reporting reporting = kReports);
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

  // Runs the call's body and ends the call: logs it and delivers its error. Nothing thrown
  // leaves: an exception becomes an error of the call.
  template <class Body>
  int Run(Body&& body) {
    int result;
    try {
      result = body();
    } catch (const std::bad_alloc&) {
      result = Fail(TABULON_ERROR_IO, "out of memory");
    } catch (const std::exception& e) {
      result = Fail(TABULON_ERROR_IO, e.what());
    } catch (...) {
      result = Fail(TABULON_ERROR_IO, "unexpected failure");
    }
    return Finish(result);
  }

  // Records the error that ends this call (reported when the call ends) and gives its result.
  int Fail(int code, const std::string& reason);
  // An answer that is no fault ("not there"): the result only, never reported.
  static int Quiet(int code) { return -code; }

  // True when an armed test fault makes this call fail; FailInjected is that failure.
  bool doomed() const { return doomed_; }
  int FailInjected();

  const Target& target() const { return target_; }

 private:
  int Finish(int result);
  std::string Subject() const;

  const char* name_;
  Target target_;
  int silenced_ = 0;
  bool doomed_ = false;
  int errorCode_ = 0;
  std::string errorText_;
};

// For DataBaseSetNoError: the code the calling thread's next call does not report.
void SilenceNextCall(int code);

}  // namespace tabulon
