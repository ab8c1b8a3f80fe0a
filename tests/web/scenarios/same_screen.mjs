// The benchmark's hand-written same-screen page (bench/web/same_screen.html) draws the
// game's start screen: compared with the Linux build's as the game's page is.
import fs from 'node:fs';
import { openGame } from '../game.mjs';
import { matchesReference } from './start_screen.mjs';
import { sameScreenSite } from '../../../bench/web/same_screen_site.mjs';

export async function sameScreen(options) {
  const site = sameScreenSite(options.site ?? process.env.KELVORU_SITE);
  try {
    await openGame({ ...options, site }, (game) => matchesReference(game));
  } finally {
    fs.rmSync(site, { recursive: true, force: true });
  }
}
