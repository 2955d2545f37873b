// The archiver of the tests and of the stand-in host's scripts: laid out in the installation tree
// as "Tools\zip", it archives nothing and writes the folder it was started in and each argument it
// received, one a line, to "ZarvoWin32\Tmp\TestArchiver.txt" under the drive root (ZARVO_ROOT).
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

int main(int argc, char** argv) {
  const char* root = getenv("ZARVO_ROOT");
  if (!root || !root[0]) return 2;
  const std::string folder = std::string(root) + "/ZarvoWin32/Tmp";
  mkdir((std::string(root) + "/ZarvoWin32").c_str(), 0777);
  mkdir(folder.c_str(), 0777);
  FILE* log = fopen((folder + "/TestArchiver.txt").c_str(), "wb");
  if (!log) return 3;
  char cwd[4096] = {0};
  if (!getcwd(cwd, sizeof cwd)) cwd[0] = 0;
  fprintf(log, "%s\n", cwd);
  for (int i = 1; i < argc; ++i) fprintf(log, "%s\n", argv[i]);
  fclose(log);
  return 0;
}
