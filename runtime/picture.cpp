// Pictures held by controls.
#include "runtime/picture.h"

namespace rt {

Picture::Picture(std::string name, std::span<const unsigned char> bytes)
    : source_(std::make_shared<const Source>(Source{std::move(name), bytes})) {}

const std::string& Picture::name() const {
    // The name goes back by reference, so the empty picture needs a string that outlives the call;
    // this static one serves every such call.
    static const std::string none;
    return source_ ? source_->name : none;
}

std::span<const unsigned char> Picture::bytes() const {
    return source_ ? source_->bytes : std::span<const unsigned char>();
}

}  // namespace rt
