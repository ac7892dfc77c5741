/* Tells whether a static control shows its whole text, for the desktop tests
   of labels whose text changes. Usage: text_fits.exe HWND (decimal or 0x hex).
   Lays the text out as the control draws it (word breaks, and breaks inside
   a word with SS_EDITCONTROL) in the window's font at 96 DPI (Tahoma, 12
   pixels high) and prints "text=<w>x<h> client=<w>x<h>". Exit code 0 when the
   text fits the client area, 1 when it does not, 2 for a usage error. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  HWND window;
  WCHAR text[1024];
  RECT client, needed;
  HDC screen;
  HFONT font, old;
  UINT format = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX;
  if (argc < 2 || !IsWindow(window = (HWND)(INT_PTR)strtoull(argv[1], NULL, 0))) return 2;
  GetWindowTextW(window, text, 1024);
  GetClientRect(window, &client);
  if (GetWindowLongPtrW(window, GWL_STYLE) & SS_EDITCONTROL) format |= DT_EDITCONTROL;
  screen = GetDC(NULL);
  font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
  old = (HFONT)SelectObject(screen, font);
  needed = client;
  DrawTextW(screen, text, -1, &needed, format);
  SelectObject(screen, old);
  DeleteObject(font);
  ReleaseDC(NULL, screen);
  printf("text=%ldx%ld client=%ldx%ld\n", needed.right - needed.left, needed.bottom - needed.top, client.right,
         client.bottom);
  return needed.right - needed.left <= client.right && needed.bottom - needed.top <= client.bottom ? 0 : 1;
}
