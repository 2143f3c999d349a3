#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace olv {

// A list that is replaced as a whole and never changed in place. Copying it is
// cheap and shares the items; assigning a new list to a field leaves every earlier
// copy with the items it had, so a reader that kept the old list keeps its contents.
template <typename T>
class SharedList {
public:
    SharedList() : items_(std::make_shared<const std::vector<T>>()) {}
    SharedList(std::vector<T> items) : items_(std::make_shared<const std::vector<T>>(std::move(items))) {}

    const std::vector<T>& items() const { return *items_; }
    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    auto begin() const { return items_->begin(); }
    auto end() const { return items_->end(); }

    // Whether both name the very same list object (not merely equal items).
    bool isSameListAs(const SharedList& other) const { return items_ == other.items_; }

private:
    std::shared_ptr<const std::vector<T>> items_;
};

} // namespace olv
