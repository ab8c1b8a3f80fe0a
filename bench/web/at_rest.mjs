// A page left untouched: all the browser's processes' CPU over a span at rest, how
// often the page's script was woken, the renderer's main-thread tasks where the
// browser tells them; the files fetched from the navigation to the span's end; and in
// Chromium a DevTools trace of the span that follows, counting the timers fired.
import { tracedTimers } from './chromium_trace.mjs';
import { fetchedFiles } from './fetched_files.mjs';
import { treeCpuMsBetween } from './process_tree.mjs';
import { loaded, reading, sleep } from './session.mjs';

const SettleMs = 2000;

export async function atRest(kind, server, restMs) {
  server.requests.length = 0;
  const session = await loaded(kind, server.url);
  try {
    const { page } = session;
    const [timeOrigin, firstShownMs] = await page.evaluate(
      () => [performance.timeOrigin, window.kelvoruPage.firstShownMs]);
    await sleep(SettleMs);
    const before = await reading(kind, session);
    await sleep(restMs);
    const after = await reading(kind, session);
    const rest = {
      cpuMs: treeCpuMsBetween(before.tree, after.tree),
      firstShownMs,
      woken: after.answers - before.answers,
      transfer: fetchedFiles(server.requests, timeOrigin, firstShownMs),
    };
    if (before.metrics) {
      rest.taskMs = (after.metrics.TaskDuration - before.metrics.TaskDuration) * 1000;
      rest.scriptMs = (after.metrics.ScriptDuration - before.metrics.ScriptDuration) * 1000;
      rest.trace = await tracedTimers(page, restMs);
    }
    return rest;
  } finally {
    await session.browser.close();
  }
}
