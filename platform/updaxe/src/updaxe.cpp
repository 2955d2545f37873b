// Updaxe stand-in. The central library starts "Updaxe.exe StartDowload" without waiting and
// ignores the outcome; this program has no update source, so it says so and ends.
#include <stdio.h>
#include <strings.h>

int main(int argc, char** argv) {
  if (argc == 2 && strcasecmp(argv[1], "StartDowload") == 0) {
    puts("Updaxe stand-in: no update source configured");
    return 0;
  }
  fputs("Updaxe stand-in: the only argument it takes is \"StartDowload\"\n", stderr);
  return 2;
}
