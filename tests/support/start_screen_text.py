"""Where the start screen holds text, for the comparisons of another host's start
screen with the Linux reference: text is drawn by other font engines there, and is
compared inside these rectangles with a tolerance of its own."""

# Labels shown at start, as (container's inner origin in window pixels, Left, Top,
# Width, Height in twips, border pixels): only their inner area holds text.
TEXT_AREAS = [
    ((1, 1), 240, 0, 645, 255, 0),  # lblVer
    ((1, 17), 120, 2640, 615, 375, 0),  # cmd1
    ((1, 17), 2880, 2640, 735, 375, 0),  # Label1
    ((1, 17), 30, 3120, 3585, 255, 2),  # lblStatus, whose sunken edge is compared
    ((1, 17), 120, 720, 495, 375, 0),  # lblNPiop
    ((1, 17), 2880, 720, 735, 375, 0),  # lblNComp
    ((1, 17), 0, 1080, 705, 615, 0),  # lbl1
    ((1, 17), 2910, 1080, 825, 615, 0),  # lbl2
]


def px(twips):
    """A place in twips as the window's pixel at 96 dpi."""
    return int(twips / 15 + 0.5)


def text_rects(scale):
    """The labels' text areas as (x0, y0, x1, y1) in the window's pixels at `scale`."""
    rects = []
    for (ox, oy), left, top, w, h, border in TEXT_AREAS:
        rects.append(tuple(v * scale for v in (
            ox + px(left) + border, oy + px(top) + border,
            ox + px(left + w) - border, oy + px(top + h) - border)))
    return rects
