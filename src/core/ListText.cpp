#include "core/ListText.h"

namespace galopex {

void ListText::add(std::string_view item) {
    if (started_) text_ += separator_;
    text_ += item;
    started_ = true;
}

}  // namespace galopex
