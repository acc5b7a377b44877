/*
 * Free functions drive an object by member name: each puts its arguments in a vector and hands it,
 * with the kind of call, to one shared invoke that finds the Dispatch behind the reference.
 */
#include "platform/com/dispatch.h"

#include <string>

namespace velmora::com {

Dispatch::~Dispatch() = default;

namespace {

Variant invoke(const ObjectRef& object, std::string_view member, Dispatch::Call kind,
               std::vector<Variant>& args) {
    if (!object) throw NoObject();
    auto* target = dynamic_cast<Dispatch*>(object.get());
    // An object that is not a Dispatch cannot be driven by name, so the member is reported as
    // missing.
    if (target == nullptr) throw MemberNotFound(std::string(member));
    return target->invoke(member, kind, args);
}

}  // namespace

Variant call(const ObjectRef& object, std::string_view method, std::vector<Variant>& args) {
    return invoke(object, method, Dispatch::Call::Method, args);
}

Variant call(const ObjectRef& object, std::string_view method, std::vector<Variant>&& args) {
    // The temporary is passed on as an lvalue, so the callee may change it, but those changes are
    // lost when the call returns.
    return invoke(object, method, Dispatch::Call::Method, args);
}

Variant get(const ObjectRef& object, std::string_view property) {
    std::vector<Variant> none;
    return invoke(object, property, Dispatch::Call::Get, none);
}

void let(const ObjectRef& object, std::string_view property, Variant value) {
    std::vector<Variant> args{std::move(value)};
    invoke(object, property, Dispatch::Call::Let, args);
}

void set(const ObjectRef& object, std::string_view property, ObjectRef value) {
    std::vector<Variant> args{Variant(std::move(value))};
    invoke(object, property, Dispatch::Call::Set, args);
}

}  // namespace velmora::com
