// Debian's two browsers, headless, each launched with a new profile (nothing cached)
// through puppeteer-core: Chromium over the DevTools protocol, Firefox ESR over
// WebDriver BiDi.
import puppeteer from './puppeteer.mjs';

// Without the background-networking flags Chromium reaches out to the network at every
// start; as root it runs only without its sandbox.
const ChromiumFlags = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-default-apps', '--disable-extensions', '--hide-scrollbars',
  '--force-color-profile=srgb', '--mute-audio', '--no-default-browser-check',
  '--window-size=800,600', '--force-device-scale-factor=1',
];

export const Chromium = {
  name: 'Chromium',
  protocol: 'DevTools protocol',
  hasMetrics: true,  // Performance.getMetrics, and DevTools traces
  executable: process.env.KELVORU_CHROMIUM || '/usr/bin/chromium',
  // Only the flags above: puppeteer's own would also turn off timer throttling and
  // renderer backgrounding, which a person's browser does.
  launch() {
    const asRoot = process.getuid?.() === 0;
    return puppeteer.launch({
      browser: 'chrome',
      executablePath: this.executable,
      ignoreDefaultArgs: true,
      args: [...ChromiumFlags, ...(asRoot ? ['--no-sandbox'] : []), 'about:blank'],
      defaultViewport: null,
    });
  },
  // A renderer that runs pages (not an extension's).
  isPageProcess: (p) => p.args.includes('--type=renderer') && !p.args.includes('--extension-process'),
};

export const Firefox = {
  name: 'Firefox ESR',
  protocol: 'WebDriver BiDi',
  hasMetrics: false,
  // Puppeteer's profile also keeps all web content in one process, for its input events.
  note: 'all web content in one content process (puppeteer turns site isolation off)',
  executable: process.env.KELVORU_FIREFOX || '/usr/bin/firefox-esr',
  // Puppeteer's profile for Firefox turns off its updates, telemetry and other
  // background networking.
  launch() {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: this.executable,
      headless: true,
      defaultViewport: { width: 800, height: 600, deviceScaleFactor: 1 },
    });
  },
  // A content process for web pages ("tab"), not the socket, media or utility ones.
  isPageProcess: (p) => p.args.includes('-contentproc') && p.args.at(-1) === 'tab',
};

// A browser launched, with its first tab.
export async function open(kind) {
  const browser = await kind.launch();
  const [page] = await browser.pages();
  return { browser, page, pid: browser.process().pid };
}
