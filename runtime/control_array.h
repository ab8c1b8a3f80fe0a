// A control array: one name, members reached by index, one handler for all.
#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Owns `count` members, T(name, 0) .. T(name, count - 1).
template <class T>
class ControlArray {
public:
    ControlArray(const std::string& name, int count) {
        for (int i = 0; i < count; ++i) members_.push_back(std::make_unique<T>(name, i));
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    T& operator()(int index) const {
        assert(index >= 0 && index < size());
        return *members_[index];
    }
    int size() const { return static_cast<int>(members_.size()); }

private:
    std::vector<std::unique_ptr<T>> members_;
};

}  // namespace rt
