// What change_separator_in_window.exe and separator_hook.dll agree on: the
// message that asks the window's thread for a new decimal separator (the
// character in wParam), and the event the hook sets once it took.
#pragma once

inline constexpr const char kSeparatorRequestMessage[] = "riemann-series test: set the decimal separator";
inline constexpr const char kSeparatorChangedEvent[] = "riemann-series-test-separator-changed";
