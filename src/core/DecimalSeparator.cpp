#include "core/DecimalSeparator.h"

#include <locale>
#include <stdexcept>

namespace galopex {

char userDecimalSeparator() {
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';
    }
}

}  // namespace galopex
