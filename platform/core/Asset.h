#pragma once
#include <memory>
#include <string>

namespace tf {

// A loaded content asset (clip, texture, material, template...) with the path it came from.
// T may be an incomplete type where the asset is only held.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::shared_ptr<T> p, std::string path) : ptr_(std::move(p)), path_(std::move(path)) {}
  T* get() const { return ptr_.get(); }
  T* operator->() const { return ptr_.get(); }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  const std::string& path() const { return path_; }
  const std::shared_ptr<T>& shared() const { return ptr_; }
  bool operator==(const Asset& o) const { return ptr_ == o.ptr_; }

 private:
  std::shared_ptr<T> ptr_;
  std::string path_;
};

}  // namespace tf
