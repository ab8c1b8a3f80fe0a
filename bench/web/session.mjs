// One browser session on one page: launched with a new profile, navigated, and waited
// for until the page's first drawing is shown; what is read of it at one moment.
import { open } from './browsers.mjs';
import { processTree } from './process_tree.mjs';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Both pages keep `kelvoruPage`: firstShownMs, performance.now() when the first
// drawing showed, and answers, how often their script was woken.
export async function loaded(kind, url) {
  const session = await open(kind);
  try {
    await session.page.goto(url);
    await session.page.waitForFunction(
      () => window.kelvoruPage && window.kelvoruPage.firstShownMs !== undefined,
      { polling: 20, timeout: 30000 });
  } catch (e) {
    await session.browser.close();
    throw e;
  }
  return session;
}

// The browser's processes with their CPU, the page's wake-ups and, in Chromium, the
// renderer's main-thread task and script times (Performance.getMetrics).
export async function reading(kind, session) {
  const tree = processTree(session.pid);
  const answers = await session.page.evaluate(() => window.kelvoruPage.answers);
  const metrics = kind.hasMetrics ? await session.page.metrics() : null;
  return { tree, answers, metrics };
}
