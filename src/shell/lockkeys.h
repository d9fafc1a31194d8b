#pragma once

// The keyboard's lock lights, read from the display server; all off where it cannot tell.
struct LockKeys {
    bool num = false;
    bool caps = false;
    bool scroll = false;
};
LockKeys lockKeyStates();
