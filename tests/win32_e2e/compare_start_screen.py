#!/usr/bin/env python3
"""Compares the Windows start screen with the Linux reference picture outside the text.

    compare_start_screen.py WINDOW.png REFERENCE.png BACKGROUND.jpg [SCALE]

SCALE, a whole number (2 for 192 dpi), is the scale both pictures were drawn at: every
place of the 96-dpi window is SCALE times as far, each of its pixels a SCALE x SCALE
block, the background photograph's pixels too.

Every pixel outside the labels' text and the title strip's 14 x 14 icon must be equal,
the background photograph's too: Kelvoru.exe carries its pictures decoded at build time
by the Linux host's decoder (libjpeg-turbo through SDL_image). The icon is a
nearest-neighbour reduction of a 32 x 32 face, whose pixels depend on where each
library samples; it is checked for showing the face instead.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from start_screen_text import text_rects  # noqa: E402

WIDTH, HEIGHT = 246, 248  # at 96 dpi
BACKGROUND_TOLERANCE = 0
PLAY_AREA_INNER = (1, 17)  # where the background's top-left pixel shows

TITLE_ICON = (1, 1, 15, 15)  # Image1: x0, y0, x1, y1


def scaled(rect, scale):
    return tuple(v * scale for v in rect)


def rgb(path, size=None):
    args = ["convert", path]
    if size:
        args += ["-crop", f"{size[0]}x{size[1]}+0+0", "+repage"]
    data = subprocess.run(args + ["-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    return data


def main(window_path, reference_path, background_path, scale="1"):
    scale = int(scale)
    width, height = WIDTH * scale, HEIGHT * scale
    window, reference = rgb(window_path), rgb(reference_path)
    if len(window) != len(reference) or len(window) != width * height * 3:
        print(f"sizes differ: {len(window) // 3} and {len(reference) // 3} pixels, not {width * height}")
        return 1
    background = rgb(background_path)
    bg_width = 250

    rects = text_rects(scale)
    title_icon = scaled(TITLE_ICON, scale)
    rects.append(title_icon)

    exact = exact_bad = on_background = background_bad = worst = 0
    for y in range(height):
        for x in range(width):
            if any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in rects):
                continue
            i = 3 * (y * width + x)
            w, r = window[i:i + 3], reference[i:i + 3]
            bx = (x - PLAY_AREA_INNER[0] * scale) // scale
            by = (y - PLAY_AREA_INNER[1] * scale) // scale
            shows_background = (0 <= bx < bg_width and 0 <= by < 250 and
                                r == background[3 * (by * bg_width + bx):3 * (by * bg_width + bx) + 3])
            if shows_background:
                on_background += 1
                d = max(abs(a - b) for a, b in zip(w, r))
                worst = max(worst, d)
                background_bad += d > BACKGROUND_TOLERANCE
            else:
                exact += 1
                if w != r:
                    exact_bad += 1
                    if exact_bad <= 10:
                        print(f"  ({x}, {y}): {tuple(w)} where the reference has {tuple(r)}")
    print(f"{exact} pixels compared exactly, {exact_bad} differ; "
          f"{on_background} pixels of the background photograph, largest difference {worst}, "
          f"{background_bad} beyond {BACKGROUND_TOLERANCE}")

    x0, y0, x1, y1 = title_icon
    blue = sum(1 for y in range(y0, y1) for x in range(x0, x1)
               if tuple(window[3 * (y * width + x):3 * (y * width + x) + 3]) == (0, 0, 255))
    corner = tuple(window[3 * (y0 * width + x0):3 * (y0 * width + x0) + 3])
    print(f"title icon: {blue} pure blue pixels, corner {corner}")
    icon_ok = blue >= 10 * scale * scale and corner == (128, 128, 128)
    return 0 if exact_bad == 0 and background_bad == 0 and icon_ok else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
