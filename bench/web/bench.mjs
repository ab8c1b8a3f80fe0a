#!/usr/bin/env node
// The web page's figures beside a minimal canvas page, in Debian's Chromium and Firefox
// ESR, headless, on localhost. Prints figures and asserts nothing.
//
//   node bench/web/bench.mjs SITE_DIR BACKGROUND_JPG [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { aboutFlight } from './flight.mjs';
import { atRest } from './at_rest.mjs';
import { Chromium, Firefox } from './browsers.mjs';
import { firstDrawing } from './navigation.mjs';
import { browserTable, browsersTable, filesFetched, traceNote } from './report.mjs';
import { serveSite } from '../../tests/web/site_server.mjs';

const RestS = 20;
const FlightS = 2;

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

async function measure(kind, servers, runs) {
  say(`${kind.name}: ${runs} starts of each page`);
  const urls = { minimal: servers.minimal.url, game: servers.game.url };
  const start = await firstDrawing(kind, urls, runs);
  const rest = {};
  for (const which of ['minimal', 'game']) {
    say(`${kind.name}: ${which === 'game' ? 'Kelvoru' : 'the minimal page'} at rest`);
    rest[which] = await atRest(kind, servers[which], RestS * 1000);
  }
  say(`${kind.name}: the about screen's flight`);
  const flight = await aboutFlight(kind, urls.game, FlightS * 1000);
  return { kind, version: start.version, runs, restS: RestS, flightS: FlightS, start, rest, flight };
}

function print(r) {
  const note = r.kind.note ? `; ${r.kind.note}` : '';
  console.log(`## ${r.kind.name} (${r.version}), headless, over ${r.kind.protocol}${note}`);
  console.log();
  console.log(`Starts: the median of ${r.runs}, each in a new profile; ${r.restS} s at rest, ` +
              `untouched; ${r.flightS} s from the click on "About".`);
  console.log();
  console.log(browserTable(r));
  console.log();
  console.log(filesFetched(r));
  const trace = traceNote(r);
  if (trace) console.log(`\n${trace}`);
  console.log();
}

async function main([site, background, runsArg = '3']) {
  const runs = Number(runsArg);
  const minimal = minimalSite(site, background);
  const servers = { game: await serveSite(site), minimal: await serveSite(minimal) };
  const began = Date.now();
  try {
    const results = [];
    for (const kind of [Chromium, Firefox]) {
      const r = await measure(kind, servers, runs);
      print(r);
      results.push(r);
    }
    console.log('## Kelvoru in the two browsers');
    console.log();
    console.log(browsersTable(results));
    say(`${Math.round((Date.now() - began) / 1000)} s`);
  } finally {
    await servers.game.close();
    await servers.minimal.close();
    fs.rmSync(minimal, { recursive: true, force: true });
  }
}

await main(process.argv.slice(2));
