#pragma once

#include <functional>

class QWidget;

// Ctrl++ (also Ctrl+=, the same key without Shift) calls larger, Ctrl+-
// calls smaller, wherever the focus is in the window.
void AddZoomShortcuts(QWidget* window, const std::function<void()>& larger,
                      const std::function<void()>& smaller);
