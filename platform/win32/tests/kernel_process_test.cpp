/*
 * Starts programs, opens documents, extracts icons, reads user names and plays sounds, then
 * compares results with the call log. Programs run for real only from inside the installation tree
 * or when allowed by the settings, while documents, help and sounds are just recorded. The fixture
 * plants a shell script as Tool.exe, which writes its arguments to a file and exits with 7, so a
 * test can see both what arrived and that it ran.
 */
#include <windows.h>
#include <htmlhelp.h>
#include <lm.h>
#include <mmsystem.h>
#include <shellapi.h>

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "standin/call_log.h"
#include "testsupport/scratch.h"

namespace {

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::ClearCallLog();
    // A stand-in program inside the installation tree: it writes its arguments, one a line.
    root.WriteFile("ZarvoWin32/Strovan/Tool.exe", "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\nexit 7\n");
    // The host starts a script only if it has execute permission.
    chmod(root.Host("ZarvoWin32/Strovan/Tool.exe").c_str(), 0755);
  }
  // Runs a command line and returns the exit code (or the error of a refused start, negated).
  long Run(const char* commandLine, const char* folder = "C:\\ZarvoWin32\\Strovan") {
    // CreateProcessA takes a writable command line, so the literal is copied first.
    std::string cmd = commandLine;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // The negated error keeps refusals apart from exit codes: ERROR_ACCESS_DENIED, 5, comes back
    // as -5, while a run of Tool.exe gives 7.
    if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &si, &pi))
      return -static_cast<long>(GetLastError());
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 10000), WAIT_OBJECT_0);
    // A zero timeout only asks for the state, so the thread handle must already be signalled once
    // the process handle is.
    EXPECT_EQ(WaitForSingleObject(pi.hThread, 0), WAIT_OBJECT_0) << "the main thread ends with it";
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
    // CreateProcessA hands over two handles, and the caller closes both.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<long>(code);
  }
  testsupport::ScratchRoot root;
};

TEST_F(ProcessTest, ProgramsInTheInstallationStartWithWindowsArguments) {
  EXPECT_EQ(Run("\"C:\\zarvowin32\\STROVAN\\tool.exe\" plain \"two words\" c\\\"d \"e\\\\\" x\"\"y"), 7);
  // The script writes to a relative name, so finding the file here also shows that the folder
  // passed to Run became its working directory.
  EXPECT_EQ(root.ReadFile("ZarvoWin32/Strovan/args.txt"), "plain\ntwo words\nc\"d\ne\\\nxy\n");
  EXPECT_THAT(standin::CallLog(), testing::Contains(testing::StartsWith("CreateProcess \"C:\\zarvowin32")));
  EXPECT_EQ(Run("C:\\ZarvoWin32\\Strovan\\Tool a"), 7) << "\".exe\" is tried for a name without one";
  EXPECT_EQ(root.ReadFile("ZarvoWin32/Strovan/args.txt"), "a\n");
  // WinExec reports success with a value above 31; lower values are error codes.
  EXPECT_GT(WinExec("C:\\ZarvoWin32\\Strovan\\Tool.exe", SW_SHOWNORMAL), 31u);
}

TEST_F(ProcessTest, ProgramsOutsideTheInstallationAreRefused) {
  // The link lies in the tree but its target does not, so the decision has to rest on the resolved
  // path.
  ASSERT_EQ(symlink("/bin/true", root.Host("ZarvoWin32/Strovan/Outside.exe").c_str()), 0);
  EXPECT_EQ(Run("C:\\ZarvoWin32\\Strovan\\Outside.exe"), -static_cast<long>(ERROR_ACCESS_DENIED))
      << "a link out of the tree does not count as inside";
  EXPECT_THAT(standin::CallLog(), testing::ElementsAre("CreateProcess refused C:\\ZarvoWin32\\Strovan\\Outside.exe"));
  EXPECT_EQ(WinExec("C:\\ZarvoWin32\\Strovan\\Outside.exe", SW_SHOWNORMAL), static_cast<UINT>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(Run("/bin/true"), -static_cast<long>(ERROR_PATH_NOT_FOUND)) << "a host path is a path under the drive root";
  // The refusals are checked before this call, because it opens both ways to the program: through
  // the link and by its host path.
  ZarvoAllowProgram("/bin/true");
  EXPECT_EQ(Run("C:\\ZarvoWin32\\Strovan\\Outside.exe"), 0) << "allowed by the settings";
  EXPECT_EQ(Run("/bin/true"), 0);
  EXPECT_EQ(WinExec("C:\\Windows\\NotePad.exe report.txt", SW_SHOWNORMAL), static_cast<UINT>(ERROR_PATH_NOT_FOUND));
  // The folder exists and just the file is missing, hence a different error from the NotePad.exe
  // line, where the folder is missing too.
  EXPECT_EQ(Run("C:\\ZarvoWin32\\Strovan\\Missing.exe"), -static_cast<long>(ERROR_FILE_NOT_FOUND));
}

TEST_F(ProcessTest, ShellOpensDocumentsByRecordingThem) {
  root.WriteFile("ZarvoWin32/Tmp/Lista.htm", "<html/>");
  HINSTANCE r = ShellExecuteA(nullptr, "open", "C:\\ZarvoWin32\\Tmp\\Lista.htm", nullptr, "C:\\ZarvoWin32\\Tmp", SW_SHOWNORMAL);
  EXPECT_GT(reinterpret_cast<uintptr_t>(r), 32u);
  EXPECT_THAT(standin::CallLog(), testing::ElementsAre("ShellExecute open C:\\ZarvoWin32\\Tmp\\Lista.htm"));
  r = ShellExecuteA(nullptr, "open", "Missing.htm", nullptr, "C:\\ZarvoWin32\\Tmp", SW_SHOWNORMAL);
  // SE_ERR_FNF is 2, so callers that test for a value above 32 see a failure.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(r), static_cast<uintptr_t>(SE_ERR_FNF));
  // With no verb given, a program is started and its parameters follow the quoted path in the log.
  r = ShellExecuteA(nullptr, nullptr, "C:\\ZarvoWin32\\Strovan\\Tool.exe", "StartDowload", nullptr, SW_SHOWNORMAL);
  EXPECT_GT(reinterpret_cast<uintptr_t>(r), 32u) << "a program of the installation starts";
  EXPECT_THAT(standin::CallLog(), testing::Contains("ShellExecute \"C:\\ZarvoWin32\\Strovan\\Tool.exe\" StartDowload"));
}

TEST_F(ProcessTest, IconsOfAFileAreExtractedLargeAndSmall) {
  // The content is not real icon data; the handles below are given all the same.
  root.WriteFile("ZarvoWin32/Icons/sheet.ico", "icon");
  standin::ClearCallLog();
  HICON large = nullptr, small = nullptr;
  // One large and one small icon are asked for, starting at index 2, and the result counts both.
  EXPECT_EQ(ExtractIconExA("C:\\ZarvoWin32\\Icons\\sheet.ico", 2, &large, &small, 1), 2u);
  ICONINFO info;
  ASSERT_TRUE(GetIconInfo(large, &info));
  EXPECT_TRUE(info.fIcon);
  // The icon's info hands its caller a copy of each of its bitmaps, the caller's to free.
  EXPECT_TRUE(DeleteObject(info.hbmMask));
  EXPECT_TRUE(DeleteObject(info.hbmColor));
  EXPECT_TRUE(DestroyIcon(large));
  EXPECT_TRUE(DestroyIcon(small));
  EXPECT_FALSE(DestroyIcon(small)) << "destroyed once";
  // Both variables still hold destroyed handles, so the failed call has to overwrite them with
  // null. It is logged like the one that worked.
  EXPECT_EQ(ExtractIconExA("C:\\ZarvoWin32\\Icons\\missing.ico", 0, &large, &small, 1), 0u);
  EXPECT_EQ(large, nullptr);
  EXPECT_EQ(small, nullptr);
  EXPECT_THAT(standin::CallLog(), testing::ElementsAre("ExtractIconEx C:\\ZarvoWin32\\Icons\\sheet.ico,2",
                                                       "ExtractIconEx C:\\ZarvoWin32\\Icons\\missing.ico,0"));
}

TEST_F(ProcessTest, UserNamesComeFromTheSettings) {
  ZarvoSetUserName("kovacs.janos");
  // The literal is split because the c after \xE1 is a hex digit and would be read as part of the
  // escape.
  ZarvoSetUserFullName("Kov\xE1" "cs J\xE1nos");
  char name[64];
  DWORD size = sizeof name;
  ASSERT_TRUE(GetUserNameA(name, &size));
  EXPECT_STREQ(name, "kovacs.janos");
  EXPECT_EQ(size, 13u) << "with the zero";
  // Four bytes cannot hold 12 characters and the zero, so the call fails and puts the needed 13 in
  // size.
  size = 4;
  EXPECT_FALSE(GetUserNameA(name, &size));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(size, 13u);

  LPBYTE buffer = nullptr;
  // The name is matched in any case but returned as it was set. The call allocates the buffer,
  // which NetApiBufferFree releases.
  ASSERT_EQ(NetUserGetInfo(nullptr, u"KOVACS.JANOS", 2, &buffer), static_cast<DWORD>(NERR_Success));
  auto* info = reinterpret_cast<USER_INFO_2*>(buffer);
  EXPECT_EQ(std::u16string(info->usri2_full_name), u"Kovács János");
  EXPECT_EQ(std::u16string(info->usri2_name), u"kovacs.janos");
  EXPECT_EQ(NetApiBufferFree(buffer), static_cast<DWORD>(NERR_Success));
  EXPECT_EQ(NetUserGetInfo(nullptr, u"nobody", 2, &buffer), static_cast<DWORD>(NERR_UserNotFound));
  ZarvoSetUserName(nullptr);
  ZarvoSetUserFullName(nullptr);
  size = sizeof name;
  ASSERT_TRUE(GetComputerNameA(name, &size));
  // Unlike GetUserNameA, this size leaves out the terminating zero.
  EXPECT_EQ(size, strlen(name));
}

TEST_F(ProcessTest, HelpAndSoundsAreRecorded) {
  // The test creates neither the sound nor the help file; the calls are logged in order without
  // them.
  PlaySoundA("C:\\ZarvoWin32\\Strovan\\ElemzesKesz.Wav", nullptr, SND_ASYNC | SND_FILENAME);
  MessageBeep(0x30);
  Beep(440, 100);
  HtmlHelpA(nullptr, "C:\\ZarvoWin32\\Strovan\\Help\\Logical.chm", HH_HELP_CONTEXT, 101);
  EXPECT_THAT(standin::CallLog(), testing::ElementsAre("PlaySound C:\\ZarvoWin32\\Strovan\\ElemzesKesz.Wav",
                                                      "MessageBeep MB_ICONEXCLAMATION", "Beep 440 100",
                                                      "HtmlHelp C:\\ZarvoWin32\\Strovan\\Help\\Logical.chm HH_HELP_CONTEXT 101"));
  standin::ClearCallLog();
  EXPECT_TRUE(standin::CallLog().empty());
}

}  // namespace
