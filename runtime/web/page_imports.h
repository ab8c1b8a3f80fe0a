// What the page's script does for the web host: the functions the WebAssembly module
// imports from it (module "kelvoru"). Pictures are named by their file names (UTF-8),
// which the page decoded before the start, from the site's files or from bytes the
// module carries; places and sizes are in the canvas's pixels (device pixels), colours
// as red, green and blue.
#pragma once

#include <cstddef>

#define KELVORU_PAGE_IMPORT(name) __attribute__((import_module("kelvoru"), import_name(#name)))

extern "C" {

// Drawing on the window's canvas. Everything drawn until page_unclip stays inside the
// rectangle of page_clip.
KELVORU_PAGE_IMPORT(clip) void page_clip(int x, int y, int w, int h);
KELVORU_PAGE_IMPORT(unclip) void page_unclip();
KELVORU_PAGE_IMPORT(fill) void page_fill(int x, int y, int w, int h, int r, int g, int b);
// The picture scaled first to fitted and then to drawn pixels (the smooth filter or
// whole pixels), drawn from (x, y); its transparent pixels leave what is beneath.
KELVORU_PAGE_IMPORT(picture)
void page_picture(const char* name, std::size_t nameLength, int x, int y, int fittedW,
                  int fittedH, int drawnW, int drawnH, int smooth);
// The picture's width * 65536 + height, as the browser decoded it; 0 if it could not;
// -1 while its file is still on its way (a picture the first drawing does not draw,
// fetched once the window shows): drawn with every size 0 then, the page draws the
// window again when it has come.
KELVORU_PAGE_IMPORT(picture_size)
int page_picture_size(const char* name, std::size_t nameLength);
// Text in the faces the page serves: the host chooses a family (rt::chooseFamily) by
// asking which cover a text, selects it at a size, measures and draws lines in it.
//
// Whether the page serves `family` at the weight (bold only from a bold face) with
// every character of the UTF-8 text but control characters.
KELVORU_PAGE_IMPORT(face_covers)
int page_face_covers(const char* family, std::size_t familyLength, int bold, const char* text,
                     std::size_t textLength);
// The served face of `family` at the weight, `sizePixels` per em, selected for the
// widths and lines that follow; its line height, or 0 while its file is still being
// fetched (the page has the window drawn again once it has it).
KELVORU_PAGE_IMPORT(text_face)
int page_text_face(const char* family, std::size_t familyLength, int bold, int sizePixels);
// The width in pixels of UTF-8 text in the selected face.
KELVORU_PAGE_IMPORT(text_width) int page_text_width(const char* text, std::size_t length);
// One line in the selected face, its top-left corner at (x, y), underlined across
// `width` when asked.
KELVORU_PAGE_IMPORT(text_line)
void page_text_line(const char* text, std::size_t length, int x, int y, int width, int underline,
                    int r, int g, int b);
// A text no served face draws, left undrawn (the start's check reports it first).
KELVORU_PAGE_IMPORT(text_missing) void page_text_missing(const char* text, std::size_t length);

// The window: made at the size given, placed with its top-left corner at (x, y) of the
// page, shown, hidden in the task bar, given its icon.
KELVORU_PAGE_IMPORT(resize) void page_resize(int w, int h);
KELVORU_PAGE_IMPORT(place) void page_place(int x, int y);
KELVORU_PAGE_IMPORT(show) void page_show();
KELVORU_PAGE_IMPORT(minimise) void page_minimise();
KELVORU_PAGE_IMPORT(set_icon) void page_set_icon(const char* name, std::size_t nameLength);
// Every pointer event to the window while on; off lets go.
KELVORU_PAGE_IMPORT(capture) void page_capture(int on);
// Opens the address in a new tab, apart from this one (noopener); 0 if the browser
// refused.
KELVORU_PAGE_IMPORT(open) int page_open(const char* address, std::size_t length);
// The program could not start: what failed and what to do, shown on the page.
KELVORU_PAGE_IMPORT(failed)
void page_failed(const char* what, std::size_t whatLength, const char* remedy,
                 std::size_t remedyLength);
}
