// A DevTools timeline trace of a Chromium page over a span: how many timers fired and
// animation frames were asked for, and the gaps between the timers.
import { sleep } from './session.mjs';

const Counted = ['TimerFire', 'RequestAnimationFrame', 'FireAnimationFrame', 'FunctionCall'];
// Complete, instant and begin events: one of each per thing done.
const Phases = new Set(['X', 'I', 'i', 'B']);

export async function tracedTimers(page, ms) {
  await page.tracing.start({ categories: ['devtools.timeline'] });
  await sleep(ms);
  const events = JSON.parse(Buffer.from(await page.tracing.stop()).toString()).traceEvents;
  const counts = Object.fromEntries(Counted.map((name) => [name, 0]));
  const fired = [];
  for (const e of events) {
    if (!(e.name in counts) || !Phases.has(e.ph)) continue;
    counts[e.name]++;
    if (e.name === 'TimerFire') fired.push(e.ts);
  }
  fired.sort((a, b) => a - b);
  const gapsMs = fired.slice(1).map((ts, i) => Math.round((ts - fired[i]) / 1000));
  return { counts, gapsMs };
}
