// A picture as the controls hold it: a shared handle on encoded image bytes.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace rt {

class Picture {
public:
    // The empty picture: a control holding it shows nothing.
    Picture() = default;
    // `bytes` must outlive every copy (the game's pictures are embedded data).
    Picture(std::string name, std::span<const unsigned char> bytes);

    bool empty() const { return !source_; }
    const std::string& name() const;
    std::span<const unsigned char> bytes() const;
    // Same identity means the same picture; the backend caches decoded images by it.
    const void* identity() const { return source_.get(); }

    friend bool operator==(const Picture& a, const Picture& b) { return a.source_ == b.source_; }

private:
    struct Source {
        std::string name;
        std::span<const unsigned char> bytes;
    };
    std::shared_ptr<const Source> source_;
};

// A picture loaded with no file name.
inline Picture LoadPicture() { return Picture(); }

}  // namespace rt
