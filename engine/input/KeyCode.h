#pragma once
// Engine key codes. The letters are fixed by the game's own key handling (A = 124 up to
// Z = 149, contiguous); the other values are ours and only need to be distinct. Back is the
// same key as Escape, so the desktop Esc key acts as the phone's back button.
#include <string_view>

namespace engine {

enum class KeyCode : int {
    None = 0,
    Escape = 1,
    Back = Escape,
    Backspace = 2,
    Tab = 3,
    Enter = 4,
    Delete = 5,
    Space = 10,
    LeftArrow = 20,
    RightArrow = 21,
    UpArrow = 22,
    DownArrow = 23,
    Digit0 = 100,  // Digit0 .. Digit9 are contiguous
    Digit9 = 109,
    A = 124,
    B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y,
    Z = 149,
};

static_assert(static_cast<int>(KeyCode::C) == 126 && static_cast<int>(KeyCode::S) == 142 &&
                  static_cast<int>(KeyCode::V) == 145 && static_cast<int>(KeyCode::Y) == 148,
              "letter codes are contiguous from A = 124");

// The letter key for 'a'..'z' or 'A'..'Z'; None for anything else.
constexpr KeyCode letterKey(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    return KeyCode::None;
}

// The digit key for 0..9; None for anything else.
constexpr KeyCode digitKey(int digit) {
    return digit >= 0 && digit <= 9 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + digit) : KeyCode::None;
}

// Parses a key name as scripts and tools write it: a single letter or digit ("c", "7"), or one
// of escape, back, backspace, tab, enter, delete, space, left, right, up, down (any case).
// None for an empty or unknown name.
KeyCode keyCodeFromName(std::string_view name);

}  // namespace engine
