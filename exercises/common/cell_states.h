// The alpha that tells an element's state: hidden, dimmed (shown, not in use by the
// current step), done (a finished column of a column sum) or active.
#pragma once

namespace tapsums {

inline constexpr float kHidden = 0, kDimmed = 0.25f, kDone = 0.5f, kActive = 1;

}  // namespace tapsums
