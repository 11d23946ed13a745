#pragma once

#include <QIcon>
#include <QSize>

namespace galopex {

// `icon` with a disabled look of its own: grey and faded. Some of the style's standard icons
// (the question and information marks among them) are drawn alike enabled or not, so a button
// out of reach would look as if it still answered.
QIcon withDimmedLook(const QIcon& icon, const QSize& size);

}  // namespace galopex
