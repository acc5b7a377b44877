/*
 * Helpers for Open Packaging Convention packages: resolving relationship targets to part names,
 * reading and editing the content types part and relationship parts, and parsing parts into
 * pugixml trees after a cheap size check. Part names are kept without a leading slash, while the
 * content types part stores them with one, which find_override and set_content_type add. Each
 * editing function reads its XML from the Package, changes the tree and stores the serialized text
 * back with package.set, so changes are seen only through the package. Names finds the prefix a
 * root uses for a namespace, and ordered_child inserts children in a given schema order.
 */
#include "platform/office/opc.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/text/text.h"

namespace velmora::office::opc {

namespace {

// parse_ws_pcdata keeps whitespace-only text nodes, such as a run holding a single space, and
// parse_declaration keeps the XML declaration, so serialize writes both back.
constexpr unsigned parse_options = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration;

// Decodes %XX only when two hex digits follow; anything else is copied as it stands. "a%20b"
// becomes "a b", while a trailing "%4" stays as written.
std::string percent_decode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out.push_back(static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// A target with a leading '/' is taken from the package root with the slash dropped; any other
// target is joined to the folder of source_part. The segments are then normalised: empty and "."
// segments are dropped and ".." removes the previous one but never climbs above the root. With
// source "word/document.xml" and target "../media/a.png" the join is "word/../media/a.png" and the
// result "media/a.png"; with source "" a target "word/document.xml" stays as it is.
std::string resolve(std::string_view source_part, std::string_view target) {
    std::string decoded = percent_decode(target);
    std::string joined;
    if (!decoded.empty() && decoded.front() == '/') {
        joined = decoded.substr(1);
    } else {
        auto slash = source_part.rfind('/');
        joined = (slash == std::string_view::npos ? std::string()
                                                  : std::string(source_part.substr(0, slash + 1))) +
                 decoded;
    }
    std::vector<std::string> segments;
    std::stringstream in(joined);
    std::string segment;
    while (std::getline(in, segment, '/')) {
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
            continue;
        }
        segments.push_back(segment);
    }
    std::string out;
    for (const auto& s : segments) out += (out.empty() ? "" : "/") + s;
    return out;
}

// A missing content types part, one that fails to parse, or one with no Types root is replaced by
// an empty Types element carrying the namespace, so callers always get a Types node to read or add
// to.
pugi::xml_document load_content_types(const Package& package) {
    pugi::xml_document doc;
    if (package.has(content_types_part)) {
        const std::string& xml = package.get(content_types_part);
        doc.load_buffer(xml.data(), xml.size(), parse_options);
    }
    if (!doc.child("Types")) {
        doc.reset();
        auto types = doc.append_child("Types");
        types.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/content-types";
    }
    return doc;
}

// PartName values carry a leading '/', so one is added to part, and both sides are lower-cased
// before comparing.
pugi::xml_node find_override(pugi::xml_node types, std::string_view part) {
    std::string wanted = text::lower_ascii("/" + std::string(part));
    for (auto o : types.children("Override"))
        if (text::lower_ascii(o.attribute("PartName").value()) == wanted) return o;
    return {};
}

}  // namespace

// Counts tags by scanning the text instead of parsing it: each '<' not followed by '/', '!' or '?'
// counts as one element, its name with any prefix removed is matched against locals, and each '='
// outside quoted values counts as one attribute until the tag closes at '>' or '<'. For example
// <w:p a="x=y"/> counts one element, one attribute, and one "p" if locals contains "p".
Markup count_markup(std::string_view xml, const std::vector<std::string_view>& locals) {
    Markup out;
    out.named.assign(locals.size(), 0);
    const auto name_end = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
    };
    for (std::size_t i = xml.find('<'); i != std::string_view::npos; i = xml.find('<', i)) {
        ++i;
        if (i >= xml.size()) break;
        if (xml[i] == '/' || xml[i] == '!' || xml[i] == '?') continue;
        ++out.elements;
        std::size_t end = i;
        while (end < xml.size() && !name_end(xml[end])) ++end;
        std::string_view name = xml.substr(i, end - i);
        if (auto colon = name.find(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
        for (std::size_t k = 0; k < locals.size(); ++k)
            if (name == locals[k]) ++out.named[k];
        // The attributes, up to the tag's end outside quoted values.
        char quote = 0;
        for (i = end; i < xml.size(); ++i) {
            const char c = xml[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                ++out.attributes;
            } else if (c == '>' || c == '<') {
                break;
            }
        }
    }
    return out;
}

// The count runs before loading, so a part over the limits is refused before pugixml builds any
// tree for it.
void parse(pugi::xml_document& doc, const Package& package, const std::string& part,
           const std::filesystem::path& file) {
    const std::string& xml = package.get(part);
    const Markup markup = count_markup(xml);
    if (markup.elements > max_elements || markup.attributes > max_attributes)
        throw Error(Error::Kind::TooLarge, "\"" + file.string() + "\" is too large to open: its part " +
                                               part + " has more than " + std::to_string(max_elements) +
                                               " elements or attributes");
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), parse_options);
    if (!r)
        throw Error(Error::Kind::Format, "\"" + file.string() + "\" is damaged: its part " + part +
                                             " is not well-formed XML (" + r.description() + ")");
}

// format_raw writes no indentation or new lines, so text whitespace comes back exactly as parsed.
std::string serialize(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

// "word/document.xml" maps to "word/_rels/document.xml.rels", and the empty name of the package
// itself maps to "_rels/.rels".
std::string relationships_part(std::string_view part) {
    auto slash = part.rfind('/');
    if (slash == std::string_view::npos) return "_rels/" + std::string(part) + ".rels";
    return std::string(part.substr(0, slash + 1)) + "_rels/" + std::string(part.substr(slash + 1)) + ".rels";
}

// External targets are kept exactly as written, while internal ones are resolved to part names; a
// part without a relationships part gives an empty list.
std::vector<Relationship> relationships(const Package& package, std::string_view part,
                                        const std::filesystem::path& file) {
    std::vector<Relationship> out;
    std::string rels = relationships_part(part);
    if (!package.has(rels)) return out;
    pugi::xml_document doc;
    parse(doc, package, rels, file);
    for (auto r : doc.child("Relationships").children("Relationship")) {
        Relationship rel;
        rel.id = r.attribute("Id").value();
        rel.type = r.attribute("Type").value();
        rel.external = std::string_view(r.attribute("TargetMode").value()) == "External";
        rel.target =
            rel.external ? r.attribute("Target").value() : resolve(part, r.attribute("Target").value());
        out.push_back(std::move(rel));
    }
    return out;
}

// Matches the last segment of a type URI: kind must be preceded by '/', so
// ".../relationships/officeDocument" matches "officeDocument" but "officeDocument" alone or
// "x/myofficeDocument" does not.
bool is_type(std::string_view type, std::string_view kind) {
    return type.size() > kind.size() && type.ends_with(kind) && type[type.size() - kind.size() - 1] == '/';
}

// target is compared with resolved part names, so callers pass a part name, not a raw Target. The
// parse gets an empty path, so its errors name no file, and the relationships part is rewritten
// even when nothing matched.
void remove_relationships_to(Package& package, std::string_view part, std::string_view target) {
    std::string rels = relationships_part(part);
    if (!package.has(rels)) return;
    pugi::xml_document doc;
    parse(doc, package, rels, {});
    auto root = doc.child("Relationships");
    for (auto r = root.first_child(); r;) {
        // The next sibling is taken before remove_child, because stepping on from a removed node
        // is not possible.
        auto next = r.next_sibling();
        if (std::string_view(r.attribute("TargetMode").value()) != "External" &&
            resolve(part, r.attribute("Target").value()) == target)
            root.remove_child(r);
        r = next;
    }
    package.set(rels, serialize(doc));
}

// Reads the package-level relationships (part "") and returns the first internal one of the
// officeDocument kind; without one the file is refused as Format.
std::string main_part(const Package& package, const std::filesystem::path& file) {
    for (const auto& rel : relationships(package, "", file))
        if (!rel.external && is_type(rel.type, "officeDocument")) return rel.target;
    throw Error(Error::Kind::Format, "\"" + file.string() + "\" has no main document part");
}

// An Override for the part wins; otherwise a Default is matched on the lower-cased extension, ""
// for a name without a dot. With neither, the result is an empty string.
std::string content_type(const Package& package, std::string_view part) {
    pugi::xml_document doc = load_content_types(package);
    auto types = doc.child("Types");
    if (auto o = find_override(types, part)) return o.attribute("ContentType").value();
    auto dot = part.rfind('.');
    std::string ext = dot == std::string_view::npos ? "" : text::lower_ascii(part.substr(dot + 1));
    for (auto d : types.children("Default"))
        if (text::lower_ascii(d.attribute("Extension").value()) == ext)
            return d.attribute("ContentType").value();
    return {};
}

// Always sets the value through an Override, adding one named "/" + part when missing, so Default
// entries for other parts of the same extension are left as they were.
void set_content_type(Package& package, std::string_view part, std::string_view type) {
    pugi::xml_document doc = load_content_types(package);
    auto types = doc.child("Types");
    auto o = find_override(types, part);
    if (!o) {
        o = types.append_child("Override");
        o.append_attribute("PartName") = ("/" + std::string(part)).c_str();
        o.append_attribute("ContentType");
    }
    o.attribute("ContentType") = std::string(type).c_str();
    package.set(content_types_part, serialize(doc));
}

// The content types part is written back only when an Override was actually removed.
void remove_content_type(Package& package, std::string_view part) {
    pugi::xml_document doc = load_content_types(package);
    auto types = doc.child("Types");
    if (auto o = find_override(types, part)) {
        types.remove_child(o);
        package.set(content_types_part, serialize(doc));
    }
}

// The first xmlns attribute on the root whose URI is in uris gives the prefix: "" for a default
// namespace, or for xmlns:w the name after "xmlns:" plus a colon, "w:".
Names::Names(pugi::xml_node root, std::initializer_list<std::string_view> uris) {
    for (auto a : root.attributes()) {
        std::string_view name = a.name();
        if (name != "xmlns" && !name.starts_with("xmlns:")) continue;
        if (std::find(uris.begin(), uris.end(), std::string_view(a.value())) == uris.end()) continue;
        prefix_ = name == "xmlns" ? "" : std::string(name.substr(6)) + ":";
        return;
    }
    // Undeclared on the root: take the root element's own prefix.
    std::string_view root_name = root.name();
    auto colon = root_name.find(':');
    prefix_ = colon == std::string_view::npos ? "" : std::string(root_name.substr(0, colon + 1));
}

// Returns an existing child as it is. Otherwise the new element goes before the first element
// child ranked after it, and names missing from order rank last. With order {a, b, c} and children
// a, c, a new b goes before c, and a name not in order is appended at the end.
pugi::xml_node ordered_child(pugi::xml_node parent, const std::string& name,
                             const std::vector<std::string>& order) {
    if (auto existing = parent.child(name.c_str())) return existing;
    auto rank = [&](std::string_view n) {
        auto it = std::find(order.begin(), order.end(), n);
        return it == order.end() ? order.size() : static_cast<std::size_t>(it - order.begin());
    };
    std::size_t mine = rank(name);
    for (auto c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && rank(c.name()) > mine)
            return parent.insert_child_before(name.c_str(), c);
    return parent.append_child(name.c_str());
}

// Keeps the dot and lower-cases ASCII, so "A.DOCX" gives ".docx" and a name without an extension
// gives "".
std::string extension(const std::filesystem::path& file) {
    return text::lower_ascii(file.extension().string());
}

// Drops code points XML 1.0 cannot hold: C0 controls other than tab, LF and CR, U+FFFE, U+FFFF and
// the surrogate range.
std::string xml_safe(std::string_view s) {
    std::u32string chars = text::decode(s);
    std::erase_if(chars, [](char32_t c) {
        return (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') || c == 0xFFFE || c == 0xFFFF ||
               (c >= 0xD800 && c <= 0xDFFF);
    });
    return text::encode(chars);
}

}  // namespace velmora::office::opc

namespace velmora::office::opc {

// Creates the relationships part, or its root, when missing. The new id starts at the count of
// existing ones plus 1 and counts up until it is unused: with rId1 and rId3 present it tries rId3,
// which is taken, and returns rId4. The target is stored exactly as given, and no TargetMode is
// written.
std::string add_relationship(Package& package, std::string_view part, std::string_view type,
                             std::string_view target) {
    std::string rels = relationships_part(part);
    pugi::xml_document doc;
    if (package.has(rels)) parse(doc, package, rels, {});
    auto root = doc.child("Relationships");
    if (!root) {
        doc.reset();
        root = doc.append_child("Relationships");
        root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
    }
    std::vector<std::string> ids;
    for (auto r : root.children("Relationship")) ids.emplace_back(r.attribute("Id").value());
    std::string id;
    for (int n = static_cast<int>(ids.size()) + 1;; ++n) {
        id = "rId" + std::to_string(n);
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) break;
    }
    auto r = root.append_child("Relationship");
    r.append_attribute("Id") = id.c_str();
    r.append_attribute("Type") = std::string(type).c_str();
    r.append_attribute("Target") = std::string(target).c_str();
    package.set(rels, serialize(doc));
    return id;
}

}  // namespace velmora::office::opc
