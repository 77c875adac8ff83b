#pragma once
#include <cstdint>
#include <vector>

namespace tf {

// A generation-checked id. A slot is reused only with a new generation, so an id
// kept after its target died (or after its scene was unloaded) resolves to nothing
// instead of dangling. Ids are process-wide so that class-level (static) references
// stay safe across scene loads and across runtimes.
struct Id {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live slot
  bool operator==(const Id&) const = default;
  explicit operator bool() const { return generation != 0; }
};

class HandleTable {
 public:
  static HandleTable& objects();
  static HandleTable& components();

  Id add(void* target);
  void remove(Id id);
  void* get(Id id) const;

 private:
  struct Slot {
    void* target = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace tf
