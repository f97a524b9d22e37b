#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace kansu {

// The bytes of a font file, however they are held: read into memory, or mapped from the file
// so that only the pages the text needs become resident (the font is several megabytes, and
// the window prints digits and a few labels).
class FontBytes {
 public:
  FontBytes() = default;
  // Bytes owned by `owner`, which keeps them alive as long as any copy of this.
  FontBytes(const unsigned char* data, std::size_t size, std::shared_ptr<const void> owner)
      : data_(data), size_(size), owner_(std::move(owner)) {}

  static FontBytes FromVector(std::vector<unsigned char> bytes) {
    auto held = std::make_shared<const std::vector<unsigned char>>(std::move(bytes));
    return FontBytes(held->data(), held->size(), held);
  }

  const unsigned char* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::shared_ptr<const void> owner_;
};

}  // namespace kansu
