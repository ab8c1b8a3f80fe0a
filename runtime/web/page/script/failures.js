// @ts-check
// What the player is told when the game cannot load or start: what happened and what
// they can do; the site's owner, after "Подробности:", which file and how to mend it.
import { again, loading, message, messageDetail, messageText, page } from './dom.js';

/**
 * @param {string} text
 * @param {boolean} offerRestart
 * @param {string | null} [detail]
 */
export function say(text, offerRestart, detail) {
  messageText.textContent = text;
  messageDetail.textContent = detail ? `Подробности: ${detail}` : '';
  messageDetail.hidden = !detail;
  again.hidden = !offerRestart;
  message.hidden = false;
  if (offerRestart) again.focus({ preventScroll: true });
}

const Rebuild = 'соберите сайт заново (bash scripts/build_site.sh) и выложите на сервер ' +
                'всю папку сайта';
const TellOwner = 'Обновите страницу; если не поможет, сообщите об этом владельцу сайта';

// Why the page could not load: the words shown to the player, and the owner's.
export class LoadFailure extends Error {
  /**
   * @param {string} kind
   * @param {string | null} file
   * @param {string} text
   * @param {string | null | undefined} detail
   */
  constructor(kind, file, text, detail) {
    super(text);
    this.kind = kind;
    this.file = file;
    this.detail = file ? `${file}: ${detail}` : detail;
  }
}

// The game's module as the site serves it, compressed.
export const moduleFile = 'kelvoru.wasm.gz';

export const failures = {
  fileProtocol: () => new LoadFailure('file-protocol', moduleFile,
    'страница открыта прямо с диска, а так браузер не даёт ей загрузить саму игру. ' +
    'Откройте игру по её адресу в интернете',
    'по адресу file:// браузер не загружает модуль игры; чтобы играть с диска, в папке ' +
    'сайта запустите python3 -m http.server 8000 и откройте http://localhost:8000/'),
  noWebAssembly: () => new LoadFailure('no-webassembly', moduleFile,
    'этот браузер не умеет запускать игру (в нём нет WebAssembly или оно выключено). ' +
    'Откройте игру в свежем Firefox или Chromium либо включите WebAssembly в настройках ' +
    'браузера', 'модуль игры написан на WebAssembly'),
  noDecompression: () => new LoadFailure('no-decompression', moduleFile,
    'этот браузер слишком стар для игры: он не умеет распаковывать её файлы. ' +
    'Откройте игру в свежем Firefox или Chromium',
    'модуль игры сжат gzip, а в браузере нет DecompressionStream, которым страница его ' +
    'распаковывает'),
  sandboxed: () => new LoadFailure('sandboxed', moduleFile,
    'страница, в которую встроена игра, не даёт ей загрузить её файлы. Откройте игру ' +
    'по её собственному адресу',
    'игра открыта во встроенном окне (iframe) с атрибутом sandbox без allow-same-origin: ' +
    'у страницы нет своего источника, и браузер не отдаёт ей её файлы; встраивающей ' +
    'странице нужно sandbox="allow-scripts allow-same-origin" или окно без sandbox'),
  /** @param {string} file @param {number} status */
  status: (file, status) => (status >= 500
    ? new LoadFailure('server-error', file,
      'сервер сайта сейчас не может отдать файлы игры. Попробуйте обновить страницу позже',
      `сервер ответил HTTP ${status}`)
    : new LoadFailure('missing', file, `на сайте нет одного из файлов игры. ${TellOwner}`,
      `сервер ответил HTTP ${status}: папка сайта неполна; ${Rebuild}`)),
  /** @param {string} file @param {Error} error */
  unreachable: (file, error) => new LoadFailure('unreachable', file,
    'связь с сайтом прервалась. Проверьте подключение к интернету и обновите страницу',
    `файл не пришёл (${error.message})`),
  /** @param {string} file @param {string} directive */
  policy: (file, directive) => new LoadFailure('policy', file,
    `сервер сайта запрещает странице запускать игру. ${TellOwner}`,
    `политика безопасности сайта (Content-Security-Policy) не разрешает ${directive}; ` +
    "script-src должен разрешать 'wasm-unsafe-eval'"),
  /** @param {string} file @param {string} what @param {Error} [error] */
  damaged: (file, what, error) => new LoadFailure('damaged', file,
    `один из файлов игры пришёл испорченным. ${TellOwner}`,
    `${what}${error ? ` (${error.message})` : ''}; ${Rebuild}`),
};

/** @param {unknown} error */
export function failed(error) {
  loading.remove();
  page.state = 'failed';
  const failure = error instanceof LoadFailure ? error
    : new LoadFailure('other', null, 'случилась непредвиденная ошибка. Обновите ' +
                      'страницу; если не поможет, откройте её в другом браузере',
                      error instanceof Error ? error.message : undefined);
  page.failure = { kind: failure.kind, file: failure.file };
  say(`Игру не удалось загрузить: ${failure.message}.`, false, failure.detail);
}
