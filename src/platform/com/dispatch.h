#pragma once
// An object driven late-bound, by member name, as an automation client drives a
// component: properties are read and assigned, methods called with arguments
// passed by reference (the callee may change them). Member names match without
// regard to case; the implementation compares them with text::equal_nocase.

#include <string_view>
#include <vector>

#include "platform/com/error.h"
#include "platform/com/variant.h"

namespace velmora::com {

class Dispatch : public Object {
  public:
    // Let assigns a value, Set an object reference; both pass it as the last argument.
    enum class Call { Method, Get, Let, Set };

    ~Dispatch() override;

    // Throws MemberNotFound for a member the object does not have.
    virtual Variant invoke(std::string_view member, Call call, std::vector<Variant>& args) = 0;
};

// Each throws NoObject for an empty reference and MemberNotFound when the object
// cannot be driven by name.
Variant call(const ObjectRef& object, std::string_view method, std::vector<Variant>& args);
Variant call(const ObjectRef& object, std::string_view method, std::vector<Variant>&& args = {});
Variant get(const ObjectRef& object, std::string_view property);
void let(const ObjectRef& object, std::string_view property, Variant value);
void set(const ObjectRef& object, std::string_view property, ObjectRef value);

}  // namespace velmora::com
