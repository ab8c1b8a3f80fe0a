// A match played by the mouse.
import { ANSWER_MS, NEW, SCORES, cellMiddle, fail, note, openGame } from '../game.mjs';
import { nothingStored } from './start_screen.mjs';

// The ball at once and the computer's cross after the answer's delay; a game played to its
// end turns "New" live; "New" clears the board and the computer opens. `press` is how
// a person presses a window point: a click, or a tap on a phone.
export async function playMatch(game, press = (point) => game.clickInWindow(point)) {
  if (!await game.waitUntil(3, async () => await game.board() === '.........')) {
    fail(`the board starts as ${await game.board()}`);
  }
  if (await game.newIsLive()) fail('"New" is live at start');
  const scoresBefore = await game.shot(...SCORES);

  const pressed = performance.now();
  await press(cellMiddle(4));
  if (!await game.waitUntil(1, async () => await game.board() === '....b....')) {
    fail(`right after the press the board is ${await game.board()}`);
  }
  note(`the ball showed within ${(performance.now() - pressed).toFixed(0)} ms`);
  if (!await game.waitUntil(3, async () => (await game.board()).includes('x'))) {
    fail(`no cross within 3 s; the board is ${await game.board()}`);
  }
  const answered = performance.now() - pressed;
  note(`the computer answered after about ${answered.toFixed(0)} ms`);
  if (answered < ANSWER_MS * 0.8) fail(`the cross came after only ${answered.toFixed(0)} ms`);
  let board = await game.board();
  if (count(board, 'x') !== 1 || count(board, 'b') !== 1) fail(`the board is ${board}`);

  board = await playToEnd(game, press);
  note(`game 1 ended as ${board}`);
  if ((await game.shot(...SCORES)).equals(scoresBefore) && board.includes('.')) {
    fail('the game ended with no score change');
  }

  await press(NEW);
  if (!await game.waitUntil(1, async () => await game.board() === '.........')) {
    fail(`after "New" the board is ${await game.board()}`);
  }
  if (await game.newIsLive()) fail('"New" stays live during the game');
  if (!await game.waitUntil(3, async () => (await game.board()).includes('x'))) {
    fail('the computer did not open game 2');
  }
  board = await game.board();
  if (count(board, 'x') !== 1 || count(board, 'b') !== 0) fail(`game 2 opened as ${board}`);
  note(`the computer opened game 2: ${board}`);
}

// Plays on, always the first empty cell, until "New" turns live; the board at the end.
export async function playToEnd(game, press) {
  for (let turn = 0; turn < 5; ++turn) {
    if (await game.newIsLive()) break;
    const board = await game.board();
    await press(cellMiddle(board.indexOf('.')));
    const crosses = count(board, 'x');
    await game.waitUntil(3, async () => count(await game.board(), 'x') > crosses || await game.newIsLive());
  }
  if (!await game.waitUntil(3, () => game.newIsLive())) {
    fail(`the game did not end: the board is ${await game.board()}`);
  }
  return game.board();
}

export const count = (board, letter) => [...board].filter((c) => c === letter).length;

export const play = (options) => openGame(options, async (game) => {
  await playMatch(game);
  await nothingStored(game);
});
