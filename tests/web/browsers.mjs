// Debian's Chromium (over the DevTools protocol) and Firefox ESR (over WebDriver BiDi),
// headless, with a new profile each, at a device pixel ratio and viewport.
import puppeteer from 'puppeteer-core';
import { findBrowser } from './requirements.mjs';

// Without the background-networking flags Chromium reaches out to the network at every
// start. Host names resolve to nothing, so that no page the game opens (the maker's
// address) leaves this machine.
const CHROMIUM_FLAGS = [
  '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-default-apps', '--disable-extensions', '--hide-scrollbars',
  '--force-color-profile=srgb', '--mute-audio', '--no-default-browser-check',
  '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1',
];

// Puppeteer's profile lets local files read each other; a person's Firefox does not,
// and the page opened from the disk must meet the browser a person has. The maker's
// host resolves to this machine, so that the address the game opens stays here.
const FIREFOX_PREFS = {
  'security.fileuri.strict_origin_policy': true,
  'network.dns.localDomains': 'olm-software.ru',
};

// A browser that dies as it starts is started again, up to three times in all: seen in
// Firefox on a loaded machine, its process ended by a signal before it answered
// ("Failed to launch the browser process") or as puppeteer opened its session ("Target
// closed"). Nothing of the scenario has run then; a page that fails once the browser is
// up is the scenario's to report.
const LAUNCH_TRIES = 3;
async function launchBrowser(options) {
  for (let tried = 1; ; ++tried) {
    try {
      return await puppeteer.launch(options);
    } catch (error) {
      if (tried === LAUNCH_TRIES) throw error;
      console.error(`-- the browser did not start (${error.message.split('\n')[0]}); again`);
    }
  }
}

// launch(name, {scale, width, height, mobile, touch}): {browser, page, name}, the page
// blank at the viewport. `mobile` and `touch` are Chromium's emulation of a phone.
export async function launch(name, { scale = 1, width = 800, height = 600, mobile = false,
                                     touch = false } = {}) {
  const { puppeteer: kind, executablePath } = findBrowser(name);
  const options = {
    browser: kind,
    executablePath,
    headless: true,
    defaultViewport: { width, height, deviceScaleFactor: scale, isMobile: mobile, hasTouch: touch },
    protocolTimeout: 60_000,
  };
  if (kind === 'chrome') {
    // Chromium runs as root only without its sandbox; a person's runs with it.
    options.args = [...CHROMIUM_FLAGS, ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
  } else {
    options.extraPrefsFirefox = FIREFOX_PREFS;
  }
  const browser = await launchBrowser(options);
  try {
    const page = await browser.newPage();
    return { browser, page, name };
  } catch (error) {
    await browser.close();
    throw error;
  }
}
