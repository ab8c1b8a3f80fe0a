#!/usr/bin/env node
// The game's site in a browser, used as a person would: one scenario a run.
//
//   node scenarios.mjs SCENARIO --browser chromium|firefox [--scale S]
//
// KELVORU_SITE names the site's folder; KELVORU_RENDER_START the Linux build's
// kelvoru_render_start, which draws the reference start screen; KELVORU_PYTHON the
// python3 that lays out its text areas.
import { parseArgs } from 'node:util';
import { BROWSER_NAMES, Missing, checkNodeModules } from './requirements.mjs';

// Scenario name: [module under scenarios/, exported function, and what it is given to
// make the scenario, if anything].
const SCENARIOS = {
  start_screen: ['start_screen', 'startScreen'],
  ratio_change: ['start_screen', 'ratioChange'],
  missing_fonts: ['start_screen', 'missingFonts'],
  play: ['play', 'play'],
  about: ['about', 'about'],
  drag: ['window', 'drag'],
  capture_lost: ['window', 'captureLost'],
  small_page: ['window', 'smallPage'],
  pointer_paths: ['pointers', 'pointerPaths'],
  minimise: ['window', 'minimise'],
  close: ['window', 'close'],
  phone: ['phone', 'phone', 'large'],
  phone_small: ['phone', 'phone', 'small'],
  failure_from_disk: ['failures', 'failure', 'from_disk'],
  failure_wasm_not_found: ['failures', 'failure', 'wasm_not_found'],
  failure_wasm_server_error: ['failures', 'failure', 'wasm_server_error'],
  failure_wasm_cut_off: ['failures', 'failure', 'wasm_cut_off'],
  failure_wasm_cut_midway: ['failures', 'failure', 'wasm_cut_midway'],
  failure_wasm_damaged: ['failures', 'failure', 'wasm_damaged'],
  failure_wasm_gzip_damaged: ['failures', 'failure', 'wasm_gzip_damaged'],
  failure_wasm_unpacked_damaged: ['failures', 'failure', 'wasm_unpacked_damaged'],
  failure_no_decompression: ['failures', 'failure', 'no_decompression'],
  failure_no_webassembly: ['failures', 'failure', 'no_webassembly'],
  failure_sandboxed: ['failures', 'failure', 'sandboxed'],
  failure_policy: ['failures', 'failure', 'policy'],
  failure_picture_not_found: ['failures', 'failure', 'picture_not_found'],
  failure_later_picture_damaged: ['failures', 'failure', 'later_picture_damaged'],
  font_damaged: ['failures', 'fontFailure', 'damaged'],
  font_missing: ['failures', 'fontFailure', 'missing'],
  loading_sign: ['loading', 'loadingSign'],
  loading_count: ['loading', 'loadingCount', 'plain'],
  loading_count_gzip_encoded: ['loading', 'loadingCount', 'gzip_encoded'],
  first_drawing_pictures: ['loading', 'firstDrawingPictures'],
  accessibility: ['accessibility', 'accessibility'],
  installable: ['installable', 'installable'],
  offline: ['offline', 'offline'],
  framed_elsewhere: ['serving', 'framedElsewhere'],
  site_update: ['offline', 'siteUpdate'],
  painter_scenes: ['painter_scenes', 'painterScenes'],
  same_screen_page: ['same_screen', 'sameScreen'],
};

function usage(message) {
  console.error(`${message}\nusage: node scenarios.mjs SCENARIO --browser ` +
    `${BROWSER_NAMES.join('|')} [--scale S]\nscenarios: ${Object.keys(SCENARIOS).join(' ')}`);
  process.exit(2);
}

async function main() {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { browser: { type: 'string' }, scale: { type: 'string', default: '1' } },
  });
  const [scenario] = positionals;
  if (positionals.length !== 1 || !SCENARIOS[scenario]) usage(`no scenario ${positionals.join(' ')}`);
  if (!BROWSER_NAMES.includes(values.browser)) usage(`no browser ${values.browser}`);
  const scale = Number(values.scale);
  if (!Number.isInteger(scale) || scale < 1) usage(`no scale ${values.scale}`);

  try {
    checkNodeModules();
    // Only now: without node_modules these imports fail with no word of what to install.
    const { Failure } = await import('./game.mjs');
    const [file, name, ...made] = SCENARIOS[scenario];
    const exported = (await import(`./scenarios/${file}.mjs`))[name];
    const run = made.length ? exported(...made) : exported;
    try {
      await run({ browser: values.browser, scale });
    } catch (error) {
      if (!(error instanceof Failure)) throw error;
      console.log(`FAIL: ${error.message}`);
      process.exit(1);
    }
  } catch (error) {
    if (!(error instanceof Missing)) throw error;
    console.log(`FAIL: ${error.message}`);
    process.exit(1);
  }
  console.log('ok');
}

await main();
