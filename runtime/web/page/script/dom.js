// @ts-check
// The page's own elements, and what the tests and the benchmark read of the page.

/** @param {string} id */
const element = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

export const screen = element('screen');
export const taskbar = element('taskbar');
export const restoreButton = /** @type {HTMLButtonElement} */ (element('restore'));
export const taskIcon = /** @type {HTMLImageElement} */ (element('task-icon'));
export const message = element('message');
export const messageText = element('message-text');
export const again = /** @type {HTMLButtonElement} */ (element('again'));
export const messageDetail = element('message-detail');
export const loading = element('loading');
export const loadingProgress = element('loading-progress');
export const spoken = element('spoken');
export const board = element('board');

// How often the game was called, when it was to be called next (ms on the page's
// clock, null for no time; the last one asked for is kept after the program ends), when
// the window first showed (ms from the navigation), any text drawn with no face, the
// font files drawn with before the window first showed and those fetched later, and why
// the page could not load.
export const page = {
  state: 'loading', calls: 0, answers: 0,
  /** @type {number | null} */ wakeAtMs: null,
  /** @type {number | undefined} */ firstShownMs: undefined,
  /** @type {number | undefined} */ pointerId: undefined,
  /** @type {string[]} */ missingFaces: [],
  /** @type {string[]} */ facesBeforeShow: [],
  /** @type {string[]} */ facesLater: [],
  /** @type {{ kind: string, file: string | null } | null} */ failure: null,
};
/** @type {any} */ (window).kelvoruPage = page;

export const decoder = new TextDecoder();
