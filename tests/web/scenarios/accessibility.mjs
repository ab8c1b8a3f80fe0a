// What assistive technology is given: the window as an image named for the game, the
// board as a table of its nine cells, and a polite live region that holds the window's
// texts as a screen reader reads them, the computer's move among them; and the page's
// buttons reached by the keyboard, with a focus that shows.
import { ABOUT, BACK, CLOSE, MINIMISE, NEW, cellMiddle, fail, note, openGame } from '../game.mjs';
import { ADDRESS } from './about.mjs';
import { playToEnd } from './play.mjs';

// The cells' texts by the board's letters, and the cells' places in reading order.
const MARKS = { '.': 'пусто', b: 'нолик', x: 'крестик' };
const PLACES = ['вверху слева', 'вверху посередине', 'вверху справа', 'слева посередине', 'в центре',
                'справа посередине', 'внизу слева', 'внизу посередине', 'внизу справа'];

const WINS = [[0, 1, 2], [3, 4, 5], [6, 7, 8], [0, 3, 6], [1, 4, 7], [2, 5, 8], [0, 4, 8], [2, 4, 6]];
const winner = (board) => WINS.map((line) => line.map((i) => board[i]).join(''))
  .map((line) => (line === 'xxx' ? 'x' : line === 'bbb' ? 'b' : null)).find(Boolean) ?? null;

// What is given to assistive technology: {image: the canvas's name if it is an image,
// live: 'polite' or the like, lines: the live region's texts, cells: the board's cells'
// texts in reading order}. Chromium's comes from its
// accessibility tree, over the DevTools protocol. Firefox's accessibility tree is out
// of WebDriver BiDi's reach, and Firefox no longer speaks the DevTools protocol: there
// the page's markup is read instead, the roles, labels and texts the tree is built from.
async function spoken(game) {
  return game.name === 'chromium' ? fromAccessibilityTree(game) : fromMarkup(game);
}

async function fromAccessibilityTree(game) {
  game.cdp ??= await game.page.createCDPSession();
  const { nodes } = await game.cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const value = (n, key) => n[key]?.value;
  const property = (n, name) => n.properties?.find((p) => p.name === name)?.value?.value;
  const image = nodes.find((n) => !n.ignored && ['image', 'img'].includes(value(n, 'role')) &&
                                  /Kelvoru/.test(value(n, 'name') ?? ''));
  const region = nodes.find((n) => property(n, 'live') && !n.ignored &&
                                   !(n.parentId && property(byId.get(n.parentId), 'live')));
  const lines = [];
  const collect = (n) => {
    if (!n) return;
    if (value(n, 'role') === 'StaticText') lines.push(...String(value(n, 'name')).split('\n'));
    else (n.childIds ?? []).forEach((id) => collect(byId.get(id)));
  };
  collect(region);
  const table = nodes.find((n) => !n.ignored && value(n, 'role') === 'table' &&
                                  /^Поле/.test(value(n, 'name') ?? ''));
  const cells = [];
  const cellsOf = (n) => {
    if (!n || n.ignored) return;
    if (['cell', 'gridcell'].includes(value(n, 'role'))) cells.push(String(value(n, 'name')).trim());
    else (n.childIds ?? []).forEach((id) => cellsOf(byId.get(id)));
  };
  cellsOf(table);
  return { image: image ? value(image, 'name') : null, live: region ? property(region, 'live') : null,
           lines: lines.map((l) => l.trim()).filter(Boolean), cells };
}

function fromMarkup(game) {
  return game.js(`(() => {
    const canvas = document.getElementById('window'), region = document.getElementById('spoken');
    const board = document.getElementById('board');
    const label = canvas && canvas.getAttribute('role') === 'img' ? canvas.getAttribute('aria-label') : null;
    return { image: label && /Kelvoru/.test(label) ? label : null,
             live: region ? region.getAttribute('aria-live') : null,
             lines: region ? region.innerText.split('\\n').map((l) => l.trim()).filter(Boolean) : [],
             cells: board && !board.hidden && board.getAttribute('role') === 'table'
               && /^Поле/.test(board.getAttribute('aria-label'))
               ? [...board.querySelectorAll('[role=row] > [role=cell]')].map((c) => c.textContent.trim()) : [] };
  })()`);
}

// Waits until what is spoken holds every line of `lines` (and texts of `texts`), and
// the board's cells are `cells` if given.
async function expectSpoken(game, when, { lines = [], texts = [], cells = null }) {
  let said = null;
  const holds = async () => {
    said = await spoken(game);
    const all = said.lines.join('\n');
    return lines.every((l) => said.lines.includes(l)) && texts.every((t) => all.includes(t)) &&
      (!cells || JSON.stringify(said.cells) === JSON.stringify(cells));
  };
  if (!await game.waitUntil(2, holds)) {
    fail(`${when}, the live region says ${JSON.stringify(said)}, not all of ${JSON.stringify([...lines, ...texts])}` +
         (cells ? ` with the cells ${JSON.stringify(cells)}` : ''));
  }
  return said;
}

// Tab (pressed a few times at most) gives the element the focus, and its focus shows.
// From the page's last control Firefox moves the focus to its own toolbar, which
// WebDriver BiDi's key presses do not leave: where the page has already given the
// element the focus, Tab would only take it away there, so Firefox is asked instead
// whether the element is in the page's Tab order.
async function tabReaches(game, id) {
  const focus = () => game.js(`(() => { const e = document.activeElement; const s = getComputedStyle(e);
    return { id: e.id, outline: s.outlineStyle, shadow: s.boxShadow, tabIndex: e.tabIndex }; })()`);
  let now = await focus();
  if (game.name === 'firefox' && now.id === id) {
    if (now.tabIndex < 0) fail(`#${id} has the focus but is out of the Tab order`);
  } else {
    for (let presses = 0; presses < 8; ++presses) {
      await game.page.keyboard.press('Tab');
      now = await focus();
      if (now.id === id) break;
    }
    if (now.id !== id) fail(`Tab does not reach #${id}`);
  }
  note(`#${id} has the focus: outline ${now.outline}, shadow ${now.shadow}`);
  if (now.outline === 'none' && now.shadow === 'none') fail(`#${id} has the focus and shows none`);
}

export const accessibility = (options) => openGame(options, async (game) => {
  let said = await expectSpoken(game, 'at start', { lines: ['Ваш ход', 'Вы: 0', 'Комп: 0'] });
  note(`at start: ${JSON.stringify(said)}`);
  if (!said.image) fail('the window is no image named for Kelvoru');
  if (said.live !== 'polite') fail(`the live region is ${said.live}, not polite`);

  if (JSON.stringify(said.cells) !== JSON.stringify(Array(9).fill('пусто'))) {
    fail(`at start the board's cells are ${JSON.stringify(said.cells)}`);
  }

  await game.clickInWindow(cellMiddle(4));
  await expectSpoken(game, 'right after a click on a cell', { lines: ['Ход компьютера'] });
  // The board as it shows, and where the cross went, once the computer has answered.
  if (!await game.waitUntil(3, async () => (await game.board()).includes('x'))) fail('no cross');
  const shown = await game.board();
  said = await expectSpoken(game, `with the board ${shown}`, {
    lines: ['Ваш ход', `Компьютер поставил крестик ${PLACES[shown.indexOf('x')]}`],
    cells: [...shown].map((c) => MARKS[c]),
  });
  note(`after the computer's move: ${JSON.stringify(said)}`);

  // Games played to their end until one is won or lost; the winner's score goes up.
  const scores = { b: 0, x: 0 };
  for (let played = 0; played < 3 && !scores.b && !scores.x; ++played) {
    const board = await playToEnd(game, (point) => game.clickInWindow(point));
    const won = winner(board);
    note(`game ${played + 1} ended as ${board}: ${won ? `won by ${won}` : 'a draw'}`);
    if (won) scores[won] += 1;
    await expectSpoken(game, `after the game ended as ${board}`, { lines: [`Вы: ${scores.b}`, `Комп: ${scores.x}`] });
    if (!scores.b && !scores.x) await game.clickInWindow(NEW);
  }
  if (!scores.b && !scores.x) fail('three games were drawn');

  await game.clickInWindow(ABOUT);
  if (!await game.waitUntil(5, () => game.aboutShown())) fail('no about screen after the flight');
  said = await expectSpoken(game, 'on the about screen', { texts: ['OLM SOFTWARE', 'Назад', ADDRESS], cells: [] });
  note(`on the about screen: ${JSON.stringify(said.lines)}`);
  await game.clickInWindow(BACK);

  await game.clickInWindow(MINIMISE);
  await game.waitForState('minimised', 3);
  await tabReaches(game, 'restore');
  await game.page.keyboard.press('Enter');
  await game.waitForState('shown', 3);

  await game.clickInWindow(CLOSE);
  await game.waitForState('ended', 3);
  await tabReaches(game, 'again');
});
