// The site is a web app a browser offers to install: its manifest names it, gives its
// icons and starts it from where it is served, in a window of its own. Chromium alone:
// it tells over the DevTools protocol why a page is not installable
// (Page.getInstallabilityErrors); Firefox ESR installs no web apps on the desktop.
import { Pixels } from '../pixels.mjs';
import { fail, note, openGame } from '../game.mjs';

const ICON_SIZES = [192, 512];

export const installable = (options) => openGame(options, async (game) => {
  if (game.name !== 'chromium') fail('only Chromium tells whether a page is installable');
  const cdp = await game.page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  note(`installability errors: ${JSON.stringify(installabilityErrors)}`);
  if (installabilityErrors.length) fail(`Chromium finds the page not installable: ${JSON.stringify(installabilityErrors)}`);

  const href = await game.js("document.querySelector('link[rel=manifest]')?.href ?? null");
  if (!href) fail('the page links no manifest');
  const response = await fetch(href);
  if (!response.ok) fail(`the manifest ${href} is answered ${response.status}`);
  const manifest = await response.json();
  note(`the manifest: ${JSON.stringify(manifest)}`);
  if (typeof manifest.name !== 'string' || !manifest.name) fail('the manifest names no app');
  if (manifest.display !== 'standalone') fail(`the manifest's display is ${manifest.display}`);
  // Relative, so that the app starts wherever the site is served from.
  if (typeof manifest.start_url !== 'string' || /^([a-z][a-z0-9+.-]*:|\/)/i.test(manifest.start_url)) {
    fail(`the manifest's start_url ${JSON.stringify(manifest.start_url)} is not relative`);
  }
  for (const size of ICON_SIZES) {
    const icon = (manifest.icons ?? []).find((i) => String(i.sizes).split(/\s+/).includes(`${size}x${size}`) &&
                                                    (i.type ?? 'image/png') === 'image/png');
    if (!icon) fail(`the manifest has no ${size} px PNG icon`);
    const url = new URL(icon.src, href);
    const answer = await fetch(url);
    if (!answer.ok) fail(`the icon ${url} is answered ${answer.status}`);
    let picture;
    try {
      picture = Pixels.fromPng(Buffer.from(await answer.arrayBuffer()));
    } catch (error) {
      fail(`the icon ${url} is no PNG: ${error.message}`);
    }
    if (picture.width !== size || picture.height !== size) {
      fail(`the ${size} px icon ${url} is ${picture.width} x ${picture.height}`);
    }
  }
});
