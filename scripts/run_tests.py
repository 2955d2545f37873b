#!/usr/bin/env python3
"""Runs the tests of one build folder in few processes.

Every GoogleTest executable of the build (the list CMake writes to <build>/test_executables.txt) is
split into shards of about --shard-size test cases, each shard one process given its cases as a
--gtest_filter list; the shards run --jobs at a time, biggest first. The other CTest tests (fuzz
seed replays, benchmark smoke runs, the host's scripts, the layer check: every test without the
"gtest" label) then run through CTest as before.

A test case still has a time limit of its own (--timeout): while a case runs longer, its shard is
stopped (with every process it started), the case is named as timed out, and the cases of the
shard that had not run yet run in a fresh process. A case that ends its process (a crash, a
sanitizer report, an exit) is named the same way, and the rest of its shard runs on. A shard that
ends with a failure status after all its cases passed (a leak report at exit) fails as a whole.

At the end it prints how many tests ran, passed, failed and were skipped, and names every failed
test with the file that holds its output. A failed case is run once more alone, in its own
process, to tell a fault of its own from one that depends on the cases run before it in the same
process (the second run changes nothing in the counts: a failure stays a failure).

Shard logs and GoogleTest's XML results go to <build>/test-results/.

Before any test starts, the run makes sure of the outside readers the tests call (scripts/readers.py:
LibreOffice with a user profile past its first start, Chromium, tidy and the Python readers) in a
folder of its own, named to the tests in ZARVO_READERS; a reader that is missing or broken fails
the run there, with what the reader printed, and no test runs.

The tests make their drive roots and other scratch files in the temporary folder (TMPDIR). Where the
machine has a memory file system with room (/dev/shm), the run gives them a folder of their own
there, removed at the end: the many small stores the tests write and flush then never wait for the
disk (--temp chooses another folder, --temp "" keeps TMPDIR as it is).
"""

import argparse
import concurrent.futures
import fnmatch
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ET

# Searched anywhere in a line: a child program of a case may leave its own output without a line end.
RUN = re.compile(r"\[ RUN      \] (\S+)")
# "[  FAILED  ] Suite/Param.Case/0, where GetParam() = 3 (12 ms)" for a parameterised case.
END = re.compile(r"\[ +(OK|FAILED|SKIPPED) +\] ([^\s,]+)(,.*)? \(\d+ ms\)")


def read_executables(build):
    """(name, path, working folder) of every test executable, from the list CMake writes."""
    listing = os.path.join(build, "test_executables.txt")
    if not os.path.exists(listing):
        sys.exit(f"run_tests: {listing} is missing; configure the build folder again")
    found = []
    with open(listing) as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 3:
                alone = [p for p in (parts[3] if len(parts) > 3 else "").split(":") if p]
                found.append((parts[0], parts[1], parts[2], tuple(alone)))
    return found


def list_cases(path, cwd, env, timeout):
    """The test case names of an executable (disabled ones left out, as CTest leaves them out)."""
    out = subprocess.run([path, "--gtest_list_tests"], cwd=cwd, env=env, timeout=timeout,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                         errors="replace")
    if out.returncode != 0:
        raise RuntimeError(f"{path} --gtest_list_tests ended with {out.returncode}:\n{out.stdout}")
    cases, suite = [], None
    for line in out.stdout.splitlines():
        if not line.strip() or line.startswith("Running main()"):
            continue
        name = line.split("#")[0].strip()
        if not line.startswith(" "):
            suite = name
        elif suite:
            full = suite + name
            if "DISABLED_" not in full:
                cases.append(full)
    return cases


class Shard:
    def __init__(self, exe, index, cases):
        self.exe = exe  # (name, path, cwd, patterns of the cases that run alone)
        self.index = index
        self.cases = cases


class Runner:
    def __init__(self, args):
        self.args = args
        self.build = os.path.abspath(args.build)
        self.results = os.path.abspath(args.results or os.path.join(self.build, "test-results"))
        self.lock = threading.Lock()
        self.outcome = {}   # case id (exe:name) -> (status, log, detail)
        self.shard_failures = []  # (label, log, detail)
        self.processes = 0
        self.next_log = {}

    def log_name(self, exe_name, index):
        with self.lock:
            n = self.next_log.get((exe_name, index), 0)
            self.next_log[(exe_name, index)] = n + 1
        suffix = "" if n == 0 else f".rerun{n}"
        return os.path.join(self.results, f"{exe_name}.{index}{suffix}")

    def note(self, exe_name, case, status, log, detail=""):
        with self.lock:
            self.outcome[f"{exe_name}:{case}"] = (status, log, detail)

    def run_process(self, exe, cases, base, alone=False):
        """Runs the cases in one process; gives (results by case, the case running at its end,
        whether it timed out, its exit status)."""
        name, path, cwd = exe[:3]
        env = dict(os.environ)
        env.pop("GTEST_TOTAL_SHARDS", None)
        env.pop("GTEST_SHARD_INDEX", None)
        env["GTEST_OUTPUT"] = "xml:" + base + ".xml"
        if os.path.exists(base + ".xml"):
            os.remove(base + ".xml")
        command = [path, "--gtest_filter=" + ":".join(cases)] + self.args.gtest_args.split()
        with self.lock:
            self.processes += 1
        results, current, started = {}, [None], [time.monotonic()]
        with open(base + ".log", "w", errors="replace") as log:
            log.write("# " + " ".join(command) + "\n# in " + cwd + "\n")
            log.flush()
            proc = subprocess.Popen(command, cwd=cwd, env=env, stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT, start_new_session=True)

            def reader():
                for raw in proc.stdout:
                    line = raw.decode("utf-8", "replace")
                    log.write(line)
                    m = RUN.search(line)
                    if m:
                        current[0], started[0] = m.group(1), time.monotonic()
                        continue
                    m = END.search(line)
                    if m and m.group(2) == current[0]:
                        results[current[0]] = m.group(1)
                        current[0], started[0] = None, time.monotonic()

            thread = threading.Thread(target=reader, daemon=True)
            thread.start()
            timed_out = False
            while proc.poll() is None:
                time.sleep(0.2)
                if current[0] is not None and time.monotonic() - started[0] > self.args.timeout:
                    timed_out = True
                    try:
                        os.killpg(proc.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                    proc.wait()
                    break
            # Whatever the process started and left behind goes with it.
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            thread.join(10)
            status = proc.returncode
            if timed_out:
                log.write(f"\n# {current[0]} ran longer than {self.args.timeout} s: stopped\n")
        return results, current[0], timed_out, status

    def run_shard(self, shard):
        """Runs a shard; cases left unrun by a case that ended the process run in a fresh one."""
        name = shard.exe[0]
        pending = list(shard.cases)
        while pending:
            base = self.log_name(name, shard.index)
            log = base + ".log"
            results, current, timed_out, status = self.run_process(shard.exe, pending, base)
            for case, result in results.items():
                self.note(name, case, result, log)
            if current is not None:
                what = (f"timed out after {self.args.timeout} s" if timed_out
                        else f"ended its process (status {describe_status(status)})")
                self.note(name, current, "FAILED", log, what)
            elif status != 0 and all(results.get(c) for c in pending):
                if not any(r == "FAILED" for r in results.values()):
                    self.shard_failures.append(
                        (f"{name} shard {shard.index}", log,
                         f"all its cases passed but the process ended with status "
                         f"{describe_status(status)} (a report at exit)"))
            done = set(results) | ({current} if current else set())
            rest = [c for c in pending if c not in done]
            if rest and current is None and status == 0:
                # The process ended well without running them: say so rather than loop.
                for case in rest:
                    self.note(name, case, "FAILED", log, "not run by its process")
                rest = []
            if rest and not results and current is None:
                for case in rest:
                    self.note(name, case, "FAILED", log,
                              f"its process ended before any case ran (status {describe_status(status)})")
                rest = []
            pending = rest

    def run_alone(self, exe, case):
        """Runs one failed case alone: 'passes alone', 'fails alone too' and the log."""
        name = exe[0]
        safe = re.sub(r"[^A-Za-z0-9_.-]", "_", case)
        base = os.path.join(self.results, f"{name}.alone.{safe}")
        results, current, timed_out, status = self.run_process(exe, [case], base, alone=True)
        alone = results.get(case)
        if alone == "OK" and status == 0:
            return "passes alone", base + ".log"
        return "fails alone too", base + ".log"


def describe_status(status):
    if status is None:
        return "unknown"
    if status < 0:
        try:
            return f"signal {signal.Signals(-status).name}"
        except ValueError:
            return f"signal {-status}"
    return str(status)


def failure_message(xml_path, case):
    """The failure text GoogleTest wrote for a case into a shard's XML, if any."""
    if not os.path.exists(xml_path):
        return ""
    try:
        root = ET.parse(xml_path).getroot()
    except ET.ParseError:
        return ""
    suite, _, test = case.partition(".")
    for tc in root.iter("testcase"):
        if tc.get("classname") == suite and tc.get("name") == test:
            return "\n".join((f.get("message") or "") for f in tc.iter("failure"))
    return ""


def slowest_cases(results, count=5):
    """The slowest test cases of a run, from the GoogleTest and CTest XML of its results folder, so
    that a slow case shows in every log (a slow step is a fault to mend, not a cost to carry)."""
    times = []
    for entry in os.listdir(results):
        if not entry.endswith(".xml"):
            continue
        try:
            root = ET.parse(os.path.join(results, entry)).getroot()
        except ET.ParseError:
            continue
        for tc in root.iter("testcase"):
            try:
                seconds = float(tc.get("time", "0"))
            except ValueError:
                continue
            name = tc.get("name", "")
            suite = tc.get("classname", "")
            times.append((seconds, f"{suite}.{name}" if suite and suite != name else name))
    times.sort(reverse=True)
    return times[:count]


# Room a run's scratch files may take at the most at one time (drive roots with copies of the
# installation tree, a few of them at once per job).
TEMP_ROOM = 4 << 30


def memory_temp_folder():
    """/dev/shm when it is a writable memory file system with room for the run's scratch files."""
    base = "/dev/shm"
    try:
        st = os.statvfs(base)
    except OSError:
        return ""
    if not os.access(base, os.W_OK) or st.f_bavail * st.f_frsize < TEMP_ROOM:
        return ""
    return base


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--timeout", type=int, default=300, help="limit of one test case, s")
    parser.add_argument("--shard-size", type=int, default=40,
                        help="test cases of one process (about)")
    parser.add_argument("--filter", default="", help="regular expression: only the executables "
                        "whose name it finds (the other CTest tests are left out then)")
    parser.add_argument("--results", default="", help="folder of the logs and XML results "
                        "(default: <build>/test-results)")
    parser.add_argument("--no-ctest", action="store_true", help="leave out the other CTest tests")
    parser.add_argument("--gtest-args", default="", help="more options for every test process, "
                        "such as \"--gtest_shuffle --gtest_random_seed=7\"")
    parser.add_argument("--temp", default=None, help="folder in which the run's own temporary "
                        "folder is made (default: /dev/shm when it has room; \"\": TMPDIR as it is)")
    args = parser.parse_args()

    base = memory_temp_folder() if args.temp is None else args.temp
    temp = tempfile.mkdtemp(prefix="zarvo-tests-", dir=base) if base else ""
    if temp:
        os.environ["TMPDIR"] = temp
    readers = tempfile.mkdtemp(prefix="zarvo-readers-", dir=temp or None)
    os.environ["ZARVO_READERS"] = os.path.join(readers, "readers")
    try:
        return run_all(args)
    finally:
        shutil.rmtree(readers, ignore_errors=True)
        if temp:
            shutil.rmtree(temp, ignore_errors=True)


def prepare_readers():
    """scripts/readers.py on the run's readers folder: None when every reader works, else what it
    printed."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "readers.py")
    done = subprocess.run([sys.executable, script, "prepare", os.environ["ZARVO_READERS"]],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    return None if done.returncode == 0 else done.stdout


def run_all(args):

    runner = Runner(args)
    build = runner.build
    os.makedirs(runner.results, exist_ok=True)
    for entry in os.listdir(runner.results):
        if entry.endswith((".log", ".xml")) or entry == "summary.txt":
            os.remove(os.path.join(runner.results, entry))

    exes = read_executables(build)
    if args.filter:
        exes = [e for e in exes if re.search(args.filter, e[0])]
    missing = [e for e in exes if not os.path.exists(e[1])]
    if missing:
        sys.exit("run_tests: not built: " + ", ".join(e[0] for e in missing))

    start = time.monotonic()
    listed = {}
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        readers = pool.submit(prepare_readers)
        futures = {pool.submit(list_cases, e[1], e[2], dict(os.environ), 120): e for e in exes}
        for fut, exe in futures.items():
            try:
                listed[exe] = fut.result()
            except Exception as err:  # a listing that fails fails the run
                runner.shard_failures.append((exe[0] + " (test list)", "", str(err)))
                listed[exe] = []
        broken = readers.result()
    if broken is not None:
        print(broken, end="")
        print("run_tests: the set-up of the tests failed: a reader they call is missing or broken "
              "(above); no test ran", flush=True)
        with open(os.path.join(runner.results, "summary.txt"), "w") as f:
            f.write(f"{args.build}: set-up failed, no test ran\n")
            for line in broken.splitlines()[:3]:
                f.write(f"  {line}\n")
        return 1

    shards = []
    for exe in exes:
        cases = listed[exe]
        alone = [c for c in cases if any(fnmatch.fnmatchcase(c, p) for p in exe[3])]
        cases = [c for c in cases if c not in alone]
        if cases:
            count = max(1, -(-len(cases) // max(1, args.shard_size)))
            for i in range(count):
                # Every count-th case: each shard gets a share of the slow suites.
                shards.append(Shard(exe, i, cases[i::count]))
        for i, case in enumerate(alone):
            shards.append(Shard(exe, f"alone{i}", [case]))
    shards.sort(key=lambda s: -len(s.cases))
    total_cases = sum(len(s.cases) for s in shards)
    alone = sum(1 for s in shards if str(s.index).startswith("alone"))
    print(f"run_tests: {total_cases} test cases of {len(exes)} executables in {len(shards)} "
          f"processes ({alone} of them cases that run alone), {args.jobs} at a time "
          f"(logs: {runner.results})", flush=True)

    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        for fut in [pool.submit(runner.run_shard, s) for s in shards]:
            fut.result()
    gtest_seconds = int(time.monotonic() - start)

    by_exe = {e[0]: e for e in exes}
    failed = sorted(k for k, v in runner.outcome.items() if v[0] == "FAILED")
    passed = sum(1 for v in runner.outcome.values() if v[0] == "OK")
    skipped = sum(1 for v in runner.outcome.values() if v[0] == "SKIPPED")
    unaccounted = total_cases - len(runner.outcome)

    # The other tests, through CTest.
    ctest_run = ctest_passed = 0
    ctest_failed = []
    if not args.filter and not args.no_ctest:
        junit = os.path.join(runner.results, "ctest.xml")
        subprocess.run(["ctest", "--test-dir", build, "-LE", "^gtest$", "--output-on-failure",
                        "-j", str(args.jobs), "--timeout", str(args.timeout),
                        "--output-junit", junit])
        if os.path.exists(junit):
            root = ET.parse(junit).getroot()
            for tc in root.iter("testcase"):
                status = tc.get("status")
                if status == "disabled":
                    continue
                ctest_run += 1
                if status in ("run", "skipped") and tc.find("failure") is None:
                    ctest_passed += 1
                else:
                    ctest_failed.append(tc.get("name"))
        else:
            ctest_failed.append("(CTest wrote no results)")

    # A case that timed out is not tried again (it would take the whole limit once more), nor one
    # that ran alone already.
    diagnosis = {}
    for key in failed[:60]:
        exe_name, case = key.split(":", 1)
        status, log, detail = runner.outcome[key]
        if detail.startswith("timed out") or ".alone" in os.path.basename(log):
            continue
        diagnosis[key] = runner.run_alone(by_exe[exe_name], case)

    print()
    print(f"Tests of {build}:")
    run = len(runner.outcome) + ctest_run
    print(f"  {run} tests run, {passed + ctest_passed} passed, {len(failed) + len(ctest_failed)} "
          f"failed, {skipped} skipped ({len(runner.outcome)} test cases in {runner.processes} "
          f"processes, {gtest_seconds} s; {ctest_run} other CTest tests)")
    if unaccounted:
        print(f"  {unaccounted} test cases gave no result")
    slow = slowest_cases(runner.results)
    if slow:
        print("  slowest: " + ", ".join(f"{name} {seconds:.1f} s" for seconds, name in slow))
    for key in failed:
        status, log, detail = runner.outcome[key]
        exe_name, case = key.split(":", 1)
        line = f"  FAILED {case} ({exe_name}"
        if detail:
            line += ", " + detail
        line += f"): {log}"
        print(line)
        message = failure_message(log[:-4] + ".xml", case)
        for text in message.splitlines()[:6]:
            print("      " + text)
        if key in diagnosis:
            verdict, alone_log = diagnosis[key]
            if verdict == "passes alone":
                print(f"      passes when run alone ({alone_log}): it depends on what the cases "
                      f"before it in its process left behind (docs/STYLE.md, tests)")
            else:
                print(f"      fails when run alone too: {alone_log}")
    for label, log, detail in runner.shard_failures:
        print(f"  FAILED {label}: {detail}" + (f": {log}" if log else ""))
    for name in ctest_failed:
        print(f"  FAILED {name} (CTest; its output is above, and in {build}/Testing/Temporary/LastTest.log)")
    ok = not failed and not ctest_failed and not runner.shard_failures and not unaccounted
    # One line for the end of the test command's output (scripts/test.sh).
    with open(os.path.join(runner.results, "summary.txt"), "w") as f:
        f.write(f"{args.build}: {run} tests run, {passed + ctest_passed} passed, "
                f"{len(failed) + len(ctest_failed) + len(runner.shard_failures)} failed, "
                f"{skipped} skipped\n")
        # The failed ones by name too: only the end of a long CI log may be at hand.
        for key in failed:
            exe_name, case = key.split(":", 1)
            detail = runner.outcome[key][2]
            verdict = diagnosis.get(key, ("",))[0]
            f.write(f"  failed: {case} ({exe_name}{', ' + detail if detail else ''}"
                    f"{', ' + verdict if verdict else ''})\n")
        for label, _, detail in runner.shard_failures:
            f.write(f"  failed: {label}: {detail}\n")
        for name in ctest_failed:
            f.write(f"  failed: {name} (CTest)\n")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
