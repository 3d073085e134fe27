#pragma once

class QWidget;

namespace tulvane::platform {

// Shows a top-level window in front as the active window, in its normal state: also one that
// was minimised before it was hidden.
void showRestored(QWidget& window);

}  // namespace tulvane::platform
