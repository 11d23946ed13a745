#include "files/base/BaseWellFormed.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <pugixml.hpp>
#include <vector>

namespace galopex {

namespace {

// A character a reference may stand for: any but NUL and the halves of surrogate pairs. Control
// characters are taken too, though the language leaves them out: the writer saves them so, and
// a saved base must read back.
bool isReferableChar(uint32_t c) {
    return c >= 1 && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// The name between "&" and ";": one of the five the language defines, or a character number.
bool isKnownReference(std::string_view name) {
    for (std::string_view known : {"amp", "lt", "gt", "quot", "apos"})
        if (name == known) return true;
    if (name.size() < 2 || name[0] != '#') return false;
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size() &&
           isReferableChar(code);
}

// Text as the file holds it, references not yet replaced.
bool isWellFormedText(std::string_view text, bool attribute) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && attribute) return false;
        if (text[i] != '&') continue;
        const size_t end = text.find(';', i);
        if (end == std::string_view::npos || !isKnownReference(text.substr(i + 1, end - i - 1)))
            return false;
        i = end;
    }
    return true;
}

class WellFormedWalk : public pugi::xml_tree_walker {
  public:
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata) {
            // Text beside the top element.
            if (depth() == 0 || !isWellFormedText(node.value(), false)) failed_ = true;
        } else if (node.type() == pugi::node_element) {
            if (depth() == 0 && ++tops_ > 1) failed_ = true;
            names_.clear();
            for (pugi::xml_attribute a : node.attributes()) {
                names_.emplace_back(a.name());
                if (!isWellFormedText(a.value(), true)) failed_ = true;
            }
            std::sort(names_.begin(), names_.end());
            if (std::adjacent_find(names_.begin(), names_.end()) != names_.end()) failed_ = true;
        }
        return !failed_;
    }
    bool wellFormed() const { return !failed_ && tops_ == 1; }

  private:
    std::vector<std::string_view> names_;
    int tops_ = 0;
    bool failed_ = false;
};

}  // namespace

bool isWellFormedBase(std::string_view bytes) {
    pugi::xml_document document;
    // A fragment keeps the text beside the top element; references are left as written.
    const unsigned flags = (pugi::parse_default | pugi::parse_fragment) & ~pugi::parse_escapes;
    if (!document.load_buffer(bytes.data(), bytes.size(), flags)) return false;
    WellFormedWalk walk;
    document.traverse(walk);
    return walk.wellFormed();
}

}  // namespace galopex
