// The about screen, and the maker's address it opens.
import { ABOUT, BACK, URL_LABEL, cellMiddle, fail, note, openGame, rectOf } from '../game.mjs';

export const ADDRESS = 'https://olm-software.ru';

// Where a new tab says it goes. The network is closed to the tests, so the address
// never loads, and the browsers report that differently: Chromium's tab has the
// address from the start; Firefox's starts as about:blank and then shows its error
// page for the address, about:neterror?…&u=ADDRESS.
function tabAddress(browser, url) {
  const errorPage = 'about:neterror?';
  if (browser === 'firefox' && url.startsWith(errorPage)) {
    return new URLSearchParams(url.slice(errorPage.length)).get('u');
  }
  return url;
}

// "About" flies the play area apart into the about screen; the address opens in a new
// tab of its own, exactly the maker's, which cannot reach the game's tab, and the
// game's tab stays; "Назад" brings the board home.
export const about = (options) => openGame(options, async (game) => {
  const boardBefore = await game.shot(...rectOf('Image2'));
  const labelBefore = await game.shot(...rectOf('Label1'));
  const clicked = performance.now();
  await game.clickInWindow(ABOUT);
  if (await game.aboutShown()) fail('the about screen showed before the flight');
  if (!await game.waitUntil(5, () => game.aboutShown())) fail('no about screen after the flight');
  note(`the about screen showed after about ${(performance.now() - clicked).toFixed(0)} ms`);

  // Cells are covered now: a click where cell 4 was does nothing (the board comes home
  // empty below, and a ball would have shown at once).
  await game.clickInWindow(cellMiddle(4));

  const pageUrl = await game.js('location.href');
  const created = [];
  game.browser.on('targetcreated', (target) => created.push(target));
  await game.clickInWindow(URL_LABEL);
  if (!await game.waitUntil(3, () => created.length > 0)) fail('no new tab for the address');
  // A tab is made blank and then says where it goes (Firefox's by its error page).
  await game.waitUntil(3, () => created.every((t) =>
    !['', 'about:blank'].includes(t.url()) && tabAddress(game.name, t.url())));
  const opened = created.map((t) => ({ type: t.type(), url: t.url(), address: tabAddress(game.name, t.url()) }));
  note(`opened: ${JSON.stringify(opened)}`);
  if (opened.length !== 1 || opened[0].type !== 'page' ||
      ![ADDRESS, ADDRESS + '/'].includes(opened[0].address)) {
    fail(`the click opened ${JSON.stringify(opened)}`);
  }
  const tab = await created[0].page();
  if (await tab.evaluate('window.opener !== null')) fail('the new tab can reach the game\'s tab');
  await tab.close();
  if (await game.js('location.href') !== pageUrl || await game.js('window.opener !== null')) {
    fail("the game's tab went elsewhere");
  }
  if (!await game.aboutShown()) fail('the about screen went away after the address was clicked');
  note(`the address opened in a new tab: ${opened[0].address}`);

  await game.clickInWindow(BACK);
  if (!await game.waitUntil(1, async () => !await game.aboutShown())) {
    fail('the about labels stayed after "Назад"');
  }
  if (!await game.waitUntil(5, async () => (await game.shot(...rectOf('Image2'))).equals(boardBefore) &&
                                          (await game.shot(...rectOf('Label1'))).equals(labelBefore))) {
    fail('the board did not come home unchanged');
  }
  note(`the board is home, and empty: ${await game.board()}`);
  await game.clickInWindow(cellMiddle(0));
  if (!await game.waitUntil(1, async () => await game.board() === 'b........')) {
    fail(`after the flight a click on cell 0 gives ${await game.board()}`);
  }
});
