// A control array: one name, members reached by index, one handler for all.
#pragma once

#include <cassert>
#include <vector>

namespace rt {

template <class T>
class ControlArray {
public:
    void add(T& member) { members_.push_back(&member); }
    T& operator()(int index) const {
        assert(index >= 0 && index < static_cast<int>(members_.size()));
        return *members_[index];
    }
    int size() const { return static_cast<int>(members_.size()); }

private:
    std::vector<T*> members_;
};

}  // namespace rt
