#pragma once
// A control array: members that share a name and differ by an index, and share
// one set of handlers that receive the member's index.
//
//   ui::ControlArray<ui::TextBox> t_Pastas{this, "t_Pastas"};
//   ...
//   t_Pastas.add(0);
//   t_Pastas.add(1, f_Adresas);   // a member inside a frame
//   t_Pastas.on(&ui::TextBox::KeyPress, [this](int Index, int& KeyAscii) { ... });
//   t_Pastas(1).Text("LT-01100");

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/control.h"

namespace velmora::ui {

class ControlArrayBase {
  public:
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;
    virtual ~ControlArrayBase() = default;

    const std::string& Name() const { return name_; }
    int Count() const { return static_cast<int>(members_.size()); }
    int LBound() const;  // errNoSuchElement when empty
    int UBound() const;
    bool exists(int index) const { return members_.count(index) != 0; }
    Control* member(int index) const;
    std::vector<int> indexes() const;

  protected:
    ControlArrayBase(Container* in, std::string name) : container_(in), name_(std::move(name)) {}
    void adopt(std::unique_ptr<Control> c, int index);
    [[noreturn]] void missing(int index) const;
    Container* container_;
    std::string name_;
    std::map<int, std::unique_ptr<Control>> members_;
};

template <class T>
class ControlArray : public ControlArrayBase {
  public:
    ControlArray(Container* in, std::string name) : ControlArrayBase(in, std::move(name)) {}
    ControlArray(Container& in, std::string name) : ControlArrayBase(&in, std::move(name)) {}

    T& add(int index) { return add(index, *container_); }
    T& add(int index, Container& in) {
        if (exists(index)) missing(index);
        auto c = std::make_unique<T>(&in, name_);
        T& member = *c;
        adopt(std::move(c), index);
        for (const auto& bind : binders_) bind(member, index);
        return member;
    }

    // The member; errNoSuchElement when there is none.
    T& operator()(int index) const {
        Control* c = member(index);
        if (!c) missing(index);
        return static_cast<T&>(*c);
    }
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (const auto& [index, c] : members_) out.push_back(static_cast<T*>(c.get()));
        return out;
    }

    // One handler for an event of every member, present and future; it receives
    // the member's index first.
    template <class C, class... A>
    void on(Event<A...> C::*event, std::type_identity_t<std::function<void(int, A...)>> handler) {
        auto bind = [event, handler](T& member, int index) {
            member.*event = [handler, index](A... a) { handler(index, std::forward<A>(a)...); };
        };
        for (const auto& [index, c] : members_) bind(static_cast<T&>(*c), index);
        binders_.push_back(std::move(bind));
    }
    template <class C, class W, class... A>
    void on(Event<A...> C::*event, W* window, void (W::*method)(int, A...)) {
        on(event, [window, method](int index, A... a) { (window->*method)(index, std::forward<A>(a)...); });
    }

  private:
    std::vector<std::function<void(T&, int)>> binders_;
};

}  // namespace velmora::ui
