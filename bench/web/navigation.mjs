// Navigation to the first drawing shown, and to the first contentful paint, in ms from
// the navigation's start: each run in a new browser with a new profile, the pages
// taking turns; with the bytes of the files asked for before the first drawing.
import { fetchedFiles } from './fetched_files.mjs';
import { loaded } from './session.mjs';

export const median = (values) => {
  const sorted = values.filter(Number.isFinite).sort((a, b) => a - b);
  if (!sorted.length) return NaN;
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function oneStart(kind, server) {
  server.requests.length = 0;
  const { browser, page } = await loaded(kind, server.url);
  try {
    const [shownMs, timeOrigin] = await page.evaluate(
      () => [window.kelvoruPage.firstShownMs, performance.timeOrigin]);
    const paintedMs = await page.waitForFunction(() => {
      const paint = performance.getEntriesByName('first-contentful-paint')[0];
      return paint && paint.startTime;
    }, { polling: 20, timeout: 5000 }).then((h) => h.jsonValue(), () => NaN);
    const { files } = fetchedFiles(server.requests, timeOrigin, shownMs);
    return { shownMs, paintedMs, bytesBefore: files.reduce((sum, f) => sum + f.bytes * f.timesBefore, 0),
             version: await browser.version() };
  } finally {
    await browser.close();
  }
}

// servers: { NAME: server }; gives { NAME: { shownMs, paintedMs, bytesBefore, runs } },
// medians of `runs` starts of each, and the browser's version.
export async function firstDrawing(kind, servers, runs) {
  const names = Object.keys(servers);
  const starts = Object.fromEntries(names.map((name) => [name, []]));
  for (let i = 0; i < runs; ++i) {
    for (const name of names) starts[name].push(await oneStart(kind, servers[name]));
  }
  const summary = (list) => ({
    shownMs: median(list.map((s) => s.shownMs)),
    paintedMs: median(list.map((s) => s.paintedMs)),
    bytesBefore: median(list.map((s) => s.bytesBefore)),
    runs: list.map((s) => s.shownMs),
  });
  const result = Object.fromEntries(names.map((name) => [name, summary(starts[name])]));
  result.version = starts[names[0]][0].version;
  return result;
}
