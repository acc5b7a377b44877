// A counter driven by name: property Value, method Add(n) that adds n and
// hands back the old value in its by-reference argument.

#include "platform/com/component.h"
#include "platform/com/dispatch.h"
#include "platform/text/text.h"

namespace {

using velmora::Variant;
using velmora::com::Dispatch;

class Counter : public Dispatch {
  public:
    Variant invoke(std::string_view member, Call call, std::vector<Variant>& args) override {
        using velmora::text::equal_nocase;
        if (equal_nocase(member, "Value") && call == Call::Get) return value_;
        if (equal_nocase(member, "Value") && call == Call::Let) {
            value_ = args.at(0).to_long();
            return {};
        }
        if (equal_nocase(member, "Add") && call == Call::Method) {
            const std::int32_t old = value_;
            value_ += args.at(0).to_long();
            args[0] = old;
            return value_;
        }
        throw velmora::com::MemberNotFound(std::string(member));
    }

  private:
    std::int32_t value_ = 0;
};

}  // namespace

VELMORA_COMPONENT(velmora::com::component_class<Counter>("VelmoraSample.Counter"),
                  velmora::com::component_class<Counter>("VelmoraSample.Second"))
