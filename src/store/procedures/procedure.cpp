/*
 * Call's accessors read the client's values by position from 1, turning Empty and Null into 0 or
 * an empty text, and single_value wraps one value as a one-row, one-column result set.
 */
#include "store/procedures/procedure.h"

#include "platform/text/text.h"
#include "store/errors.h"

namespace velmora::store {

const Variant& Call::value(std::size_t position) const {
    // Position 0 or one past the count throws kWrongParameters, and integer and text reach
    // parameters only through here.
    if (position < 1 || position > parameters_.size())
        throw ado::Error(kWrongParameters, "no parameter at position " + std::to_string(position));
    return parameters_[position - 1].value;
}

std::int32_t Call::integer(std::size_t position) const {
    const Variant& v = value(position);
    if (v.is_empty() || v.is_null()) return 0;
    if (v.type() == Variant::Type::Bool) return v.to_bool() ? 1 : 0;
    // A blank or all-space text such as "  " gives 0 rather than a conversion error.
    if (v.type() == Variant::Type::String && text::trim(v.string_ref()).empty()) return 0;
    try {
        return v.to_long();
    } catch (const VariantError& e) {
        throw ado::Error(kWrongParameters, "parameter " + std::to_string(position) + " (" +
                                               parameters_[position - 1].name + "): " + e.what());
    }
}

std::string Call::text(std::size_t position) const {
    const Variant& v = value(position);
    if (v.is_empty() || v.is_null()) return std::string();
    if (v.type() == Variant::Type::Bool) return v.to_bool() ? "1" : "0";
    return v.to_string();
}

ado::Rowset single_value(std::string column, Variant value) {
    ado::Rowset rows;
    rows.columns.push_back(std::move(column));
    rows.rows.push_back({std::move(value)});
    return rows;
}

}  // namespace velmora::store
