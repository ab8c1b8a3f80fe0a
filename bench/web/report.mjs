// What the benchmark prints: a table per browser of the minimal page and the
// hand-written same-screen page beside Kelvoru, the files each fetched, and Kelvoru in
// the two browsers side by side.
import { kib, ms, ratio, table } from './table.mjs';

// A figure of the three pages, and Kelvoru's against the other two.
const versus = (label, minimal, byHand, game, format = String) =>
  [label, format(minimal), format(byHand), format(game), ratio(game, minimal), ratio(game, byHand)];
const gameOnly = (label, value) => [label, '', '', value, '', ''];

// `r`: { kind, version, runs, slowRuns, restS, flightS, start, slow, rest, flight } of
// one browser.
export function browserTable(r) {
  const { kind, start, slow, slowGzip, rest, flight, restS, flightS } = r;
  const of = (f) => [f('minimal'), f('sameScreen'), f('game')];
  const rows = [
    versus('navigation → first drawing shown', ...of((p) => start[p].shownMs), ms),
    versus('navigation → first contentful paint', ...of((p) => start[p].paintedMs), ms),
    versus('bytes asked for before the first drawing', ...of((p) => start[p].bytesBefore), kib),
    versus(`${SlowLabel}: navigation → first drawing shown`, ...of((p) => slow[p].shownMs), ms),
    versus(`${SlowLabel}: bytes asked for before the first drawing`, ...of((p) => slow[p].bytesBefore), kib),
    versus(`${SlowLabel}, gzip as a web server sends it: navigation → first drawing shown`,
           ...of((p) => slowGzip[p].shownMs), ms),
    versus(`${SlowLabel}, gzip as a web server sends it: bytes sent before the first drawing`,
           ...of((p) => slowGzip[p].bytesBefore), kib),
    versus('bytes transferred, as served', ...of((p) => rest[p].transfer.bytes), kib),
    versus('bytes transferred, gzip -9', ...of((p) => rest[p].transfer.gzipBytes), kib),
    versus('files fetched', ...of((p) => rest[p].transfer.files.length)),
    versus(`all ${kind.name} processes' CPU in ${restS} s at rest (/proc, each thread's schedstat)`,
           ...of((p) => rest[p].cpuMs), ms),
    versus(`the page's script woken in ${restS} s at rest`, ...of((p) => rest[p].woken)),
  ];
  if (rest.game.trace) {
    const c = (name) => of((p) => rest[p].trace.counts[name]);
    rows.push(
      versus(`timers fired in the next ${restS} s at rest (DevTools trace)`, ...c('TimerFire')),
      versus(`animation frames asked for in the next ${restS} s at rest (DevTools trace)`,
             ...c('RequestAnimationFrame')),
      versus(`renderer main-thread tasks in ${restS} s at rest (Performance.getMetrics)`,
             ...of((p) => rest[p].taskMs), ms),
    );
  }
  const about = `About's flight, ${flightS} s:`;
  if (flight.taskMs !== undefined) {
    rows.push(gameOnly(`${about} renderer main-thread tasks (Performance.getMetrics TaskDuration)`,
                       `${ms(flight.taskMs)} (${(flight.taskMs / flightS / 10).toFixed(1)} % of a core)`));
    rows.push(gameOnly(`${about} of which script`, ms(flight.scriptMs)));
  }
  rows.push(
    gameOnly(`${about} ${pageProcessLabel(kind)}'s CPU (/proc) ¹`,
             `${ms(flight.pageProcess?.ms)} (${((flight.pageProcess?.ms ?? NaN) / flightS / 10).toFixed(1)} % of a core)`),
    gameOnly(`${about} all ${kind.name} processes' CPU (/proc, each thread's schedstat)`, ms(flight.cpuMs)),
    gameOnly(`${about} the page's script woken`, flight.woken),
  );
  return table(['Figure', 'minimal canvas page', 'same screen by hand', 'Kelvoru', 'Kelvoru / minimal',
                'Kelvoru / by hand'], rows) + '\n\n' + PageProcessNote;
}

const PageProcessNote =
  "¹ A whole process's CPU, summed from its threads' scheduler statistics in /proc, not main-thread tasks: of the " +
  "browser's renderers (Chromium) or web content processes (Firefox), the one that used " +
  'the most in the span, which is the one running the page.';

const pageProcessLabel = (kind) =>
  kind.hasMetrics ? "the page's renderer process" : "the page's content process";

function fileLines(label, transfer, shownMs) {
  const lines = [`  ${label} (first drawing shown at ${ms(shownMs)}):`];
  for (const f of transfer.files) {
    const status = f.status === 200 ? '' : ` HTTP ${f.status}`;
    const times = f.times > 1 ? ` ${f.times} times` : '';
    const late = f.afterFirstDrawing ? ', after the first drawing' : '';
    lines.push(`    ${f.path.padEnd(36)} ${String(f.bytes).padStart(8)} B ${String(f.gzipBytes).padStart(8)} B gzip` +
               `  asked for at ${ms(f.atMs)}${late}${times}${status}`);
  }
  lines.push(`    ${'total'.padEnd(36)} ${String(transfer.bytes).padStart(8)} B ${String(transfer.gzipBytes).padStart(8)} B gzip`);
  return lines.join('\n');
}

export function filesFetched(r) {
  return [
    `Files fetched in ${r.kind.name}, from the navigation to the end of ${r.restS} s at rest ` +
    `(as served, and as gzip -9 would send them; ms from the navigation's start):`,
    fileLines('minimal canvas page', r.rest.minimal.transfer, r.rest.minimal.firstShownMs),
    fileLines('same screen by hand', r.rest.sameScreen.transfer, r.rest.sameScreen.firstShownMs),
    fileLines('Kelvoru', r.rest.game.transfer, r.rest.game.firstShownMs),
  ].join('\n');
}

export const SlowLabel = '50 KiB/s, 300 ms latency';

export function traceNote(r) {
  if (!r.rest.game.trace) return '';
  const line = (label, t) => `  ${label}: ` +
    Object.entries(t.counts).map(([name, n]) => `${name} ${n}`).join(', ') +
    `; ms between the timers fired: [${t.gapsMs.join(', ')}]`;
  return [`DevTools timeline traces of the ${r.restS} s at rest after the measured ones:`,
          line('minimal canvas page', r.rest.minimal.trace),
          line('same screen by hand', r.rest.sameScreen.trace),
          line('Kelvoru', r.rest.game.trace)].join('\n');
}

// Kelvoru in each browser, side by side.
export function browsersTable(results) {
  const pick = (f) => results.map(f);
  const rows = [
    ['navigation → first drawing shown', ...pick((r) => ms(r.start.game.shownMs))],
    [`${SlowLabel}: navigation → first drawing shown`, ...pick((r) => ms(r.slow.game.shownMs))],
    [`${SlowLabel}, gzip: navigation → first drawing shown`, ...pick((r) => ms(r.slowGzip.game.shownMs))],
    ['bytes transferred, gzip -9', ...pick((r) => kib(r.rest.game.transfer.gzipBytes))],
    ['files fetched', ...pick((r) => r.rest.game.transfer.files.length)],
    [`all the browser's processes' CPU in ${results[0].restS} s at rest (/proc, each thread's schedstat)`, ...pick((r) => ms(r.rest.game.cpuMs))],
    [`the page's script woken in ${results[0].restS} s at rest`, ...pick((r) => r.rest.game.woken)],
    [`About's flight, ${results[0].flightS} s: the page's renderer / content process's CPU (/proc) ¹`,
     ...pick((r) => ms(r.flight.pageProcess?.ms))],
    [`About's flight, ${results[0].flightS} s: all the browser's processes' CPU (/proc, each thread's schedstat)`,
     ...pick((r) => ms(r.flight.cpuMs))],
    [`About's flight, ${results[0].flightS} s: the page's script woken`, ...pick((r) => r.flight.woken)],
  ];
  return table(['Kelvoru', ...pick((r) => r.kind.name)], rows) + '\n\n' + PageProcessNote;
}
