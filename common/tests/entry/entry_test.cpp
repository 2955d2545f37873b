// The module entry of a module library, through the test module "TestModul.Dll": the record
// checks, the hook of the host window procedure, the module start's resource library and the
// close, with its restore deferred while a call through the host procedure is still running.
#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

namespace {

using EntryFn = int (*)(ApplDllVezMu*, Ond*);

// Resolves an export to the wanted function type. The detour through void* keeps the compiler from
// objecting to a cast between unrelated function pointer types. GetProcAddress gives null for an
// absent export and the casts keep that null.
template <class F>
F Proc(HMODULE module, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// What HostProc saw and how it should behave. The WM_USER branch is switched on by host being
// non-null; closeThroughSlot holds the procedure that branch expects to find in the slot.
struct HostProcLog {
  std::vector<UINT> messages;
  WNDPROC closeThroughSlot = nullptr;  // when set, message WM_USER closes the module from inside
  ApplDllVezMu* host = nullptr;
};
// A window procedure has no parameter for test data, so the log is a global. SetUp replaces it, or
// messages of an earlier test would be counted.
HostProcLog g_hostLog;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM, LPARAM) {
  g_hostLog.messages.push_back(message);
  // The module's own procedure is still on the stack here: it forwarded WM_USER to this one, and
  // the close command goes back into it as a nested call.
  if (message == WM_USER && g_hostLog.host) {
    // The host handles a message by sending the close command to its main window, whose
    // procedure is the module's while it is hooked.
    g_hostLog.host->window_proc_slot(window, WM_COMMAND, 21002, 0);
    EXPECT_EQ(g_hostLog.host->window_proc_slot, reinterpret_cast<WNDPROC>(g_hostLog.closeThroughSlot))
        << "the slot stays with the module while the call through the host procedure runs";
    // Differs from the usual 42, so a caller can tell from the result which branch ran.
    return 7;
  }
  return 42;
}

class EntryTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    root->CopyInstallation();
    g_hostLog = HostProcLog();
    // Set before the entry runs, since this is the procedure the module finds, hooks over and
    // later has to put back.
    host->window_proc_slot = HostProc;
  }
  void TearDown() override {
    // Skipped when module is null; a test that unloads the library itself must therefore clear the
    // handle.
    if (module) FreeLibrary(module);
    ModuleFixture::TearDown();
  }

  // Not part of SetUp, so that a test can change the installation first, as the one that deletes
  // the resource library does.
  void Load() {
    module = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\TestModul.Dll");
    ASSERT_NE(module, nullptr);
    entry = Proc<EntryFn>(module, "OndApplMain");
    ASSERT_NE(entry, nullptr);
    applWndProc = Proc<WNDPROC>(module, "ApplWndProc");
    ASSERT_NE(applWndProc, nullptr);
  }

  // The module's WM_COMMAND posts to the main window.
  std::vector<WPARAM> PostedCommands() {
    std::vector<WPARAM> out;
    MSG msg;
    // Empties the window's queue: messages other than WM_COMMAND are removed too and dropped, so a
    // second call returns only what was posted since the first.
    while (PeekMessageA(&msg, mainWindow, 0, 0, PM_REMOVE))
      if (msg.message == WM_COMMAND) out.push_back(msg.wParam);
    return out;
  }

  HMODULE module = nullptr;
  EntryFn entry = nullptr;
  WNDPROC applWndProc = nullptr;
};

TEST_F(EntryTest, RefusesRecordsThatFailTheirChecksInOrder) {
  Load();
  struct Case {
    const char* hostVersion;
    int32_t hostSize;
    const char* ondVersion;
    int32_t ondSize;
    const char* message;
  };
  // The second row has both host fields wrong and still expects the version message, which fixes
  // the order: version before size. The other rows have a single wrong field each.
  const Case cases[] = {
      {"V9.10", 10009, "V10.0", 287243, "System Data version error! ('ApplDllVezMu' structura)"},
      {"V9.10", 10008, "V10.0", 287243, "System Data version error! ('ApplDllVezMu' structura)"},
      {"V9.11", 10008, "V10.0", 287243, "System Data long error! ('ApplDllVezMu' structura)"},
      {"V9.11", 10009, "V10.1", 287243, "System Data version error! ('Ond' structura)"},
      {"V9.11", 10009, "V10.0", 287242, "System Data long error! ('Ond' structura)"},
  };
  for (const Case& c : cases) {
    // Boxes and recorded calls are cleared per row, because each row expects exactly one box and
    // no LastCommand. All four record fields are rewritten, so no row depends on the one before.
    standin::ui::ClearEvents();
    hubrix_double::Reset();
    strcpy(host->version, c.hostVersion);
    host->record_size = c.hostSize;
    strcpy(ond->version, c.ondVersion);
    ond->record_size = c.ondSize;
    EXPECT_EQ(entry(host, ond), 1) << c.message;
    std::vector<standin::ui::Event> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u) << c.message;
    EXPECT_EQ(boxes[0].name, c.message);
    EXPECT_EQ(boxes[0].caption, "Brinvexo STROVAN V10.0 system ERROR:");
    EXPECT_EQ(boxes[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
    // A refused entry must leave the host as it was: no hook counted and its own procedure still
    // in the slot.
    EXPECT_EQ(host->hook_count, 0) << c.message;
    EXPECT_EQ(host->window_proc_slot, HostProc);
    EXPECT_EQ(hubrix_double::CountOf("LastCommand"), 0);
  }
}

TEST_F(EntryTest, ValidRecordsHookOnceAndTheHostProcedureIsStillReached) {
  Load();
  // The fields start with the opposite of what is expected, so that the 105 and the zeros below
  // can only come from the entry.
  host->last_command = 0;
  ond->plan_changed = 1;
  ond->project_writable = ond->field_store_writable = ond->edit_permission = 1;
  host->plan_writable = 1;
  ASSERT_EQ(entry(host, ond), 0);
  EXPECT_EQ(host->last_command, 105);
  EXPECT_EQ(host->hook_count, 1);
  EXPECT_EQ(host->window_proc_slot, applWndProc);
  EXPECT_EQ(ond->plan_changed, 0);
  EXPECT_EQ(ond->project_writable + ond->field_store_writable + ond->edit_permission + host->plan_writable, 0);
  EXPECT_TRUE(Boxes().empty()) << "the resource library is there";

  // Entering again must not hook again. Otherwise the module's procedure would be taken for the
  // host's and forwarding would lead back to itself.
  ASSERT_EQ(entry(host, ond), 0);
  EXPECT_EQ(host->hook_count, 1);
  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_USER + 5, 0, 0), 42) << "reaches the host's own procedure";
  ASSERT_EQ(g_hostLog.messages.size(), 1u);
  EXPECT_EQ(g_hostLog.messages[0], static_cast<UINT>(WM_USER + 5));

  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_COMMAND, 21002, 0), 0);
  EXPECT_EQ(host->window_proc_slot, HostProc);
  EXPECT_EQ(host->hook_count, 0);
  EXPECT_EQ(host->procedure_restored, 1);
  EXPECT_EQ(host->module_close_request, 1);
  EXPECT_EQ(hubrix_double::CountOf("CheckModulRootBars"), 1);
  EXPECT_EQ(hubrix_double::CountOf("DisabledAllNonFunkcionTool"), 1);
  EXPECT_EQ(hubrix_double::CountOf("LogViewerClearDrawLogElem"), 1);
}

TEST_F(EntryTest, CloseFromInsideTheHostProcedureRestoresWhenTheCallReturns) {
  Load();
  ASSERT_EQ(entry(host, ond), 0);
  // Arms the WM_USER branch of HostProc. The restore has to wait for the outer call: slot, module,
  // HostProc, nested close, return 7, and only then is HostProc back in the slot.
  g_hostLog.host = host;
  g_hostLog.closeThroughSlot = applWndProc;
  // Through the module's procedure into the host's, which closes the module: no endless wait.
  EXPECT_EQ(host->window_proc_slot(mainWindow, WM_USER, 0, 0), 7);
  EXPECT_EQ(host->window_proc_slot, HostProc);
  EXPECT_EQ(host->hook_count, 0);
  EXPECT_EQ(host->procedure_restored, 1);
  EXPECT_EQ(host->module_close_request, 1);
}

TEST_F(EntryTest, CloseWithoutHookRestoresNothingButRequestsTheClose) {
  Load();
  ASSERT_EQ(entry(host, ond), 0);
  ASSERT_EQ(host->window_proc_slot(mainWindow, WM_COMMAND, 21002, 0), 0);
  // Both marks were set by the first close; zeroed, they show what the second one does by itself.
  host->procedure_restored = 0;
  host->module_close_request = 0;
  // A procedure other than HostProc, so that writing the remembered one back once more would be
  // noticed.
  WNDPROC other = testsupport::PlainWindowProc;
  host->window_proc_slot = other;
  // A second close through the module's procedure, after its hook was given back.
  applWndProc(mainWindow, WM_COMMAND, 21002, 0);
  EXPECT_EQ(host->window_proc_slot, other);
  EXPECT_EQ(host->hook_count, 0);
  EXPECT_EQ(host->procedure_restored, 0);
  EXPECT_EQ(host->module_close_request, 1);
}

TEST_F(EntryTest, MissingResourceLibraryShowsTheErrorAndPostsTheClose) {
  // Deleted before the module is loaded and entered, so the entry cannot find it.
  ASSERT_TRUE(DeleteFileA("C:\\ZarvoWin32\\Strovan\\TestModulHunRc.dll"));
  Load();
  // The entry still reports success. The close is posted, not carried out inside the entry, so it
  // waits in the queue where PostedCommands finds it.
  EXPECT_EQ(entry(host, ond), 0);
  std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "LoadLibrary ERROR");
  EXPECT_NE(boxes[0].name.find("TestModulHunRc.dll"), std::string::npos) << boxes[0].name;
  std::vector<WPARAM> posted = PostedCommands();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0], 21002u);
}

TEST_F(EntryTest, ResourceLibraryIsLoadedByItsLanguageName) {
  Load();
  ASSERT_EQ(entry(host, ond), 0);
  auto resources = Proc<HINSTANCE (*)()>(module, "TestModulResources");
  ASSERT_NE(resources, nullptr);
  HINSTANCE rc = resources();
  ASSERT_NE(rc, nullptr);
  char text[64] = {0};
  // LoadStringA returns the number of characters copied, 0 when the string is absent, so this
  // shows that the handle belongs to a library with resources.
  EXPECT_GT(LoadStringA(rc, 1, text, sizeof text), 0);
  EXPECT_STREQ(text, "TestModul");
  EXPECT_TRUE(PostedCommands().empty());
}

TEST_F(EntryTest, LibraryLoadedAgainComesBackWithFreshGlobals) {
  Load();
  ASSERT_EQ(entry(host, ond), 0);
  auto kept = Proc<const void* (*)()>(module, "TestModulKeptHost");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept(), host);
  auto instance = Proc<HINSTANCE (*)()>(module, "TestModulInstance");
  EXPECT_EQ(instance(), reinterpret_cast<HINSTANCE>(module)) << "DllMain keeps the instance handle";
  // The close gives the slot back before the unload; left hooked, it would point into code that is
  // no longer mapped.
  host->window_proc_slot(mainWindow, WM_COMMAND, 21002, 0);
  ASSERT_TRUE(FreeLibrary(module));
  // Keeps TearDown from freeing the handle a second time should the next load fail.
  module = nullptr;
  Load();
  // Addresses from the first load are void after the unload, so the export is looked up again. The
  // entry has not run since, hence the null expected below.
  kept = Proc<const void* (*)()>(module, "TestModulKeptHost");
  EXPECT_EQ(kept(), nullptr);
}

}  // namespace
