// The benchmark's hand-written same-screen page (bench/web/same_screen.html) draws the
// game's start screen: compared with the Linux build's as the game's page is.
import fs from 'node:fs';
import { openGame } from '../game.mjs';
import { matchesReference } from './start_screen.mjs';
import { sameScreenSite } from '../../../bench/web/same_screen_site.mjs';

export async function sameScreen(options) {
  const site = sameScreenSite(options.site ?? process.env.KELVORU_SITE);
  try {
    // Not the game's site: its own inline script and styles, which the site's policy,
    // naming the game's by their hashes, would refuse.
    const policy = "default-src 'self' 'unsafe-inline' blob: data:";
    await openGame({ ...options, site, server: { headers: { 'Content-Security-Policy': policy } } },
                   (game) => matchesReference(game));
  } finally {
    fs.rmSync(site, { recursive: true, force: true });
  }
}
