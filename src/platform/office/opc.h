#pragma once
// Inside the office layer: the XML parts of a package, their content types and
// relationships, and element names under whatever prefix a producer chose.

#include <pugixml.hpp>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/office/package.h"

namespace velmora::office::opc {

inline constexpr const char* content_types_part = "[Content_Types].xml";

// Parses a part exactly (whitespace-only text kept, for w:t and <t> values).
// Throws Error (Format) naming the file and the part, or Error (TooLarge)
// when the part has more elements or attributes than the limits below, which
// keep the memory of a parsed part a small multiple of its text.
void parse(pugi::xml_document& doc, const Package& package, const std::string& part,
           const std::filesystem::path& file);

inline constexpr std::size_t max_elements = 4'000'000;
inline constexpr std::size_t max_attributes = 4'000'000;

// Counts the markup of an XML text without parsing it: start tags, the
// attributes in them, and the start tags of each of `locals` (by local name,
// whatever the prefix). Comments and the like may count as tags too: the
// counts never fall short.
struct Markup {
    std::size_t elements = 0;
    std::size_t attributes = 0;
    std::vector<std::size_t> named;  // per entry of `locals`
};
Markup count_markup(std::string_view xml, const std::vector<std::string_view>& locals = {});
std::string serialize(const pugi::xml_document& doc);

struct Relationship {
    std::string id;
    std::string type;    // full type URI
    std::string target;  // part name, resolved against the source part
    bool external = false;
};
// The relationships part of a part ("" is the package itself).
std::string relationships_part(std::string_view part);
std::vector<Relationship> relationships(const Package& package, std::string_view part,
                                        const std::filesystem::path& file);
// Whether a relationship type URI ends with "/" + kind (transitional or strict).
bool is_type(std::string_view type, std::string_view kind);
// Removes the relationships of `part` whose target is `target`.
void remove_relationships_to(Package& package, std::string_view part, std::string_view target);
// The package's main part (its officeDocument relationship).
std::string main_part(const Package& package, const std::filesystem::path& file);

std::string content_type(const Package& package, std::string_view part);
void set_content_type(Package& package, std::string_view part, std::string_view type);
void remove_content_type(Package& package, std::string_view part);

// Element and attribute names of one XML vocabulary, under the prefix the
// document's root declares for it (none when it is the default namespace).
class Names {
  public:
    Names() = default;
    Names(pugi::xml_node root, std::initializer_list<std::string_view> uris);
    std::string operator()(std::string_view local) const { return prefix_ + std::string(local); }
    const std::string& prefix() const { return prefix_; }

  private:
    std::string prefix_;  // "w:" or ""
};

// The child named `name`, created at the place the schema's sequence gives it:
// before the first existing child that comes later in `order`.
pugi::xml_node ordered_child(pugi::xml_node parent, const std::string& name,
                             const std::vector<std::string>& order);

// Lower-case extension with its dot (".docx").
std::string extension(const std::filesystem::path& file);

// Drops what XML 1.0 cannot hold (control characters) and mends invalid UTF-8.
std::string xml_safe(std::string_view text);

}  // namespace velmora::office::opc

namespace velmora::office::opc {

// Adds a relationship from `part` to `target` (given relative to the part's
// folder, as relationship parts hold it) and returns its new id.
std::string add_relationship(Package& package, std::string_view part, std::string_view type,
                             std::string_view target);

}  // namespace velmora::office::opc
