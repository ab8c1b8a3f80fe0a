// A test module for the game's page in place of the game's own: it draws every painter
// scene, each at its place on one canvas, through the web host's painter and the
// page's script, and does nothing else. The page calls it as it calls the game.
#include <vector>

#include "runtime/web/page_imports.h"
#include "runtime/web/web_host.h"
#include "support/painter_scenes.h"

#define KELVORU_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

using rt::PixelRect;

PixelRect shifted(PixelRect r, rt::PixelPoint by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

// The pictures the scenes draw, once each.
const std::vector<rt::Picture>& scenePictures() {
    static const std::vector<rt::Picture> pictures = [] {
        std::vector<rt::Picture> found;
        for (const auto& scene : testsupport::painterScenes())
            for (const auto& d : scene.drawings)
                for (const auto& c : d.list)
                    if (const auto* p = std::get_if<rt::PictureCommand>(&c)) {
                        bool known = false;
                        for (const auto& f : found) known = known || f == p->picture;
                        if (!known) found.push_back(p->picture);
                    }
        return found;
    }();
    return pictures;
}

void drawSheet() {
    rt::web::WebHost host;
    for (const auto& scene : testsupport::painterScenes()) {
        const rt::PixelPoint at = scene.placeOnSheet;
        for (const auto& d : scene.drawings) {
            rt::DrawList list = d.list;
            for (auto& command : list) {
                std::visit([&](auto& c) { c.clip = shifted(c.clip, at), c.rect = shifted(c.rect, at); },
                           command);
            }
            std::vector<PixelRect> damage;
            for (const PixelRect& r : d.damage) damage.push_back(shifted(r, at));
            host.draw(list, damage);
        }
    }
}

}  // namespace

// The pictures the scenes draw: their names, and the bytes of those made here, for the
// page to decode; a picture with none is the site's file of its name.
KELVORU_EXPORT(kelvoru_picture_count) int kelvoru_picture_count() {
    return static_cast<int>(scenePictures().size());
}
KELVORU_EXPORT(kelvoru_picture_name) const char* kelvoru_picture_name(int i) {
    return scenePictures()[i].name().data();
}
KELVORU_EXPORT(kelvoru_picture_name_size) int kelvoru_picture_name_size(int i) {
    return static_cast<int>(scenePictures()[i].name().size());
}
KELVORU_EXPORT(kelvoru_picture_bytes) const unsigned char* kelvoru_picture_bytes(int i) {
    return scenePictures()[i].bytes().data();
}
KELVORU_EXPORT(kelvoru_picture_size) int kelvoru_picture_size(int i) {
    return static_cast<int>(scenePictures()[i].bytes().size());
}
KELVORU_EXPORT(kelvoru_start) int kelvoru_start(double, double, int, int, int) {
    const rt::PixelSize sheet = testsupport::painterSceneSheet();
    page_resize(sheet.w, sheet.h);
    page_place(0, 0);
    drawSheet();
    page_show();
    return 1;
}
// A face arrived: drawn again with it.
KELVORU_EXPORT(kelvoru_exposed) void kelvoru_exposed(double) { drawSheet(); }
KELVORU_EXPORT(kelvoru_answer) double kelvoru_answer(double) { return -1; }
KELVORU_EXPORT(kelvoru_screen_text_changed) int kelvoru_screen_text_changed() { return 0; }
KELVORU_EXPORT(kelvoru_page_changed) void kelvoru_page_changed(double, double, int, int, int) {}
KELVORU_EXPORT(kelvoru_move) void kelvoru_move(double, int, int, int) {}
KELVORU_EXPORT(kelvoru_press) void kelvoru_press(double, int, int, int, int) {}
KELVORU_EXPORT(kelvoru_release) void kelvoru_release(double, int, int, int, int) {}
KELVORU_EXPORT(kelvoru_capture_lost) void kelvoru_capture_lost(double) {}
KELVORU_EXPORT(kelvoru_restored) void kelvoru_restored(double) {}
