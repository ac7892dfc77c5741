/* Keeps one program alive in a test run's Wine prefix, so that Wine does not
   shut its services down between two programs (a 10 s stall each time). */
#include <windows.h>

int main(void) {
  Sleep(INFINITE);
  return 0;
}
