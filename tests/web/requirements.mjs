// What the browser tests need beyond Node.js itself, each missing one said with what to
// install: the npm packages of package-lock.json, and the browsers.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const INSTALL = 'run `PUPPETEER_SKIP_DOWNLOAD=1 npm ci` in tests/web (Debian: nodejs npm), ' +
  'as scripts/test.sh does';

export class Missing extends Error {}

// The lock file's packages, each installed at its locked version.
export function checkNodeModules() {
  const lock = JSON.parse(fs.readFileSync(path.join(HERE, 'package-lock.json'), 'utf8'));
  const wanted = Object.keys(lock.packages[''].dependencies);
  for (const name of wanted) {
    const locked = lock.packages[`node_modules/${name}`].version;
    const file = path.join(HERE, 'node_modules', name, 'package.json');
    if (!fs.existsSync(file)) {
      throw new Missing(`tests/web/node_modules has no ${name}: ${INSTALL}`);
    }
    const installed = JSON.parse(fs.readFileSync(file, 'utf8')).version;
    if (installed !== locked) {
      throw new Missing(`tests/web/node_modules has ${name} ${installed}, the lock file ` +
        `${locked}: ${INSTALL}`);
    }
  }
}

// The browsers as puppeteer names them, where Debian installs them, and a variable that
// names another.
const BROWSERS = {
  chromium: { puppeteer: 'chrome', variable: 'KELVORU_CHROMIUM',
              commands: ['chromium', 'chromium-browser'], debian: 'chromium' },
  firefox: { puppeteer: 'firefox', variable: 'KELVORU_FIREFOX',
             commands: ['firefox-esr', 'firefox'], debian: 'firefox-esr' },
};

export const BROWSER_NAMES = Object.keys(BROWSERS);

// {puppeteer, executablePath} of a browser by its name here, or Missing.
export function findBrowser(name) {
  const known = BROWSERS[name];
  const named = process.env[known.variable];
  if (named) {
    if (!isExecutable(named)) throw new Missing(`${known.variable}=${named} is no program`);
    return { puppeteer: known.puppeteer, executablePath: named };
  }
  for (const command of known.commands) {
    for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
      const candidate = path.join(dir || '.', command);
      if (isExecutable(candidate)) return { puppeteer: known.puppeteer, executablePath: candidate };
    }
  }
  throw new Missing(`no ${known.commands.join(' or ')} on PATH: install Debian's ` +
    `${known.debian} (scripts/test.sh installs it), or name the browser in ${known.variable}`);
}

function isExecutable(file) {
  try {
    fs.accessSync(file, fs.constants.X_OK);
    return fs.statSync(file).isFile();
  } catch {
    return false;
  }
}
