#pragma once

// The program's five windows. A window's id is its one identity: the window
// services know it by its id, and its object name, which tests and screen
// readers see, is spelt from it.

#include <array>

namespace vork {

enum class WindowId { Form1, Form2, Form3, Form4, Form5 };

inline constexpr std::array<WindowId, 5> kAllWindows = {WindowId::Form1, WindowId::Form2, WindowId::Form3,
                                                        WindowId::Form4, WindowId::Form5};

constexpr const char *windowName(WindowId id) {
    switch (id) {
    case WindowId::Form1:
        return "Form1";
    case WindowId::Form2:
        return "Form2";
    case WindowId::Form3:
        return "Form3";
    case WindowId::Form4:
        return "Form4";
    case WindowId::Form5:
        return "Form5";
    }
    return "";
}

} // namespace vork
