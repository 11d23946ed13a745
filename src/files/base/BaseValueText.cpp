/*
 * Escapes text for an attribute value. The five markup characters become named references, and
 * tab, LF and CR become numeric ones; every other byte is copied. For example "a<b" becomes
 * "a&lt;b".
 */
#include "files/base/BaseValueText.h"

namespace galopex::basefile {

std::string attributeText(std::string_view value) {
    std::string out;
    // Escaping only ever lengthens the text, so the input size is a lower bound.
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '"':
                out += "&quot;";
                break;
            // Written as references, or the parser would turn them into spaces.
            case '\t':
                out += "&#9;";
                break;
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace galopex::basefile
