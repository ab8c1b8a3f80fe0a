// Mouse buttons and shift keys, as the handlers receive them.
#pragma once

namespace rt {

namespace MouseButton {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
}  // namespace MouseButton

namespace ShiftKey {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace ShiftKey

}  // namespace rt
