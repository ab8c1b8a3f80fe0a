// Once visited, the site starts with no network: its service worker keeps this build's
// files. A rebuilt site replaces them: served new at the next load, and kept in their
// place.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { cellMiddle, fail, note, openGame } from '../game.mjs';

const versionOf = (site) =>
  /const Version = '([0-9a-f]+)'/.exec(fs.readFileSync(path.join(site, 'sw.js'), 'utf8'))[1];

// The page is under the service worker of `version`, whose copy of the site is the only
// one kept.
async function kept(game, version) {
  let names = null;
  const done = await game.waitUntil(20, async () => {
    names = await game.js(`(async () => navigator.serviceWorker.controller ? caches.keys() : null)()`);
    return names && names.length === 1 && names[0].endsWith(` ${version}`);
  });
  if (!done) fail(`the site is not kept as version ${version}: the page's caches are ${JSON.stringify(names)}`);
  note(`kept: ${names}`);
}

// The server gone, a reload starts the game, and it plays.
async function startsOffline(game) {
  await game.server.close();
  await game.page.reload({ waitUntil: 'load' });
  await game.waitForState('shown');
  await game.clickInWindow(cellMiddle(4));
  if (!await game.waitUntil(2, async () => (await game.board())[4] === 'b')) {
    fail(`offline, a click on the middle cell gives ${await game.board()}`);
  }
}

export const offline = (options) => openGame(options, async (game) => {
  await kept(game, versionOf(options.site ?? process.env.KELVORU_SITE));
  await startsOffline(game);
});

// The site rebuilt with its page's title changed: one reload shows the new page, and the
// copy kept is the new one.
export async function siteUpdate(options) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kelvoru-site-'));
  try {
    const site = path.join(dir, 'site');
    fs.cpSync(process.env.KELVORU_SITE, site, { recursive: true });
    await openGame({ ...options, site }, async (game) => {
      const old = versionOf(site);
      await kept(game, old);
      const page = path.join(site, 'index.html');
      fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<title>Kelvoru</title>',
                                                                  '<title>Kelvoru, again</title>'));
      execFileSync(process.env.KELVORU_PYTHON, [path.join(process.env.KELVORU_SITE_TOOLS,
        'write_service_worker.py'), path.join(process.env.KELVORU_SITE_TOOLS, 'sw.js.in'), site]);
      const rebuilt = versionOf(site);
      if (rebuilt === old) fail('the rebuilt site has the old version');
      await game.page.reload({ waitUntil: 'load' });
      await game.waitForState('shown');
      const title = await game.js('document.title');
      if (title !== 'Kelvoru, again') fail(`after one reload the page's title is ${title}`);
      await kept(game, rebuilt);
      await startsOffline(game);
      if (await game.js('document.title') !== 'Kelvoru, again') fail('offline, the old page is served');
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
