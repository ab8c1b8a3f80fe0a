// puppeteer-core from the browser tests' npm project (tests/web), the one npm project
// of the tree.
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const testsWeb = fileURLToPath(new URL('../../tests/web/package.json', import.meta.url));
export default createRequire(testsWeb)('puppeteer-core');
