#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace tf {

// One event of an ad object. Subscribers keep the id so that a component going away can
// take its handler back; a handler may unsubscribe (or destroy the ad) while it runs.
template <class... Args>
class AdSignal {
 public:
  using Handler = std::function<void(Args...)>;
  int subscribe(Handler handler) {
    handlers_.emplace_back(++lastId_, std::move(handler));
    return lastId_;
  }
  void unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  size_t size() const { return handlers_.size(); }
  void fire(Args... args) const {
    auto copy = handlers_;
    for (auto& [id, handler] : copy) handler(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int lastId_ = 0;
};

}  // namespace tf
