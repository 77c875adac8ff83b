#include "platform/core/Handle.h"

namespace tf {

HandleTable& HandleTable::objects() {
  static HandleTable table;
  return table;
}

HandleTable& HandleTable::components() {
  static HandleTable table;
  return table;
}

Id HandleTable::add(void* target) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
    // Room for every slot to be freed, so that destroying an object never allocates.
    if (free_.capacity() < slots_.capacity()) free_.reserve(slots_.capacity());
  }
  slots_[index].target = target;
  return Id{index, slots_[index].generation};
}

void HandleTable::remove(Id id) {
  if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return;
  Slot& slot = slots_[id.index];
  slot.target = nullptr;
  // Skip 0 on wrap-around so that a default Id never matches a live slot.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(id.index);
}

void* HandleTable::get(Id id) const {
  if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.target : nullptr;
}

}  // namespace tf
