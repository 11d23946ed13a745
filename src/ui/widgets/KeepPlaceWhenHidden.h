#pragma once

#include <QWidget>

namespace galopex {

// A control hidden by the window's state keeps its place, so nothing around it moves and the
// window keeps its size whatever is shown.
inline void keepPlaceWhenHidden(QWidget* control) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

}  // namespace galopex
