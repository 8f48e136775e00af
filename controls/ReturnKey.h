#pragma once

class QKeyEvent;
class QWidget;

// A key pressed without a modifier, the keypad's aside.
bool IsPlainKey(const QKeyEvent& key);

// Return or the keypad's Enter, pressed plain.
bool IsReturnKey(const QKeyEvent& key);

// Return clicks the focused push button, as Space does. True when it did.
bool ReturnClicksFocusedButton(const QKeyEvent& key, QWidget* focused);
