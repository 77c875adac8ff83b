#pragma once
#include <string>
#include <vector>

namespace tf {

template <class E>
struct EnumNames {
  static constexpr bool defined = false;
};

}  // namespace tf

// Names of an enumeration's values 0, 1, 2... so content can write them as text.
// Use at global scope: TF_ENUM(MenuState, "Splash", "MainMenu")
#define TF_ENUM(E, ...)                                          \
  template <>                                                    \
  struct tf::EnumNames<E> {                                      \
    static constexpr bool defined = true;                        \
    static const std::vector<std::string>& names() {             \
      static const std::vector<std::string> n{__VA_ARGS__};      \
      return n;                                                  \
    }                                                            \
  }
