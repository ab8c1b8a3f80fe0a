#!/usr/bin/env node
// The web page's figures beside a minimal canvas page and a hand-written page of the
// same first screen, in Debian's Chromium and Firefox ESR, headless, on localhost, and
// over a slow link (the test server's own throttle). Prints figures and asserts nothing.
//
//   node bench/web/bench.mjs SITE_DIR BACKGROUND_JPG [RUNS [SLOW_RUNS]]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { aboutFlight } from './flight.mjs';
import { atRest } from './at_rest.mjs';
import { Chromium, Firefox } from './browsers.mjs';
import { firstDrawing } from './navigation.mjs';
import { browserTable, browsersTable, filesFetched, traceNote } from './report.mjs';
import { sameScreenSite } from './same_screen_site.mjs';
import { serveSite } from '../../tests/web/site_server.mjs';

const RestS = 20;
const FlightS = 2;
// A phone's slow link, as the browser tests' loading_sign has it.
const SlowLink = { bytesPerSecond: 50 * 1024, latencyMs: 300 };
const Pages = ['minimal', 'sameScreen', 'game'];
const PageNames = { minimal: 'the minimal page', sameScreen: 'the same screen by hand', game: 'Kelvoru' };

const here = path.dirname(fileURLToPath(import.meta.url));
const say = (text) => process.stderr.write(`${text}\n`);

// The minimal page's folder: the page, the picture and the font it draws with.
function minimalSite(site, background) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvoru-minimal-'));
  fs.copyFileSync(path.join(here, 'minimal.html'), path.join(folder, 'index.html'));
  fs.copyFileSync(background, path.join(folder, 'background.jpg'));
  fs.copyFileSync(path.join(site, 'fonts', 'KelvoruSans-Regular.woff2'),
                  path.join(folder, 'KelvoruSans-Regular.woff2'));
  return folder;
}

async function measure(kind, servers, runs, slowRuns) {
  say(`${kind.name}: ${runs} starts of each page`);
  const start = await firstDrawing(kind, servers.fast, runs);
  say(`${kind.name}: ${slowRuns} starts of each page over the slow link`);
  const slow = await firstDrawing(kind, servers.slow, slowRuns);
  say(`${kind.name}: ${slowRuns} starts of each page over the slow link, compressed as a web server does`);
  const slowGzip = await firstDrawing(kind, servers.slowGzip, slowRuns);
  const rest = {};
  for (const which of Pages) {
    say(`${kind.name}: ${PageNames[which]} at rest`);
    rest[which] = await atRest(kind, servers.fast[which], RestS * 1000);
  }
  say(`${kind.name}: the about screen's flight`);
  const flight = await aboutFlight(kind, servers.fast.game.url, FlightS * 1000);
  return { kind, version: start.version, runs, slowRuns, restS: RestS, flightS: FlightS, start, slow,
           slowGzip, rest, flight };
}

function print(r) {
  const note = r.kind.note ? `; ${r.kind.note}` : '';
  console.log(`## ${r.kind.name} (${r.version}), headless, over ${r.kind.protocol}${note}`);
  console.log();
  console.log(`Starts: the median of ${r.runs} (${r.slowRuns} over the slow link), each in a new ` +
              `profile, the pages taking turns; ${r.restS} s at rest, untouched; ${r.flightS} s from ` +
              'the click on "About".');
  console.log();
  console.log(browserTable(r));
  console.log();
  console.log(filesFetched(r));
  const trace = traceNote(r);
  if (trace) console.log(`\n${trace}`);
  console.log();
}

async function main([site, background, runsArg = '3', slowRunsArg = runsArg]) {
  const runs = Number(runsArg), slowRuns = Number(slowRunsArg);
  const folders = { minimal: minimalSite(site, background), sameScreen: sameScreenSite(site), game: site };
  const servers = { fast: {}, slow: {}, slowGzip: {} };
  for (const which of Pages) {
    servers.fast[which] = await serveSite(folders[which]);
    servers.slow[which] = await serveSite(folders[which], { slow: SlowLink });
    servers.slowGzip[which] = await serveSite(folders[which], { slow: SlowLink, gzip: true });
  }
  const began = Date.now();
  try {
    const results = [];
    for (const kind of [Chromium, Firefox]) {
      const r = await measure(kind, servers, runs, slowRuns);
      print(r);
      results.push(r);
    }
    console.log('## Kelvoru in the two browsers');
    console.log();
    console.log(browsersTable(results));
    say(`${Math.round((Date.now() - began) / 1000)} s`);
  } finally {
    for (const group of Object.values(servers)) for (const server of Object.values(group)) await server.close();
    for (const which of ['minimal', 'sameScreen']) fs.rmSync(folders[which], { recursive: true, force: true });
  }
}

await main(process.argv.slice(2));
