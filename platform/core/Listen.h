#pragma once
#include <functional>

namespace tf {

// How a platform module asks to hear one kind of event without knowing who delivers
// it: the module hands the hook a listener, and the owner of those events (the app's
// event pump for SDL's) calls every listener handed over, in that order. An empty hook
// means nobody delivers such events in this run.
template <class Event>
using Listen = std::function<void(std::function<void(const Event&)>)>;

}  // namespace tf
