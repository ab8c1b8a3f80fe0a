// The about screen's flight: "About" clicked at a pixel of the game's window, then a
// span measured from the click: the page's renderer or content process's CPU, all the
// browser's processes' CPU, the page's wake-ups and, in Chromium, the renderer's
// main-thread task time.
import { readFileSync } from 'node:fs';
import { busiestProcess, treeCpuMsBetween } from './process_tree.mjs';
import { loaded, reading, sleep } from './session.mjs';

// "About"'s middle, in pixels of the window, from the table of the window's points.
const [AboutX, AboutY] = JSON.parse(
  readFileSync(process.env.KELVORU_WINDOW_POINTS_JSON, 'utf8')).controls.Label1.middle;
const SettleMs = 1000;

export async function aboutFlight(kind, url, flightMs) {
  const session = await loaded(kind, url);
  try {
    const { page } = session;
    await sleep(SettleMs);
    const [left, top] = await page.evaluate(() => {
      const r = document.getElementById('window').getBoundingClientRect();
      return [r.left, r.top];
    });
    const before = await reading(kind, session);
    await page.mouse.click(left + AboutX, top + AboutY);
    await sleep(flightMs);
    const after = await reading(kind, session);
    const flight = {
      pageProcess: busiestProcess(before.tree, after.tree, kind.isPageProcess),
      cpuMs: treeCpuMsBetween(before.tree, after.tree),
      woken: after.answers - before.answers,
    };
    if (before.metrics) {
      flight.taskMs = (after.metrics.TaskDuration - before.metrics.TaskDuration) * 1000;
      flight.scriptMs = (after.metrics.ScriptDuration - before.metrics.ScriptDuration) * 1000;
    }
    return flight;
  } finally {
    await session.browser.close();
  }
}
