#pragma once
#include <functional>
#include <random>
#include <vector>

namespace tf {

// The house networks' fills: every request is answered `latency` seconds after it was made,
// filled with the settings' chance, in the order the requests came.
class HouseLoads {
 public:
  using Answer = std::function<void(bool filled)>;
  HouseLoads(double latency, double fillRate, uint64_t seed) : latency_(latency), fill_(fillRate), rng_(seed) {}

  void request(double now, Answer answer) { pending_.push_back({now + latency_, std::move(answer)}); }
  size_t pending() const { return pending_.size(); }
  void tick(double now) {
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
      if (p.due > now) return false;
      due.push_back(std::move(p));
      return true;
    });
    for (Pending& p : due) p.answer(fill_(rng_));
  }

 private:
  struct Pending {
    double due;
    Answer answer;
  };
  double latency_;
  std::bernoulli_distribution fill_;
  std::mt19937_64 rng_;
  std::vector<Pending> pending_;
};

}  // namespace tf
