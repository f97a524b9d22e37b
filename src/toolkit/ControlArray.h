#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace kansu {

// The members of a control array by index; indexes may have gaps (Label4 has no member 7).
template <typename T>
class ControlArray {
 public:
  void Add(int index, T* control) { members_[index] = control; }

  T& operator()(int index) const {
    const auto found = members_.find(index);
    if (found == members_.end()) {
      throw std::out_of_range("control array element " + std::to_string(index) + " does not exist");
    }
    return *found->second;
  }
  bool Has(int index) const { return members_.count(index) != 0; }
  int Count() const { return static_cast<int>(members_.size()); }

 private:
  std::map<int, T*> members_;
};

}  // namespace kansu
