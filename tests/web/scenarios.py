#!/usr/bin/env python3
"""The game's site in Chromium, used as a person would: one scenario per run.

    scenarios.py SCENARIO [--scale S]

KELVORU_SITE names the site's folder; KELVORU_RENDER_START the Linux build's
kelvoru_render_start, which draws the reference start screen. Places are pixels of the
window's 96-dpi layout (the play area's inner corner at (1, 17)), which are CSS pixels
of the page; at a device pixel ratio S the screen's pixels are S times as many.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from start_screen_text import text_rects  # noqa: E402

WIDTH, HEIGHT = 246, 248
ADDRESS = "https://olm-software.ru"
# The page's own texts.
ENDED_TEXT = "Игра закрыта."
AGAIN_TEXT = "Запустить снова"

# Window pixels of the controls a person presses.
NEW = (29, 205)
ABOUT = (217, 205)
CLOSE = (231, 8)
MINIMISE = (212, 8)
URL = (63, 209)
BACK = (129, 229)
DRAG_FROM = {"strip": (150, 8), "title": (30, 8), "play-area": (230, 150)}

# Text is drawn by two font engines, FreeType through SDL_ttf for the reference and
# Skia in Chromium, from the same font files at the same pixel size and baseline:
# their antialiasing and hinting differ at the glyphs' edges. Inside the labels' text
# areas at most TEXT_PIXELS_DIFFERING of the pixels may differ by more than
# TEXT_CHANNEL_SLACK in a channel; everywhere else every pixel is equal.
TEXT_CHANNEL_SLACK = 64
TEXT_PIXELS_DIFFERING = 0.06


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def note(message):
    print(message, flush=True)


class Game:
    """The site served, Chromium at the scale, and the page open and its window shown."""

    def __init__(self, scale, site=None, state="shown"):
        self.scale = scale
        self.server = browser.SiteServer(site or os.environ["KELVORU_SITE"])
        self.chromium = browser.Browser(scale=scale)
        self.tab = self.chromium.open(self.server.url)
        self.tab.wait_for(f"window.kelvoruPage && kelvoruPage.state === '{state}'")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.chromium.close()
        self.server.close()

    def js(self, expression):
        return self.tab.evaluate(expression)

    def window(self):
        """The window's (left, top, width, height) in CSS pixels, or None."""
        return self.js("""(() => { const c = document.getElementById('window');
            if (!c || c.hidden) return null; const r = c.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height]; })()""")

    def device_place(self):
        left, top, _, _ = self.window()
        return round(left * self.scale), round(top * self.scale)

    def at(self, point):
        left, top, _, _ = self.window()
        return left + point[0], top + point[1]

    def click_in_window(self, point):
        self.tab.click(*self.at(point))

    def shot(self, x=0, y=0, w=WIDTH, h=HEIGHT):
        """The window's pixels from (x, y), w x h window pixels, at the device's pixels."""
        left, top, _, _ = self.window()
        return self.tab.screenshot(left + x, top + y, w, h)[2]

    def board(self):
        """Nine letters, row by row: b the player's ball, x the computer's cross, . empty.
        A cell's middle is black on the cross and pale yellow-green on the ball."""
        rows = self.shot(57, 65, 138, 144)
        s = ""
        for i in range(9):
            mx, my = 75 + 46 * (i % 3) - 57, 83 + 48 * (i // 3) - 65
            r, g, b = rows[my * self.scale][mx * self.scale]
            s += "x" if r < 60 and g < 60 and b < 60 else \
                "b" if r > 150 and g > 150 and b < 170 else "."
        return s

    def count_like(self, rect, condition):
        rows = self.shot(*rect)
        return sum(1 for row in rows for p in row if condition(*p))

    def new_is_live(self):
        return self.count_like((9, 193, 41, 25),
                               lambda r, g, b: r > 220 and 90 < g < 170 and b > 220) > 20

    def about_shown(self):
        return self.count_like((33, 201, 177, 17),
                               lambda r, g, b: 100 < r < 160 and 100 < g < 160 and b > 230) > 20 \
            and self.count_like((97, 217, 65, 25),
                                lambda r, g, b: 170 < r < 215 and g > 240 and 170 < b < 215) > 20

    def wait_until(self, seconds, condition):
        deadline = time.monotonic() + seconds
        while True:
            if condition():
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.03)

    def drag(self, point, steps, release=True):
        """Presses at a window point and moves by each (dx, dy) of `steps` in turn."""
        x, y = self.at(point)
        self.tab.mouse("mouseMoved", x, y)
        self.tab.mouse("mousePressed", x, y, "left", 1)
        for dx, dy in steps:
            x, y = x + dx, y + dy
            self.tab.mouse("mouseMoved", x, y, "left", 1)
        if release:
            self.tab.mouse("mouseReleased", x, y, "left", 0)
        return x, y


def reference(scale):
    out = os.path.join(tempfile.mkdtemp(prefix="kelvoru-ref-"), "reference.png")
    subprocess.run([os.environ["KELVORU_RENDER_START"], out, str(scale)], check=True)
    with open(out, "rb") as f:
        return browser.decode_png(f.read())


# ---- Scenarios


def start_screen(game):
    """The window centred in the page at 246 x 248 CSS pixels, drawn at the device's
    pixels as the Linux build draws it; the page stores nothing and asks for nothing
    beyond its own files."""
    s = game.scale
    left, top, w, h = game.window()
    page_w, page_h = game.js("[innerWidth, innerHeight]")
    canvas = game.js("[document.getElementById('window').width, document.getElementById('window').height]")
    note(f"window at {left},{top}, {w} x {h} CSS px, canvas {canvas[0]} x {canvas[1]}, page {page_w} x {page_h}")
    if (w, h) != (WIDTH, HEIGHT) or canvas != [WIDTH * s, HEIGHT * s]:
        fail(f"the window is {w} x {h} CSS px drawn at {canvas}")
    ex, ey = (page_w * s - WIDTH * s) // 2, (page_h * s - HEIGHT * s) // 2
    if game.device_place() != (ex, ey):
        fail(f"the window at {game.device_place()} is not centred at {(ex, ey)}")
    if game.js("document.title") != "Kelvoru":
        fail("the page's title is " + game.js("document.title"))

    matches_reference(game)
    nothing_stored(game)
    asked = sorted({path for path, _ in game.server.requests})
    note(f"requests: {' '.join(asked)}")
    resources = game.js("performance.getEntriesByType('resource').map(e => e.name)")
    foreign = [r for r in resources if not r.startswith(game.server.url)]
    if foreign:
        fail(f"the page asked for {foreign}")


def matches_reference(game):
    """The window shows the Linux build's start screen at the scale: every pixel equal
    outside the text, the text within its bound."""
    s = game.scale
    shot = game.shot()
    ref_w, ref_h, ref = reference(s)
    if (ref_w, ref_h) != (WIDTH * s, HEIGHT * s) or len(shot) != ref_h or len(shot[0]) != ref_w:
        fail(f"the screenshot is {len(shot[0])} x {len(shot)}, the reference {ref_w} x {ref_h}")
    rects = text_rects(s)
    exact = exact_bad = text = text_bad = worst_text = 0
    for y in range(ref_h):
        for x in range(ref_w):
            a, b = shot[y][x], ref[y][x]
            d = max(abs(p - q) for p, q in zip(a, b))
            if any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in rects):
                text += 1
                worst_text = max(worst_text, d)
                text_bad += d > TEXT_CHANNEL_SLACK
            else:
                exact += 1
                if d:
                    exact_bad += 1
                    if exact_bad <= 10:
                        note(f"  ({x}, {y}): {a} where the reference has {b}")
    share = text_bad / text
    note(f"{exact} pixels compared exactly, {exact_bad} differ; {text} pixels of text, "
         f"{text_bad} ({100 * share:.2f} %) beyond {TEXT_CHANNEL_SLACK}, largest difference "
         f"{worst_text}")
    if exact_bad:
        fail("pixels outside the text differ from the Linux reference")
    if share > TEXT_PIXELS_DIFFERING:
        fail(f"more than {100 * TEXT_PIXELS_DIFFERING:.0f} % of the text's pixels differ")
    missing = game.js("kelvoruPage.missingFaces")
    if missing:
        fail(f"texts drawn with no face: {missing}")


def ratio_change(game):
    """The device pixel ratio changes while the game runs (the browser zoomed, the tab
    moved to a denser screen): the window keeps its place and size in CSS pixels and is
    drawn again at the new ratio, as the Linux build draws it there."""
    game.drag(DRAG_FROM["strip"], [(5, 3)] * 10)
    before = game.window()
    game.tab.send("Emulation.setDeviceMetricsOverride", width=0, height=0,
                  deviceScaleFactor=2, mobile=False)
    game.scale = 2
    # The page hears of the change with the next frame it renders.
    game.tab.screenshot(0, 0, 1, 1)
    game.tab.wait_for("document.getElementById('window').width === 492", 3)
    if game.window() != before:
        fail(f"at ratio 2 the window is at {game.window()}, not {before}")
    matches_reference(game)
    game.click_in_window(cell_middle(2))
    if not game.wait_until(1, lambda: game.board() == "..b......"):
        fail(f"at the new ratio a click on cell 2 gives {game.board()}")


def play(game):
    """A match: the ball at once and the computer's cross about a second later; a game
    played to its end turns "New" live; "New" clears the board and the computer opens."""
    if not game.wait_until(3, lambda: game.board() == "........."):
        fail(f"the board starts as {game.board()}")
    if game.new_is_live():
        fail('"New" is live at start')
    scores_before = game.shot(1, 89, 246, 41)

    clicked = time.monotonic()
    game.click_in_window(cell_middle(4))
    if not game.wait_until(1, lambda: game.board() == "....b...."):
        fail(f"right after the click the board is {game.board()}")
    looked = (time.monotonic() - clicked) * 1000
    note(f"the ball showed within {looked:.0f} ms")
    if not game.wait_until(3, lambda: "x" in game.board()):
        fail(f"no cross within 3 s; the board is {game.board()}")
    answered = (time.monotonic() - clicked) * 1000
    note(f"the computer answered after about {answered:.0f} ms")
    if answered < 800:
        fail(f"the cross came after only {answered:.0f} ms")
    board = game.board()
    if (board.count("x"), board.count("b")) != (1, 1):
        fail(f"the board is {board}")

    # Play on, always the first empty cell, until "New" turns live.
    for _ in range(4):
        if game.new_is_live():
            break
        board = game.board()
        game.click_in_window(cell_middle(board.index(".")))
        crosses = board.count("x")
        game.wait_until(3, lambda: game.board().count("x") > crosses or game.new_is_live())
        time.sleep(0.1)
    if not game.wait_until(3, game.new_is_live):
        fail(f"the game did not end: the board is {game.board()}")
    board = game.board()
    note(f"game 1 ended as {board}")
    if game.shot(1, 89, 246, 41) == scores_before and "." in board:
        fail("the game ended with no score change")

    game.click_in_window(NEW)
    time.sleep(0.3)
    if game.board() != ".........":
        fail(f'after "New" the board is {game.board()}')
    if game.new_is_live():
        fail('"New" stays live during the game')
    if not game.wait_until(3, lambda: "x" in game.board()):
        fail("the computer did not open game 2")
    board = game.board()
    if (board.count("x"), board.count("b")) != (1, 0):
        fail(f"game 2 opened as {board}")
    note(f"the computer opened game 2: {board}")
    nothing_stored(game)


def nothing_stored(game):
    stored = game.js("""(async () => [document.cookie, localStorage.length,
        sessionStorage.length, (await indexedDB.databases()).length,
        (await caches.keys()).length])()""")
    if stored != ["", 0, 0, 0, 0]:
        fail(f"the page stores something: cookies, storage, databases, caches = {stored}")


def about(game):
    """"About" flies the play area apart into the about screen; the address opens in a
    new tab of its own, exactly the maker's, and the game's tab stays; "Назад" brings
    the board home."""
    board_before = game.shot(51, 59, 142, 147)
    label_before = game.shot(193, 193, 49, 25)
    clicked = time.monotonic()
    game.click_in_window(ABOUT)
    if game.about_shown():
        fail("the about screen showed before the flight")
    if not game.wait_until(5, game.about_shown):
        fail("no about screen after the flight")
    note(f"the about screen showed after about {(time.monotonic() - clicked) * 1000:.0f} ms")

    # Cells are covered now: a click where cell 4 was does nothing.
    game.click_in_window(cell_middle(4))
    time.sleep(0.2)

    page_url = game.js("location.href")
    tabs_before = len(game.chromium.targets_created())
    game.click_in_window(URL)
    if not game.wait_until(3, lambda: len(game.chromium.targets_created()) > tabs_before):
        fail("no new tab for the address")
    created = game.chromium.targets_created()[tabs_before:]
    # A tab is created blank and then says where it goes.
    game.wait_until(3, lambda: all(game.chromium.target_info(t["targetId"])["url"]
                                   for t in created))
    opened = [game.chromium.target_info(t["targetId"]) for t in created]
    urls = [t["url"] for t in opened]
    note(f"opened: {opened}")
    if len(opened) != 1 or opened[0]["type"] != "page" or urls[0] not in (ADDRESS, ADDRESS + "/"):
        fail(f"the click opened {urls}")
    if opened[0].get("canAccessOpener"):
        fail("the new tab can reach the game's tab")
    game.chromium.send("Target.closeTarget", targetId=opened[0]["targetId"])
    if game.js("location.href") != page_url or game.js("window.opener") is not None:
        fail("the game's tab went elsewhere")
    if not game.about_shown():
        fail("the about screen went away after the address was clicked")
    note(f"the address opened in a new tab: {urls[0]}")

    game.click_in_window(BACK)
    time.sleep(0.15)
    if game.about_shown():
        fail('the about labels stayed after "Назад"')
    if not game.wait_until(5, lambda: game.shot(51, 59, 142, 147) == board_before and
                           game.shot(193, 193, 49, 25) == label_before):
        fail("the board did not come home unchanged")
    note(f"the board is home, and empty: {game.board()}")
    game.click_in_window(cell_middle(0))
    if not game.wait_until(1, lambda: game.board() == "b........"):
        fail(f"after the flight a click on cell 0 gives {game.board()}")


def drag(game):
    """Dragging by the title strip, the title and a bare spot of the play area follows
    the pointer exactly, a burst of small moves as far as the pointer went, and the
    point pressed stays under the pointer; the window goes partly out of the page, as
    far as a piece stays in reach, and is played where it lands."""
    s = game.scale
    page_w, page_h = game.js("[innerWidth, innerHeight]")
    for surface, point in DRAG_FROM.items():
        x0, y0 = game.device_place()
        px, py = game.drag(point, [(3, 2)] * 50 + [(-1, 1)] * 50)
        x1, y1 = game.device_place()
        note(f"by the {surface}: moved from {x0},{y0} to {x1},{y1}")
        if (x1 - x0, y1 - y0) != (100 * s, 150 * s):
            fail(f"dragged by the {surface}, the window moved by {x1 - x0},{y1 - y0}, "
                 f"not {100 * s},{150 * s}")
        game.drag(point, [(-4, -6)] * 25)
        if game.device_place() != (x0, y0):
            fail(f"dragged back by the {surface}, the window is at {game.device_place()}")

    # Partly out past each edge: as far as asked while a piece stays in the page.
    left, top, _, _ = game.window()
    game.drag(DRAG_FROM["strip"], [(-10, -5)] * 40)
    want = (left - 400, top - 200)
    lx, ly = game.window()[:2]
    note(f"towards the top-left corner: at {lx},{ly} CSS px")
    expect = (max(want[0], 32 - WIDTH), max(want[1], 16 - HEIGHT))
    if (lx, ly) != expect or lx >= 0 or ly >= 0:
        fail(f"dragged past the top-left corner, the window is at {lx},{ly}, not {expect}")
    game.drag(DRAG_FROM["play-area"], [(20, 10)] * 60)
    rx, ry = game.window()[:2]
    note(f"towards the bottom-right corner: at {rx},{ry} CSS px")
    expect = (min(lx + 1200, page_w - 32), min(ly + 600, page_h - 16))
    if (rx, ry) != expect:
        fail(f"dragged past the bottom-right corner, the window is at {rx},{ry}, not {expect}")

    # Partly out at the right, and played there.
    # Only the title's end is in the page now.
    game.drag(DRAG_FROM["title"], [(-5, -5)] * 40)
    x, y = game.window()[:2]
    note(f"partly out at the right: at {x},{y} CSS px")
    if not x + WIDTH > page_w > x + cell_middle(0)[0]:
        fail(f"the window at {x},{y} is not partly out of the page at the right")
    game.click_in_window(cell_middle(0))
    if not game.wait_until(1, lambda: game.board().startswith("b")):
        fail(f"a click after the drags gives {game.board()}")


def capture_lost(game):
    """The browser takes the pointer away in the middle of a drag: the drag ends there,
    the pointer moving on with the button held takes the window no further, and after
    the release the game plays on."""
    s = game.scale
    x0, y0 = game.device_place()
    x, y = game.drag(DRAG_FROM["strip"], [(10, 5)] * 5, release=False)
    game.js("document.getElementById('window').releasePointerCapture(kelvoruPage.pointerId)")
    x1, y1 = game.device_place()
    if (x1 - x0, y1 - y0) != (50 * s, 25 * s):
        fail(f"before the pointer was taken away the window moved by {x1 - x0},{y1 - y0}")
    for _ in range(5):
        x, y = x + 4, y + 4
        game.tab.mouse("mouseMoved", x, y, "left", 1)
    game.tab.mouse("mouseReleased", x, y, "left", 0)
    time.sleep(0.2)
    if game.device_place() != (x1, y1):
        fail(f"the window went on to {game.device_place()} after the pointer was taken away")
    game.drag(DRAG_FROM["strip"], [(-5, -5)] * 4)
    if game.device_place() != (x1 - 20 * s, y1 - 20 * s):
        fail(f"the next drag took the window to {game.device_place()}")
    game.click_in_window(cell_middle(4))
    if not game.wait_until(1, lambda: game.board() == "....b...."):
        fail(f"after the lost pointer a click on cell 4 gives {game.board()}")


def minimise(game):
    """The minimise button hides the window to a button at the page's bottom edge with
    the face icon and "Kelvoru"; the button shows it again where it was."""
    place = game.window()
    board_before = game.shot(51, 59, 142, 147)
    game.click_in_window(MINIMISE)
    game.tab.wait_for("kelvoruPage.state === 'minimised'", 3)
    if game.window() is not None:
        fail("the window still shows")
    button = game.js("""(() => { const b = document.getElementById('restore');
        const r = b.getBoundingClientRect(); const i = document.getElementById('task-icon');
        return [r.left, r.top, r.width, r.height, b.textContent.trim(), i.naturalWidth,
                innerHeight, getComputedStyle(document.getElementById('taskbar')).display]; })()""")
    note(f"the task bar's button: {button}")
    bx, by, bw, bh, text, icon_width, page_h, shown = button
    if text != "Kelvoru" or icon_width == 0 or shown == "none":
        fail(f"the task bar's button shows {text!r} with an icon {icon_width} px wide")
    if not page_h - 40 <= by and by + bh <= page_h:
        fail(f"the button at {by}..{by + bh} is not at the page's bottom edge {page_h}")
    icon = game.tab.screenshot(bx, by, 30, bh)[2]
    if sum(1 for row in icon for r, g, b in row if b > 200 and r < 80 and g < 80) < 10:
        fail("the task bar's button shows no face")
    time.sleep(0.3)
    game.tab.click(bx + bw / 2, by + bh / 2)
    game.tab.wait_for("kelvoruPage.state === 'shown'", 3)
    if game.window() != place:
        fail(f"restored at {game.window()}, not {place}")
    if not game.wait_until(2, lambda: game.shot(51, 59, 142, 147) == board_before):
        fail("the restored window does not show the board as before")
    if game.js("getComputedStyle(document.getElementById('taskbar')).display") != "none":
        fail("the task bar's button stays")
    game.click_in_window(cell_middle(8))
    if not game.wait_until(1, lambda: game.board().endswith("b")):
        fail(f"after the restore a click on cell 8 gives {game.board()}")


def close(game):
    """The close button ends the program: the page says so and offers to start again,
    which starts a new program, centred, with an empty board."""
    start = game.window()
    game.drag(DRAG_FROM["strip"], [(5, 5)] * 10)
    game.click_in_window(cell_middle(4))
    game.wait_until(1, lambda: game.board() == "....b....")
    game.click_in_window(CLOSE)
    game.tab.wait_for("kelvoruPage.state === 'ended'", 3)
    if game.js("document.getElementById('window')") is not None:
        fail("the window is still in the page")
    said = game.js("""[document.getElementById('message-text').textContent,
        document.getElementById('again').textContent,
        getComputedStyle(document.getElementById('message')).display,
        getComputedStyle(document.getElementById('again')).display]""")
    note(f"the page says: {said}")
    if said[:2] != [ENDED_TEXT, AGAIN_TEXT] or "none" in said[2:]:
        fail(f"the page says {said}")
    calls = game.js("kelvoruPage.answers")
    time.sleep(1.5)
    if game.js("kelvoruPage.answers") != calls:
        fail("the ended program still runs")
    x, y, w, h = game.js("""(() => { const r = document.getElementById('again')
        .getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()""")
    asked = len(game.server.requests)
    game.tab.click(x + w / 2, y + h / 2)
    game.tab.wait_for("kelvoruPage.state === 'shown'", 3)
    if game.window() != start:
        fail(f"started again at {game.window()}, not at {start}")
    if not game.wait_until(2, lambda: game.board() == "........."):
        fail(f"started again with the board {game.board()}")
    if game.js("getComputedStyle(document.getElementById('message')).display") != "none":
        fail("the message stays")
    if len(game.server.requests) != asked:
        fail(f"starting again asked the server for {game.server.requests[asked:]}")


def missing_fonts(scale):
    """A site whose only fonts are Comic Neue, which has no Cyrillic: the game does not
    start, and the page says which text it cannot draw and what to do."""
    import json
    import shutil
    site = os.path.join(tempfile.mkdtemp(prefix="kelvoru-site-"), "site")
    shutil.copytree(os.environ["KELVORU_SITE"], site)
    listed = os.path.join(site, "fonts", "fonts.json")
    with open(listed, encoding="utf-8") as f:
        faces = [face for face in json.load(f) if face["family"] == "Comic Neue"]
    with open(listed, "w", encoding="utf-8") as f:
        json.dump(faces, f)
    with Game(scale, site=site, state="failed") as game:
        said = game.js("document.getElementById('message-text').textContent")
        note(f"the page says: {said}")
        if not said.startswith("Игра не запустилась: no font of the page has every character of"):
            fail(f"the page says {said!r}")
        if "scripts/build_site.sh" not in said:
            fail("the page does not say what to do")
        if game.js("document.getElementById('window')") is not None:
            fail("a window is in the page")
    shutil.rmtree(os.path.dirname(site), ignore_errors=True)


def cell_middle(i):
    return 75 + 46 * (i % 3), 83 + 48 * (i // 3)


SCENARIOS = {
    "start_screen": start_screen,
    "play": play,
    "about": about,
    "drag": drag,
    "minimise": minimise,
    "close": close,
    "ratio_change": ratio_change,
    "capture_lost": capture_lost,
}

# Scenarios that serve a site of their own.
STANDALONE = {
    "missing_fonts": missing_fonts,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(SCENARIOS) + sorted(STANDALONE))
    parser.add_argument("--scale", type=int, default=1)
    args = parser.parse_args()
    if args.scenario in STANDALONE:
        STANDALONE[args.scenario](args.scale)
    else:
        with Game(args.scale) as game:
            SCENARIOS[args.scenario](game)
    note("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
