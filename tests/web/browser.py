"""Debian's Chromium, headless, driven through the DevTools protocol, on the game's site
served from a path of its own on localhost; and the PNG pictures it takes.

A small client of the protocol over python3-websocket: one connection to the browser,
each tab attached as a session of it (flattened), so that tabs the game opens are seen
as they are created.
"""
import functools
import http.server
import json
import os
import shutil
import socketserver
import struct
import subprocess
import tempfile
import threading
import time
import zlib

import websocket

# The path the site is served from: the page must work from any path of a server.
SITE_PATH = "/games/kelvoru/"

# Without the background-networking flags Chromium reaches out to the network at every
# start; as root it runs only without its sandbox.
CHROMIUM_FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--disable-extensions", "--hide-scrollbars",
    "--force-color-profile=srgb", "--mute-audio", "--no-default-browser-check",
]


def chromium_path():
    found = os.environ.get("KELVORU_CHROMIUM") or shutil.which("chromium") or \
        shutil.which("chromium-browser")
    if not found:
        raise RuntimeError("no chromium on PATH (Debian: chromium); or set KELVORU_CHROMIUM")
    return found


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the site's folder under SITE_PATH, counting the bytes each request sent."""

    def __init__(self, *args, site, log, **kwargs):
        self._site, self._log = site, log
        super().__init__(*args, directory=site, **kwargs)

    def translate_path(self, path):
        path = path.split("?", 1)[0]
        if not path.startswith(SITE_PATH):
            return os.path.join(self._site, "does-not-exist")
        return super().translate_path("/" + path[len(SITE_PATH):])

    def log_message(self, *args):
        pass

    def log_request(self, code="-", size="-"):
        self._log.append((self.path, code))


class SiteServer:
    """The site on 127.0.0.1 at a free port, in a thread of this process."""

    def __init__(self, site):
        self.requests = []
        handler = functools.partial(_QuietHandler, site=site, log=self.requests)
        self._server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self._server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self._server.server_address[1]}{SITE_PATH}"
        threading.Thread(target=self._server.serve_forever, daemon=True).start()

    def close(self):
        self._server.shutdown()
        self._server.server_close()


class Session:
    """One tab, attached to the browser's connection."""

    def __init__(self, browser, session_id, target_id):
        self.browser, self.id, self.target_id = browser, session_id, target_id

    def send(self, method, **params):
        return self.browser.send(method, session=self.id, **params)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page (promises awaited)."""
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=10, interval=0.02):
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError(f"not true within {timeout} s: {expression}")
            time.sleep(interval)

    def mouse(self, kind, x, y, button="none", buttons=0):
        """A mouse event at (x, y) CSS pixels, as a person's mouse gives it."""
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  buttons=buttons, clickCount=1 if kind != "mouseMoved" else 0)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, "left", 1)
        self.mouse("mouseReleased", x, y, "left", 0)

    def screenshot(self, x, y, w, h):
        """The page's pixels in a rectangle of CSS pixels, at the device's pixels."""
        data = self.send("Page.captureScreenshot", format="png", captureBeyondViewport=False,
                         clip={"x": x, "y": y, "width": w, "height": h, "scale": 1})["data"]
        import base64
        return decode_png(base64.b64decode(data))


class Browser:
    """Chromium headless with a new profile, at a device pixel ratio."""

    def __init__(self, scale=1, width=800, height=600):
        self.scale = scale
        self.profile = tempfile.mkdtemp(prefix="kelvoru-web-")
        flags = CHROMIUM_FLAGS + [
            f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
            f"--window-size={width},{height}", f"--force-device-scale-factor={scale}",
        ]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([chromium_path()] + flags + ["about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not (os.path.exists(port_file) and len(open(port_file).read().split()) >= 2):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("Chromium did not start")
            time.sleep(0.05)
        port, path = open(port_file).read().split()[:2]
        self._ws = websocket.create_connection(f"ws://127.0.0.1:{port}{path}", timeout=30,
                                               suppress_origin=True)
        self._next = 0
        self._replies = {}
        self.events = []
        self._lock = threading.Lock()
        self._arrived = threading.Condition(self._lock)
        threading.Thread(target=self._read, daemon=True).start()
        self.send("Target.setDiscoverTargets", discover=True)

    def _read(self):
        while True:
            try:
                message = json.loads(self._ws.recv())
            except Exception:
                with self._lock:
                    self._closed = True
                    self._arrived.notify_all()
                return
            with self._lock:
                if "id" in message:
                    self._replies[message["id"]] = message
                else:
                    self.events.append(message)
                self._arrived.notify_all()

    def send(self, method, session=None, **params):
        with self._lock:
            self._next += 1
            number = self._next
        message = {"id": number, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self._ws.send(json.dumps(message))
        deadline = time.monotonic() + 30
        with self._lock:
            while number not in self._replies:
                if getattr(self, "_closed", False) or time.monotonic() > deadline:
                    raise RuntimeError(f"no answer to {method}")
                self._arrived.wait(0.5)
            reply = self._replies.pop(number)
        if "error" in reply:
            raise RuntimeError(f"{method}: {reply['error']}")
        return reply.get("result", {})

    def open(self, url):
        """A new tab at `url`, attached, with the page's events and input on."""
        target = self.send("Target.createTarget", url="about:blank")["targetId"]
        session = self.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        tab = Session(self, session, target)
        tab.send("Page.enable")
        tab.send("Runtime.enable")
        tab.send("Page.navigate", url=url)
        return tab

    def targets_created(self):
        with self._lock:
            return [e["params"]["targetInfo"] for e in self.events
                    if e.get("method") == "Target.targetCreated"]

    def target_info(self, target_id):
        """What the browser last said of a tab."""
        with self._lock:
            infos = [e["params"]["targetInfo"] for e in self.events
                     if e.get("method") in ("Target.targetCreated", "Target.targetInfoChanged")
                     and e["params"]["targetInfo"]["targetId"] == target_id]
        return infos[-1] if infos else None

    def close(self):
        try:
            self.send("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


# ---- PNG

def decode_png(data):
    """(width, height, rows of RGB tuples) of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "an unusual PNG"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows
