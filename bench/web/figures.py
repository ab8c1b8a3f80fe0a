#!/usr/bin/env python3
"""The web page's figures beside a minimal canvas page, in Debian's Chromium, headless,
on localhost. Prints figures and asserts nothing.

    figures.py SITE_DIR BACKGROUND_JPG [RUNS]

- bytes transferred: every file the page asks for, as it is and as gzip -9 sends it;
- navigation to the first frame: ms from the navigation's start to the window's first
  showing (its first drawing is shown with it) and to Chromium's first contentful
  paint, in a new profile each run (nothing cached), the median of RUNS;
- CPU at rest over 20 s, untouched: the renderer's main-thread task time (DevTools'
  Performance.getMetrics) and every Chromium process's CPU from /proc, with how often
  the page's script was woken; and a DevTools trace of the same 20 s, counting the
  timers fired, animation frames and script calls of the page;
- CPU during the about screen's flight: the same over the 2 s from the click.
"""
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
import browser  # noqa: E402

REST_S = 20
FLIGHT_S = 2
TICK = os.sysconf("SC_CLK_TCK")


def chromium_cpu_ms(root_pid):
    """User and system CPU of a process and all its descendants, in ms."""
    children, cpu = {}, {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        pid, ppid = int(name), int(fields[1])
        children.setdefault(ppid, []).append(pid)
        cpu[pid] = int(fields[11]) + int(fields[12])
    total, todo = 0, [root_pid]
    while todo:
        pid = todo.pop()
        total += cpu.get(pid, 0)
        todo += children.get(pid, [])
    return total * 1000 / TICK


def metrics(tab):
    got = tab.send("Performance.getMetrics")["metrics"]
    return {m["name"]: m["value"] for m in got}


def load(server, page="", scale=1):
    chromium = browser.Browser(scale=scale)
    tab = chromium.open(server.url + page)
    tab.wait_for("window.kelvoruPage && kelvoruPage.state === 'shown'", 20)
    tab.send("Performance.enable")
    return chromium, tab


def transferred(server, site):
    server.requests.clear()
    chromium, tab = load(server)
    time.sleep(1)
    chromium.close()
    rows, raw, packed = [], 0, 0
    for path in sorted({p for p, _ in server.requests}):
        rel = path[len(browser.SITE_PATH):].split("?")[0] or "index.html"
        with open(os.path.join(site, rel), "rb") as f:
            data = f.read()
        z = len(gzip.compress(data, 9))
        rows.append((rel, len(data), z))
        raw, packed = raw + len(data), packed + z
    return rows, raw, packed


def first_frame(server, page, runs):
    shown, painted = [], []
    for _ in range(runs):
        chromium, tab = load(server, page)
        shown.append(tab.evaluate("kelvoruPage.firstShownMs"))
        painted.append(tab.wait_for(
            "(performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime", 5))
        chromium.close()
    return statistics.median(shown), statistics.median(painted)


def quiet(tab, chromium, seconds):
    """The renderer's task and script time, all processes' CPU and the page's wake-ups
    over `seconds`."""
    m0, c0 = metrics(tab), chromium_cpu_ms(chromium.process.pid)
    a0 = tab.evaluate("kelvoruPage.answers")
    time.sleep(seconds)
    m1, c1 = metrics(tab), chromium_cpu_ms(chromium.process.pid)
    a1 = tab.evaluate("kelvoruPage.answers")
    return ((m1["TaskDuration"] - m0["TaskDuration"]) * 1000,
            (m1["ScriptDuration"] - m0["ScriptDuration"]) * 1000, c1 - c0, a1 - a0)


def traced_rest(tab, chromium, seconds):
    """Counts of the page's work in a DevTools timeline trace of `seconds` at rest."""
    chromium.events.clear()
    tab.send("Tracing.start", categories="devtools.timeline", transferMode="ReportEvents")
    time.sleep(seconds)
    tab.send("Tracing.end")
    deadline = time.monotonic() + 30
    while not any(e.get("method") == "Tracing.tracingComplete" for e in list(chromium.events)):
        if time.monotonic() > deadline:
            break
        time.sleep(0.1)
    events = [ev for e in list(chromium.events) if e.get("method") == "Tracing.dataCollected"
              for ev in e["params"]["value"]]
    names = ("TimerFire", "TimerInstall", "FireAnimationFrame", "RequestAnimationFrame",
             "FunctionCall", "EventDispatch", "Paint")
    counts = {n: sum(1 for ev in events if ev.get("name") == n and ev.get("ph") in ("X", "I", "B", "i"))
              for n in names}
    fires = sorted(ev["ts"] for ev in events if ev.get("name") == "TimerFire")
    gaps = [round((b - a) / 1000) for a, b in zip(fires, fires[1:])]
    return counts, gaps


def flight(server):
    chromium, tab = load(server)
    time.sleep(1)
    left, top = tab.evaluate("""(() => { const r = document.getElementById('window')
        .getBoundingClientRect(); return [r.left, r.top]; })()""")
    m0, c0 = metrics(tab), chromium_cpu_ms(chromium.process.pid)
    a0 = tab.evaluate("kelvoruPage.answers")
    tab.click(left + 217, top + 205)
    time.sleep(FLIGHT_S)
    m1, c1 = metrics(tab), chromium_cpu_ms(chromium.process.pid)
    a1 = tab.evaluate("kelvoruPage.answers")
    chromium.close()
    return ((m1["TaskDuration"] - m0["TaskDuration"]) * 1000,
            (m1["ScriptDuration"] - m0["ScriptDuration"]) * 1000, c1 - c0, a1 - a0)


def main(site, background, runs="3"):
    runs = int(runs)
    minimal = tempfile.mkdtemp(prefix="kelvoru-minimal-")
    shutil.copy(os.path.join(HERE, "minimal.html"), os.path.join(minimal, "index.html"))
    shutil.copy(background, os.path.join(minimal, "background.jpg"))
    shutil.copy(os.path.join(site, "fonts", "KelvoruSans-Regular.woff2"), minimal)
    game_server, minimal_server = browser.SiteServer(site), browser.SiteServer(minimal)
    try:
        print(f"Chromium: {browser.chromium_path()}; {runs} runs of each start, "
              f"{REST_S} s at rest, {FLIGHT_S} s from the click on \"About\"")
        print()
        print("Bytes transferred (as served, and with gzip -9):")
        totals = {}
        for label, server, folder in (("minimal page", minimal_server, minimal),
                                      ("Kelvoru", game_server, site)):
            rows, raw, packed = transferred(server, folder)
            totals[label] = (raw, packed)
            print(f"  {label}:")
            for rel, size, z in rows:
                print(f"    {rel:40} {size:8} B {z:8} B gzip")
            print(f"    {'total':40} {raw:8} B {packed:8} B gzip ({packed / 1024:.1f} KiB)")
        print()
        print("| Figure | minimal canvas page | Kelvoru | ratio |")
        print("|---|---|---|---|")
        m, k = totals["minimal page"][1], totals["Kelvoru"][1]
        print(f"| bytes transferred, gzip | {m / 1024:.1f} KiB | {k / 1024:.1f} KiB | {k / m:.2f} × |")
        ms, mp = first_frame(minimal_server, "", runs)
        ks, kp = first_frame(game_server, "", runs)
        print(f"| navigation → first frame drawn | {ms:.0f} ms | {ks:.0f} ms | {ks / ms:.2f} × |")
        print(f"| navigation → first contentful paint | {mp:.0f} ms | {kp:.0f} ms | {kp / mp:.2f} × |")

        rest = {}
        for label, server in (("minimal", minimal_server), ("game", game_server)):
            chromium, tab = load(server)
            time.sleep(2)
            rest[label] = quiet(tab, chromium, REST_S)
            if label == "game":
                trace = traced_rest(tab, chromium, REST_S)
            chromium.close()
        (mt, msc, mc, ma), (kt, ksc, kc, ka) = rest["minimal"], rest["game"]
        print(f"| renderer main-thread tasks in {REST_S} s at rest | {mt:.1f} ms | {kt:.1f} ms | {kt / mt:.2f} × |")
        print(f"| of which script | {msc:.1f} ms | {ksc:.1f} ms | {ksc / msc if msc else 0:.2f} × |")
        print(f"| all Chromium processes' CPU in {REST_S} s at rest | {mc:.0f} ms | {kc:.0f} ms | {kc / mc if mc else 0:.2f} × |")
        print(f"| the page's script woken in {REST_S} s at rest | {ma} | {ka} | |")
        ft, fsc, fc, fa = flight(game_server)
        print(f"| renderer main-thread tasks, {FLIGHT_S} s of the flight | | {ft:.1f} ms ({ft / FLIGHT_S / 10:.1f} % of a core) | |")
        print(f"| of which script | | {fsc:.1f} ms | |")
        print(f"| all Chromium processes' CPU, {FLIGHT_S} s of the flight | | {fc:.0f} ms | |")
        print(f"| the page's script woken in the flight | | {fa} | |")
        counts, gaps = trace
        print()
        print(f"Kelvoru's DevTools timeline trace over {REST_S} s at rest: " +
              ", ".join(f"{n} {c}" for n, c in counts.items()))
        print(f"  ms between the timers fired: {gaps}")
    finally:
        game_server.close()
        minimal_server.close()
        shutil.rmtree(minimal, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
