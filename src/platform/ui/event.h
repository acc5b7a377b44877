#pragma once
// An event of a control: one handler, as in the original toolkit. The toolkit
// raises it through its dispatch (which catches what escapes the handler);
// calling it directly runs the handler as a plain call, the way the system's
// code "runs X's Click".

#include <functional>
#include <type_traits>
#include <utility>

namespace velmora::ui {

template <class... A>
class Event {
  public:
    using Handler = std::function<void(A...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Event& operator=(Handler h) {
        handler_ = std::move(h);
        return *this;
    }
    template <class C>
    void bind(C* object, void (C::*method)(A...)) {
        handler_ = [object, method](A... a) { (object->*method)(std::forward<A>(a)...); };
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }
    // The handler bound now (to put it back after standing in for it).
    const Handler& handler() const { return handler_; }
    // Runs a copy, so that a handler may rebind or drop its own event.
    void operator()(A... a) const {
        if (!handler_) return;
        Handler running = handler_;
        running(std::forward<A>(a)...);
    }

  private:
    Handler handler_;
};

}  // namespace velmora::ui
