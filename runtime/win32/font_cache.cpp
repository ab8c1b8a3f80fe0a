// GDI fonts by face name, size, weight, underline and character set.
#include "runtime/win32/font_cache.h"

#include "runtime/win32/wide_text.h"

namespace rt::win32 {

// The cache owns the handles that get returns: callers must not delete them, nor use them once it
// is gone.
FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::get(const rt::Font& font, int sizePixels) {
    // Every font property that shapes the LOGFONTW below is in the key, so two different requests
    // never share a handle.
    Key key{font.name, sizePixels, font.bold, font.underline, font.charset};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;

    LOGFONTW wanted{};
    wanted.lfHeight = -sizePixels;  // negative: the characters' height
    wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    wanted.lfUnderline = font.underline ? TRUE : FALSE;
    wanted.lfCharSet = font.charset == rt::Charset::Cyrillic ? RUSSIAN_CHARSET : ANSI_CHARSET;
    wanted.lfOutPrecision = OUT_DEFAULT_PRECIS;
    wanted.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    wanted.lfQuality = DEFAULT_QUALITY;
    wanted.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring face = widen(font.name);
    // Copies at most 31 characters and the closing null; the key keeps the full name.
    lstrcpynW(wanted.lfFaceName, face.c_str(), LF_FACESIZE);

    HFONT made = CreateFontIndirectW(&wanted);
    // A refused font is not stored, so the next request tries again.
    if (made) fonts_.emplace(std::move(key), made);
    return made;
}

}  // namespace rt::win32
