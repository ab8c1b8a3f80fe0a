// Served with its headers, the site cannot be framed by another site's page: the
// browser shows nothing of it there, and the game never loads in the frame.
import { fail, note, openGame, sleep } from '../game.mjs';
import { serveSite } from '../site_server.mjs';

export const framedElsewhere = (options) => openGame({ ...options, navigate: false }, async (game) => {
  const other = await serveSite(game.server.folder, {
    pages: { 'embed.html': `<!DOCTYPE html><title>another site</title><iframe src="${game.server.url}"></iframe>` },
  });
  try {
    await game.page.goto(other.url + 'embed.html', { waitUntil: 'load' });
    const asked = () => game.server.requests.map((r) => r.name ?? r.path);
    if (!await game.waitUntil(5, () => asked().includes('index.html'))) fail('the frame never asked for the page');
    // Time for the page's files to be asked for, were it shown.
    await sleep(1500);
    note(`the site was asked for ${asked().join(' ')}`);
    if (asked().includes('kelvoru.wasm.gz')) fail('the framed page loads the game');
    for (const frame of game.page.frames()) {
      const loaded = await frame.evaluate('typeof kelvoruPage').catch(() => 'unreachable');
      if (loaded === 'object') fail('the game runs in the frame');
    }
  } finally {
    await other.close();
  }
});
