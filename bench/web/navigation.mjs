// Navigation to the first drawing shown, and to the first contentful paint, in ms from
// the navigation's start: each run in a new browser with a new profile, the two pages
// taking turns.
import { loaded } from './session.mjs';

const median = (values) => {
  const sorted = values.filter(Number.isFinite).sort((a, b) => a - b);
  if (!sorted.length) return NaN;
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function oneStart(kind, url) {
  const { browser, page } = await loaded(kind, url);
  try {
    const shownMs = await page.evaluate(() => window.kelvoruPage.firstShownMs);
    const paintedMs = await page.waitForFunction(() => {
      const paint = performance.getEntriesByName('first-contentful-paint')[0];
      return paint && paint.startTime;
    }, { polling: 20, timeout: 5000 }).then((h) => h.jsonValue(), () => NaN);
    return { shownMs, paintedMs, version: await browser.version() };
  } finally {
    await browser.close();
  }
}

// { minimal, game }: each { shownMs, paintedMs, runs: [...] }, medians of `runs`.
export async function firstDrawing(kind, urls, runs) {
  const starts = { minimal: [], game: [] };
  for (let i = 0; i < runs; ++i) {
    for (const which of ['minimal', 'game']) starts[which].push(await oneStart(kind, urls[which]));
  }
  const summary = (list) => ({
    shownMs: median(list.map((s) => s.shownMs)),
    paintedMs: median(list.map((s) => s.paintedMs)),
    runs: list.map((s) => s.shownMs),
  });
  return { minimal: summary(starts.minimal), game: summary(starts.game), version: starts.game[0].version };
}
